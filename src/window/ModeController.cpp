#include <QAction>
#include <QCoreApplication>
#include <vector>

#include "data/PrvkyData.h"
#include "molar/MolarMode.h"
#include "quiz/IdentificationTest.h"
#include "quiz/PositionTest.h"
#include "views/ConfigView.h"
#include "views/NamesView.h"
#include "views/OxidationView.h"
#include "views/PropertiesView.h"
#include "window/MainWindow.h"

namespace {

// How a start handler tells that another mode is active: by that mode's marker control being
// visible, or by its menu item being disabled. Both agree in every reachable state.
enum class Test { Marker, Item };

struct Ending {
    Mode mode;
    Test test;
};

// The ending routines each start handler calls, in its own order and with its own test.
const std::vector<Ending> &endingsBefore(Mode m)
{
    using enum Mode;
    static const std::vector<Ending> kNazvy = {{Poz, Test::Marker}, {Mr, Test::Marker}, {Eln, Test::Marker},
                                               {CT, Test::Marker},  {Vl, Test::Item},   {Ox, Test::Item}};
    static const std::vector<Ending> kEln = {{Poz, Test::Marker}, {Mr, Test::Marker}, {Nazvy, Test::Marker},
                                             {CT, Test::Marker},  {Ox, Test::Item},   {Vl, Test::Item}};
    static const std::vector<Ending> kOx = {{CT, Test::Item},  {Poz, Test::Item}, {Nazvy, Test::Item},
                                            {Eln, Test::Item}, {Mr, Test::Item},  {Vl, Test::Item}};
    static const std::vector<Ending> kMr = {{Poz, Test::Marker}, {Nazvy, Test::Marker}, {Eln, Test::Marker},
                                            {CT, Test::Marker},  {Ox, Test::Item},      {Vl, Test::Item}};
    static const std::vector<Ending> kVl = {{CT, Test::Item},  {Poz, Test::Item}, {Nazvy, Test::Item},
                                            {Eln, Test::Item}, {Mr, Test::Item},  {Ox, Test::Item}};
    static const std::vector<Ending> kPoz = {{Nazvy, Test::Marker}, {Eln, Test::Marker}, {Mr, Test::Marker},
                                             {CT, Test::Marker},    {Ox, Test::Item},    {Vl, Test::Item}};
    static const std::vector<Ending> kCT = {{Nazvy, Test::Marker}, {Eln, Test::Marker}, {Mr, Test::Marker},
                                            {Poz, Test::Marker},   {Ox, Test::Item},    {Vl, Test::Item}};
    switch (m) {
    case Nazvy: return kNazvy;
    case Eln: return kEln;
    case Ox: return kOx;
    case Mr: return kMr;
    case Vl: return kVl;
    case Poz: return kPoz;
    case CT: return kCT;
    }
    return kNazvy;
}

} // namespace

QString stavValue(Mode m)
{
    switch (m) {
    case Mode::Nazvy: return QStringLiteral("Nazvy");
    case Mode::Eln: return QStringLiteral("Eln");
    case Mode::Ox: return QStringLiteral("OxCisla");
    case Mode::Mr: return QStringLiteral("Mr");
    case Mode::Vl: return QStringLiteral("Vlastnosti");
    case Mode::Poz: return QStringLiteral("Test Pozice");
    case Mode::CT: return QStringLiteral("Test ČT");
    }
    return {};
}

ModeMenuItem modeMenuItem(Mode m)
{
    switch (m) {
    case Mode::Nazvy: return {"mnuNazvy", QT_TRANSLATE_NOOP("Menu", "&Názvy prvků"), nullptr, &Ui::mnuNazvy};
    case Mode::Eln:
        return {"mnuEln", QT_TRANSLATE_NOOP("Menu", "&Elektronová konfigurace"), nullptr, &Ui::mnuEln};
    case Mode::Ox: return {"mnuOx", QT_TRANSLATE_NOOP("Menu", "&Ox. čísla"), nullptr, &Ui::mnuOx};
    case Mode::Mr: return {"mnuMr", QT_TRANSLATE_NOOP("Menu", "&Mr"), nullptr, &Ui::mnuMr};
    case Mode::Vl: return {"mnuVl", QT_TRANSLATE_NOOP("Menu", "&Vlastnosti"), nullptr, &Ui::mnuVl};
    case Mode::Poz: return {"mnuPoz", QT_TRANSLATE_NOOP("Menu", "umístění v tabulce"), "mnuTest", &Ui::mnuPoz};
    case Mode::CT: return {"mnuCT", QT_TRANSLATE_NOOP("Menu", "hodina pravdy (ČT)"), "mnuTest", &Ui::mnuCT};
    }
    return {};
}

