#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <pwd.h>
#include <unistd.h>

#include "../smoke/SmokeProcesses.h"

#include "window/Layout.h"
#include "toolkit/Twips.h"

// The Windows build as a Windows user meets it: alkemo.exe under Wine on an X server of the
// test's own, driven with real X input and read back through the X clipboard, its ZIP, and its
// installer in Wine's Windows tree. One Wine prefix serves every case; it is made once, fresh,
// and Arial in it is Liberation Sans, as on Linux, so that the pictures of both builds compare.
namespace {

using smoke::dieWithTest;
using smoke::stop;

constexpr int kClientWidth = 605; // 9075 × 5190 twips
constexpr int kClientHeight = 346;
// A program's first start in a fresh prefix also starts Wine's own services.
constexpr int kStartMs = 120000;
constexpr int kReactMs = 30000;
constexpr int kToolMs = 60000;

const QString kTitle = QStringLiteral("Alkemo   verze ") + QStringLiteral(ALKEMO_VERSION).section('.', 0, 0)
                       + QLatin1Char('.') + QStringLiteral(ALKEMO_VERSION).section('.', 1).remove('.');

QString windowsBuild(const QString &name = {})
{
    return QDir(QStringLiteral(ALKEMO_WINDOWS_BUILD)).filePath(name);
}

QString version()
{
    return QStringLiteral(ALKEMO_VERSION);
}

// The centre of a control of the main window, in pixels of the client area.
QPoint centreOf(const char *name, int index = -1)
{
    for (const layout::ControlSpec &row : layout::mainWindow())
        if (qstrcmp(row.name, name) == 0 && row.index == index)
            return twips::rect(row.left, row.top, row.width, row.height).center();
    qFatal("no control %s(%d) in the layout", name, index);
}

// The design's colours as a picture shows them (0x00BBGGRR turned round).
const QColor kCellBack(0xFF, 0xFF, 0x80);   // BgrS 0x80FFFF
const QColor kWindowBack(0xC0, 0xC0, 0xFF); // Bgr 0xFFC0C0

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// Every file and folder below `root`, relative to it, with the size of each file; the prefix's
// temporary folder and the registry's own files are left out.
QStringList tree(const QString &root)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (relative.contains(QLatin1String("/Temp")) || relative.endsWith(QLatin1String(".reg")))
            continue;
        const QFileInfo info = it.fileInfo();
        out << (info.isDir() ? relative + QLatin1Char('/') : relative + QStringLiteral(" %1").arg(info.size()));
    }
    out.sort();
    return out;
}

// An X server and a Wine prefix of the test's own, and the tools that drive them.
class Wine
{
public:
    ~Wine()
    {
        if (!m_prefix.isEmpty()) {
            QProcess kill;
            kill.setProcessEnvironment(m_env);
            kill.start(m_server, {"-k"});
            kill.waitForFinished(kToolMs);
        }
        stop(m_xvfb);
    }

