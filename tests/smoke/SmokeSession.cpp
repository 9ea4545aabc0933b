/*
 * Drives the program under test on a private X display for the smoke tests. XServer starts Xvfb,
 * or Xephyr nested in a host Xvfb, and learns the display number each writes. Session makes a
 * temporary folder, optionally writes Alkemo.ini, starts the server, optionally Openbox, then the
 * program, and waits for its main window. Later steps act on that window with xdotool and other X
 * tools run in the session's environment, and read results back through the clipboard, window
 * titles and pixels. Points taken from the layout are shifted down by the menu-bar height measured
 * in waitForClientSize, and each failure carries the program's standard error.
 */
#include "SmokeSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <algorithm>

#include "SmokeProcesses.h"

#include "toolkit/Twips.h"
#include "window/Layout.h"

namespace smoke {

namespace {

const layout::ControlSpec &rowOf(const char *name, int index)
{
    // A linear search of the main window's layout; a missing row aborts the whole test through
    // qFatal instead of returning.
    for (const layout::ControlSpec &row : layout::mainWindow())
        if (qstrcmp(row.name, name) == 0 && row.index == index)
            return row;
    qFatal("no control %s(%d) in the layout", name, index);
}

// The first `bytes` of a file the test wrote, for a message.
QString fileText(const QString &path, qint64 bytes = 16000)
{
    QFile file(path);
    // A file that cannot be opened gives an empty text rather than an error, as the text only adds
    // to a message.
    return QString::fromLocal8Bit(file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray());
}

} // namespace

QRect rectOf(const char *name, int index)
{
    const layout::ControlSpec &row = rowOf(name, index);
    // The rectangle lies in the client area's coordinates, which clickAt, moveTo and colours shift
    // onto the window.
    return twips::rect(row.left, row.top, row.width, row.height);
}

QPoint centreOf(const char *name, int index)
{
    return rectOf(name, index).center();
}

XServer::~XServer()
{
    // The nested server stops before its host, so Xephyr does not lose the display it draws on
    // while still running.
    stop(m_process);
    stop(m_host);
}

QString XServer::startOne(QProcess &process, const QString &program, const QStringList &arguments,
                          const QString &package, const QString &log, QString &display)
{
    // The same log is what the `messages` callback shows when the server writes no number.
    process.setStandardErrorFile(log);
    QString number;
    // The server writes the display's number once it takes connections.
    if (QString why = startAndReadLine(process, program, QStringList{"-displayfd", "1", "-nolisten", "tcp"} + arguments,
                                       package, number, [&log] { return fileText(log); });
        !why.isEmpty())
        return why;
    // A number "7" becomes the display ":7".
    display = QLatin1Char(':') + number;
    return {};
}

QString XServer::start(const QString &log, const QString &screen)
{
    return startOne(m_process, QStringLiteral("Xvfb"), {"-noreset", "-screen", "0", screen}, QStringLiteral("xvfb"),
                    log, m_display);
}

QString XServer::startNested(const QString &log, const QString &screen)
{
    QString host;
    // The host has a fixed screen and its own log beside the main one, `log` plus ".host".
    if (QString why = startOne(m_host, QStringLiteral("Xvfb"), {"-noreset", "-screen", "0", "1920x1200x24"},
                               QStringLiteral("xvfb"), log + QStringLiteral(".host"), host);
        !why.isEmpty())
        return why;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Xephyr draws on the host, which it finds through DISPLAY in its environment.
    env.insert(QStringLiteral("DISPLAY"), host);
    m_process.setProcessEnvironment(env);
    return startOne(m_process, QStringLiteral("Xephyr"), {"-noreset", "-screen", screen},
                    QStringLiteral("xserver-xephyr"), log, m_display);
}

Session::~Session()
{
    // The program stops before the window manager it is shown under.
    stop(m_program);
    stop(m_windowManager);
    // m_server stops last, as it was declared before them.
}

QString Session::start(const QString &screen)
{
    Desktop desktop;
    desktop.screen = screen;
    return start(desktop);
}

QString Session::start(const Desktop &desktop)
{
    // mkdir fails on a folder that is already there, so each start needs a fresh "cwd".
    if (!m_dir.isValid() || !QDir(m_dir.path()).mkdir(QStringLiteral("cwd")))
        return QStringLiteral("no temporary directory");
    if (!desktop.settings.isEmpty()) {
        QFile file(path(QStringLiteral("Alkemo.ini")));
        // A short write counts as a failure, just as a file that does not open.
        if (!file.open(QIODevice::WriteOnly) || file.write(desktop.settings) != desktop.settings.size())
            return QStringLiteral("cannot write Alkemo.ini");
    }
    const QString log = m_dir.filePath(QStringLiteral("xserver.txt"));
    // changingScreen selects the nested Xephyr server over a plain Xvfb.
    if (QString why = desktop.changingScreen ? m_server.startNested(log, desktop.screen)
                                             : m_server.start(log, desktop.screen);
        !why.isEmpty())
        return why;
    m_environment = QProcessEnvironment::systemEnvironment();
    // Names that could point Qt at another display or change its scaling are removed, so the
    // window keeps the pixel size waitForClientSize checks.
    for (const char *name : {"WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "XAUTHORITY"})
        m_environment.remove(QLatin1String(name));
    m_environment.insert(QStringLiteral("DISPLAY"), m_server.display());

    if (desktop.windowManager) {
        // Openbox as a user's session starts it; it says on its standard output nothing, so it
        // is known to run when it has taken the screen (xdotool finds its own window then).
        m_windowManager.setProcessEnvironment(m_environment);
        m_windowManager.setStandardOutputFile(m_dir.filePath(QStringLiteral("openbox.txt")));
        // Both streams share openbox.txt; Append keeps the second from truncating what the first
        // writes.
        m_windowManager.setStandardErrorFile(m_dir.filePath(QStringLiteral("openbox.txt")), QIODevice::Append);
        dieWithTest(m_windowManager);
        m_windowManager.start(QStringLiteral("openbox"), {"--sm-disable"});
        if (!m_windowManager.waitForStarted(kToolMs))
            return QStringLiteral("cannot start openbox (package openbox): ") + m_windowManager.errorString();
        const QDeadlineTimer deadline(kToolMs);
        // Polls every 50 ms until xprop shows a supporting window on the root, and fails early if
        // openbox ends or kToolMs passes.
        for (;;) {
            QByteArray out;
            if (run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}, &out).isEmpty()
                && out.contains("window id"))
                break;
            if (m_windowManager.state() == QProcess::NotRunning || deadline.hasExpired())
                return QStringLiteral("openbox did not take the screen; it said:\n")
                       + fileText(m_dir.filePath(QStringLiteral("openbox.txt")));
            QThread::msleep(50);
        }
    }

    // The program's streams go to stdout.txt and stderr.txt in the session folder, where failure
    // reads stderr.txt.
    if (QString why = startProgram(m_program, programEnvironment(m_environment), path(QString()), m_dir.path());
        !why.isEmpty())
        return why;
    // The session counts as started only once the main window shows with the expected client size.
    return findWindow(desktop.client);
}

QString Session::click(const char *name, int index)
{
    return clickAt(centreOf(name, index));
}

QString Session::clickAt(QPoint inClient)
{
    // The client point is moved down past the menu bar, within the window.
    const QPoint at = inClient + QPoint(0, m_menuBarHeight);
    return xdotool({"mousemove", "--window", m_window, QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

QString Session::moveTo(QPoint inClient)
{
    const QPoint at = inClient + QPoint(0, m_menuBarHeight);
    return xdotool({"mousemove", "--window", m_window, QString::number(at.x()), QString::number(at.y())});
}

QString Session::keys(const QStringList &keys)
{
    // Focus is set and awaited first so the keys reach the main window; press skips this step.
    if (QString why = xdotool({"windowfocus", "--sync", m_window}); !why.isEmpty())
        return why;
    return xdotool(QStringList{"key"} + keys);
}

QString Session::openMenu(const QString &altKey)
{
    if (QString why = xdotool({"windowfocus", "--sync", m_window}); !why.isEmpty())
        return why;
    // The key is sent again every 2 s until kReactMs passes, as a press may be lost; the menu
    // counts as open once the program shows more than one visible window.
    const QDeadlineTimer deadline(kReactMs);
    while (!deadline.hasExpired()) {
        if (QString why = xdotool({"key", altKey}); !why.isEmpty())
            return why;
        const QDeadlineTimer attempt(2000);
        while (!attempt.hasExpired()) {
            QList<QByteArray> windows;
            // The main window and, while it is open, the menu.
            if (QString why = visibleWindows(windows); !why.isEmpty())
                return why;
            if (windows.size() > 1) {
                windows.removeAll(m_window.toLatin1());
                // Every window besides the main one is remembered, for waitForMenuClosed to watch.
                m_menuWindows = windows;
                return {};
            }
            if (programEnded())
                return failure(QStringLiteral("the program ended (%1)").arg(exitText()));
            QThread::msleep(100);
        }
    }
    return failure(QStringLiteral("%1 opened no menu").arg(altKey));
}

QString Session::waitForMenuClosed()
{
    const QDeadlineTimer deadline(kReactMs);
    while (!deadline.hasExpired()) {
        QList<QByteArray> windows;
        if (QString why = visibleWindows(windows); !why.isEmpty())
            return why;
        // Closed once none of the windows openMenu remembered is visible; windows that appeared
        // since do not matter.
        if (std::none_of(m_menuWindows.begin(), m_menuWindows.end(),
                         [&windows](const QByteArray &menu) { return windows.contains(menu); }))
            return {};
        QThread::msleep(50);
    }
    return failure(QStringLiteral("the menu did not close"));
}

// xdotool fails with BadWindow when a window goes away while it looks at it (a menu closing, a
// dialog replacing it); such a look is simply taken again.
QString Session::visibleWindows(QList<QByteArray> &windows)
{
    QString why;
    // Up to 20 looks 50 ms apart; any error other than BadWindow ends the loop at once.
    for (int look = 0; look < 20; ++look) {
        QByteArray out;
        // Only the visible windows of the program's own process id are listed.
        why = run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", QString::number(m_program.processId())},
                  &out);
        if (why.isEmpty()) {
            windows = out.trimmed().split('\n');
            return {};
        }
        if (!why.contains(QLatin1String("BadWindow")))
            break;
        QThread::msleep(50);
    }
    return failure(why);
}

QString Session::press(const QStringList &keys)
{
    // Unlike keys, sends to whichever window has the focus, without setting it.
    return xdotool(QStringList{"key"} + keys);
}

QString Session::type(const QString &text)
{
    return xdotool({"type", "--delay", "30", text});
}

// The titles are read one by one: xdotool's search by name misreads titles that are not plain ASCII.
QString Session::waitForWindow(const QString &title, bool shown)
{
    const QDeadlineTimer deadline(kReactMs);
    QStringList titles;
    while (!deadline.hasExpired()) {
        QList<QByteArray> windows;
        if (QString why = visibleWindows(windows); !why.isEmpty())
            return why;
        titles.clear();
        for (const QByteArray &window : windows) {
            QByteArray name;
            if (run(QStringLiteral("xdotool"), {"getwindowname", QString::fromLatin1(window)}, &name).isEmpty())
                titles << QString::fromUtf8(name).chopped(name.endsWith('\n') ? 1 : 0);
        }
        // Serves both directions: with `shown` false, success is the title's absence.
        if (titles.contains(title) == shown)
            return {};
        if (programEnded())
            return failure(QStringLiteral("the program ended (%1)").arg(exitText()));
        QThread::msleep(100);
    }
    return failure(QStringLiteral("after %1 s a window \"%2\" is %3; the program's windows: \"%4\"")
                       .arg(kReactMs / 1000)
                       .arg(title, shown ? "not shown" : "still shown", titles.join("\", \"")));
}

QString Session::waitUntilActive()
{
    const QDeadlineTimer deadline(kReactMs);
    QByteArray active;
    while (!deadline.hasExpired()) {
        // Only an exact match of the trimmed active id with the main window's id succeeds.
        if (run(QStringLiteral("xdotool"), {"getactivewindow"}, &active).isEmpty() && active.trimmed() == m_window.toLatin1())
            return {};
        QThread::msleep(50);
    }
    return failure(QStringLiteral("the window manager did not make the window active (active: %1)")
                       .arg(QString::fromLatin1(active.trimmed())));
}

QString Session::pressKeys(const QStringList &keycodes)
{
#ifdef ALKEMO_PRESS_KEYS
    if (QString why = xdotool({"windowfocus", "--sync", m_window}); !why.isEmpty())
        return why;
    // The focus is set first, as in keys, so the sent keycodes reach the main window.
    const QString why = run(QStringLiteral(ALKEMO_PRESS_KEYS), keycodes);
    return why.isEmpty() ? why : failure(why);
#else
    return QStringLiteral("press_keys was not built (package libxtst-dev): ") + keycodes.join(' ');
#endif
}

QString Session::remapKeys(const QStringList &keys)
{
    QStringList args;
    for (const QString &key : keys)
        args << QStringLiteral("-e") << QStringLiteral("keycode ") + key;
    const QString why = run(QStringLiteral("xmodmap"), args);
    return why.isEmpty() ? why : failure(why);
}

QString Session::setLayout(const QString &layout)
{
    const QString why = run(QStringLiteral("setxkbmap"), {layout});
    return why.isEmpty() ? why : failure(why);
}

// Keys do not reach the window before the program has taken the keyboard focus. In a fresh names
// view any key shows element 44, whose Latin and English names ("Ruthenium") a click on their box
// copies; a key lost leaves the box's placeholder to be copied instead. Each try clicks the other
// box, so that each click leaves a text of its own on the clipboard.
QString Session::waitForKeys()
{
    const QString ruthenium = QStringLiteral("Ruthenium");
    const QDeadlineTimer deadline(kStartMs);
    // `box` alternates 2, 3, 2, … since 5 − 2 = 3 and 5 − 3 = 2.
    for (int box = 2;; box = 5 - box) {
        const QString placeholder = box == 2 ? QStringLiteral("Latinský název") : QStringLiteral("Anglický název");
        if (QString why = keys({"shift"}); !why.isEmpty())
            return why;
        if (QString why = click("Text", box); !why.isEmpty())
            return why;
        QString seen;
        if (QString why = waitForClipboard({ruthenium, placeholder}, &seen); !why.isEmpty())
            return why;
        // Only the element's name ends the loop; a placeholder means the key was lost, so another
        // try follows until kStartMs passes.
        if (seen == ruthenium)
            return {};
        if (deadline.hasExpired())
            return failure(QStringLiteral("keys did not reach the window within %1 s").arg(kStartMs / 1000));
    }
}

QString Session::waitForClipboard(const QStringList &expected, QString *which)
{
    QString seen;
    const QDeadlineTimer deadline(kReactMs);
    while (!deadline.hasExpired()) {
        QByteArray out;
        // A failed read is tried again after 100 ms rather than reported.
        if (run(QStringLiteral("xclip"), {"-o", "-selection", "clipboard", "-t", "UTF8_STRING"}, &out).isEmpty()) {
            seen = QString::fromUtf8(out);
            // An exact match is needed; `which` tells the caller which of the expected texts was
            // seen.
            if (expected.contains(seen)) {
                if (which)
                    *which = seen;
                return {};
            }
        }
        if (programEnded())
            return failure(
                QStringLiteral("the program ended (%1) while the test waited for the clipboard").arg(exitText()));
        QThread::msleep(100);
    }
    return failure(QStringLiteral("the clipboard holds \"%1\", not \"%2\"").arg(seen, expected.join("\" or \"")));
}

QString Session::askToClose()
{
    // The window id is the tool's only argument; its failure carries the program's stderr.
    const QString why = run(QStringLiteral(ALKEMO_ASK_TO_CLOSE), {m_window});
    return why.isEmpty() ? why : failure(why);
}

// Openbox's title bar lies right above the client window; a double click on it maximises.
QString Session::maximise()
{
    QSize size;
    QPoint position;
    if (QString why = readGeometry(size, position); !why.isEmpty())
        return why;
    // At the window's horizontal middle, 10 px above its top edge; a window at (100, 50) and 800
    // px wide gives (500, 40).
    const QPoint title = position + QPoint(size.width() / 2, -10);
    // Screen coordinates rather than --window ones, as the point lies outside the client window.
    return xdotool({"mousemove", QString::number(title.x()), QString::number(title.y()), "click", "--repeat", "2",
                    "--delay", "80", "1"});
}

QString Session::xrandr(const QStringList &arguments)
{
    const QString why = run(QStringLiteral("xrandr"), arguments);
    return why.isEmpty() ? why : failure(why);
}

QString Session::colours(const QList<QPoint> &inClient, QList<QColor> &out)
{
    QStringList points;
    for (const QPoint &p : inClient) {
        // The point becomes a screen position from the geometry waitForClientSize stored; a window
        // at (100, 50) with a 25 px menu bar turns (10, 10) into (110, 85).
        const QPoint at = m_geometry.topLeft() + QPoint(0, m_menuBarHeight) + p;
        points << QString::number(at.x()) << QString::number(at.y());
    }
    QByteArray text;
    if (QString why = run(QStringLiteral(ALKEMO_READ_PIXELS), points, &text); !why.isEmpty())
        return failure(why);
    out.clear();
    for (const QByteArray &line : text.trimmed().split('\n'))
        out << QColor(QLatin1Char('#') + QString::fromLatin1(line));
    return {};
}

QString Session::waitForNormalExit()
{
    if (!m_program.waitForFinished(kReactMs))
        return failure(QStringLiteral("the program did not end"));
    // A crash or any non-zero code is a failure.
    if (m_program.exitStatus() != QProcess::NormalExit || m_program.exitCode() != 0)
        return failure(QStringLiteral("the program ended with ") + exitText());
    return {};
}

bool Session::programEnded()
{
    // Its QProcess learns of the end only when asked.
    return m_program.state() == QProcess::NotRunning || m_program.waitForFinished(0);
}

QString Session::exitText() const
{
    // The code is only meaningful after a normal exit, so a crash is named instead.
    return m_program.exitStatus() == QProcess::NormalExit ? QStringLiteral("code %1").arg(m_program.exitCode())
                                                          : QStringLiteral("a crash");
}

QString Session::failure(const QString &what) const
{
    return what + QStringLiteral("\n--- the program's stderr ---\n") + fileText(m_dir.filePath(QStringLiteral("stderr.txt")));
}

QString Session::run(const QString &tool, const QStringList &args, QByteArray *out)
{
    // Every tool runs in the session's environment, so it talks to this session's display, and as
    // the test's own user.
    return smoke::runTool(tool, args, m_environment, out);
}

QString Session::xdotool(const QStringList &args)
{
    const QString why = run(QStringLiteral("xdotool"), args);
    return why.isEmpty() ? why : failure(why);
}

// Waits for the main window to show and reads the height of the menu bar above its client area.
QString Session::findWindow(QSize client)
{
    QProcess search;
    search.setProcessEnvironment(m_environment);
    dieWithTest(search);
    // --sync makes xdotool itself wait until a matching window shows; the loop meanwhile only
    // watches the program, the deadline and xdotool's start.
    search.start(QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--name", "^Alkemo +verze"});
    const QDeadlineTimer deadline(kStartMs);
    while (!search.waitForFinished(100)) {
        if (search.state() == QProcess::NotRunning)
            return QStringLiteral("cannot start xdotool (is it installed?): ") + search.errorString();
        if (programEnded()) {
            stop(search);
            return failure(QStringLiteral("the program ended (%1) before its window showed").arg(exitText()));
        }
        if (deadline.hasExpired()) {
            stop(search);
            return failure(QStringLiteral("the window did not show within %1 s").arg(kStartMs / 1000));
        }
    }
    // The first id xdotool prints is taken.
    m_window = QString::fromLatin1(search.readAllStandardOutput()).split('\n').value(0).trimmed();
    if (m_window.isEmpty())
        return failure(QStringLiteral("xdotool found no window"));
    return waitForClientSize(client);
}

// Where the window is on the screen, from xwininfo: xdotool's position of a window a window
// manager has framed counts the frame twice.
QString Session::readGeometry(QSize &size, QPoint &position)
{
    QByteArray out;
    if (QString why = run(QStringLiteral("xwininfo"), {"-id", m_window}, &out); !why.isEmpty())
        return failure(why);
    for (QByteArray line : out.split('\n')) {
        line = line.trimmed();
        // The text after the colon as a number: "Width: 640" gives 640.
        auto value = [&line] { return line.mid(line.indexOf(':') + 1).trimmed().toInt(); };
        if (line.startsWith("Width:"))
            size.setWidth(value());
        else if (line.startsWith("Height:"))
            size.setHeight(value());
        else if (line.startsWith("Absolute upper-left X:"))
            position.setX(value());
        else if (line.startsWith("Absolute upper-left Y:"))
            position.setY(value());
    }
    return {};
}

// The window is as wide as its client area, the menu bar takes the rest of its height. A
// maximised window is larger than its client area: the menu bar's height is then the one read
// before.
QString Session::waitForClientSize(QSize client, bool atLeast)
{
    QSize size;
    QPoint position;
    auto reached = [&] {
        // The height must exceed the client's, leaving room for a menu bar; atLeast also allows a
        // wider window.
        return atLeast ? size.width() >= client.width() && size.height() > client.height()
                       : size.width() == client.width() && size.height() > client.height();
    };
    const QDeadlineTimer settled(kReactMs);
    // `size` starts invalid, so the first check fails and forces a reading before any deadline
    // matters.
    while (!reached()) {
        if (settled.hasExpired())
            return failure(QStringLiteral("the window is %1 × %2 px, not %3 px wide with a menu bar above "
                                          "%4 px (a scaled display?)")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(client.width())
                               .arg(client.height()));
        if (QString why = readGeometry(size, position); !why.isEmpty())
            return why;
        if (!reached())
            QThread::msleep(100);
    }
    // A 640 × 480 client in a 640 × 505 window gives 25 px; a wait with atLeast keeps the height
    // already known.
    if (m_menuBarHeight == 0 || !atLeast)
        m_menuBarHeight = size.height() - client.height();
    m_geometry = QRect(position, size);
    return {};
}

} // namespace smoke
