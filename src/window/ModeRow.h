#pragma once
#include <vector>

// The window knows its modes only as rows of the table of modes it is made with; a mode is
// named by its row's index.
using ModeId = int;

// How a starting mode tells that another mode is active: by that mode's marker control being
// visible, or by its menu item being disabled. Both agree in every reachable state.
enum class ActiveTest { Marker, MenuItem };

struct ModeEnding {
    ModeId mode;
    ActiveTest test;
};

// What the table does with the pointer and the keys while a mode is active. The window's handlers
// read these from the active mode's row; with no mode active every field keeps its default.
struct TableConduct {
    // Hovering a period number or a group header marks its cells (while no question is pending).
    bool headerMarks = false;
    // The cell under the pointer blinks on the shared timer's tick.
    bool selectionBlinks = false;
    // The hover clean-up leaves the shared timer running (it stops it otherwise).
    bool hoverKeepsTimer = false;
    // The hover clean-up also takes the marks off the keypad.
    bool hoverClearsKeypad = false;
    // Moving onto the window's background cleans nothing up.
    bool backgroundKeepsMarks = false;
    // Typed characters search an element by its symbol.
    bool typingSearches = true;
    // A click on the clipboard box copies again and never clears it.
    bool keepsClipboardBox = false;
    // A quick second click on a cell counts as a click.
    bool doubleClickIsClick = false;
    // The arrow keys move the selection by the mode's own rules, not the keyboard's place in the
    // table.
    bool arrowKeysSelect = false;
    // The cell a click, a key or the search shows takes the focus.
    bool selectionTakesFocus = false;
};

// Every fact about one mode that the window's generic code needs.
struct ModeRow {
    const char *stav;    // the value Alkemo.ini stores under "Stav", compared exactly
    const char *item;    // object name of the mode's menu item, which starts it
    const char *caption; // the item's caption, marked for translation in the context "Menu"
    const char *menu;    // object name of the submenu the item stands in; nullptr: the menu bar
    // Design name of the control that shows while the mode is active; nullptr: none. The mode's
    // start shows it after the set-up, unless the unit shows it itself when it is ready to.
    const char *marker;
    bool unitShowsMarker;
    std::vector<const char *> disables; // object names of further menu items off while it is active
    // The modes its start ends first, in this order, each when its test finds it active; modes
    // not named here are ended after these, in table order, when their menu item is disabled.
    std::vector<ModeEnding> endings;
    const char *guard; // design name of a control that, while visible, lets no other mode start
    // What a screen reader is told when the guard keeps another mode from starting: why, and what
    // to do; marked for translation in the context "Modes".
    const char *guardSpoken = nullptr;
    TableConduct conduct;
    // What a screen reader says of the mode where the keys go (the box Blank): its name and what
    // the keys do there, marked for translation in the context "Modes".
    const char *spokenName;
    const char *spokenKeys;
};
