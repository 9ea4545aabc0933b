#include "quiz/IdentificationTest.h"

#include "window/MainWindow.h"

IdentificationTest::IdentificationTest(MainWindow &window) : ModeUnit(window) {}

void IdentificationTest::prepare() {}

void IdentificationTest::setUp()
{
    w.ui.CT_Ar->show();
}

void IdentificationTest::end() {}

void IdentificationTest::click(int) {}

void IdentificationTest::timerStep() {}
