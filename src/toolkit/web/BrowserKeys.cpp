// Keys by physical key in the browser. Qt's web platform gives a key event the key and the text
// the layout types, with no native codes, so the number row of a Czech keyboard would type "ě"
// where the calculator wants 2. The browser names the physical key (KeyboardEvent.code); a
// listener on the page keeps the code of the latest key event, which Qt delivers at once from
// its own listener on the canvas, below the page. Each key event reaching a window without a
// scan code is sent on with Windows' codes of that key (toolkit/BrowserKeyCodes), and HeldKeys
// reads them as it reads Windows' own.
#include <QCoreApplication>
#include <QKeyEvent>
#include <emscripten.h>
#include <emscripten/val.h>

#include "toolkit/BrowserKeyCodes.h"

namespace {

// The capturing listeners on the page run before Qt's on the canvas.
EM_JS(void, alkemo_watch_key_codes, (), {
    var keep = function(event) { Module.alkemoKeyCode = event.code || ""; };
    window.addEventListener("keydown", keep, true);
    window.addEventListener("keyup", keep, true);
});

QString latestKeyCode()
{
    const emscripten::val code = emscripten::val::module_property("alkemoKeyCode");
    return code.isString() ? QString::fromStdString(code.as<std::string>()) : QString();
}

class BrowserKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || !watched->isWindowType())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->nativeScanCode() != 0)
            return false;
        const std::optional<BrowserKey> physical = browserKey(latestKeyCode());
        if (!physical)
            return false;
        QKeyEvent coded(key->type(), key->key(), key->modifiers(), physical->scanCode, physical->virtualKey,
                        quint32(key->nativeModifiers()), key->text(), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(watched, &coded);
        event->setAccepted(coded.isAccepted());
        return true;
    }
};

void codeTheKeys()
{
    alkemo_watch_key_codes();
    QCoreApplication::instance()->installEventFilter(new BrowserKeys(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(codeTheKeys)
