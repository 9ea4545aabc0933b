// The end of the session in the browser, in place of the desktop's app/SessionEnd.cpp. A page has
// no signals, no session manager and no closing of its window: the browser closes a tab, or
// throws a hidden one away, without a word. The settings are saved as the session manager's
// request saves them whenever the page is hidden (another tab, the browser minimised or closed,
// a reload), and each second while they differ from what was saved last, so that a change
// outlives a tab closed at once.
#include "app/SessionEnd.h"

#include <QTimer>
#include <emscripten/html5.h>

#include "window/MainWindow.h"

namespace session {
namespace {

EM_BOOL pageVisibility(int, const EmscriptenVisibilityChangeEvent *event, void *window)
{
    if (event->hidden)
        static_cast<MainWindow *>(window)->saveForTheSession();
    return EM_FALSE;
}

} // namespace

void endWithTheSession(MainWindow &window)
{
    emscripten_set_visibilitychange_callback(&window, EM_FALSE, pageVisibility);
    QObject::connect(&window, &QObject::destroyed,
                     [] { emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr); });
    auto *timer = new QTimer(&window);
    QObject::connect(timer, &QTimer::timeout, &window, &MainWindow::saveForTheSession);
    timer->start(1000);
}

bool hasEnded()
{
    return false;
}

} // namespace session
