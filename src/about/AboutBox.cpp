#include "window/MainWindow.h"

void MainWindow::AboutBox_Click() {}
