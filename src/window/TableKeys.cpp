#include "window/TableKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <optional>

#include "data/PrvkyData.h"
#include "toolkit/Controls.h"
#include "window/ModeHost.h"
#include "window/TableGeometry.h"

namespace {

std::optional<table::Step> stepOf(const QKeyEvent &event)
{
    if (event.modifiers() & ~Qt::KeypadModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Left: return table::Step::Left;
    case Qt::Key_Right: return table::Step::Right;
    case Qt::Key_Up: return table::Step::Up;
    case Qt::Key_Down: return table::Step::Down;
    case Qt::Key_Home: return table::Step::RowStart;
    case Qt::Key_End: return table::Step::RowEnd;
    default: return std::nullopt;
    }
}

bool clicksTheCell(const QKeyEvent &event)
{
    const int key = event.key();
    return !(event.modifiers() & ~Qt::KeypadModifier)
           && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
}

} // namespace

QString TableKeys::noCellText(table::Step step)
{
    switch (step) {
    case table::Step::Left: return tr("Vlevo už žádné políčko není");
    case table::Step::Right: return tr("Vpravo už žádné políčko není");
    case table::Step::Up: return tr("Nahoře už žádné políčko není");
    case table::Step::Down: return tr("Dole už žádné políčko není");
    case table::Step::RowStart: return tr("Toto je první políčko řádku");
    case table::Step::RowEnd: return tr("Toto je poslední políčko řádku");
    }
    return {};
}

TableKeys::TableKeys(ModeHost &host) : m_host(host)
{
    setStop(1);
}

int TableKeys::cellOf(const QObject *object) const
{
    if (!object)
        return 0;
    for (int n = 1; n <= m_host.elementCount(); ++n)
        if (m_host.cell(n) == object)
            return n;
    return 0;
}

bool TableKeys::walkAllowed() const
{
    return !m_host.activeConduct().arrowKeysSelect;
}

bool TableKeys::keyPressed(int index, const QKeyEvent &event)
{
    if (!walkAllowed())
        return false;
    if (const std::optional<table::Step> step = stepOf(event)) {
        if (const int to = table::neighbour(index, *step, m_host.elementCount())) {
            moveTo(to);
            m_stopped = false;
        } else if (!event.isAutoRepeat() || !m_stopped) {
            // The eye sees the edge of the table; a screen reader hears that the step went
            // nowhere, once for a key held down.
            m_host.announce(noCellText(*step));
            m_stopped = true;
        }
        m_walking = true;
        showMark();
        return true;
    }
    if (m_walking && clicksTheCell(event)) {
        if (!event.isAutoRepeat())
            m_host.showElement(index);
        return true;
    }
    return false;
}

void TableKeys::moveTo(int index)
{
    setStop(index);
    m_host.cell(index)->setFocus(Qt::OtherFocusReason);
}

void TableKeys::focusEntered(int index, Qt::FocusReason reason)
{
    setStop(index);
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        m_walking = walkAllowed();
    showMark();
}

// The mark goes with the focus; the walk ends when the focus goes elsewhere in the window, not
// when the window only loses the keyboard to another one for a while.
void TableKeys::focusLeft(int index, Qt::FocusReason reason)
{
    if (Label *cell = m_host.cell(index))
        cell->setFocusMarked(false);
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        m_walking = false;
}

void TableKeys::mouseUsed()
{
    m_walking = false;
    showMark();
}

void TableKeys::selected(int index)
{
    Label *cell = index > 0 ? m_host.cell(index) : nullptr;
    if (!cell || !m_host.activeConduct().selectionTakesFocus)
        return;
    if (cell->hasFocus())
        return; // Enter on the cell walked to: the walk goes on
    setStop(index);
    cell->setFocus(Qt::OtherFocusReason);
}

void TableKeys::modeStarted()
{
    m_walking = false;
    showMark();
}

void TableKeys::cellsLeaving(int last)
{
    if (m_stop <= last)
        return;
    if (Label *leaving = m_host.cell(m_stop); leaving->hasFocus()) {
        m_walking = false;
        leaving->clearFocus();
        m_host.focusBlank();
    }
    setStop(1);
}

void TableKeys::setStop(int index)
{
    if (index == m_stop)
        return;
    if (Label *before = m_stop > 0 ? m_host.cell(m_stop) : nullptr)
        before->setFocusPolicy(Qt::NoFocus);
    m_stop = index;
    m_host.cell(m_stop)->setFocusPolicy(Qt::TabFocus);
}

void TableKeys::showMark()
{
    if (Label *cell = m_host.cell(m_stop))
        cell->setFocusMarked(m_walking && walkAllowed() && cell->hasFocus());
}
