#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class MainWindow;

namespace app {

enum class ClickResult {
    Clicked,
    Unknown,      // no control or menu item of the window has that name
    NotClickable, // hidden or disabled: no user could click it now
};

// Clicks the control or menu item of `window` whose object name is `name` ("Z(11)", "btnVl(0)",
// "mnuEln"), as a user would: a control gets a left-button press and release at its centre,
// sent through the application like a real mouse's; a menu item is triggered. A dialog the
// click opens is open when it returns.
ClickResult clickByName(MainWindow &window, const QString &name);

// Clicks `names` in order, as clickByName does, then calls `done` with Clicked, or at the first
// name that cannot be clicked with that result and the name. A click that opens a dialog waits
// until the dialog has closed and what follows its answer has run: the clicks after it, and
// `done`, come from the event loop then. Without a dialog everything happens before it returns.
void clickInOrder(MainWindow &window, const QStringList &names,
                  std::function<void(ClickResult result, const QString &name)> done);

} // namespace app
