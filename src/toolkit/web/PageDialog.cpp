// The dialogs in the page. Qt 6.4's web platform gives the keys back to no window once a dialog
// has closed, so that after a message box or a chooser nothing typed would arrive until a click:
// the window the dialog opened over is made the active one again, as a desktop's window manager
// does, and the focus is where the program put it ("Počet musí být číslo!" leaves it in the
// position test's count).
//
// The page also learns which dialog is open over the window: window.alkemoDialog holds the
// caption of the modal dialog shown (a message box, a colour or font chooser, the about window),
// "" while there is none, and the page gets the event "alkemo-dialog" at each change. The page
// sees the program only as the picture on its canvas; the tests read what is open from here.
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <emscripten.h>

namespace {

EM_JS(void, alkemo_tell_dialog, (const char *caption), {
    window.alkemoDialog = UTF8ToString(caption);
    window.dispatchEvent(new CustomEvent("alkemo-dialog", { detail: window.alkemoDialog }));
});

class DialogWatch : public QObject
{
public:
    explicit DialogWatch(QObject *parent) : QObject(parent) { alkemo_tell_dialog(""); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window shown or hidden; the modal one is asked once the modality has settled.
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow())
            QTimer::singleShot(0, this, [this] { tell(); });
        return false;
    }

private:
    void tell()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal && m_under && m_under->isVisible() && QApplication::activeWindow() != m_under)
            m_under->activateWindow();
        if (modal && modal->parentWidget())
            m_under = modal->parentWidget()->window();
        else if (!modal)
            m_under = nullptr;
        const QByteArray caption = modal ? modal->windowTitle().toUtf8() : QByteArray();
        if (caption == m_told)
            return;
        m_told = caption;
        alkemo_tell_dialog(caption.constData());
    }

    QPointer<QWidget> m_under; // the window under the dialog open
    QByteArray m_told;
};

void watchDialogs()
{
    QCoreApplication::instance()->installEventFilter(new DialogWatch(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchDialogs)
