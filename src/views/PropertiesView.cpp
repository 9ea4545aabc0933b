#include "views/PropertiesView.h"

#include "window/MainWindow.h"

PropertiesView::PropertiesView(MainWindow &window) : ModeUnit(window) {}

void PropertiesView::setUp() {}

void PropertiesView::end() {}

void PropertiesView::timerStep() {}
