#include "window/MainWindow.h"

#include <QAction>

// The group-numbering menu: its three items and the captions they put on the group headers.
QAction *MainWindow::schemeItem(groups::Scheme scheme) const
{
    switch (scheme) {
    case groups::Scheme::CAS: return ui.mnuCAS;
    case groups::Scheme::IUPAC: return ui.mnuIUPAC;
    case groups::Scheme::IUPACOld: return ui.mnuIUPAC_old;
    }
    return nullptr;
}

void MainWindow::chooseScheme(groups::Scheme scheme)
{
    switch (scheme) {
    case groups::Scheme::CAS: mnuCAS_Click(); break;
    case groups::Scheme::IUPAC: mnuIUPAC_Click(); break;
    case groups::Scheme::IUPACOld: mnuIUPAC_old_Click(); break;
    }
}

// The three menu handlers: captions first, then the check marks, the other two cleared.
void MainWindow::mnuCAS_Click()
{
    applyGroupCaptions(int(groups::Scheme::CAS));
    ui.mnuIUPAC->setChecked(false);
    ui.mnuIUPAC_old->setChecked(false);
    ui.mnuCAS->setChecked(true);
}

void MainWindow::mnuIUPAC_Click()
{
    applyGroupCaptions(int(groups::Scheme::IUPAC));
    ui.mnuCAS->setChecked(false);
    ui.mnuIUPAC_old->setChecked(false);
    ui.mnuIUPAC->setChecked(true);
}

void MainWindow::mnuIUPAC_old_Click()
{
    applyGroupCaptions(int(groups::Scheme::IUPACOld));
    ui.mnuIUPAC->setChecked(false);
    ui.mnuCAS->setChecked(false);
    ui.mnuIUPAC_old->setChecked(true);
}

void MainWindow::applyGroupCaptions(int scheme)
{
    for (int i = 1; i <= 18; ++i)
        ui.Skupina[size_t(i)]->setText(groups::caption(groups::Scheme(scheme), i));
}
