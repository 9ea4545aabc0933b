#include "window/HoverMarks.h"

#include "data/PrvkyData.h"
#include "toolkit/Controls.h"
#include "toolkit/FormBuilder.h"
#include "toolkit/TickTimer.h"
#include "window/ControlNames.h"
#include "window/GroupNumbering.h"
#include "window/ModeHost.h"
#include "window/TableGeometry.h"

HoverMarks::HoverMarks(ModeHost &host, const GroupNumbering &numbering, const layout::Form &form,
                       std::initializer_list<ClientArea *> backgrounds, QObject *parent)
    : QObject(parent), m_host(host), m_numbering(numbering)
{
    auto onMove = [this](auto *control, auto handler) {
        connect(control->events(), &ControlEvents::mouseMoved, this, handler);
    };
    for (int p = 1; p <= 7; ++p)
        onMove(form.get(ctl::Perioda, p), [this, p] { periodHovered(p); });
    for (int k = 1; k <= 18; ++k)
        onMove(form.get(ctl::Skupina, k), [this, k] { groupHovered(k); });
    // The lanthanoids and the actinoids, each under the label of its series.
    onMove(form.get(ctl::Popis1), [this] { seriesHovered(QStringLiteral("Lanthanoidy"), 57, 58, 71); });
    onMove(form.get(ctl::Popis2), [this] { seriesHovered(QStringLiteral("Aktinoidy"), 89, 90, 103); });
    form.fill(m_keypad, ctl::Zn, 0, 14);
    for (int k = 0; k <= 14; ++k)
        onMove(m_keypad[size_t(k)], [this, k] { keyHovered(k); });
    onMove(form.get(ctl::AboutBox), [this] { creditHovered(); });
    // The window's background: between the controls, and beyond the table when maximised.
    for (ClientArea *background : backgrounds) {
        onMove(background, [this] { backgroundHovered(); });
        connect(background->events(), &ControlEvents::clicked, this, [this] { backgroundClicked(); });
    }
}

void HoverMarks::select(int index)
{
    m_hoverCell = 0;
    m_host.setCellBack(m_selected, m_host.colours().BgrS);
    m_host.setCellBack(index, m_host.colours().BgrA);
    m_selected = index;
}

void HoverMarks::mark(int index)
{
    Label *c = m_host.cell(index);
    if (c && index > 0 && c->backColor() == m_host.colours().BgrS)
        c->setBackColor(m_host.colours().BgrT);
}

void HoverMarks::unmark(int index)
{
    const ColourRoles &colours = m_host.colours();
    Label *c = m_host.cell(index);
    if (c && c->backColor() == colours.BgrT && c->backColor() != colours.BgrA)
        c->setBackColor(colours.BgrS);
}

void HoverMarks::clear()
{
    const ColourRoles &colours = m_host.colours();
    if (!m_host.activeConduct().hoverKeepsTimer)
        m_host.timer().stop();
    for (int i = 1; i <= m_host.elementCount(); ++i)
        if (m_host.cell(i)->backColor() == colours.BgrT)
            m_host.cell(i)->setBackColor(colours.BgrS);
    if (m_host.activeConduct().hoverClearsKeypad)
        for (Button *key : m_keypad)
            if (key->backColor() == colours.BgrT)
                key->setBackColor(colours.BgrS);
}

void HoverMarks::forgetCellsAfter(int last)
{
    if (m_hoverCell > last)
        m_hoverCell = 0;
    if (m_selected > last)
        m_selected = 0;
}

// The header marks work only in the modes that show them and while no question is pending.
bool HoverMarks::headerMarksAllowed() const
{
    return m_host.activeConduct().headerMarks && m_host.questions().pending == 0;
}

void HoverMarks::periodHovered(int p)
{
    if (!headerMarksAllowed())
        return;
    const QString name = QStringLiteral("Perioda ") + QString::number(p);
    if (m_marked != name) {
        clear();
        for (int i = 1; i <= m_host.elementCount(); ++i) // the lanthanoids count to period 6, the actinoids to 7
            if (table::place(i).period == p)
                mark(i);
    }
    m_hoverCell = p;
    m_marked = name;
}

// A header marks the column under it; where the header names the Roman group VIII (CAS and the
// old IUPAC numbering), each of its three headers marks all three columns of that group.
void HoverMarks::groupHovered(int k)
{
    if (!headerMarksAllowed())
        return;
    const QString name = QStringLiteral("Skupina ") + QString::number(k);
    if (m_marked != name) {
        clear();
        int first = k, last = k;
        if (k >= 8 && k <= 10 && m_numbering.romanGroupEight()) {
            first = 8;
            last = 10;
        }
        for (int group = first; group <= last; ++group)
            for (int period = 1; period <= 7; ++period)
                mark(table::cellAt(period, group, m_host.elementCount()));
        m_hoverCell = k;
    }
    m_marked = name;
}

void HoverMarks::seriesHovered(const QString &name, int leader, int first, int last)
{
    if (!headerMarksAllowed())
        return;
    if (m_marked != name) {
        // The cell that blinked before; the hover cell may also hold the number of the period or
        // group last hovered, and a selected cell of that number keeps its selection.
        unmark(m_hoverCell);
        m_hoverCell = leader;
        m_host.tick(); // lanthanum or actinium starts blinking
        for (int i = first; i <= last; ++i)
            mark(i);
    }
    m_marked = name;
}

void HoverMarks::keyHovered(int index)
{
    clear();
    m_keypad[size_t(index)]->setBackColor(m_host.colours().BgrT);
}

void HoverMarks::backgroundHovered()
{
    m_marked = QStringLiteral(" ");
    m_hoverCell = 0;
    if (!m_host.activeConduct().backgroundKeepsMarks)
        clear();
}

void HoverMarks::backgroundClicked()
{
    if (m_host.questions().pending == 0) {
        m_host.setCellBack(m_hoverCell, m_host.colours().BgrS);
        m_host.setCellBack(m_selected, m_host.colours().BgrS);
        m_hoverCell = 0;
    }
    m_host.focusBlank();
}

void HoverMarks::creditHovered()
{
    unmark(m_hoverCell);
}

// Like every mark the blink shows only on a plain cell: a selected cell (lanthanum or actinium
// under their series label) keeps its selection colour, and a cell an oxidation number painted
// keeps that colour.
void HoverMarks::blinkSelection()
{
    const ColourRoles &colours = m_host.colours();
    Label *hover = m_host.cell(m_hoverCell);
    if (!hover || !m_host.activeConduct().selectionBlinks || hover->backColor() == colours.BgrA
        || (hover->backColor() != colours.BgrS && hover->backColor() != colours.BgrT))
        return;
    m_host.blinkStep([&](bool lit) { hover->setBackColor(lit ? colours.BgrT : colours.BgrS); });
}
