// Tells the page when the program's window was painted the first time: Module.alkemoFirstPaint
// holds the page's clock then (performance.now(), milliseconds since the page began to load),
// and the page gets the event "alkemo-painted". The benchmark and the tests wait for it. As
// FirstPaintQuit on the desktop, the moment is taken once the backing-store pass that the first
// paint event belongs to has handed its picture on.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <emscripten.h>

namespace {

EM_JS(void, alkemo_tell_first_paint, (), {
    Module.alkemoFirstPaint = performance.now();
    window.dispatchEvent(new Event("alkemo-painted"));
});

class FirstPaintMark : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] {
                alkemo_tell_first_paint();
                QCoreApplication::instance()->removeEventFilter(this);
                deleteLater();
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

void markFirstPaint()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintMark(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(markFirstPaint)
