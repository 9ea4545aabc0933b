#pragma once
#include <QCoreApplication>
#include <QString>
#include <qnamespace.h>

#include "window/TableGeometry.h"

class Label;
class ModeHost;
class QKeyEvent;
class QObject;

// The table by keyboard. Where the arrow keys have no meaning of their own (every mode but the
// names and configuration views), the keyboard walks the table: the Tab key stops at one cell,
// the arrow keys go from cell to cell by place (along the row, up and down the column, over
// empty places; the lanthanoids and actinoids are the two rows below period 7), Home and End to
// the ends of the row, and Enter or Space click the cell; a mark around it shows where the
// keyboard is. Where the mode wants it, the cell a click, a key or the search shows takes the
// focus, so that a screen reader reads what was selected. The Tab key stops at the cell that had
// the focus last; only that one is in the Tab order. The cells are asked of the window each time,
// as cells join the table and leave it.
class TableKeys
{
    Q_DECLARE_TR_FUNCTIONS(TableKeys)
public:
    explicit TableKeys(ModeHost &host);

    // The element whose cell `object` is, or 0.
    int cellOf(const QObject *object) const;

    // A key pressed while cell `index` has the focus: true when the table took it (a step, or a
    // click on the cell walked to).
    bool keyPressed(int index, const QKeyEvent &event);
    void focusEntered(int index, Qt::FocusReason reason);
    void focusLeft(int index, Qt::FocusReason reason);
    // The mouse was pressed: the keyboard no longer walks the table.
    void mouseUsed();
    // Cell `index` was shown as a click shows it: it takes the focus where the mode wants that.
    void selected(int index);
    // Another mode has started.
    void modeStarted();
    // The cells after `last` are leaving the table: the Tab key stops at one that stays.
    void cellsLeaving(int last);

    bool walking() const { return m_walking; }

private:
    bool walkAllowed() const;
    void moveTo(int index);
    void setStop(int index);
    void showMark();
    // What a screen reader hears when `step` finds no cell: "Vlevo už žádné políčko není".
    static QString noCellText(table::Step step);

    ModeHost &m_host;
    int m_stop = 0;         // the cell the Tab key stops at
    bool m_walking = false; // the keyboard went into the table (Tab, an arrow key) and is there
    bool m_stopped = false; // the last step found no cell
};
