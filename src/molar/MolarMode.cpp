#include "molar/MolarMode.h"

#include "window/MainWindow.h"

MolarMode::MolarMode(MainWindow &window) : ModeUnit(window) {}

void MolarMode::setUp()
{
    w.ui.Vzorec->show();
}

void MolarMode::end() {}

void MolarMode::reset() {}

void MolarMode::clearDigitFlag() {}

int MolarMode::groupCount() const
{
    return 0;
}

void MolarMode::click(int) {}

void MolarMode::keyUp(int) {}
