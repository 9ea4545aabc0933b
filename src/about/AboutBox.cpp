#include "about/dlgAbout.h"
#include "window/MainWindow.h"

// The about window lives only while it is shown: made here, shown modally, gone on return.
void MainWindow::AboutBox_Click()
{
    dlgAbout about(*m_services.dialogs, this);
    about.exec();
}
