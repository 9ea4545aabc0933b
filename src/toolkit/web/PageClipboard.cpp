// The clipboard of a page that is no secure context (a school's server over plain http), where
// the browser offers no asynchronous clipboard API. Qt's web platform then copies with
// document.execCommand("copy") but answers the copy event on the canvas, which a copy from the
// page never reaches, in Chromium on the document, after sending the program a Ctrl+C of its
// own. Here each text the program puts on its clipboard is copied by execCommand at once (the
// click or key that caused it is the user's gesture the browser asks for), and a listener on the
// page, ahead of Qt's, gives every copy event of that moment the text and ends it there. A copy
// the user makes (Ctrl+C in a text box) still goes Qt's way.
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <emscripten.h>
#include <emscripten/val.h>

namespace {

EM_JS(void, alkemo_watch_copies, (), {
    window.addEventListener("copy", function(event) {
        if (Module.alkemoCopying === undefined)
            return;
        event.clipboardData.setData("text/plain", Module.alkemoCopying);
        event.preventDefault();
        event.stopImmediatePropagation();
    }, true);
});

EM_JS(void, alkemo_copy_by_command, (const char *utf8), {
    Module.alkemoCopying = UTF8ToString(utf8);
    // Every copy event of this moment (Qt's own execCommand follows) carries the text.
    Promise.resolve().then(function() { Module.alkemoCopying = undefined; });
    var focused = document.activeElement;
    document.execCommand("copy");
    if (focused && focused !== document.activeElement)
        focused.focus();
});

bool hasClipboardApi()
{
    const emscripten::val clipboard = emscripten::val::global("navigator")["clipboard"];
    return !clipboard.isUndefined() && !clipboard.isNull();
}

// An emptied clipboard is copied too, as an empty text: Qt's answer to the copy event its own
// execCommand fires would send the program a Ctrl+C, which the names view takes for a typed "C"
// (carbon), in the middle of copying a name.
void copyByCommand()
{
    alkemo_copy_by_command(QGuiApplication::clipboard()->text().toUtf8().constData());
}

void watchTheClipboard()
{
    if (hasClipboardApi())
        return;
    alkemo_watch_copies();
    // Once the application is complete; nothing is copied before the user acts.
    QTimer::singleShot(0, [] { QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, copyByCommand); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchTheClipboard)
