#pragma once
#include <QString>

class MainWindow;

namespace app {

enum class ClickResult {
    Clicked,
    Unknown,      // no control or menu item of the window has that name
    NotClickable, // hidden or disabled: no user could click it now
};

// Clicks the control or menu item of `window` whose object name is `name` ("Z(11)", "btnVl(0)",
// "mnuEln"), as a user would: a control gets a left-button press and release at its centre,
// sent through the application like a real mouse's; a menu item is triggered. A click that opens
// a dialog returns when the dialog is closed.
ClickResult clickByName(MainWindow &window, const QString &name);

} // namespace app
