#include "app/SessionEnd.h"

#include <QApplication>
#include <QPointer>
#include <QSessionManager>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <utility>

#include "window/MainWindow.h"

#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace session {
namespace {

QPointer<MainWindow> g_window;
bool g_ended = false;

// Qt's request to quit (the session manager's Die among others) closes every window, a message
// box's too; the settings are saved just before, without one.
class QuitWatch : public QObject
{
public:
    explicit QuitWatch(MainWindow *window) : QObject(window), m_window(window) { qApp->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit)
            m_window->saveAtTheEnd();
        return false;
    }

private:
    MainWindow *m_window;
};

// Qt ends the program with exit() when the X server goes away, as at the end of an X session
// without a session manager; the window is still there, and its settings are saved.
void saveAtExit()
{
    if (g_window)
        g_window->saveAtTheEnd();
}

#ifdef Q_OS_UNIX

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
struct sigaction g_before[std::size(kEndSignals)];
int g_pipe[2] = {-1, -1};

// All a signal handler may do safely: one byte into the pipe, read on the event loop. Neither end
// ever waits: a pipe too full for another byte holds word of a signal already.
extern "C" void noteSignal(int number)
{
    const int saved = errno;
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

void restoreSignals()
{
    for (size_t i = 0; i < std::size(kEndSignals); ++i)
        sigaction(kEndSignals[i], &g_before[i], nullptr);
}

// `ended` runs on the event loop when one of the signals comes. Signals that follow while it
// saves (systemd sends SIGHUP right after SIGTERM, some desktops SIGTERM twice) are only noted, so
// that the save is never cut short; once it is done, they act as they did before.
void watchSignals(QObject *owner, const std::function<void()> &ended)
{
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [notifier, ended] {
        char bytes[16];
        while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
        }
        notifier->setEnabled(false);
        ended();
        restoreSignals();
    });
    QObject::connect(notifier, &QObject::destroyed, [] { restoreSignals(); });

    struct sigaction note {};
    note.sa_handler = noteSignal;
    sigemptyset(&note.sa_mask);
    note.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kEndSignals); ++i) {
        sigaction(kEndSignals[i], nullptr, &g_before[i]);
        if (g_before[i].sa_handler != SIG_IGN)
            sigaction(kEndSignals[i], &note, nullptr);
    }
}

#endif

} // namespace

void endWithTheSession(MainWindow &window)
{
    g_window = &window;
    MainWindow *w = &window;
#ifdef Q_OS_UNIX
    // The window saves, closes the dialogs open over it as after an answer, and closes; exit()
    // ends the event loop even where something held the window open.
    watchSignals(w, [w] {
        g_ended = true;
        w->endSession();
        QCoreApplication::exit(0);
    });
#endif
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, w, [w](QSessionManager &) { w->saveForTheSession(); },
                     Qt::DirectConnection);
    new QuitWatch(w);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, w, [w] { w->saveAtTheEnd(); });
    static const bool atExit = std::atexit(saveAtExit) == 0;
    Q_UNUSED(atExit);
}

bool hasEnded()
{
    return g_ended;
}

} // namespace session