QAction *MainWindow::modeItem(Mode m) const
{
    switch (m) {
    case Mode::Nazvy: return ui.mnuNazvy;
    case Mode::Eln: return ui.mnuEln;
    case Mode::Ox: return ui.mnuOx;
    case Mode::Mr: return ui.mnuMr;
    case Mode::Vl: return ui.mnuVl;
    case Mode::Poz: return ui.mnuPoz;
    case Mode::CT: return ui.mnuCT;
    }
    return nullptr;
}

QWidget *MainWindow::markerControl(Mode m) const
{
    switch (m) {
    case Mode::Nazvy: return ui.Czech;
    case Mode::Eln: return ui.NazevCfg;
    case Mode::Mr: return ui.Vzorec;
    case Mode::Poz: return ui.TestP;
    case Mode::CT: return ui.CT_Ar;
    case Mode::Ox:
    case Mode::Vl: return nullptr;
    }
    return nullptr;
}

// The further menu items a mode disables while it is active.
static QList<QAction *> extraItems(const Ui &ui, Mode m)
{
    switch (m) {
    case Mode::Vl: return {ui.mnuBarvyBgr};
    case Mode::Poz:
    case Mode::CT: return {ui.mnuBarvy0};
    default: return {};
    }
}

ModeUnit &MainWindow::unit(Mode m)
{
    switch (m) {
    case Mode::Nazvy: return *m_names;
    case Mode::Eln: return *m_config;
    case Mode::Ox: return *m_oxidation;
    case Mode::Mr: return *m_molar;
    case Mode::Vl: return *m_properties;
    case Mode::Poz: return *m_position;
    case Mode::CT: return *m_identification;
    }
    return *m_names;
}

bool MainWindow::isActive(Mode m) const
{
    return !modeItem(m)->isEnabled();
}

void MainWindow::startMode(Mode m)
{
    // While the identification test shows its picture, only that test may start.
    if (m != Mode::CT && ui.CT_obr->isVisible())
        return;
    unit(m).prepare();
    for (const Ending &e : endingsBefore(m)) {
        const bool active = e.test == Test::Marker ? markerControl(e.mode)->isVisible() : isActive(e.mode);
        if (active)
            endMode(e.mode);
    }
    modeItem(m)->setEnabled(false);
    for (QAction *a : extraItems(ui, m))
        a->setEnabled(false);
    unit(m).setUp();
    if (QWidget *marker = markerControl(m); marker && m != Mode::CT)
        marker->show();
}

void MainWindow::endMode(Mode m)
{
    unit(m).end();
    modeItem(m)->setEnabled(true);
    for (QAction *a : extraItems(ui, m))
        a->setEnabled(true);
    if (QWidget *marker = markerControl(m))
        marker->hide();
    emit modeEnded(m);
}

bool MainWindow::lookUp(int index, QString *configuration)
{
    QString cfg;
    const bool found = DataPrvku(index, st.NazevLat, st.NazevAng, st.NazevNem, st.Ar, cfg, st.Elneg, st.Prvek);
    if (configuration)
        *configuration = cfg;
    return found;
}

void MainWindow::Z_Click(int index)
{
    QString configuration;
    if (!lookUp(index, &configuration))
        return;
    m_molar->clearDigitFlag();

    if (isActive(Mode::Mr))
        m_molar->click(index);
    if (isActive(Mode::Poz) && !m_position->click(index))
        return;
    if (isActive(Mode::CT)) {
        m_identification->click(index);
        return;
    }
    if (isActive(Mode::Nazvy))
        m_names->click(index);
    if (isActive(Mode::Ox))
        m_oxidation->click(index);
    if (isActive(Mode::Eln))
        m_config->click(index, configuration);
}

// A quick second click on a cell arrives as a double click. In the calculator every click
// counts (H clicked twice gives H2, however fast), so there it is the second click; the other
// modes take no double clicks on cells.
void MainWindow::Z_DblClick(int index)
{
    if (isActive(Mode::Mr))
        Z_Click(index);
}
