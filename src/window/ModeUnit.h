#pragma once
#include <QObject>
#include <QString>

#include "toolkit/KeyCode.h"

// The unit that does one mode's own work. The window's mode controller drives it: it runs the
// shared protocol of a start (the guard, ending the other modes, the menu items, the marker)
// around prepare() and setUp(), and of an end around end(); the active mode's unit gets the cell
// clicks, the key releases and the shared timer's ticks.
class ModeUnit : public QObject
{
public:
    // Runs before the other modes are ended (the tests reset their counters here).
    virtual void prepare() {}
    // Shows the mode's panel; the mode's menu items are already disabled.
    virtual void setUp() {}
    // Hides the panel and undoes what setUp did; the controller then enables the menu items.
    virtual void end() {}
    // A cell click, after the element has been looked up; `configuration` is its configuration string.
    virtual void click(int, const QString &) {}
    // Any key released while the window has the focus.
    virtual void keyUp(KeyCode) {}
    // The mode's part of the shared timer's tick.
    virtual void timerTick() {}
    // What a screen reader reads of cell `index` after its name, in this mode: what the mode
    // shows of that element (its names, its configuration, its colour in the properties view).
    virtual QString cellDescription(int) const { return {}; }
    // Cells first..last have joined the table (the setting "118 prvků"), looking as every cell
    // does outside the modes: the active mode gives them what it gives every cell.
    virtual void cellsAdded(int, int) {}
    // The cells after `last` are leaving the table; the table already ends at `last`.
    virtual void cellsLeaving(int) {}
};