    QString start()
    {
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        for (const QString &candidate : {QStandardPaths::findExecutable(QStringLiteral("wine64")),
                                         QStringLiteral("/usr/lib/wine/wine64")})
            if (!candidate.isEmpty() && QFileInfo(candidate).isExecutable()) {
                m_wine = candidate;
                break;
            }
        m_server = QFileInfo(m_wine).dir().filePath(QStringLiteral("wineserver"));
        if (m_wine.isEmpty() || !QFileInfo(m_server).isExecutable())
            return QStringLiteral("Wine is not installed (package wine64)");

        QString number;
        m_xvfb.setStandardErrorFile(m_dir.filePath(QStringLiteral("xvfb.txt")));
        if (QString why = smoke::startAndReadLine(m_xvfb, QStringLiteral("Xvfb"),
                                                  {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                                                   "1280x1024x24"},
                                                  QStringLiteral("xvfb"), number);
            !why.isEmpty())
            return why;

        // Wine writes its menus and file types into the home folder and links the Windows user's
        // Documents to it: here that home is the test's own.
        QDir(m_dir.path()).mkpath(QStringLiteral("home"));
        m_prefix = m_dir.filePath(QStringLiteral("prefix"));
        m_env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
            m_env.remove(QLatin1String(name));
        m_env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + number);
        m_env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("home/.config")));
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("home/.local/share")));
        m_env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.filePath(QStringLiteral("home/.cache")));
        m_env.insert(QStringLiteral("WINEPREFIX"), m_prefix);
        m_env.insert(QStringLiteral("WINEARCH"), QStringLiteral("win64"));
        m_env.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
        // No Mono and no Gecko to offer (they would be downloaded), no desktop menus made from
        // Start-menu entries, and no debugger waiting on a crash: the program just ends.
        m_env.insert(QStringLiteral("WINEDLLOVERRIDES"),
                     QStringLiteral("mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"));
        // A Czech Windows: its regional settings (decimal comma) and its code page.
        m_env.insert(QStringLiteral("LANG"), QStringLiteral("cs_CZ.UTF-8"));
        m_env.insert(QStringLiteral("LC_ALL"), QStringLiteral("cs_CZ.UTF-8"));
        // Windows runs a font's hinting as its makers wrote it, like FreeType's interpreter 35;
        // the default 40 leaves Liberation Sans Bold as thin as the regular face at 13 pixels.
        m_env.insert(QStringLiteral("FREETYPE_PROPERTIES"), QStringLiteral("truetype:interpreter-version=35"));

        // Waited for to the end, with the services it starts, so that the registry has settled
        // before the installer's cases look at it.
        if (QString why = wine({"wineboot", "--init"}, nullptr, true); !why.isEmpty())
            return QStringLiteral("the prefix cannot be made: ") + why;
        // Windows has Arial; Wine draws Liberation Sans, of the same measures, in its place.
        return wine({"reg", "add", "HKCU\\Software\\Wine\\Fonts\\Replacements", "/v", "Arial", "/t", "REG_SZ",
                     "/d", "Liberation Sans", "/f"});
    }

    const QProcessEnvironment &environment() const { return m_env; }
    QString loader() const { return m_wine; }
    // The Windows user, named as the Unix user who runs Wine.
    static QString user()
    {
        const passwd *me = getpwuid(getuid());
        return me ? QString::fromLocal8Bit(me->pw_name) : QStringLiteral("root");
    }
    QString driveC(const QString &path = {}) const
    {
        return QDir(m_prefix + QStringLiteral("/drive_c")).filePath(path);
    }
    QString home() const { return m_dir.filePath(QStringLiteral("home")); }

    // The lines of the registry where programs write, the user's tree and the machine's
    // Software, as `reg export` writes them; not Wine's own settings, which Wine changes as
    // programs come and go, nor the driver dates it stamps its devices with at every start.
    QString registry(QStringList &lines)
    {
        lines.clear();
        for (const QString &tree : {QStringLiteral("HKCU"), QStringLiteral("HKLM\\Software")}) {
            const QString file = m_dir.filePath(tree.section('\\', 0, 0) + QStringLiteral(".reg"));
            if (QString why = wine({"reg", "export", tree, file, "/y"}); !why.isEmpty())
                return why;
            const QByteArray bytes = readFile(file);
            const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
            bool wines = false;
            for (const QString &line : text.split(QStringLiteral("\r\n"))) {
                if (line.startsWith(QLatin1Char('[')))
                    wines = line.startsWith(QLatin1String("[HKEY_CURRENT_USER\\Software\\Wine"));
                if (!wines && !line.contains(QLatin1String("\"DriverDateData\"")))
                    lines << line;
            }
        }
        return {};
    }

    // Runs a Windows program to its end; empty when it ended with 0. With `andAllItStarted`, also
    // waits for every process it started (an uninstaller goes on from a copy of itself) and for
    // Wine to go idle.
    QString wine(const QStringList &args, QByteArray *out = nullptr, bool andAllItStarted = false)
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        dieWithTest(p);
        p.start(m_wine, args);
        if (!p.waitForFinished(kStartMs)) {
            stop(p);
            return QStringLiteral("wine %1 did not end").arg(args.join(' '));
        }
        const QByteArray said = p.readAll();
        if (out)
            *out = said;
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QStringLiteral("wine %1 ended with %2: %3").arg(args.join(' ')).arg(p.exitCode()).arg(QString::fromLocal8Bit(said));
        return andAllItStarted ? waitUntilIdle() : QString();
    }

    // Waits until every program in the prefix has ended and Wine with them.
    QString waitUntilIdle()
    {
        QProcess w;
        w.setProcessEnvironment(m_env);
        dieWithTest(w);
        w.start(m_server, {"-w"});
        return w.waitForFinished(kStartMs) ? QString() : QStringLiteral("wineserver -w did not return");
    }

    // Runs an X tool on the test's display; empty when it succeeded.
    QString tool(const QString &program, const QStringList &args, QByteArray *out = nullptr)
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        dieWithTest(p);
        p.start(program, args);
        if (!p.waitForStarted(kToolMs))
            return QStringLiteral("cannot start %1: %2").arg(program, p.errorString());
        if (!p.waitForFinished(kToolMs)) {
            stop(p);
            return QStringLiteral("%1 %2 did not finish").arg(program, args.join(' '));
        }
        if (out)
            *out = p.readAllStandardOutput();
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QStringLiteral("%1 %2 failed: %3")
                .arg(program, args.join(' '), QString::fromLocal8Bit(p.readAllStandardError()));
        return {};
    }

private:
    QTemporaryDir m_dir;
    QProcess m_xvfb;
    QString m_wine;
    QString m_server;
    QString m_prefix;
    QProcessEnvironment m_env;
};

Wine *g_wine = nullptr;

// One run of a program (alkemo.exe under Wine, or the Linux build on the same X server) in a
// working folder of its own, and what the test does to its window.
class Session
{
public:
    explicit Session(const QString &workingDirectory = {})
        : m_cwd(workingDirectory.isEmpty() ? m_dir.filePath(QStringLiteral("cwd")) : workingDirectory)
    {
        QDir().mkpath(m_cwd);
    }
    ~Session() { stop(m_program); }

    QString path(const QString &name) const { return QDir(m_cwd).filePath(name); }

    // alkemo.exe (or any Windows program) under Wine, with `more` in its environment.
    QString startWindows(const QStringList &args, bool waitForWindow = true, const QProcessEnvironment &more = {})
    {
        QProcessEnvironment env = g_wine->environment();
        env.insert(more);
        return start(g_wine->loader(), args, env, waitForWindow);
    }

    // A program started the way Windows starts a shortcut (Wine's "start"), which ends at once
    // and leaves the program running.
    QString startShortcut(const QString &shortcut)
    {
        m_launcher = true;
        return start(g_wine->loader(), {"start", shortcut}, g_wine->environment(), true);
    }

    // The Linux build on the test's X server.
    QString startLinux(const QStringList &args = {})
    {
        QProcessEnvironment env = g_wine->environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return start(QStringLiteral(ALKEMO_LINUX_BINARY), args, env, true);
    }

    // A left click at the centre of a control, through XTEST.
    QString click(const char *name, int index = -1)
    {
        const QPoint at = centreOf(name, index) + QPoint(0, m_menuBarHeight);
        return xdotool({"mousemove", "--window", m_window, QString::number(at.x()), QString::number(at.y()),
                        "click", "1"});
    }

    // Keys typed into the window, which takes the keyboard first.
    QString keys(const QStringList &keys)
    {
        if (QString why = xdotool({"windowfocus", "--sync", m_window}); !why.isEmpty())
            return why;
        return xdotool(QStringList{"key"} + keys);
    }

    // Physical keys by X keycode ("+N" presses, "-N" lets go, "N" does both).
    QString pressKeys(const QStringList &keycodes)
    {
#ifdef ALKEMO_PRESS_KEYS
        if (QString why = xdotool({"windowfocus", "--sync", m_window}); !why.isEmpty())
            return why;
        return failure(g_wine->tool(QStringLiteral(ALKEMO_PRESS_KEYS), keycodes));
#else
        return QStringLiteral("press_keys was not built (package libxtst-dev): ") + keycodes.join(' ');
#endif
    }

