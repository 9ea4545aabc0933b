#include "app/Clicks.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <memory>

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

namespace {

// The clicks still to make, going on after each dialog a click opens.
struct ClickSequence : std::enable_shared_from_this<ClickSequence> {
    MainWindow &window;
    QStringList names;
    std::function<void(ClickResult, const QString &)> done;
    qsizetype next = 0;

    ClickSequence(MainWindow &window, QStringList names, std::function<void(ClickResult, const QString &)> done)
        : window(window), names(std::move(names)), done(std::move(done))
    {
    }

    void goOn()
    {
        for (;;) {
            if (QWidget *dialog = QApplication::activeModalWidget(); dialog && dialog != &window)
                return waitUntilClosed(dialog);
            if (next == names.size())
                return done(ClickResult::Clicked, QString());
            const QString &name = names[next++];
            if (const ClickResult result = clickByName(window, name); result != ClickResult::Clicked)
                return done(result, name);
        }
    }

    // Once the dialog's answer has been handled (which may open the next dialog), from the event
    // loop.
    void waitUntilClosed(QWidget *dialog)
    {
        auto self = shared_from_this();
        auto resume = [self] { self->goOn(); };
        if (auto *d = qobject_cast<QDialog *>(dialog))
            QObject::connect(d, &QDialog::finished, &window, resume, Qt::QueuedConnection);
        else
            QObject::connect(dialog, &QObject::destroyed, &window, resume, Qt::QueuedConnection);
    }
};

} // namespace

void clickInOrder(MainWindow &window, const QStringList &names,
                  std::function<void(ClickResult result, const QString &name)> done)
{
    std::make_shared<ClickSequence>(window, names, std::move(done))->goOn();
}

} // namespace app
