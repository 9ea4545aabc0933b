#include "window/MainWindow.h"

OleColor MainWindow::Barva(OleColor current)
{
    return current;
}
void MainWindow::Pismo() {}
void MainWindow::mnuPismo_Click() {}
void MainWindow::mnuBarvyBgr_Click() {}
void MainWindow::mnuBarvyClick_Click() {}
void MainWindow::mnuBarvyTemp_Click() {}
void MainWindow::mnuBarvy_Click() {}
void MainWindow::mnuBarvaZn_Click() {}
void MainWindow::mnuBarvaP_Click() {}
