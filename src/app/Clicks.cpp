#include "app/Clicks.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

#include "window/MainWindow.h"

namespace app {
namespace {

void sendButton(QWidget *widget, QEvent::Type type, Qt::MouseButtons buttons)
{
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent event(type, centre, widget->window()->mapFromGlobal(global), global, Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

ClickResult clickByName(MainWindow &window, const QString &name)
{
    if (QWidget *widget = window.findChild<QWidget *>(name)) {
        if (!widget->isVisible() || !widget->isEnabled())
            return ClickResult::NotClickable;
        sendButton(widget, QEvent::MouseButtonPress, Qt::LeftButton);
        // The press may have hidden the control (a picture that starts a game): the release
        // still goes to it, as the mouse's would.
        sendButton(widget, QEvent::MouseButtonRelease, Qt::NoButton);
        return ClickResult::Clicked;
    }
    if (QAction *action = window.findChild<QAction *>(name)) {
        if (!action->isVisible() || !action->isEnabled())
            return ClickResult::NotClickable;
        // Nor can an item of a disabled submenu be reached.
        for (auto *menu = qobject_cast<QMenu *>(action->parent()); menu; menu = qobject_cast<QMenu *>(menu->parent()))
            if (!menu->menuAction()->isEnabled())
                return ClickResult::NotClickable;
        action->trigger();
        return ClickResult::Clicked;
    }
    return ClickResult::Unknown;
}

} // namespace app