    // Waits until keys reach the window's handlers: in a fresh names view any key shows element
    // 44, whose Latin name a click on its box copies; a key lost leaves the placeholder there.
    QString waitForKeys()
    {
        const QDeadlineTimer deadline(kStartMs);
        for (int box = 2;; box = 5 - box) {
            const QString placeholder = box == 2 ? QStringLiteral("Latinský název") : QStringLiteral("Anglický název");
            if (QString why = keys({"shift"}); !why.isEmpty())
                return why;
            if (QString why = click("Text", box); !why.isEmpty())
                return why;
            QString seen;
            if (QString why = waitForClipboard({QStringLiteral("Ruthenium"), placeholder}, &seen); !why.isEmpty())
                return why;
            if (seen == QLatin1String("Ruthenium"))
                return {};
            if (deadline.hasExpired())
                return failure(QStringLiteral("keys did not reach the window"));
        }
    }

    QString waitForClipboard(const QStringList &expected, QString *which = nullptr)
    {
        QString seen;
        const QDeadlineTimer deadline(kReactMs);
        while (!deadline.hasExpired()) {
            QByteArray out;
            if (g_wine->tool(QStringLiteral("xclip"), {"-o", "-selection", "clipboard", "-t", "UTF8_STRING"}, &out)
                    .isEmpty()) {
                seen = QString::fromUtf8(out);
                if (expected.contains(seen)) {
                    if (which)
                        *which = seen;
                    return {};
                }
            }
            if (ended())
                return failure(QStringLiteral("the program ended while the test waited for the clipboard"));
            QThread::msleep(100);
        }
        return failure(QStringLiteral("the clipboard holds \"%1\", not \"%2\"").arg(seen, expected.join("\" or \"")));
    }

    // The window manager's close request, as a user's click on the window's cross sends it.
    QString askToClose() { return failure(g_wine->tool(QStringLiteral(ALKEMO_ASK_TO_CLOSE), {m_window})); }

    QString waitForNormalExit()
    {
        if (!m_program.waitForFinished(kReactMs))
            return failure(QStringLiteral("the program did not end"));
        if (m_program.exitStatus() != QProcess::NormalExit || m_program.exitCode() != 0)
            return failure(QStringLiteral("the program ended with %1").arg(m_program.exitCode()));
        return {};
    }

    // What the window shows now, read from the X server.
    QString grab(QImage &image)
    {
        const QString file = m_dir.filePath(QStringLiteral("window.ppm"));
        if (QString why = g_wine->tool(QStringLiteral(ALKEMO_GRAB_WINDOW), {m_window, file}); !why.isEmpty())
            return failure(why);
        image = QImage(file);
        return image.isNull() ? QStringLiteral("the window's picture cannot be read") : QString();
    }

    // Waits for a window of exactly this title besides the main window; its id goes to `id`.
    // With `gone`, waits until there is none.
    QString waitForOtherWindow(const QString &title, QString &id, bool gone = false)
    {
        const QDeadlineTimer deadline(kReactMs);
        while (!deadline.hasExpired()) {
            id.clear();
            QByteArray out;
            if (g_wine->tool(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "."}, &out).isEmpty())
                for (const QByteArray &window : out.trimmed().split('\n')) {
                    QByteArray name;
                    if (window != m_window.toLatin1()
                        && g_wine->tool(QStringLiteral("xdotool"), {"getwindowname", QString::fromLatin1(window)}, &name)
                               .isEmpty()
                        && QString::fromUtf8(name.endsWith('\n') ? name.chopped(1) : name) == title)
                        id = QString::fromLatin1(window);
                }
            if (id.isEmpty() == gone)
                return {};
            QThread::msleep(200);
        }
        return failure((gone ? QStringLiteral("a window \"%1\" is still there") : QStringLiteral("no window \"%1\" showed"))
                           .arg(title));
    }

    QString window() const { return m_window; }
    QSize windowSize() const { return m_size; }
    int menuBarHeight() const { return m_menuBarHeight; }
    QString output() { return QString::fromLocal8Bit(readFile(m_dir.filePath(QStringLiteral("output.txt")))); }

private:
    QString start(const QString &program, const QStringList &args, const QProcessEnvironment &env, bool waitForWindow)
    {
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        m_program.setProcessEnvironment(env);
        m_program.setWorkingDirectory(m_cwd);
        m_program.setStandardOutputFile(m_dir.filePath(QStringLiteral("output.txt")));
        m_program.setStandardErrorFile(m_dir.filePath(QStringLiteral("output.txt")), QIODevice::Append);
        dieWithTest(m_program);
        m_program.start(program, args);
        if (!m_program.waitForStarted(kToolMs))
            return QStringLiteral("cannot start %1: %2").arg(program, m_program.errorString());
        return waitForWindow ? findWindow() : QString();
    }

    bool ended() { return m_program.state() == QProcess::NotRunning || m_program.waitForFinished(0); }

    QString failure(const QString &what)
    {
        return what.isEmpty() ? what : what + QStringLiteral("\n--- the program said ---\n") + output();
    }

    QString xdotool(const QStringList &args) { return failure(g_wine->tool(QStringLiteral("xdotool"), args)); }

    // The main window: the one titled as the program titles it that showed last, at its full
    // width, with the menu bar above its client area (Wine draws no frame without a window manager).
    QString findWindow()
    {
        const QDeadlineTimer deadline(kStartMs);
        while (!deadline.hasExpired()) {
            QByteArray out;
            if (g_wine->tool(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Alkemo +verze"}, &out)
                    .isEmpty()) {
                const QList<QByteArray> found = out.trimmed().split('\n');
                for (auto it = found.rbegin(); it != found.rend(); ++it) {
                    QByteArray geometry;
                    if (!g_wine->tool(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", QString::fromLatin1(*it)},
                                      &geometry)
                             .isEmpty())
                        continue;
                    QSize size;
                    for (const QByteArray &line : geometry.split('\n')) {
                        if (line.startsWith("WIDTH="))
                            size.setWidth(line.mid(6).toInt());
                        else if (line.startsWith("HEIGHT="))
                            size.setHeight(line.mid(7).toInt());
                    }
                    if (size.width() >= kClientWidth && size.height() > kClientHeight) {
                        m_window = QString::fromLatin1(*it);
                        m_size = size;
                        m_menuBarHeight = size.height() - kClientHeight;
                        return {};
                    }
                }
            }
            if (!m_launcher && ended())
                return failure(QStringLiteral("the program ended (%1) before its window showed").arg(m_program.exitCode()));
            QThread::msleep(200);
        }
        return failure(QStringLiteral("the window did not show"));
    }

    QTemporaryDir m_dir;
    QString m_cwd;
    QProcess m_program;
    QString m_window;
    QSize m_size;
    int m_menuBarHeight = 0;
    bool m_launcher = false;
};

