#include "window/MainWindow.h"

void MainWindow::Form_KeyPress(int) {}
