#include "quiz/PositionTest.h"

#include "window/MainWindow.h"

PositionTest::PositionTest(MainWindow &window) : ModeUnit(window) {}

void PositionTest::prepare() {}

void PositionTest::setUp()
{
    w.ui.TestP->show();
}

void PositionTest::end() {}

bool PositionTest::click(int)
{
    return true;
}
