#pragma once
#include <QString>
#include <array>

// The seven modes of the window, in the order their menu items stand.
enum class Mode { Nazvy, Eln, Ox, Mr, Vl, Poz, CT };

inline constexpr std::array<Mode, 7> kAllModes = {Mode::Nazvy, Mode::Eln, Mode::Ox, Mode::Mr,
                                                  Mode::Vl,    Mode::Poz, Mode::CT};

// The value the settings file stores under "Stav" for each mode.
QString stavValue(Mode m);

class MainWindow;
class QAction;
struct Ui;

// Where a mode's menu item stands: its object name, caption and parent submenu (none: the menu bar).
struct ModeMenuItem {
    const char *name;
    const char *caption;
    const char *parent;
    QAction *Ui::*item;
};
ModeMenuItem modeMenuItem(Mode m);

// One mode beside the main window: its set-up (the start handler's own part) and its ending
// routine. The window's mode controller runs the shared protocol around them: the guard, ending
// the other modes, the menu items and the marker control.
class ModeUnit
{
public:
    explicit ModeUnit(MainWindow &window) : w(window) {}
    virtual ~ModeUnit() = default;

    // Runs before the other modes are ended (the tests reset their counters here).
    virtual void prepare() {}
    // Shows the mode's panel; the mode's menu items are already disabled.
    virtual void setUp() = 0;
    // Hides the panel and undoes what setUp did; the controller then enables the menu items.
    virtual void end() = 0;

protected:
    MainWindow &w;
};
