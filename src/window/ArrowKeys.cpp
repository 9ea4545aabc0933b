#include "window/MainWindow.h"

void MainWindow::arrowKeyUp(int) {}
