#include "app/App.h"

#include "about/dlgAbout.h"
#include "app/ModeTable.h"
#include "data/PrvkyData.h"
#include "molar/MolarMode.h"
#include "quiz/IdentificationTest.h"
#include "quiz/LogMenu.h"
#include "quiz/PositionTest.h"
#include "toolkit/Colours.h"
#include "views/ConfigView.h"
#include "views/NamesView.h"
#include "views/OxidationView.h"
#include "views/PropertiesView.h"
#include "window/ControlNames.h"
#include "window/GroupNumbering.h"
#include "window/MainWindow.h"
#include "window/ModeController.h"
#include "worksheet/WorksheetDialog.h"

namespace app {
namespace {

template <typename Unit>
Unit &unit(MainWindow &w, Mode m)
{
    Q_ASSERT(dynamic_cast<Unit *>(&w.modes().unit(m)));
    return static_cast<Unit &>(w.modes().unit(m));
}

std::vector<ModeRow> rows()
{
    std::vector<ModeRow> out;
    for (const ModeTableRow &mode : modeTable()) {
        Q_ASSERT_X(mode.mode == Mode(out.size()), "modeTable", mode.row.stav); // rows in the order of enum Mode
        out.push_back(mode.row);
    }
    return out;
}

// The worksheet dialog's start: the table as the window shows it, the position test's boxes as
// they stand, and the colouring of the cells with the legend shown beside it (the properties
// view's), if any. The legend's texts are read as the window shows them, translated.
WorksheetStart worksheetStart(MainWindow &w)
{
    WorksheetStart start;
    worksheet::Request &r = start.request;
    r.scheme = w.groupNumbering().shown();
    r.elementCount = w.allElementsShown() ? catalogue::kKnownElements : catalogue::kDesignedElements;
    r.lanthanoids = w.control(ctl::chbLant)->value() == 1;
    r.actinoids = w.control(ctl::chbAct)->value() == 1;
    // Without a legend the cells' colours are a test's or a mark's, not a colouring.
    for (int k = 0; Label *legend = w.control(ctl::lblVl, k); ++k)
        if (!legend->isHidden())
            start.colouring.legend.push_back({legend->caption().trimmed(), olecolor::toQColor(legend->backColor())});
    if (!start.colouring.legend.empty())
        for (int n = 1; n <= r.elementCount; ++n)
            start.colouring.cells[n] = olecolor::toQColor(w.cell(n)->backColor());
    start.openUrl = [dialogs = w.services().dialogs](const QUrl &url) { return dialogs->openUrl(url); };
    return start;
}

// What a unit reports and the window reacts to, and what the window reports to a unit.
void wire(MainWindow &w)
{
    // Every cell click, in any mode, ends the calculator's digit entry.
    QObject::connect(&w, &MainWindow::cellClicked, &molar(w), &MolarMode::clearDigitFlag);
    QObject::connect(&identification(w), &IdentificationTest::newGameRequested, &w,
                     [&w] { w.modes().start(Mode::IdentificationTest); });
    QObject::connect(&w, &MainWindow::aboutRequested, &w, [&w] { showAbout(*w.services().dialogs, &w, w.zoom()); });
    QObject::connect(&w, &MainWindow::logClearRequested, &w, [&w] { results::clearLogAsked(w); });
    QObject::connect(&w, &MainWindow::worksheetRequested, &w, [&w] { openWorksheetDialog(worksheetStart(w), &w); });
}

} // namespace

std::unique_ptr<MainWindow> createWindow(Services services)
{
    auto w = std::make_unique<MainWindow>(rows(), std::move(services));
    UnitParts parts{*w};
    for (Mode m : kAllModes)
        w->modes().setUnit(m, modeTable()[size_t(m)].make(parts));
    wire(*w);
    w->start();
    return w;
}

NamesView &names(MainWindow &w) { return unit<NamesView>(w, Mode::Names); }
ConfigView &config(MainWindow &w) { return unit<ConfigView>(w, Mode::Configuration); }
OxidationView &oxidation(MainWindow &w) { return unit<OxidationView>(w, Mode::Oxidation); }
PropertiesView &properties(MainWindow &w) { return unit<PropertiesView>(w, Mode::Properties); }
MolarMode &molar(MainWindow &w) { return unit<MolarMode>(w, Mode::MolarMass); }
PositionTest &positionTest(MainWindow &w) { return unit<PositionTest>(w, Mode::PositionTest); }
IdentificationTest &identification(MainWindow &w) { return unit<IdentificationTest>(w, Mode::IdentificationTest); }

} // namespace app

