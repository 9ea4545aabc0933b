#include "views/NamesView.h"

#include "window/MainWindow.h"

NamesView::NamesView(MainWindow &window) : ModeUnit(window) {}

void NamesView::setUp()
{
    w.ui.Czech->show();
}

void NamesView::end() {}

void NamesView::click(int) {}
