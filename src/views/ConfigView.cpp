#include "views/ConfigView.h"

#include "window/MainWindow.h"

ConfigView::ConfigView(MainWindow &window) : ModeUnit(window) {}

void ConfigView::setUp()
{
    w.ui.NazevCfg->show();
}

void ConfigView::end() {}

void ConfigView::click(int, const QString &) {}

bool ConfigView::holdsArrows(int) const
{
    return false;
}
