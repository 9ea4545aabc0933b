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
#include "window/ControlNames.h"
#include "window/MainWindow.h"

namespace app {

std::shared_ptr<QuizPanel> UnitParts::quizPanel()
{
    if (!m_quizPanel)
        m_quizPanel = std::make_shared<QuizPanel>(window, QuizControls::find(window.form()));
    return m_quizPanel;
}

namespace {

constexpr ActiveTest Marker = ActiveTest::Marker;
constexpr ActiveTest Item = ActiveTest::MenuItem;

} // namespace

// Adding a mode: a value in enum Mode, one row here in the same place, and its unit.
const std::array<ModeTableRow, kAllModes.size()> &modeTable()
{
    static const std::array<ModeTableRow, kAllModes.size()> kModes = {{
        {Mode::Names,
         {.stav = "Nazvy",
          .item = ctl::mnuNazvy,
          .caption = QT_TRANSLATE_NOOP("Menu", "&Názvy prvků"),
          .menu = nullptr,
          .marker = ctl::Czech,
          .unitShowsMarker = false,
          .disables = {},
          .endings = {{Mode::PositionTest, Marker}, {Mode::MolarMass, Marker}, {Mode::Configuration, Marker},
                      {Mode::IdentificationTest, Marker}, {Mode::Properties, Item}, {Mode::Oxidation, Item}},
          .guard = nullptr,
          .conduct = {.headerMarks = true, .selectionBlinks = true, .hoverClearsKeypad = true, .arrowKeysSelect = true, .selectionTakesFocus = true},
          .spokenName = QT_TRANSLATE_NOOP("Modes", "Názvy prvků"),
          .spokenKeys = QT_TRANSLATE_NOOP("Modes", "napište značku prvku nebo použijte šipky; údaje o prvku čte popis jeho políčka")},
         [](UnitParts &p) -> std::unique_ptr<ModeUnit> {
             return std::make_unique<NamesView>(p.window, NamesControls::find(p.window.form()));
         }},

        {Mode::Configuration,
         {.stav = "Eln",
          .item = ctl::mnuEln,
          .caption = QT_TRANSLATE_NOOP("Menu", "&Elektronová konfigurace"),
          .menu = nullptr,
          .marker = ctl::NazevCfg,
          .unitShowsMarker = false,
          .disables = {},
          .endings = {{Mode::PositionTest, Marker}, {Mode::MolarMass, Marker}, {Mode::Names, Marker},
                      {Mode::IdentificationTest, Marker}, {Mode::Oxidation, Item}, {Mode::Properties, Item}},
          .guard = nullptr,
          .conduct = {.headerMarks = true, .selectionBlinks = true, .arrowKeysSelect = true, .selectionTakesFocus = true},
          .spokenName = QT_TRANSLATE_NOOP("Modes", "Elektronová konfigurace"),
          .spokenKeys = QT_TRANSLATE_NOOP("Modes", "napište značku prvku nebo použijte šipky; konfiguraci čte popis políčka prvku")},
         [](UnitParts &p) -> std::unique_ptr<ModeUnit> {
             return std::make_unique<ConfigView>(p.window, ConfigControls::find(p.window.form()));
         }},

        {Mode::Oxidation,
         {.stav = "OxCisla",
          .item = ctl::mnuOx,
          .caption = QT_TRANSLATE_NOOP("Menu", "&Ox. čísla"),
          .menu = nullptr,
          .marker = nullptr,
          .unitShowsMarker = false,
          .disables = {},
          .endings = {{Mode::IdentificationTest, Item}, {Mode::PositionTest, Item}, {Mode::Names, Item},
                      {Mode::Configuration, Item}, {Mode::MolarMass, Item}, {Mode::Properties, Item}},
          .guard = nullptr,
          .conduct = {.headerMarks = true, .selectionBlinks = true, .selectionTakesFocus = true},
          .spokenName = QT_TRANSLATE_NOOP("Modes", "Oxidační čísla"),
          .spokenKeys = QT_TRANSLATE_NOOP("Modes", "napište značku prvku, nebo Tabulátorem do tabulky, šipkami po prvcích a Enter; Tabulátorem k tlačítkům oxidačních čísel")},
         [](UnitParts &p) -> std::unique_ptr<ModeUnit> {
             return std::make_unique<OxidationView>(p.window, OxidationControls::find(p.window.form()));
         }},

        {Mode::MolarMass,
         {.stav = "Mr",
          .item = ctl::mnuMr,
          .caption = QT_TRANSLATE_NOOP("Menu", "&Mr"),
          .menu = nullptr,
          .marker = ctl::Vzorec,
          .unitShowsMarker = false,
          .disables = {},
          .endings = {{Mode::PositionTest, Marker}, {Mode::Names, Marker}, {Mode::Configuration, Marker},
                      {Mode::IdentificationTest, Marker}, {Mode::Oxidation, Item}, {Mode::Properties, Item}},
          .guard = nullptr,
          .conduct = {.hoverClearsKeypad = true, .typingSearches = false, .keepsClipboardBox = true, .doubleClickIsClick = true},
          .spokenName = QT_TRANSLATE_NOOP("Modes", "Výpočet molární hmotnosti"),
          .spokenKeys = QT_TRANSLATE_NOOP("Modes", "Tabulátorem do tabulky, šipkami po prvcích, Enter přidá prvek do vzorce; číslice, hvězdička, mezera a Backspace mění vzorec; Tabulátorem ke klávesnici se závorkami")},
         [](UnitParts &p) -> std::unique_ptr<ModeUnit> {
             return std::make_unique<MolarMode>(p.window, MolarControls::find(p.window.form()));
         }},

        {Mode::Properties,
         {.stav = "Vlastnosti",
          .item = ctl::mnuVl,
          .caption = QT_TRANSLATE_NOOP("Menu", "&Vlastnosti"),
          .menu = nullptr,
          .marker = nullptr,
          .unitShowsMarker = false,
          .disables = {ctl::mnuBarvyBgr},
          .endings = {{Mode::IdentificationTest, Item}, {Mode::PositionTest, Item}, {Mode::Names, Item},
                      {Mode::Configuration, Item}, {Mode::MolarMass, Item}, {Mode::Oxidation, Item}},
          .guard = nullptr,
          .conduct = {.hoverKeepsTimer = true},
          .spokenName = QT_TRANSLATE_NOOP("Modes", "Vlastnosti prvků"),
          .spokenKeys = QT_TRANSLATE_NOOP("Modes", "Tabulátorem k přepínačům vlastností a do tabulky, šipkami po prvcích; vlastnost čte popis políčka")},
         [](UnitParts &p) -> std::unique_ptr<ModeUnit> {
             return std::make_unique<PropertiesView>(p.window, PropertiesControls::find(p.window.form()));
         }},

        {Mode::PositionTest,
         {.stav = "Test Pozice",
          .item = ctl::mnuPoz,
          .caption = QT_TRANSLATE_NOOP("Menu", "umístění v tabulce"),
          .menu = ctl::mnuTest,
          .marker = ctl::TestP,
          .unitShowsMarker = false,
          .disables = {ctl::mnuBarvy0},
          .endings = {{Mode::Names, Marker}, {Mode::Configuration, Marker}, {Mode::MolarMass, Marker},
                      {Mode::IdentificationTest, Marker}, {Mode::Oxidation, Item}, {Mode::Properties, Item}},
          .guard = nullptr,
          .conduct = {},
          .spokenName = QT_TRANSLATE_NOOP("Modes", "Test umístění v tabulce"),
          .spokenKeys = QT_TRANSLATE_NOOP("Modes", "Tabulátorem do tabulky, šipkami na místo hledaného prvku a Enter")},
         [](UnitParts &p) -> std::unique_ptr<ModeUnit> {
             return std::make_unique<PositionTest>(p.window, PositionControls::find(p.window.form()), p.quizPanel());
         }},

        // The test shows its marker, the mass, once a game begins; while its television shows,
        // no other mode starts.
        {Mode::IdentificationTest,
         {.stav = "Test ČT",
          .item = ctl::mnuCT,
          .caption = QT_TRANSLATE_NOOP("Menu", "hodina pravdy (ČT)"),
          .menu = ctl::mnuTest,
          .marker = ctl::CT_Ar,
          .unitShowsMarker = true,
          .disables = {ctl::mnuBarvy0},
          .endings = {{Mode::Names, Marker}, {Mode::Configuration, Marker}, {Mode::MolarMass, Marker},
                      {Mode::PositionTest, Marker}, {Mode::Oxidation, Item}, {Mode::Properties, Item}},
          .guard = ctl::CT_obr,
          .guardSpoken = QT_TRANSLATE_NOOP("Modes", "Režim nelze přepnout, dokud se ukazuje televize. Nejprve spusťte hru klávesou Enter, pak lze přepnout režim"),
          .conduct = {.backgroundKeepsMarks = true},
          .spokenName = QT_TRANSLATE_NOOP("Modes", "Hodina pravdy"),
          .spokenKeys = QT_TRANSLATE_NOOP("Modes", "Enter spustí hru; napište název a značku prvku, pak Tabulátorem do tabulky, šipkami na jeho místo a Enter")},
         [](UnitParts &p) -> std::unique_ptr<ModeUnit> {
             return std::make_unique<IdentificationTest>(p.window, IdentificationControls::find(p.window.form()),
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
