#pragma once
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include "SmokeProcesses.h"
#include <QTemporaryDir>
#include <QtTest>

// The installed program on a real X server of its own, driven from outside with real X input
// (xdotool through XTEST) and read back through the system clipboard (xclip) and the screen's
// pixels, as the smoke tests share it.
namespace smoke {

inline constexpr int kReactMs = 30000;

// The centre of a control of the main window, in pixels of the client area at 100 %.
QPoint centreOf(const char *name, int index = -1);
// A control's rectangle, in pixels of the client area at 100 %.
QRect rectOf(const char *name, int index = -1);

// An X server of its own on the first free display, without TCP: Xvfb, or Xephyr on such an Xvfb.
class XServer
{
public:
    ~XServer();

    // Xvfb's messages go to `log`; `screen` is its width × height × depth.
    QString start(const QString &log, const QString &screen);
    // Xephyr, a server whose screen can take another mode while it runs (xrandr -s), shown on an
    // Xvfb of its own; `screen` is its width × height.
    QString startNested(const QString &log, const QString &screen);

    const QString &display() const { return m_display; }

private:
    QString startOne(QProcess &process, const QString &program, const QStringList &arguments, const QString &package,
                     const QString &log, QString &display);

    QProcess m_host;
    QProcess m_process;
    QString m_display;
};

// How the program's desktop is set up.
struct Desktop {
    QString screen = QStringLiteral("1024x768x24");
    // A real window manager (openbox), as users have; without it, the bare server.
    bool windowManager = false;
    // A screen whose mode can change while the program runs (see XServer::startNested).
    bool changingScreen = false;
    // Alkemo.ini in the working directory before the start; none when empty.
    QByteArray settings;
    // The client area the window shows first: 9075 × 5190 twips at 100 %.
    QSize client{605, 346};
};

// One run of the program in a fresh working directory on a fresh X server, and the X tools
// that drive it.
class Session
{
public:
    ~Session();

    // A file in the program's working directory.
    QString path(const QString &name) const { return m_dir.filePath(QStringLiteral("cwd/") + name); }

    QString start(const QString &screen = QStringLiteral("1024x768x24"));
    QString start(const Desktop &desktop);

    // A left click on the centre of a control, through XTEST.
    QString click(const char *name, int index = -1);
    // A left click at a point of the client area, in pixels.
    QString clickAt(QPoint inClient);
    // The pointer moved to a point of the client area, in pixels, without a click.
    QString moveTo(QPoint inClient);

    // Keys pressed in the window, which has the keyboard focus first, as a window manager gives it.
    QString keys(const QStringList &keys);
    // Opens a menu of the menu bar with its Alt key once the menu bar takes keys: the key is
    // given again until a menu shows, as one sent before the program took it is lost.
    QString openMenu(const QString &altKey);
    // Waits until the menu openMenu opened has closed: clicks before that would go to the menu.
    QString waitForMenuClosed();
    // The program's visible windows.
    QString visibleWindows(QList<QByteArray> &windows);
    // Keys pressed in whatever has the keyboard: an open menu, a dialog the program opened.
    QString press(const QStringList &keys);
    // Text typed into whatever has the keyboard, character by character.
    QString type(const QString &text);
    // Waits until a window of the program titled exactly `title` shows (`shown`) or none does.
    QString waitForWindow(const QString &title, bool shown = true);
    // Waits until the window manager has made the main window the active one.
    QString waitUntilActive();
    // Physical keys pressed in the window by X keycode: "+N" presses keycode N, "-N" lets it go,
    // "N" does both.
    QString pressKeys(const QStringList &keycodes);
    // The X server's keyboard layout, as a user sets it.
    QString setLayout(const QString &layout);
    // Keys of the X server's keymap changed, as a keyboard with a keymap of its own changes them:
    // each of `keys` is "KEYCODE = KEYSYM".
    QString remapKeys(const QStringList &keys);
    // Waits until keys reach the window's handlers (in a fresh names view).
    QString waitForKeys();
    // Polls the clipboard until it holds `expected`.
    QString waitForClipboard(const QString &expected) { return waitForClipboard(QStringList{expected}); }
    // Polls the clipboard until it holds one of `expected`; `which` learns which one.
    QString waitForClipboard(const QStringList &expected, QString *which = nullptr);
    // The window manager's close request, sent by our small X tool.
    QString askToClose();
    // Maximises the window as a user does, with a double click on its title bar (a window
    // manager's).
    QString maximise();
    // Runs xrandr on the program's display, as a user changes the screen's mode.
    QString xrandr(const QStringList &arguments);
    // The colours shown at points of the client area, read from the screen.
    QString colours(const QList<QPoint> &inClient, QList<QColor> &out);

    // Where the window showed on the screen and its outer size (no window manager adds a frame).
    QRect windowGeometry() const { return m_geometry; }
    // Waits for the program to end and checks it ended normally with code 0.
    QString waitForNormalExit();
    // Waits until the window has a client area of `client` pixels (or, with `atLeast`, one at
    // least that large) and reads the height of the menu bar above it.
    QString waitForClientSize(QSize client, bool atLeast = false);

private:
    bool programEnded();
    QString exitText() const;
    QString failure(const QString &what) const;
    // Runs an X tool on the test's display; an empty answer means it succeeded.
    QString run(const QString &tool, const QStringList &args, QByteArray *out = nullptr);
    QString xdotool(const QStringList &args);
    QString findWindow(QSize client);
    QString readGeometry(QSize &size, QPoint &position);

    QTemporaryDir m_dir;
    XServer m_server;
    QProcess m_windowManager;
    QProcess m_program;
    QProcessEnvironment m_environment;
    QString m_window;
    QList<QByteArray> m_menuWindows; // the windows of the menu openMenu opened
    int m_menuBarHeight = 0;
    QRect m_geometry;
};

} // namespace smoke

