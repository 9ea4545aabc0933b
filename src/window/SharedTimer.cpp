#include <QTimer>

#include "window/MainWindow.h"

void MainWindow::CT_Timer_Timer() {}