// The program's test hook in a folder of the test's own: the program stops at the points armed
// there and goes on when the test releases them.
class Hold
{
public:
    // Arms `point`.
    bool arm(const char *point) { return writeFile(m_dir.filePath(QLatin1String(point)), {}); }
    void release(const char *point) { QFile::remove(m_dir.filePath(QLatin1String(point))); }

    // The environment that hands the hold to a Windows program, by the folder's name on Wine's
    // drive Z:, which is the Linux root.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("ALKEMO_TEST_HOLD"), QStringLiteral("Z:") + QString(m_dir.path()).replace('/', '\\'));
        return env;
    }

    QString waitUntilHeld(const char *point) const
    {
        const QDeadlineTimer deadline(kReactMs);
        while (!QFileInfo::exists(m_dir.filePath(QLatin1String(point) + QStringLiteral(".held")))) {
            if (deadline.hasExpired())
                return QStringLiteral("the program did not stop at %1").arg(QLatin1String(point));
            QThread::msleep(20);
        }
        return {};
    }

private:
    QTemporaryDir m_dir;
};

// The largest difference of the two pictures, colour by colour, after each pixel is averaged
// with its neighbours up to `radius` away, in the rows from `top` on; where it is, in `at`.
// Text drawn by another font engine lands a pixel or two elsewhere and a little bolder or
// lighter, which averaging evens out; a colour, a picture or a border out of place does not.
int blurredDifference(const QImage &a, const QImage &b, int top, int radius, QPoint &at)
{
    const int w = a.width();
    const int h = a.height();
    // Sums over the rectangle from (0, top) to each pixel, per colour.
    auto sums = [&](const QImage &image) {
        std::vector<std::array<qint64, 3>> s(size_t((w + 1) * (h - top + 1)), {0, 0, 0});
        for (int y = top; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb p = image.pixel(x, y);
                const int channels[3] = {qRed(p), qGreen(p), qBlue(p)};
                for (int c = 0; c < 3; ++c)
                    s[size_t((y - top + 1) * (w + 1) + x + 1)][c] = channels[c] + s[size_t((y - top) * (w + 1) + x + 1)][c]
                                                                    + s[size_t((y - top + 1) * (w + 1) + x)][c]
                                                                    - s[size_t((y - top) * (w + 1) + x)][c];
            }
        return s;
    };
    const auto sa = sums(a);
    const auto sb = sums(b);
    int worst = 0;
    for (int y = top; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int x0 = qMax(0, x - radius), x1 = qMin(w, x + radius + 1);
            const int y0 = qMax(top, y - radius) - top, y1 = qMin(h, y + radius + 1) - top;
            const qint64 n = qint64(x1 - x0) * (y1 - y0);
            for (int c = 0; c < 3; ++c) {
                auto box = [&](const auto &s) {
                    return s[size_t(y1 * (w + 1) + x1)][c] - s[size_t(y0 * (w + 1) + x1)][c]
                           - s[size_t(y1 * (w + 1) + x0)][c] + s[size_t(y0 * (w + 1) + x0)][c];
                };
                const int d = int(std::abs(box(sa) - box(sb)) / n);
                if (d > worst) {
                    worst = d;
                    at = QPoint(x, y);
                }
            }
        }
    return worst;
}

// The design's colours where the design puts them: inside the cell of hydrogen, and on the
// window between hydrogen and helium.
QString designColours(const QImage &image, int menuBarHeight)
{
    const QPoint down(0, menuBarHeight);
    const QPoint hydrogen = centreOf("Z", 1) + QPoint(-8, 8) + down;
    const QPoint between = (centreOf("Z", 1) + centreOf("Z", 2)) / 2 + down;
    if (image.pixelColor(hydrogen) != kCellBack)
        return QStringLiteral("the cell of hydrogen is %1, not %2").arg(image.pixelColor(hydrogen).name(), kCellBack.name());
    if (image.pixelColor(between) != kWindowBack)
        return QStringLiteral("the window is %1, not %2").arg(image.pixelColor(between).name(), kWindowBack.name());
    return {};
}

} // namespace

class WindowsTest : public QObject
{
    Q_OBJECT

    Wine m_wine;
    QString m_skip;

private slots:
    void initTestCase()
    {
        const QString notBuilt = QString::fromUtf8(readFile(windowsBuild(QStringLiteral("not-built.txt")))).trimmed();
        if (!notBuilt.isEmpty())
            m_skip = notBuilt;
        else if (!QFileInfo::exists(windowsBuild(QStringLiteral("alkemo.exe"))))
            m_skip = QStringLiteral("no Windows build in %1 (bash scripts/alkemo.sh windows makes it)").arg(windowsBuild());
        if (!m_skip.isEmpty())
            return;
        const QString why = m_wine.start();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        g_wine = &m_wine;
    }

