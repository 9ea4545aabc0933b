#include "window/Layout.h"

#include <QCoreApplication>

#include "data/PrvkyData.h"
#include "toolkit/Pictures.h"
#include "window/ControlNames.h"
#include "window/TableGeometry.h"

namespace layout {
namespace {

constexpr OleColor kPanelBack = 0xFFC0C0;

// The cells Z(first) to Z(last).
void addCells(std::vector<ControlSpec> &rows, int first, int last)
{
    for (int n = first; n <= last; ++n) {
        const QPoint at = table::cellTopLeft(n);
        const catalogue::ElementRecord *element = catalogue::record(n);
        ControlSpec cell{.name = ctl::Z, .index = n, .left = at.x(), .top = at.y(), .width = 450, .height = 480,
                         .caption = element ? element->symbol : "", .tip = element ? element->czechName : "",
                         .back = 0x80FFFF, .face = "Arial", .size = 9.75, .bold = true,
                         .align = Align::Center, .border = true, .cursor = Cursor::Hand, .visible = n > 0,
                         .captionAsIs = true, .tipAsIs = true};
        if (n == 103)
            cell.fore = 0x000000;
        else if (n >= 104 || n == 0) // as rutherfordium to meitnerium, so darmstadtium to oganesson
            cell.fore = 0x404040;
        rows.push_back(cell);
    }
}

void addHeaders(std::vector<ControlSpec> &rows)
{
    static const char *const kPeriodCaptions[] = {"1", "2", "3", "4", "5", "6", "7"};
    static const int kPeriodTops[] = {405, 915, 1425, 1935, 2445, 2955, 3475};
    for (int p = 1; p <= 7; ++p)
        rows.push_back({.name = ctl::Perioda, .index = p, .left = 0, .top = kPeriodTops[p - 1], .width = 250,
                        .height = 300, .caption = kPeriodCaptions[p - 1], .transparent = true, .face = "Arial",
                        .size = 12, .bold = true, .align = Align::Center, .visible = true, .captionAsIs = true,
                        .spoken = QT_TRANSLATE_NOOP("Layout", "Perioda %1")});

    rows.push_back({.name = ctl::Popis1, .left = 445, .top = 4170, .width = 1215, .height = 255,
                    .caption = QT_TRANSLATE_NOOP("Layout", "Lanthanoidy"),
                    .tip = QT_TRANSLATE_NOOP("Layout", " prvky následující za Lanthanem "), .transparent = true,
                    .face = "Arial", .size = 9.75, .bold = true, .visible = true});
    rows.push_back({.name = ctl::Popis2, .left = 445, .top = 4695, .width = 915, .height = 240,
                    .caption = QT_TRANSLATE_NOOP("Layout", "Aktinoidy"),
                    .tip = QT_TRANSLATE_NOOP("Layout", " prvky následující za Aktiniem "), .transparent = true,
                    .face = "Arial", .size = 9.75, .bold = true, .visible = true});

    // The captions are the CAS numerals, notation rather than words; the tooltips are words.
    struct Header { int left, top, height; const char *caption; const char *tip; };
    static const Header kGroups[] = {
        {340, 5, 255, "IA", QT_TRANSLATE_NOOP("Layout", " Alkalické kovy ")},
        {820, 5, 255, "IIA", QT_TRANSLATE_NOOP("Layout", " Kovy alkalických zemin ")},
        {1300, 1550, 255, "IIIB", ""},
        {1780, 1550, 255, "IVB", ""},
        {2260, 1550, 255, "VB", ""},
        {2740, 1550, 255, "VIB", ""},
        {3220, 1550, 255, "VIIB", ""},
        {3700, 1550, 255, "", ""},
        {4180, 1560, 255, "VIIIB", ""},
        {4660, 1560, 255, "", ""},
        {5140, 1550, 255, "IB", ""},
        {5575, 1550, 255, "IIB", ""},
        {6100, 5, 300, "IIIA", QT_TRANSLATE_NOOP("Layout", " Skupina boru ")},
        {6580, 5, 300, "IVA", QT_TRANSLATE_NOOP("Layout", " Skupina uhlíku ")},
        {7060, 0, 300, "VA", QT_TRANSLATE_NOOP("Layout", " Skupina dusíku ")},
        {7540, 5, 300, "VIA", QT_TRANSLATE_NOOP("Layout", " Chalkogeny ")},
        {8020, 5, 300, "VIIA", QT_TRANSLATE_NOOP("Layout", " Halogeny ")},
        {8500, 5, 300, "VIIIA", QT_TRANSLATE_NOOP("Layout", " Vzácné plyny ")},
    };
    for (int k = 1; k <= 18; ++k) {
        const Header &h = kGroups[k - 1];
        ControlSpec row{.name = ctl::Skupina, .index = k, .left = h.left, .top = h.top, .width = 450,
                        .height = h.height, .caption = h.caption, .tip = h.tip, .transparent = true,
                        .face = "Arial", .size = 9.75, .bold = true, .align = Align::Center, .visible = true,
                        .captionAsIs = true}; // read as their group (GroupNumbering)
        if (k == 6)
            row.fore = 0x000000;
        rows.push_back(row);
    }
}

void addNamesPanel(std::vector<ControlSpec> &rows)
{
    struct Flag { const char *name; int top, height; const char *tip; const char *picture, *spoken; };
    static const Flag kFlags[] = {
        {ctl::Czech, 495, 165, QT_TRANSLATE_NOOP("Layout", " Český název "), pictures::kFlagCzech,
         QT_TRANSLATE_NOOP("Layout", "Vlajka: český název")},
        {ctl::Latin, 690, 165, QT_TRANSLATE_NOOP("Layout", " Latinský název "), pictures::kFlagLatin,
         QT_TRANSLATE_NOOP("Layout", "Vlajka: latinský název")},
        {ctl::English, 885, 165, QT_TRANSLATE_NOOP("Layout", " Anglický název "), pictures::kFlagEnglish,
         QT_TRANSLATE_NOOP("Layout", "Vlajka: anglický název")},
        {ctl::German, 1080, 180, QT_TRANSLATE_NOOP("Layout", " Německý název "), pictures::kFlagGerman,
         QT_TRANSLATE_NOOP("Layout", "Vlajka: německý název")},
    };
    for (const Flag &f : kFlags)
        rows.push_back({.name = f.name, .left = 1850, .top = f.top, .width = 255, .height = f.height,
                        .tip = f.tip, .transparent = true, .picture = f.picture, .spoken = f.spoken});

    static const int kNameTops[] = {485, 680, 875, 1085};
    static const char *const kNames[] = {QT_TRANSLATE_NOOP("Layout", "Český název"),
                                         QT_TRANSLATE_NOOP("Layout", "Latinský název"),
                                         QT_TRANSLATE_NOOP("Layout", "Anglický název"),
                                         QT_TRANSLATE_NOOP("Layout", "Německý název")};
    for (int i = 1; i <= 4; ++i)
        rows.push_back({.name = ctl::Text, .index = i, .kind = Kind::TextBox, .left = 2270,
                        .top = kNameTops[i - 1], .width = 1605, .height = 200, .back = kPanelBack,
                        .spoken = kNames[i - 1]});

    static const int kDataTops[] = {480, 720, 940};
    static const char *const kDataCaptions[] = {"Z", "Ar", "E"}; // the quantities' symbols
    static const char *const kDataTips[] = {QT_TRANSLATE_NOOP("Layout", " Protonové číslo "),
                                            QT_TRANSLATE_NOOP("Layout", " Atomová relativní hmotnost (IUPAC 1995) "),
                                            QT_TRANSLATE_NOOP("Layout", " Elektronegativita ")};
    // A legend and the box beside it read as the quantity.
    static const char *const kQuantities[] = {QT_TRANSLATE_NOOP("Layout", "Protonové číslo"),
                                              QT_TRANSLATE_NOOP("Layout", "Atomová relativní hmotnost"),
                                              QT_TRANSLATE_NOOP("Layout", "Elektronegativita")};
    for (int i = 1; i <= 3; ++i) {
        rows.push_back({.name = ctl::Data, .index = i, .left = 3895, .top = kDataTops[i - 1], .width = 495,
                        .height = 200, .caption = kDataCaptions[i - 1], .tip = kDataTips[i - 1],
                        .transparent = true, .align = Align::Right, .captionAsIs = true,
                        .spoken = kQuantities[i - 1]});
        rows.push_back({.name = ctl::Text, .index = i + 4, .kind = Kind::TextBox, .left = 4555,
                        .top = kDataTops[i - 1], .width = 1200, .height = 200, .back = kPanelBack,
                        .spoken = kQuantities[i - 1]});
    }

    rows.push_back({.name = ctl::Frame, .kind = Kind::Frame, .left = 6560, .top = 300, .width = 1450, .height = 400,
                    .caption = QT_TRANSLATE_NOOP("Layout", "Schránka"),
                    .tip = QT_TRANSLATE_NOOP("Layout", " Kliknutím zde se vymaže obsah schránky! "),
                    .back = kPanelBack, .fore = 0x555555, .face = "Arial", .size = 6.75});
    rows.push_back({.name = ctl::Text, .index = 8, .kind = Kind::TextBox, .left = 6680, .top = 445, .width = 1250,
                    .height = 200, .back = kPanelBack, .fore = 0x3333AA,
                    .spoken = QT_TRANSLATE_NOOP("Layout", "Schránka")});
}

void addConfigurationPanel(std::vector<ControlSpec> &rows)
{
    rows.push_back({.name = ctl::NazevCfg, .left = 1750, .top = 870, .width = 1395, .height = 255,
                    .transparent = true, .bold = true});
    rows.push_back({.name = ctl::Pr, .left = 1500, .top = 950, .width = 250, .height = 180, .transparent = true,
                    .face = "Arial", .size = 6.75, .bold = true, .align = Align::Right,
                    .spoken = QT_TRANSLATE_NOOP("Layout", "Protonové číslo %1")});
    for (int i = 1; i <= 20; ++i) {
        ControlSpec box{.name = ctl::Konf, .index = i, .left = 1560 + 235 * (i - 1),
                        .top = i >= 18 ? 465 : (i == 12 ? 480 : 470), .width = 255, .height = 200,
                        .back = olecolor::kSystemWindow, .transparent = true, .face = "Arial", .size = 6.75,
                        .align = Align::Center};
        if (i == 12) {
            box.face = "MS Sans Serif";
            box.size = 8.25;
        }
        if (i == 6)
            box.fore = 0x000000;
        rows.push_back(box);
    }
    rows.push_back({.name = ctl::Konfig, .index = 1, .left = 3090, .top = 950, .width = 180, .height = 180,
                    .back = 0xC0E0FF, .fore = 0x000000, .transparent = true, .face = "Arial", .size = 6.75,
                    .bold = true, .align = Align::Right});
    rows.push_back({.name = ctl::Konfig, .index = 2, .left = 3280, .top = 840, .width = 250, .height = 220,
                    .back = 0xC0FFFF, .fore = 0x000000, .transparent = true, .face = "Arial", .size = 9.75,
                    .bold = true});
    static const int kNameLefts[] = {3720, 4060, 4550, 5040};
    static const int kCountLefts[] = {3960, 4310, 4800, 5290};
    for (int j = 0; j < 4; ++j) {
        rows.push_back({.name = ctl::Konfig, .index = 3 + 2 * j, .left = kNameLefts[j], .top = 840, .width = 220,
                        .height = 220, .transparent = true, .face = "Arial", .size = 9.75, .align = Align::Right});
        rows.push_back({.name = ctl::Konfig, .index = 4 + 2 * j, .left = kCountLefts[j], .top = 760, .width = 200,
                        .height = 200, .transparent = true, .face = "Arial", .size = 8.25});
    }
}

void addOxidationPanel(std::vector<ControlSpec> &rows)
{
    static const char *const kCaptions[] = {"– 4", "– 3", "– 2", "– 1", "+ 1", "+ 2",
                                            "+ 3", "+ 4", "+ 5", "+ 6", "+ 7", "+ 8"};
    static const int kNegativeLefts[] = {1300, 1750, 2200, 2650};
    for (int k = 0; k < 12; ++k)
        rows.push_back({.name = ctl::Ox, .index = k, .kind = Kind::Button,
                        .left = k < 4 ? kNegativeLefts[k] : 3200 + 450 * (k - 4), .top = 350, .width = 380,
                        .height = 300, .caption = kCaptions[k], .back = k < 4 ? 0x8080FFu : 0x80FF80u,
                        .face = "Arial", .size = 9, .cursor = Cursor::Hand, .captionAsIs = true,
                        .spoken = QT_TRANSLATE_NOOP("Layout", "Oxidační číslo %1")});
    rows.push_back({.name = ctl::lblOx, .left = 2700, .top = 1000, .width = 2000, .height = 250,
                    .tip = QT_TRANSLATE_NOOP("Layout", " v závorce neběžná oxidační čísla "), .transparent = true,
                    .face = "Arial", .size = 9.75, .bold = true, .align = Align::Center,
                    .spoken = QT_TRANSLATE_NOOP("Layout", "Oxidační čísla: %1")});
}

void addMolarPanel(std::vector<ControlSpec> &rows)
{
    rows.push_back({.name = ctl::Vzorec, .left = 1150, .top = 430, .width = 4800, .height = 250, .fore = 0x000000,
                    .transparent = true, .face = "Arial", .size = 9.75, .bold = true, .align = Align::Right,
                    .spoken = QT_TRANSLATE_NOOP("Layout", "Vzorec: %1")});
    // The keypad's captions are what its keys type into the formula, and what it reads as.
    static const char *const kCaptions[] = {"0", "1", "2", "3", "4", "5", "6", "7",
                                            "8", "9", "*", "(", ")", "[", "]"};
    static const int kSignLefts[] = {4550, 4850, 5150, 5450, 5750};
    for (int k = 0; k <= 14; ++k)
        rows.push_back({.name = ctl::Zn, .index = k, .kind = Kind::Button,
                        .left = k <= 9 ? 1400 + 300 * k : kSignLefts[k - 10], .top = 910, .width = 250,
                        .height = 300, .caption = kCaptions[k], .back = kPanelBack, .face = "Arial",
                        .size = k >= 11 ? 8.25 : 9.75, .bold = true, .cursor = Cursor::Hand,
                        .captionAsIs = true});
    rows.push_back({.name = ctl::MrCl, .kind = Kind::Button, .left = 8120, .top = 390, .width = 290, .height = 300,
                    .caption = "C", .back = 0xC0C0FF, .face = "Arial", .size = 9.75, .bold = true,
                    .captionAsIs = true, .spoken = QT_TRANSLATE_NOOP("Layout", "Smazat vzorec")});
}

void addPropertiesPanel(std::vector<ControlSpec> &rows)
{
    static const int kButtonTops[] = {680, 1030, 330};
    static const char *const kButtonCaptions[] = {QT_TRANSLATE_NOOP("Layout", "Skupenství"),
                                                  QT_TRANSLATE_NOOP("Layout", "Radioaktivita"),
                                                  QT_TRANSLATE_NOOP("Layout", "Doba objevu")};
    for (int k = 0; k < 3; ++k)
        rows.push_back({.name = ctl::btnVl, .index = k, .kind = Kind::Button, .left = 1700, .top = kButtonTops[k],
                        .width = 1200, .height = 300, .caption = kButtonCaptions[k], .face = "Arial",
                        .cursor = Cursor::Hand});

    struct Legend { int left, top, width; const char *caption; OleColor back; };
    static const Legend kLegends[] = {
        {3000, 700, 800, QT_TRANSLATE_NOOP("Layout", "plynné"), 0xFFA0A0},
        {3900, 700, 800, QT_TRANSLATE_NOOP("Layout", "kapalné"), 0x90EE90},
        {4800, 700, 800, QT_TRANSLATE_NOOP("Layout", "pevné"), 0x80FFFF},
        {3000, 1050, 1000, QT_TRANSLATE_NOOP("Layout", "radioaktivní"), 0xFF80FF},
        {4100, 1050, 1005, QT_TRANSLATE_NOOP("Layout", "umělé"), 0xFFA0A0},
        {3000, 350, 900, QT_TRANSLATE_NOOP("Layout", "do 1800"), 0x80FFFF},
        {4000, 350, 900, QT_TRANSLATE_NOOP("Layout", "1800-1849"), 0x80C0FF},
        {5000, 350, 900, QT_TRANSLATE_NOOP("Layout", "1850-1899"), 0xA0A0FF},
        {6000, 350, 900, QT_TRANSLATE_NOOP("Layout", "1900-1949"), 0xFF80FF},
        {7000, 350, 900, QT_TRANSLATE_NOOP("Layout", "od 1950"), 0xFFA0A0},
    };
    for (int k = 0; k < 10; ++k) {
        const Legend &l = kLegends[k];
        ControlSpec row{.name = ctl::lblVl, .index = k, .left = l.left, .top = l.top, .width = l.width, .height = 270,
                        .caption = l.caption, .back = l.back, .face = "Arial", .align = Align::Center,
                        .border = true, .cursor = k >= 5 ? Cursor::Hand : Cursor::Default};
        if (k == 1) {
            row.tip = QT_TRANSLATE_NOOP("Layout", " označené prvky jsou kapalné za normálních podmínek při 20°C, "
                                                  "blikající mají bod tání při 28-30°C ");
            row.cursor = Cursor::Help;
        }
        rows.push_back(row);
    }
}

void addPositionTestPanel(std::vector<ControlSpec> &rows)
{
    rows.push_back({.name = ctl::TestP, .left = 2340, .top = 240, .width = 555, .height = 600, .back = kPanelBack,
                    .face = "Arial", .size = 14.25, .align = Align::Center, .border = true,
                    .spoken = QT_TRANSLATE_NOOP("Layout", "Hledaný prvek: %1")});
    rows.push_back({.name = ctl::Pocet, .left = 3960, .top = 270, .width = 1900, .height = 250,
                    .caption = QT_TRANSLATE_NOOP("Layout", "počet zkoušených prvků"), .transparent = true});
    rows.push_back({.name = ctl::PocetPr, .kind = Kind::TextBox, .left = 3480, .top = 240, .width = 405, .height = 300,
                    .caption = "30", .back = olecolor::kSystemWindow, .align = Align::Right,
                    .captionAsIs = true, // a number
                    .spoken = QT_TRANSLATE_NOOP("Layout", "Počet zkoušených prvků")});
    rows.push_back({.name = ctl::chbLant, .kind = Kind::CheckBox, .left = 3480, .top = 550, .width = 1800,
                    .height = 300, .caption = QT_TRANSLATE_NOOP("Layout", "včetně Lanthanoidů "),
                    .back = kPanelBack});
    rows.push_back({.name = ctl::chbAct, .kind = Kind::CheckBox, .left = 3480, .top = 850, .width = 1800,
                    .height = 195, .caption = QT_TRANSLATE_NOOP("Layout", "včetně Aktinoidů"),
                    .back = kPanelBack}); // its tooltip names the last element (QuizPanel)
    rows.push_back({.name = ctl::Dobre, .left = 2280, .top = 900, .width = 315, .height = 225, .caption = "0",
                    .back = 0xAAFFAA, .face = "Arial", .size = 9, .bold = true, .align = Align::Center,
                    .captionAsIs = true, // a counter
                    .spoken = QT_TRANSLATE_NOOP("Layout", "Správně: %1")});
    rows.push_back({.name = ctl::Spatne, .left = 2620, .top = 900, .width = 315, .height = 225, .caption = "0",
                    .back = 0xAAAAFF, .face = "Arial", .size = 9, .bold = true, .align = Align::Center,
                    .captionAsIs = true, // a counter
                    .spoken = QT_TRANSLATE_NOOP("Layout", "Špatně: %1")});
}

void addIdentificationPanel(std::vector<ControlSpec> &rows)
{
    rows.push_back({.name = ctl::CT_nazev, .kind = Kind::TextBox, .left = 3100, .top = 300, .width = 2000,
                    .height = 390, .tip = QT_TRANSLATE_NOOP("Layout", " vložte název prvku "),
                    .back = olecolor::kSystemWindow, .face = "Arial", .size = 11.25, .bold = true,
                    .spoken = QT_TRANSLATE_NOOP("Layout", "Název prvku")});
    rows.push_back({.name = ctl::CT_znacka, .kind = Kind::TextBox, .left = 5300, .top = 300, .width = 600,
                    .height = 390, .tip = QT_TRANSLATE_NOOP("Layout", " vložte značku prvku "),
                    .back = olecolor::kSystemWindow, .face = "Arial", .size = 11.25, .bold = true,
                    .align = Align::Center, .spoken = QT_TRANSLATE_NOOP("Layout", "Značka prvku")});
    rows.push_back({.name = ctl::CT_Ar, .left = 1600, .top = 350, .width = 1200, .height = 390,
                    .tip = QT_TRANSLATE_NOOP("Layout", " atomová relativní hmotnost (IUPAC 2001) "),
                    .transparent = true, .face = "Arial", .size = 11.25, .bold = true, .align = Align::Center,
                    .spoken = QT_TRANSLATE_NOOP("Layout", "Atomová relativní hmotnost: %1")});
    rows.push_back({.name = ctl::CT_err, .left = 3105, .top = 795, .width = 2805, .height = 630, .back = 0x80FFFF,
                    .face = "Verdana", .size = 8.25, .wordWrap = true});
    rows.push_back({.name = ctl::CT_obr, .left = 3740, .top = 1700, .width = 1935, .height = 1620,
                    .tip = QT_TRANSLATE_NOOP("Layout", " pokračovat "), .transparent = true, .cursor = Cursor::Hand,
                    .picture = pictures::kTelevision, .spoken = QT_TRANSLATE_NOOP("Layout", "Pokračovat")});
    for (int k = 0; k < 7; ++k)
        rows.push_back({.name = ctl::Atom, .index = k, .left = 4400, .top = 1880, .width = 480, .height = 420,
                        .tip = QT_TRANSLATE_NOOP("Layout", " Blahopřejeme ! "), .transparent = true,
                        .picture = pictures::kAtomFrames[k]});
    // 300 twips wider than designed, around the same centre: "START!" in bold 11.25 points needs it.
    rows.push_back({.name = ctl::CT_stop, .left = 4110, .top = 2450, .width = 975, .height = 300,
                    .caption = QT_TRANSLATE_NOOP("Layout", "STOP!"), .tip = QT_TRANSLATE_NOOP("Layout", " pokračovat "),
                    .fore = 0xC00000, .transparent = true, .face = "Arial", .size = 11.25, .bold = true,
                    .align = Align::Center, .cursor = Cursor::Hand});
}

std::vector<ControlSpec> makeMainWindow()
{
    std::vector<ControlSpec> rows;
    addHeaders(rows);
    rows.push_back(creditLine(catalogue::kDesignedElements));
    rows.push_back({.name = ctl::Blank, .kind = Kind::TextBox, .left = 1560, .top = -350, .width = 255, .height = 285,
                    .caption = "Text1", .back = olecolor::kSystemWindow, .visible = true,
                    .captionAsIs = true, // off the client area: never seen, but it takes the keys
                    .spoken = QT_TRANSLATE_NOOP("Layout", "Hledání prvku")});
    addNamesPanel(rows);
    addConfigurationPanel(rows);
    addOxidationPanel(rows);
    addMolarPanel(rows);
    addPropertiesPanel(rows);
    addPositionTestPanel(rows);
    addCells(rows, 0, catalogue::kDesignedElements);
    addIdentificationPanel(rows); // the television and its atom lie over the cells
    return rows;
}

} // namespace

const std::vector<ControlSpec> &mainWindow()
{
    static const std::vector<ControlSpec> rows = makeMainWindow();
    return rows;
}

const std::vector<ControlSpec> &cellsAfterMeitnerium()
{
    static const std::vector<ControlSpec> rows = [] {
        std::vector<ControlSpec> out;
        addCells(out, catalogue::kDesignedElements + 1, catalogue::kKnownElements);
        return out;
    }();
    return rows;
}

const ControlSpec &creditLine(int elements)
{
    static const ControlSpec kDesigned{
        .name = ctl::AboutBox, .left = 5880, .top = 3465, .width = 2760, .height = 240,
        .caption = QT_TRANSLATE_NOOP("Layout", "Alkemo – chemické prvky pro školy"),
        .tip = QT_TRANSLATE_NOOP("Layout", " About "), .transparent = true, .align = Align::Center,
        .cursor = Cursor::About, .visible = true};
    // Period 7 ends at 3840 and the lanthanoids begin at 4080: the line keeps 15 twips (a pixel
    // at every size) from both.
    static const ControlSpec kBelowPeriod7 = [] {
        ControlSpec row = kDesigned;
        row.top = 3855;
        row.height = 210;
        return row;
    }();
    return elements > catalogue::kDesignedElements ? kBelowPeriod7 : kDesigned;
}

} // namespace layout
