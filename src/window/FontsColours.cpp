#include "window/FontsColours.h"

#include <QFont>
#include <cmath>

#include "data/PrvkyData.h"
#include "toolkit/Controls.h"
#include "toolkit/FormBuilder.h"
#include "toolkit/Platform.h"
#include "window/ControlNames.h"
#include "window/ModeHost.h"

namespace {

// Controls by design name: one, or the members first..last of a control array.
struct Named {
    const char *name;
    int first = -1, last = -1;
};

// What the other-text colour reaches, besides the orbital boxes that show no arrows.
constexpr Named kOtherText[] = {{ctl::Data, 1, 3},   {ctl::Konfig, 1, 10}, {ctl::Perioda, 1, 7}, {ctl::Skupina, 1, 18},
                                {ctl::Text, 1, 8},   {ctl::AboutBox},      {ctl::Frame},         {ctl::NazevCfg},
                                {ctl::Pr},           {ctl::Popis1},        {ctl::Popis2},        {ctl::chbLant},
                                {ctl::chbAct}};
// What start-up gives the other-text colour whatever the settings say.
constexpr Named kStartText[] = {{ctl::AboutBox}, {ctl::Frame}, {ctl::NazevCfg}, {ctl::Pr}, {ctl::Popis1}, {ctl::Popis2}};

template <size_t N>
std::vector<Control *> controls(const layout::Form &form, const Named (&named)[N])
{
    std::vector<Control *> out;
    for (const Named &n : named)
        for (int i = n.first; i <= n.last; ++i)
            out.push_back(form.get<Control>(n.name, i));
    return out;
}

// Halves go to the even neighbour, as the font chooser's sizes are rounded.
double roundToEven(double x)
{
    return std::nearbyint(x);
}

// The sixteen custom colours the colour chooser offers, rebuilt on every call so the user's
// own changes to them are not kept: the current colours mixed with a fixed palette.
std::array<OleColor, 16> customColours(const ColourRoles &c)
{
    using olecolor::fromRgb;
    return {c.Bgr,
            c.BgrS,
            c.FontColorZn,
            fromRgb(200, 249, 198),
            fromRgb(189, 194, 253),
            fromRgb(200, 249, 255),
            fromRgb(108, 213, 210),
            fromRgb(255, 255, 198),
            c.BgrA,
            c.BgrT,
            c.FontColor,
            fromRgb(255, 222, 198),
            fromRgb(255, 206, 206),
            fromRgb(255, 198, 255),
            fromRgb(170, 213, 255),
            fromRgb(241, 241, 241)};
}

// The symbols' font on a label at `size` points; a label that has it already is left alone.
void setSymbolFont(Label *label, const SymbolFont &font, double size)
{
    QFont f = label->designFont();
    if (f.family() != font.face)
        f.setFamily(font.face);
    if (f.pointSizeF() != size)
        f.setPointSizeF(size);
    if (f.bold() != font.bold)
        f.setBold(font.bold);
    if (f.italic() != font.italic)
        f.setItalic(font.italic);
    if (f != label->designFont())
        label->setDesignFont(f);
}

// The symbols' font as the settings describe it.
QFont fontOf(const SymbolFont &font)
{
    QFont f(font.face);
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

// The position test's question is three points larger than the symbols.
constexpr double kQuestionLarger = 3;

} // namespace

FontsColours::FontsColours(ModeHost &host, Dialogs &dialogs, QWidget *window, const layout::Form &form)
    : m_host(host),
      m_dialogs(dialogs),
      m_window(window),
      m_question(form.get(ctl::TestP)),
      m_clipboardFrame(form.get(ctl::Frame)),
      m_lanthanoids(form.get(ctl::chbLant)),
      m_actinoids(form.get(ctl::chbAct)),
      m_questionCountLegend(form.get(ctl::Pocet)),
      m_startText(controls(form, kStartText)),
      m_otherText(controls(form, kOtherText))
{
    form.fill(m_boxes, ctl::Text, 1, 8);
    form.fill(m_keypad, ctl::Zn, 0, 14);
    form.fill(m_orbitals, ctl::Konf, 1, 20);
}

void FontsColours::take(const Settings &settings)
{
    m_colours = settings.colours;
    m_font = settings.font;
}

// Font face, size, bold and italic as the cells show them at the design's size; Bgr is the chosen
// background, not the green or red a finished game paints the window with.
void FontsColours::store(Settings &settings) const
{
    settings.colours = m_colours;
    const QFont symbols = m_host.cell(1)->designFont();
    settings.font = {.face = symbols.family(), .size = symbols.pointSizeF(), .bold = symbols.bold(),
                     .italic = symbols.italic()};
}

void FontsColours::applyAtStart()
{
    setTextBoxesBack(m_colours.Bgr);
    for (Button *key : m_keypad)
        key->setBackColor(m_colours.BgrS);

    applyToCells(1, m_host.elementCount());
    QFont question = fontOf(m_font);
    question.setPointSizeF(m_font.size + kQuestionLarger);
    m_question->setDesignFont(question);
    m_question->setBackColor(m_colours.BgrS);
    m_question->setForeColor(m_colours.FontColorZn);

    for (Control *c : m_startText)
        c->setForeColor(m_colours.FontColor);
}

void FontsColours::applyToCells(int first, int last)
{
    const QFont symbols = fontOf(m_font);
    for (int i = first; i <= last; ++i) {
        Label *cell = m_host.cell(i);
        cell->setDesignFont(symbols);
        cell->setBackColor(m_colours.BgrS);
        cell->setForeColor(m_colours.FontColorZn);
    }
}

void FontsColours::applyBackground()
{
    m_host.setWindowBackColor(m_colours.Bgr);
    m_clipboardFrame->setBackColor(m_colours.Bgr);
    m_lanthanoids->setBackColor(m_colours.Bgr);
    m_actinoids->setBackColor(m_colours.Bgr);
}

void FontsColours::applyTextColour(bool questionCountLegend)
{
    for (Control *c : m_otherText)
        c->setForeColor(m_colours.FontColor);
    for (size_t i = 1; i <= 20; ++i)
        if (!m_orbitals[i]->foreColorFixed()) // the orbital boxes' arrows keep their colour
            m_orbitals[i]->setForeColor(m_colours.FontColor);
    if (questionCountLegend)
        m_questionCountLegend->setForeColor(m_colours.FontColor);
}

void FontsColours::askColour(OleColor current, std::function<void(OleColor)> then)
{
    m_dialogs.chooseColor(m_window, current, customColours(m_colours),
                          [current, then = std::move(then)](std::optional<OleColor> chosen) {
                              then(chosen ? *chosen : current);
                          });
}

void FontsColours::askSymbolFont(std::function<void()> chosen)
{
    Dialogs::FontChoice initial;
    initial.face = m_font.face;
    initial.size = roundToEven(m_font.size * 10) / 10;
    initial.bold = m_font.bold;
    initial.weight = m_font.bold ? 700 : 400;
    initial.italic = m_font.italic;
    auto apply = [this, chosen = std::move(chosen)](std::optional<Dialogs::FontChoice> font) {
        if (!font)
            return;
        m_font.face = font->face;
        // The chooser keeps sizes in tenths of a point, between 6 and 12.
        m_font.size = qBound(6.0, std::round(font->size * 10) / 10, 12.0);
        // Only the true bold weight counts as bold; semi-bold and black do not.
        m_font.bold = font->weight == 700;
        m_font.italic = font->italic;
        chosen();
    };
    m_dialogs.chooseFont(m_window, initial, std::move(apply));
}

// Nothing changes on a cancel: the cells already show the font.
void FontsColours::chooseSymbolFont()
{
    askSymbolFont([this] {
        for (int i = 1; i <= m_host.elementCount(); ++i)
            setSymbolFont(m_host.cell(i), m_font, m_font.size);
        setSymbolFont(m_question, m_font, m_font.size + kQuestionLarger);
    });
}

void FontsColours::chooseColour(Role role)
{
    askColour(colourOf(role), [this, role](OleColor chosen) {
        switch (role) {
        case Role::CellBack:
            m_colours.BgrS = chosen;
            // Every cell and key takes the background, a selected or marked one too.
            for (int i = 1; i <= m_host.elementCount(); ++i)
                m_host.cell(i)->setBackColor(m_colours.BgrS);
            for (Button *key : m_keypad)
                key->setBackColor(m_colours.BgrS);
            break;
        case Role::Selected: m_colours.BgrA = chosen; break; // from the next selection on
        case Role::Marked: m_colours.BgrT = chosen; break;   // from the next mark on
        case Role::Background:
            m_colours.Bgr = chosen;
            applyBackground();
            setTextBoxesBack(m_colours.Bgr);
            break;
        case Role::Symbols:
            m_colours.FontColorZn = chosen;
            for (int i = 1; i <= m_host.elementCount(); ++i)
                m_host.cell(i)->setForeColor(m_colours.FontColorZn);
            m_question->setForeColor(m_colours.FontColorZn);
            break;
        case Role::OtherText:
            m_colours.FontColor = chosen;
            applyTextColour();
            break;
        }
    });
}

OleColor FontsColours::colourOf(Role role) const
{
    switch (role) {
    case Role::CellBack: return m_colours.BgrS;
    case Role::Selected: return m_colours.BgrA;
    case Role::Marked: return m_colours.BgrT;
    case Role::Background: return m_colours.Bgr;
    case Role::Symbols: return m_colours.FontColorZn;
    case Role::OtherText: return m_colours.FontColor;
    }
    return m_colours.Bgr;
}

void FontsColours::setTextBoxesBack(OleColor colour)
{
    for (size_t i = 1; i <= 8; ++i)
        m_boxes[i]->setBackColor(colour);
}