    void init()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
    }

    // One program with nothing beside it: it imports Windows' own libraries only, not the
    // compiler's or Qt's, and carries its icon, its version and its manifest.
    void theProgramStandsAlone()
    {
        const QString exe = windowsBuild(QStringLiteral("alkemo.exe"));
        QByteArray headers;
        CHECK(g_wine->tool(QStringLiteral("x86_64-w64-mingw32-objdump"), {"-p", exe}, &headers));
        QStringList imports;
        for (const QByteArray &line : headers.split('\n'))
            if (line.trimmed().startsWith("DLL Name: "))
                imports << QString::fromLatin1(line.trimmed().mid(10)).toLower();
        QVERIFY(imports.contains(QStringLiteral("user32.dll")));
        for (const QString &dll : imports)
            QVERIFY2(!dll.startsWith(QLatin1String("lib")) && !dll.startsWith(QLatin1String("qt6")),
                     qPrintable(dll + QStringLiteral(" would have to travel with the program")));
        QVERIFY(headers.contains("(Windows GUI)"));

        QByteArray resources;
        CHECK(g_wine->tool(QStringLiteral("x86_64-w64-mingw32-windres"), {"--input", exe, "--output-format=rc"},
                           &resources));
        QVERIFY(resources.contains("RT_GROUP_ICON"));
        QVERIFY(resources.contains("VALUE \"ProductName\", \"Alkemo\""));
        QVERIFY(resources.contains("VALUE \"FileVersion\", \"" + version().toLatin1() + "\""));
        QVERIFY(resources.contains("FILEVERSION " + version().replace('.', ", ").toLatin1() + ", 0"));
        // The manifest: Windows 10 and 11, sharp on every monitor.
        QVERIFY(resources.contains("RT_MANIFEST"));
        QVERIFY(resources.contains("8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"));
        QVERIFY(resources.contains("PerMonitorV2"));
    }

    // The window opens with its caption, at the design's size, and shows the design's colours;
    // the close request ends the program normally, saving the settings.
    void startsAndPaints()
    {
        Session s;
        CHECK(s.startWindows({windowsBuild(QStringLiteral("alkemo.exe"))}));
        QByteArray title;
        CHECK(g_wine->tool(QStringLiteral("xdotool"), {"getwindowname", s.window()}, &title));
        QCOMPARE(QString::fromUtf8(title).trimmed(), kTitle);
        QCOMPARE(s.windowSize().width(), kClientWidth);
        QImage shown;
        const QDeadlineTimer deadline(kReactMs);
        QString colours = QStringLiteral("not looked at");
        while (!colours.isEmpty() && !deadline.hasExpired()) {
            CHECK(s.grab(shown));
            colours = designColours(shown, s.menuBarHeight());
        }
        QVERIFY2(colours.isEmpty(), qPrintable(colours));
        CHECK(s.askToClose());
        CHECK(s.waitForNormalExit());
        QVERIFY(readFile(s.path(QStringLiteral("Alkemo.ini"))).startsWith("Stav: Nazvy\r\nFont: Arial\r\n"));
    }

    // --snapshot draws what the Linux build draws, but for the text, which Windows' font engine
    // draws a little otherwise. The menu bar is the platform's: Qt's Windows colours grey the
    // items of a window that is not active, and a window drawn off the screen never is.
    void snapshotMatchesTheLinuxBuild()
    {
        Session windows;
        CHECK(windows.startWindows({windowsBuild(QStringLiteral("alkemo.exe")), "--snapshot", "window.png"}, false));
        CHECK(windows.waitForNormalExit());
        const QImage drawn(windows.path(QStringLiteral("window.png")));
        QVERIFY2(!drawn.isNull(), qPrintable(windows.output()));

        QProcess linuxRun;
        dieWithTest(linuxRun);
        QProcessEnvironment env = g_wine->environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        linuxRun.setProcessEnvironment(env);
        linuxRun.setWorkingDirectory(windows.path(QString()));
        linuxRun.start(QStringLiteral(ALKEMO_LINUX_BINARY), {"--snapshot", "linux.png"});
        QVERIFY(linuxRun.waitForFinished(kReactMs));
        const QImage expected(windows.path(QStringLiteral("linux.png")));
        QVERIFY(!expected.isNull());

        QCOMPARE(drawn.size(), expected.size());
        const int menuBar = drawn.height() - kClientHeight;
        CHECK(designColours(drawn, menuBar));
        QPoint at;
        const int difference = blurredDifference(drawn.convertToFormat(QImage::Format_RGB32),
                                                 expected.convertToFormat(QImage::Format_RGB32), menuBar, 5, at);
        qInfo("the pictures differ by at most %d of 255 at (%d, %d)", difference, at.x(), at.y());
        if (difference > 42) {
            drawn.save(QDir(QStringLiteral(ALKEMO_WINDOWS_BUILD)).filePath(QStringLiteral("snapshot-wine.png")));
            expected.save(QDir(QStringLiteral(ALKEMO_WINDOWS_BUILD)).filePath(QStringLiteral("snapshot-linux.png")));
        }
        QVERIFY2(difference <= 42,
                 qPrintable(QStringLiteral("the pictures differ by %1 at (%2, %3) of the window (both kept in %4)")
                                .arg(difference)
                                .arg(at.x())
                                .arg(at.y())
                                .arg(windowsBuild())));
    }

    // A click on sodium, then on its Latin name, puts the name on the clipboard.
    void namesViewCopiesTheLatinName()
    {
        Session s;
        CHECK(s.startWindows({windowsBuild(QStringLiteral("alkemo.exe"))}));
        CHECK(s.click("Z", 11));
        CHECK(s.click("Text", 2));
        CHECK(s.waitForClipboard({QStringLiteral("Natrium")}));
        CHECK(s.askToClose());
        CHECK(s.waitForNormalExit());
    }

    void calculatorTakesTheNumberRow_data()
    {
        // Between clicks on H and O, keys by X keycode, which Wine turns into Windows' key codes:
        // 11 and 17 are the number-row keys "2" and "8" ("ě" and "á" on the Czech layout), 50
        // is Shift.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("mass");
        QTest::newRow("cz: the ě key is 2") << "cz" << QStringList{"11"} << "18,015280"; // 2 × 1.00794 + 15.9994
        QTest::newRow("us: Shift+8 is 8") << "us" << QStringList{"+50", "+17", "-17", "-50"}
                                          << "24,062920"; // 8 × 1.00794 + 15.9994
    }

    void calculatorTakesTheNumberRow()
    {
#ifndef ALKEMO_PRESS_KEYS
        QSKIP("press_keys was not built (package libxtst-dev)");
#endif
        QFETCH(QString, layout);
        QFETCH(QStringList, keys);
        QFETCH(QString, mass);
        CHECK(g_wine->tool(QStringLiteral("setxkbmap"), {layout}));
        Session s;
        CHECK(s.startWindows({windowsBuild(QStringLiteral("alkemo.exe"))}));
        CHECK(s.waitForKeys());
        CHECK(s.keys({"alt+m"}));
        CHECK(s.click("Z", 1));
        CHECK(s.pressKeys(keys));
        CHECK(s.click("Z", 8));
        CHECK(s.waitForClipboard({mass}));
        CHECK(s.askToClose());
        CHECK(s.waitForNormalExit());
        CHECK(g_wine->tool(QStringLiteral("setxkbmap"), {"us"}));
    }

    void settingsChoosersOpenInCzech_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::newRow("font") << "mnuPismo" << "Vybrat písmo";
        QTest::newRow("cell background") << "mnuBarvyBgr" << "Vybrat barvu";
    }

    // Settings → Font (which crashed on a font list naming a family without styles) and a colour
    // open Qt's choosers, titled in Czech by the translation inside the program; closed, they
    // leave the program running.
    void settingsChoosersOpenInCzech()
    {
        QFETCH(QString, item);
        QFETCH(QString, title);
        Session s;
        CHECK(s.startWindows({windowsBuild(QStringLiteral("alkemo.exe")), "--click", item}));
        QString chooser;
        CHECK(s.waitForOtherWindow(title, chooser));
        CHECK(g_wine->tool(QStringLiteral(ALKEMO_ASK_TO_CLOSE), {chooser}));
        CHECK(s.waitForOtherWindow(title, chooser, true));
        CHECK(s.askToClose());
        CHECK(s.waitForNormalExit());
    }

    void settingsAreWrittenAsTheLinuxBuildWritesThem_data()
    {
        QTest::addColumn<QByteArray>("font");  // the font's name as the file holds it
        QTest::addColumn<QByteArray>("start"); // what precedes the lines
        // "Písmo Ř" in Windows-1250 with the byte 0x81, which has no letter.
        QTest::newRow("Windows-1250") << QByteArray("P\xEDsmo\x81 \xD8") << QByteArray();
        // "Písmo Ř" as Notepad saves it, in UTF-8 with a byte order mark.
        QTest::newRow("Notepad's UTF-8") << QByteArray("P\xC3\xADsmo \xC5\x98") << QByteArray("\xEF\xBB\xBF");
    }

    // The same settings give the same bytes from both builds: Windows-1250 with CR LF, the
    // bytes without a letter kept, Czech booleans read, every line in the design's order; a file
    // Notepad saved in UTF-8 is read as such and written in Windows-1250.
    void settingsAreWrittenAsTheLinuxBuildWritesThem()
    {
        QFETCH(QByteArray, font);
        QFETCH(QByteArray, start);
        const QByteArray given = start + "Skupiny: IUPAC_old\r\nStav: Mr\r\nFont: " + font
                                 + "\r\nSize: 9\r\nBold: Pravda\r\nItalic: True\r\nBgrS: 8454016\r\nBgr: 16777152\r\n"
                                   "Log: Pravda\r\nZoom: 125\r\n";
        // The defaults of the other lines, from the design's table.
        const QByteArray written = start.isEmpty() ? font : QByteArray("P\xEDsmo \xD8");
        const QByteArray expected = "Stav: Mr\r\nFont: " + written
                                    + "\r\nSize: 9\r\nBold: True\r\nItalic: True\r\nBgrS: 8454016\r\nBgrA: 8421631\r\n"
                                      "BgrT: 12632319\r\nBgr: 16777152\r\nFontColor: 0\r\nFontColorZn: 0\r\nLog: True\r\n"
                                      "Skupiny: IUPAC_old\r\nZoom: 125\r\n";
        Session windows;
        QVERIFY(writeFile(windows.path(QStringLiteral("Alkemo.ini")), given));
        CHECK(windows.startWindows({windowsBuild(QStringLiteral("alkemo.exe"))}));
        CHECK(windows.askToClose());
        CHECK(windows.waitForNormalExit());
        Session linuxRun;
        QVERIFY(writeFile(linuxRun.path(QStringLiteral("Alkemo.ini")), given));
        CHECK(linuxRun.startLinux());
        CHECK(linuxRun.askToClose());
        CHECK(linuxRun.waitForNormalExit());
        QCOMPARE(readFile(windows.path(QStringLiteral("Alkemo.ini"))), expected);
        QCOMPARE(readFile(linuxRun.path(QStringLiteral("Alkemo.ini"))), expected);
    }

    // A settings file that cannot be written is said in a message box over the window (on
    // Windows the system's own); Enter closes it and the program ends.
    void aFailedSaveIsSaidOverTheWindow()
    {
        Session s;
        QVERIFY(QDir(s.path(QString())).mkdir(QStringLiteral("Alkemo.ini")));
        CHECK(s.startWindows({windowsBuild(QStringLiteral("alkemo.exe"))}));
        CHECK(s.askToClose());
        QString box;
        CHECK(s.waitForOtherWindow(QStringLiteral("Alkemo"), box));
        // The box belongs to the window (Windows' owner, X's transient-for).
        QByteArray owner;
        CHECK(g_wine->tool(QStringLiteral("xprop"), {"-id", box, "WM_TRANSIENT_FOR"}, &owner));
        QVERIFY2(owner.trimmed().endsWith("0x" + QByteArray::number(s.window().toULongLong(), 16)), owner.constData());
        CHECK(g_wine->tool(QStringLiteral("xdotool"), {"windowfocus", "--sync", box}));
        CHECK(g_wine->tool(QStringLiteral("xdotool"), {"key", "Return"}));
        CHECK(s.waitForNormalExit());
        QVERIFY(QFileInfo(s.path(QStringLiteral("Alkemo.ini"))).isDir());
    }

    // Two instances in one folder: while one saves, the other starts and has Alkemo.ini open for
    // reading. Windows refuses to replace a file another program has open; the save tries again,
    // and once the reader has closed the file it replaces it, with no message. Each instance is
    // held by the program's test hook at the moments that matter.
    void replacingAFileAnotherInstanceReads()
    {
        Hold saverHold, readerHold;
        QVERIFY(saverHold.arm("replacing") && saverHold.arm("refused") && readerHold.arm("reading"));
        Session saver;
        QVERIFY(writeFile(saver.path(QStringLiteral("Alkemo.ini")), "Stav: Eln\r\n"));
        CHECK(saver.startWindows({windowsBuild(QStringLiteral("alkemo.exe")), "--click", "mnuIUPAC_old"}, true,
                                 saverHold.environment()));
        CHECK(saver.askToClose());
        CHECK(saverHold.waitUntilHeld("replacing"));

        Session reader(saver.path(QString()));
        CHECK(reader.startWindows({windowsBuild(QStringLiteral("alkemo.exe"))}, false, readerHold.environment()));
        CHECK(readerHold.waitUntilHeld("reading"));
        saverHold.release("replacing");
        CHECK(saverHold.waitUntilHeld("refused"));
        readerHold.release("reading");
        saverHold.release("refused");
        CHECK(saver.waitForNormalExit());
        const QByteArray saved = readFile(saver.path(QStringLiteral("Alkemo.ini")));
        QVERIFY2(saved.startsWith("Stav: Eln\r\n") && saved.endsWith("\r\nSkupiny: IUPAC_old\r\n"), saved.constData());
        QCOMPARE(QDir(saver.path(QString())).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{"Alkemo.ini"});
    }

    // The about window's links go to the shell's "open", as on Windows, which starts the
    // user's browser and mail program; here a command of the test's own records the address.
    void aboutWindowLinksGoThroughTheShell()
    {
        for (const char *protocol : {"https", "mailto"})
            CHECK(g_wine->wine({"reg", "add", QStringLiteral("HKLM\\Software\\Classes\\%1\\shell\\open\\command").arg(protocol),
                                "/ve", "/d",
                                QStringLiteral("C:\\windows\\system32\\reg.exe add HKCU\\Software\\AlkemoLinks /v %1 /d \"%2\" /f")
                                    .arg(protocol, "%1"),
                                "/f"}));
        Session s;
        CHECK(s.startWindows({windowsBuild(QStringLiteral("alkemo.exe")), "--click", "mnuAutor"}));
        QString about;
        CHECK(s.waitForOtherWindow(QStringLiteral(" About Aplication"), about));
        // The links' text boxes, in twips of the about window: URL (440, 1870, 3500, 195) and
        // Email (265, 1970, 2500, 195), which overlap; each is clicked where the other is not.
        const QRect urlBox = twips::rect(440, 1870, 3500, 195);
        const QRect emailBox = twips::rect(265, 1970, 2500, 195);
        const QPoint url(urlBox.right() - 30, emailBox.top() - 3);
        const QPoint email(emailBox.center().x(), urlBox.bottom() + 3);
        const QString versionText = version().section('.', 0, 0) + '.' + version().section('.', 1).remove('.');
        const std::pair<QPoint, QByteArray> links[] = {
            {url, "https    REG_SZ    https://alkemo.example.org/"},
            {email, "mailto    REG_SZ    mailto:autori@alkemo.example.org?subject=Alkemo%20vz.%20" + versionText.toLatin1()
                        + "&body=https://alkemo.example.org/"},
        };
        for (const auto &[at, expected] : links) {
            CHECK(g_wine->tool(QStringLiteral("xdotool"), {"mousemove", "--window", about, QString::number(at.x()),
                                                           QString::number(at.y()), "click", "1"}));
            QByteArray recorded;
            const QDeadlineTimer deadline(kReactMs);
            while (!recorded.contains(expected) && !deadline.hasExpired()) {
                QThread::msleep(200);
                g_wine->wine({"reg", "query", "HKCU\\Software\\AlkemoLinks"}, &recorded);
            }
            QVERIFY2(recorded.contains(expected), recorded.constData());
        }
        CHECK(g_wine->tool(QStringLiteral(ALKEMO_ASK_TO_CLOSE), {about}));
        CHECK(s.waitForOtherWindow(QStringLiteral(" About Aplication"), about, true));
        CHECK(s.askToClose());
        CHECK(s.waitForNormalExit());
    }

    // The ZIP holds one folder with the program, its licence and a note, the text files with
    // Windows' line ends.
    void zipHoldsTheProgram()
    {
        QTemporaryDir unpacked;
        QProcess tar;
        tar.setWorkingDirectory(unpacked.path());
        tar.start(QStringLiteral("cmake"),
                  {"-E", "tar", "xf", windowsBuild(QStringLiteral("alkemo-%1-windows-x64.zip").arg(version()))});
        QVERIFY(tar.waitForFinished(kToolMs));
        QCOMPARE(tar.exitCode(), 0);
        QCOMPARE(tree(unpacked.path()).join('\n').remove(QRegularExpression(QStringLiteral(" \\d+"))),
                 QStringLiteral("Alkemo/\nAlkemo/alkemo.exe\nAlkemo/cti-me.txt\nAlkemo/licence.txt"));
        QCOMPARE(readFile(unpacked.filePath(QStringLiteral("Alkemo/alkemo.exe"))),
                 readFile(windowsBuild(QStringLiteral("alkemo.exe"))));
        const QByteArray licence = readFile(unpacked.filePath(QStringLiteral("Alkemo/licence.txt")));
        QVERIFY(licence.startsWith("                    GNU GENERAL PUBLIC LICENSE\r\n"));
        QCOMPARE(licence.count('\n'), licence.count("\r\n"));
    }

    void installerInstallsAndRemovesEverything_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("programs");  // the program's folder, in drive_c
        QTest::addColumn<QString>("startMenu"); // the Start menu's Programs, in drive_c
        QTest::addColumn<QString>("key");       // the root of the uninstall entry
        QTest::addColumn<QString>("startsIn");  // where the Start-menu entry starts the program
        const QString user = QStringLiteral("users/") + Wine::user();
        QTest::newRow("for the user") << "CurrentUser" << user + "/AppData/Local/Programs/Alkemo"
                                      << user + "/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" << "HKCU"
                                      << "Documents";
        QTest::newRow("for all users") << "AllUsers" << "Program Files/Alkemo"
                                       << "ProgramData/Microsoft/Windows/Start Menu/Programs" << "HKLM"
                                       << "profile";
    }

    // The installer, silent: the program, its Start-menu entry (which starts it where the user
    // may write) and the uninstall entry, nothing else; the uninstaller takes exactly these away.
    void installerInstallsAndRemovesEverything()
    {
        QFETCH(QString, mode);
        QFETCH(QString, programs);
        QFETCH(QString, startMenu);
        QFETCH(QString, key);
        QFETCH(QString, startsIn);
        const QStringList before = tree(g_wine->driveC());
        QStringList registryBefore;
        CHECK(g_wine->registry(registryBefore));

        CHECK(g_wine->wine({windowsBuild(QStringLiteral("alkemo-%1-setup.exe").arg(version())), "/S", "/" + mode}));
        QStringList added = tree(g_wine->driveC());
        for (const QString &entry : before)
            added.removeOne(entry);
        added.replaceInStrings(QRegularExpression(QStringLiteral(" \\d+$")), QString());
        QStringList expected{programs + "/", programs + "/alkemo.exe", programs + "/licence.txt",
                             programs + "/odinstalovat.exe", startMenu + "/Alkemo.lnk"};
        // The user's own folder of programs, where Windows has none yet.
        const QString parent = QFileInfo(programs).path() + QLatin1Char('/');
        if (!before.contains(parent))
            expected.prepend(parent);
        QCOMPARE(added, expected);
        QCOMPARE(readFile(g_wine->driveC(programs + "/alkemo.exe")), readFile(windowsBuild(QStringLiteral("alkemo.exe"))));
        // The registry: the program's uninstall entry more, with its ten values, and Windows' key
        // of such entries where the user had none yet; the notes of what the installer made
        // where there was nothing, which the uninstaller reads, are among the values.
        QStringList registryAdded;
        CHECK(g_wine->registry(registryAdded));
        for (const QString &line : registryBefore)
            registryAdded.removeOne(line);
        registryAdded.removeAll(QString());
        const QString root = QStringLiteral("[HKEY_%1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall")
                                 .arg(key == QLatin1String("HKCU") ? "CURRENT_USER" : "LOCAL_MACHINE");
        if (!registryBefore.contains(root + QLatin1Char(']'))) {
            QVERIFY(registryAdded.removeOne(root + QLatin1Char(']')));
            QVERIFY(registryAdded.removeOne(QStringLiteral("\"MadeKey\"=dword:00000001")));
        }
        if (!before.contains(QFileInfo(programs).path() + QLatin1Char('/')))
            QVERIFY(registryAdded.removeOne(QStringLiteral("\"MadeFolder\"=dword:00000001")));
        QCOMPARE(registryAdded.value(0), root + QStringLiteral("\\Alkemo]"));
        QVERIFY(registryAdded.contains(QStringLiteral("\"DisplayName\"=\"Alkemo\"")));
        QVERIFY(registryAdded.contains(QStringLiteral("\"DisplayVersion\"=\"%1\"").arg(version())));
        QCOMPARE(registryAdded.size(), 11);

        // The Start-menu entry, as Windows starts it.
        const QString writable = startsIn == QLatin1String("Documents") ? g_wine->home()
                                                                         : g_wine->driveC(QStringLiteral("users/") + Wine::user());
        Session s(writable);
        CHECK(s.startShortcut(QStringLiteral("C:\\") + QString(startMenu + "/Alkemo.lnk").replace('/', '\\')));
        CHECK(s.askToClose());
        const QDeadlineTimer saved(kReactMs);
        while (!QFileInfo::exists(QDir(writable).filePath(QStringLiteral("Alkemo.ini"))) && !saved.hasExpired())
            QThread::msleep(100);
        QVERIFY2(QFileInfo::exists(QDir(writable).filePath(QStringLiteral("Alkemo.ini"))),
                 qPrintable(QStringLiteral("the program started from the Start menu saved no Alkemo.ini in %1").arg(writable)));
        CHECK(g_wine->waitUntilIdle());
        QVERIFY(QFile::remove(QDir(writable).filePath(QStringLiteral("Alkemo.ini"))));

        CHECK(g_wine->wine({QStringLiteral("C:\\") + QString(programs + "/odinstalovat.exe").replace('/', '\\'), "/" + mode,
                            "/S"},
                           nullptr, true));
        QCOMPARE(tree(g_wine->driveC()), before);
        QStringList registryAfter;
        CHECK(g_wine->registry(registryAfter));
        QStringList gone = registryBefore, come = registryAfter;
        for (const QString &line : registryAfter)
            gone.removeOne(line);
        for (const QString &line : registryBefore)
            come.removeOne(line);
        QVERIFY2(gone.isEmpty() && come.isEmpty(),
                 qPrintable(QStringLiteral("the registry lost\n%1\nand gained\n%2").arg(gone.join('\n'), come.join('\n'))));
    }

    void cleanupTestCase() { g_wine = nullptr; }
};

QTEST_GUILESS_MAIN(WindowsTest)
#include "tst_windows.moc"
