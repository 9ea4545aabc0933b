#pragma once
#include <QEvent>
#include <QFocusEvent>
#include <QObject>
#include <QTimer>
#include <functional>

// Calls a handler when a control loses the keyboard focus to another control of the window
// (a LostFocus event). Leaving the window for another one, or opening a menu, is no loss. The
// handler runs once the focus has moved, so it may show a message or take the focus back.
class FocusOut : public QObject
{
public:
    FocusOut(QObject *control, std::function<void()> handler)
        : QObject(control), m_handler(std::move(handler))
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                QTimer::singleShot(0, this, [this] { m_handler(); });
        }
        return false;
    }

private:
    std::function<void()> m_handler;
};
