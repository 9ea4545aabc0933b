#include "views/OxidationView.h"

#include "window/MainWindow.h"

OxidationView::OxidationView(MainWindow &window) : ModeUnit(window) {}

void OxidationView::setUp() {}

void OxidationView::end() {}

void OxidationView::click(int) {}
