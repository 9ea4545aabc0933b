#include "app/ModeTable.h"

#include <QCoreApplication>

#include "molar/MolarMode.h"
#include "quiz/IdentificationTest.h"
#include "quiz/PositionTest.h"
#include "quiz/QuizPanel.h"
#include "views/ConfigView.h"
#include "views/NamesView.h"
#include "views/OxidationView.h"
#include "views/PropertiesView.h"
#include "window/MainWindow.h"

namespace app {

std::shared_ptr<QuizPanel> UnitParts::quizPanel()
{
    if (!m_quizPanel) {
        const Ui &ui = window.ui;
        m_quizPanel = std::make_shared<QuizPanel>(window, QuizControls{.Dobre = ui.Dobre,
                                                                       .Spatne = ui.Spatne,
                                                                       .chbLant = ui.chbLant,
                                                                       .chbAct = ui.chbAct,
                                                                       .PocetPr = ui.PocetPr});
    }
    return m_quizPanel;
}

namespace {

constexpr ActiveTest Marker = ActiveTest::Marker;
constexpr ActiveTest Item = ActiveTest::MenuItem;
using T = ModeTrait;

} // namespace

// Adding a mode: a value in enum Mode, one row here in the same place, and its unit.
const std::array<ModeTableRow, kAllModes.size()> &modeTable()
{
    static const std::array<ModeTableRow, kAllModes.size()> kModes = {{
        {Mode::Nazvy,
         {.stav = "Nazvy",
          .item = "mnuNazvy",
          .caption = QT_TRANSLATE_NOOP("Menu", "&Názvy prvků"),
          .menu = nullptr,
          .marker = "Czech",
          .unitShowsMarker = false,
          .disables = {},
          .endings = {{Mode::Poz, Marker}, {Mode::Mr, Marker}, {Mode::Eln, Marker}, {Mode::CT, Marker},
                      {Mode::Vl, Item}, {Mode::Ox, Item}},
          .guard = nullptr,
          .traits = T::HeaderMarks | T::SelectionBlink | T::HoverClearsKeypad},
         [](UnitParts &p) -> std::unique_ptr<ModeUnit> {
             const Ui &ui = p.window.ui;
             return std::make_unique<NamesView>(p.window, NamesControls{.Text = ui.Text,
                                                                        .Data = ui.Data,
                                                                        .Czech = ui.Czech,
                                                                        .Latin = ui.Latin,
                                                                        .English = ui.English,
                                                                        .German = ui.German,
                                                                        .Frame = ui.Frame});
         }},

        {Mode::Eln,
         {.stav = "Eln",
          .item = "mnuEln",
          .caption = QT_TRANSLATE_NOOP("Menu", "&Elektronová konfigurace"),
          .menu = nullptr,
          .marker = "NazevCfg",
          .unitShowsMarker = false,
          .disables = {},
          .endings = {{Mode::Poz, Marker}, {Mode::Mr, Marker}, {Mode::Nazvy, Marker}, {Mode::CT, Marker},
                      {Mode::Ox, Item}, {Mode::Vl, Item}},
          .guard = nullptr,
          .traits = T::HeaderMarks | T::SelectionBlink},
         [](UnitParts &p) -> std::unique_ptr<ModeUnit> {
             const Ui &ui = p.window.ui;
             return std::make_unique<ConfigView>(
                 p.window, ConfigControls{.NazevCfg = ui.NazevCfg, .Pr = ui.Pr, .Konf = ui.Konf, .Konfig = ui.Konfig});
         }},

        {Mode::Ox,
         {.stav = "OxCisla",
          .item = "mnuOx",
          .caption = QT_TRANSLATE_NOOP("Menu", "&Ox. čísla"),
          .menu = nullptr,
          .marker = nullptr,
          .unitShowsMarker = false,
          .disables = {},
          .endings = {{Mode::CT, Item}, {Mode::Poz, Item}, {Mode::Nazvy, Item}, {Mode::Eln, Item}, {Mode::Mr, Item},
                      {Mode::Vl, Item}},
          .guard = nullptr,
          .traits = T::HeaderMarks | T::SelectionBlink},
         [](UnitParts &p) -> std::unique_ptr<ModeUnit> {
             const Ui &ui = p.window.ui;
             return std::make_unique<OxidationView>(p.window, OxidationControls{.Ox = ui.Ox, .lblOx = ui.lblOx});
         }},

        {Mode::Mr,
         {.stav = "Mr",
          .item = "mnuMr",
          .caption = QT_TRANSLATE_NOOP("Menu", "&Mr"),
          .menu = nullptr,
          .marker = "Vzorec",
          .unitShowsMarker = false,
          .disables = {},
          .endings = {{Mode::Poz, Marker}, {Mode::Nazvy, Marker}, {Mode::Eln, Marker}, {Mode::CT, Marker},
                      {Mode::Ox, Item}, {Mode::Vl, Item}},
          .guard = nullptr,
          .traits = T::HoverClearsKeypad | T::NoKeySearch | T::KeepsClipboardBox | T::DoubleClickIsClick},
         [](UnitParts &p) -> std::unique_ptr<ModeUnit> {
             const Ui &ui = p.window.ui;
             return std::make_unique<MolarMode>(p.window, MolarControls{.Vzorec = ui.Vzorec,
                                                                        .Zn = ui.Zn,
                                                                        .MrCl = ui.MrCl,
                                                                        .Text8 = ui.Text[8],
                                                                        .Frame = ui.Frame});
         }},

        {Mode::Vl,
         {.stav = "Vlastnosti",
          .item = "mnuVl",
          .caption = QT_TRANSLATE_NOOP("Menu", "&Vlastnosti"),
          .menu = nullptr,
          .marker = nullptr,
          .unitShowsMarker = false,
          .disables = {"mnuBarvyBgr"},
          .endings = {{Mode::CT, Item}, {Mode::Poz, Item}, {Mode::Nazvy, Item}, {Mode::Eln, Item}, {Mode::Mr, Item},
                      {Mode::Ox, Item}},
          .guard = nullptr,
          .traits = T::TimerSurvivesHover},
         [](UnitParts &p) -> std::unique_ptr<ModeUnit> {
             const Ui &ui = p.window.ui;
             return std::make_unique<PropertiesView>(p.window, PropertiesControls{.btnVl = ui.btnVl, .lblVl = ui.lblVl});
         }},

        {Mode::Poz,
         {.stav = "Test Pozice",
          .item = "mnuPoz",
          .caption = QT_TRANSLATE_NOOP("Menu", "umístění v tabulce"),
          .menu = "mnuTest",
          .marker = "TestP",
          .unitShowsMarker = false,
          .disables = {"mnuBarvy0"},
          .endings = {{Mode::Nazvy, Marker}, {Mode::Eln, Marker}, {Mode::Mr, Marker}, {Mode::CT, Marker},
                      {Mode::Ox, Item}, {Mode::Vl, Item}},
          .guard = nullptr,
          .traits = {}},
         [](UnitParts &p) -> std::unique_ptr<ModeUnit> {
             const Ui &ui = p.window.ui;
             return std::make_unique<PositionTest>(p.window, PositionControls{.TestP = ui.TestP, .Pocet = ui.Pocet},
                                                   p.quizPanel());
         }},

        // The test shows its marker, the mass, once a game begins; while its television shows,
        // no other mode starts.
        {Mode::CT,
         {.stav = "Test ČT",
          .item = "mnuCT",
          .caption = QT_TRANSLATE_NOOP("Menu", "hodina pravdy (ČT)"),
          .menu = "mnuTest",
          .marker = "CT_Ar",
          .unitShowsMarker = true,
          .disables = {"mnuBarvy0"},
          .endings = {{Mode::Nazvy, Marker}, {Mode::Eln, Marker}, {Mode::Mr, Marker}, {Mode::Poz, Marker},
                      {Mode::Ox, Item}, {Mode::Vl, Item}},
          .guard = "CT_obr",
          .traits = T::BackgroundKeepsMarks},
         [](UnitParts &p) -> std::unique_ptr<ModeUnit> {
             const Ui &ui = p.window.ui;
             return std::make_unique<IdentificationTest>(p.window,
                                                         IdentificationControls{.CT_nazev = ui.CT_nazev,
                                                                                .CT_znacka = ui.CT_znacka,
                                                                                .CT_Ar = ui.CT_Ar,
                                                                                .CT_err = ui.CT_err,
                                                                                .CT_stop = ui.CT_stop,
                                                                                .CT_obr = ui.CT_obr,
                                                                                .Atom = ui.Atom,
                                                                                .client = p.window.client()},
                                                         p.quizPanel());
         }},
    }};
    return kModes;
}

} // namespace app

QString stavValue(Mode m)
{
    return QString::fromUtf8(app::modeTable()[size_t(m)].row.stav);
}
