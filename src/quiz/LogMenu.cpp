#include <QAction>

#include "window/MainWindow.h"

void MainWindow::mnuLog_Click()
{
    ui.mnuLog->setChecked(!ui.mnuLog->isChecked());
}

void MainWindow::mnuLogClear_Click() {}
