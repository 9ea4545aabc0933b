#include "toolkit/Clipboard.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace {

// Empties the clipboard at the first key or button press anywhere in the program, before the
// press itself is handled (a click on a name box copies the name after it), and then goes.
class EmptyAtFirstPress : public QObject
{
public:
    // Its name, by which the application finds whether one is waiting already.
    static constexpr QLatin1StringView kName{"emptyClipboardAtFirstPress"};

    explicit EmptyAtFirstPress(QObject *parent) : QObject(parent)
    {
        setObjectName(kName);
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            qApp->removeEventFilter(this);
            QGuiApplication::clipboard()->clear();
            deleteLater();
            break;
        default: break;
        }
        return false;
    }
};

bool anyWindowShown()
{
    for (const QWindow *window : QGuiApplication::topLevelWindows())
        if (window->isVisible())
            return true;
    return false;
}

} // namespace

namespace clipboard {

void empty()
{
    QGuiApplication::clipboard()->clear();
    const bool pending = qApp->findChild<QObject *>(EmptyAtFirstPress::kName, Qt::FindDirectChildrenOnly);
    if (!pending && !anyWindowShown() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        new EmptyAtFirstPress(qApp);
}

} // namespace clipboard
