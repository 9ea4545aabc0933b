#pragma once
// What the page's own parts do once the program's main window is shown: they are built into the
// browser's program only and wait for the window that app/ makes.
#include <QCoreApplication>
#include <QEvent>
#include <functional>

#include "window/MainWindow.h"

namespace page {

// Calls `then` with the main window when it is first shown.
inline void whenWindowShown(std::function<void(MainWindow &)> then)
{
    class Watch : public QObject
    {
    public:
        explicit Watch(std::function<void(MainWindow &)> then)
            : QObject(QCoreApplication::instance()), m_then(std::move(then))
        {
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *window = qobject_cast<MainWindow *>(watched);
            if (event->type() != QEvent::Show || !window)
                return false;
            QCoreApplication::instance()->removeEventFilter(this);
            m_then(*window);
            deleteLater();
            return false;
        }

    private:
        std::function<void(MainWindow &)> m_then;
    };
    QCoreApplication::instance()->installEventFilter(new Watch(std::move(then)));
}

} // namespace page
