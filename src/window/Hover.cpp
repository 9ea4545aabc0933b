#include "window/MainWindow.h"

void MainWindow::TempClear() {}
void MainWindow::Perioda_MouseMove(int) {}
void MainWindow::Skupina_MouseMove(int) {}
void MainWindow::Popis1_MouseMove() {}
void MainWindow::Popis2_MouseMove() {}
void MainWindow::Z_MouseMove(int) {}
void MainWindow::Zn_MouseMove(int) {}
void MainWindow::Form_MouseMove() {}
void MainWindow::Form_Click()
{
    focusBlank();
}
void MainWindow::AboutBox_MouseMove() {}
