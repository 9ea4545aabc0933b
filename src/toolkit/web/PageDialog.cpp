// Tells the page which dialog is open over the window: window.alkemoDialog holds the caption of
// the modal dialog shown (a message box, a colour or font chooser, the about window), "" while
// there is none, and the page gets the event "alkemo-dialog" at each change. The page sees the
// program only as the picture on its canvas; the tests read what is open from here.
#include <QApplication>
#include <QByteArray>
#include <QEvent>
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
        const QWidget *modal = QApplication::activeModalWidget();
        const QByteArray caption = modal ? modal->windowTitle().toUtf8() : QByteArray();
        if (caption == m_told)
            return;
        m_told = caption;
        alkemo_tell_dialog(caption.constData());
    }

    QByteArray m_told;
};

void watchDialogs()
{
    QCoreApplication::instance()->installEventFilter(new DialogWatch(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchDialogs)
