#include "window/GroupSchemes.h"

#include "window/MainWindow.h"

#include <QAction>

namespace groups {
namespace {

const char *const kCas[18] = {"IA",  "IIA", "IIIB", "IVB", "VB",  "VIB", "VIIB", "––",  "VIIIB",
                              "––",  "IB",  "IIB",  "IIIA", "IVA", "VA",  "VIA",  "VIIA", "VIIIA"};
const char *const kOldIupac[18] = {"IA",  "IIA", "IIIA", "IVA", "VA",  "VIA", "VIIA", "––",  "VIIIA",
                                   "––",  "IB",  "IIB",  "IIIB", "IVB", "VB",  "VIB",  "VIIB", "VIIIB"};

} // namespace

QString caption(Scheme scheme, int header)
{
    if (header < 1 || header > 18)
        return {};
    switch (scheme) {
    case Scheme::CAS: return QString::fromUtf8(kCas[header - 1]);
    case Scheme::IUPAC: return QString::number(header);
    case Scheme::IUPACOld: return QString::fromUtf8(kOldIupac[header - 1]);
    }
    return {};
}

QString settingsValue(Scheme scheme)
{
    switch (scheme) {
    case Scheme::CAS: return QStringLiteral("CAS");
    case Scheme::IUPAC: return QStringLiteral("IUPAC");
    case Scheme::IUPACOld: return QStringLiteral("IUPAC_old");
    }
    return {};
}

std::optional<Scheme> fromSettingsValue(const QString &value)
{
    for (Scheme s : kAllSchemes)
        if (value == settingsValue(s))
            return s;
    return std::nullopt;
}

} // namespace groups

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
