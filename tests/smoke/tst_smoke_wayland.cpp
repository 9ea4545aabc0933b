#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include "SmokeProcesses.h"

// The installed program on native Wayland, under a compositor of the test's own: sway on its
// headless backend, as an ordinary user (nobody, when the test runs as root) with a runtime
// folder of its own, which is how a Wayland desktop runs it. sway's IPC tells the test which
// windows there are, their application ids and where they stand, wtype types on sway's virtual
// keyboard, and grim takes the pictures of the screen. The program gets no X display, so it can
// only run as a Wayland client.
namespace {

constexpr int kReactMs = 30000;
const QString kAppId = QStringLiteral("org.example.alkemo");

using smoke::kStartMs;
using smoke::kToolMs;
using smoke::stop;

// A twips rectangle of the design (15 twips a pixel at 100 %) at `percent`, scaled to device
// pixels by `scale`, rounded as the window rounds it.
QRect designRect(int left, int top, int width, int height, int percent, int scale = 1)
{
    auto px = [percent, scale](int twips) { return qRound(double(twips) * percent / 1500) * scale; };
    return QRect(px(left), px(top), px(width), px(height));
}

QString rgb(QRgb c)
{
    return QStringLiteral("%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// A window as sway shows it: where its contents stand on the screen (its title bar above them),
// its application id, title and whether it came as a Wayland or an X11 client.
struct View {
    QString appId;
    QString title;
    QString shell;
    QRect contents;
    QRect titleBar;
    bool focused = false;
    qint64 pid = 0;
};

class Compositor
{
public:
    struct Screen {
        QSize mode = QSize(1920, 1080);
        int scale = 1;
    };

    ~Compositor()
    {
        stop(m_program);
        stop(m_copy);
        stop(m_sway);
    }

    // sway on a headless output of `screen`'s mode and scale. Floating windows are what a user
    // can place near an edge: a rule floats Alkemo's main window, as a user of sway who wants it
    // where they put it writes in their configuration. An empty answer means it runs; `cannotRun` says
    // whether it failed because sway cannot run here at all.
    QString start(Screen screen, bool *cannotRun)
    {
        *cannotRun = false;
        m_screen = screen;
        m_user = smoke::ordinaryUser();
        for (const char *folder : {"runtime", "cwd", "home", "shots"})
            if (!m_dir.isValid() || !QDir(m_dir.path()).mkdir(QLatin1String(folder)))
                return QStringLiteral("no temporary directory");
        QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile config(path("sway.config"));
        if (!config.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write sway's configuration");
        config.write(QStringLiteral("output HEADLESS-1 resolution %1x%2 scale %3\n"
                                    "xwayland disable\n"
                                    "for_window [title=\"^Alkemo   verze \"] floating enable\n")
                         .arg(screen.mode.width())
                         .arg(screen.mode.height())
                         .arg(screen.scale)
                         .toUtf8());
        config.close();
        if (!smoke::handTo(m_dir.path(), m_user))
            return QStringLiteral("cannot hand the test's folder to the ordinary user");

        m_environment = QProcessEnvironment();
        m_environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH", QStringLiteral("/usr/bin:/bin")));
        m_environment.insert(QStringLiteral("HOME"), path("home"));
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        QProcessEnvironment sway = m_environment;
        sway.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
        sway.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        sway.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman")); // no graphics card
        m_sway.setProcessEnvironment(sway);
        m_sway.setStandardOutputFile(path("sway.txt"));
        m_sway.setStandardErrorFile(path("sway.txt"));
        smoke::dieWithTestAs(m_sway, m_user);
        m_sway.start(QStringLiteral("sway"), {"--config", path("sway.config")});
        if (!m_sway.waitForStarted(kToolMs)) {
            *cannotRun = true;
            return QStringLiteral("cannot start sway (package sway): ") + m_sway.errorString();
        }
        // Ready once its Wayland socket and its IPC socket are there and it answers.
        const QDeadlineTimer deadline(kStartMs);
        while (!deadline.hasExpired()) {
            const QDir runtime(path("runtime"));
            const QStringList wayland = runtime.entryList({"wayland-*"}, QDir::System).filter(
                QRegularExpression(QStringLiteral("^wayland-\\d+$")));
            const QStringList ipc = runtime.entryList({"sway-ipc.*.sock"}, QDir::System);
            if (!wayland.isEmpty() && !ipc.isEmpty()) {
                m_environment.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland.first());
                m_environment.insert(QStringLiteral("SWAYSOCK"), runtime.filePath(ipc.first()));
                QByteArray out;
                if (run(QStringLiteral("swaymsg"), {"-t", "get_outputs"}, &out).isEmpty())
                    return {};
            }
            if (m_sway.state() == QProcess::NotRunning || m_sway.waitForFinished(100)) {
                *cannotRun = true;
                return QStringLiteral("sway cannot run here; it said:\n") + log(path("sway.txt"));
            }
        }
        *cannotRun = true;
        return QStringLiteral("sway did not start within %1 s; it said:\n%2").arg(kStartMs / 1000).arg(log(path("sway.txt")));
    }

    // The program, started in a fresh working folder with a Czech locale as a Wayland client,
    // until its window shows. An ordinary user could not reach a build under /root: the program
    // then runs from a copy in the test's folder, as do the sanitizers' suppression files.
    QString startProgram(const QByteArray &settings = {})
    {
        QString binary = smoke::binary();
        if (!QFileInfo(binary).isExecutable())
            return QStringLiteral("no program at %1 (the install_stage test stages it; "
                                  "ALKEMO_SMOKE_BINARY names another)")
                .arg(binary);
        QProcessEnvironment env = m_environment;
        if (m_user) {
            const QString copy = path("alkemo");
            if (!QFile::copy(binary, copy) || !smoke::handTo(copy, m_user))
                return QStringLiteral("cannot copy %1 for the ordinary user").arg(binary);
            binary = copy;
            for (const char *name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
                if (QString why = copySuppressions(env, QLatin1String(name)); !why.isEmpty())
                    return why;
        } else {
            for (const char *name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
                if (qEnvironmentVariableIsSet(name))
                    env.insert(QLatin1String(name), qEnvironmentVariable(name));
        }
        if (!settings.isEmpty()) {
            QFile file(path("cwd/Alkemo.ini"));
            if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size())
                return QStringLiteral("cannot write Alkemo.ini");
            file.close();
            smoke::handTo(file.fileName(), m_user);
        }
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("cs_CZ.UTF-8"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("cs_CZ.UTF-8"));
        m_program.setProcessEnvironment(env);
        m_program.setWorkingDirectory(path("cwd"));
        m_program.setStandardOutputFile(path("stdout.txt"));
        m_program.setStandardErrorFile(path("stderr.txt"));
        smoke::dieWithTestAs(m_program, m_user);
        m_program.start(binary, {});
        if (!m_program.waitForStarted(kToolMs))
            return QStringLiteral("cannot start %1: %2").arg(binary, m_program.errorString());
        return waitForMainWindow([](const View &) { return true; }, QStringLiteral("the main window to show"),
                                 kStartMs);
    }

    // Waits until the program's main window shows, `done` holds for it and it has stood still
    // for half a second: sway places a window once it knows its size.
    QString waitForMainWindow(const std::function<bool(const View &)> &done, const QString &what,
                              int ms = kReactMs)
    {
        QRect was;
        int still = 0;
        return waitFor([&](const QList<View> &views) {
            for (const View &v : views)
                if (v.pid == m_program.processId() && v.title.startsWith(QLatin1String("Alkemo   verze "))
                    && done(v)) {
                    still = v.contents == was ? still + 1 : 0;
                    was = v.contents;
                    return still >= 5;
                }
            still = 0;
            return false;
        }, what, ms);
    }

    // The windows sway shows.
    QString views(QList<View> &out)
    {
        QByteArray json;
        if (QString why = run(QStringLiteral("swaymsg"), {"-r", "-t", "get_tree"}, &json); !why.isEmpty())
            return why;
        out.clear();
        collect(QJsonDocument::fromJson(json).object(), out);
        return {};
    }

    // Waits until `done` holds for the windows sway shows; says what it waited for if not.
    QString waitFor(const std::function<bool(const QList<View> &)> &done, const QString &what,
                    int ms = kReactMs)
    {
        const QDeadlineTimer deadline(ms);
        QList<View> seen;
        while (!deadline.hasExpired()) {
            if (QString why = views(seen); !why.isEmpty())
                return failure(why);
            if (done(seen))
                return {};
            if (programEnded())
                return failure(QStringLiteral("the program ended (%1) while the test waited for %2")
                                   .arg(exitText(), what));
            QThread::msleep(100);
        }
        QStringList shown;
        for (const View &v : seen)
            shown << QStringLiteral("\"%1\" (%2, %3) at %4, %5, %6 × %7")
                         .arg(v.title, v.appId, v.shell)
                         .arg(v.contents.x())
                         .arg(v.contents.y())
                         .arg(v.contents.width())
                         .arg(v.contents.height());
        return failure(QStringLiteral("waited %1 s for %2; sway shows: %3")
                           .arg(ms / 1000)
                           .arg(what, shown.isEmpty() ? QStringLiteral("no window") : shown.join("; ")));
    }

    // The program's main window, or its about window, as sway shows it now.
    View window(const QString &titleStart)
    {
        QList<View> all;
        views(all);
        for (const View &v : all)
            if (v.title.startsWith(titleStart))
                return v;
        return {};
    }

    // Keys typed on sway's virtual keyboard into the focused window (wtype's arguments: -k KEY,
    // -M MODIFIER, -m MODIFIER, -s MS). The keyboard exists while wtype runs, and a window loses
    // its menus with it: a menu opened by keys is used within the same call. A pause before the
    // first key lets sway take the new keyboard.
    QString keys(const QStringList &keys)
    {
        const QString why = run(QStringLiteral("wtype"), QStringList{"-s", "200"} + keys + QStringList{"-s", "300"});
        return why.isEmpty() ? why : failure(why + QStringLiteral(" (package wtype)"));
    }

    // Another program's text on the clipboard: wl-copy holds it until someone replaces it.
    QString copy(const QString &text)
    {
        m_copy.setProcessEnvironment(m_environment);
        smoke::dieWithTestAs(m_copy, m_user);
        m_copy.start(QStringLiteral("wl-copy"), {"--foreground", text});
        if (!m_copy.waitForStarted(kToolMs))
            return QStringLiteral("cannot start wl-copy (package wl-clipboard): ") + m_copy.errorString();
        const QDeadlineTimer deadline(kReactMs);
        QString seen;
        while (!deadline.hasExpired()) {
            if (QString why = clipboard(seen); !why.isEmpty() || seen == text)
                return why;
            QThread::msleep(100);
        }
        return failure(QStringLiteral("the clipboard holds \"%1\", not \"%2\"").arg(seen, text));
    }

    // What the clipboard holds; an empty text when it holds nothing.
    QString clipboard(QString &text)
    {
        QByteArray out;
        const QString why = run(QStringLiteral("wl-paste"), {"--no-newline"}, &out);
        text = QString::fromUtf8(out);
        // wl-paste ends with 1 and says "No selection" when the clipboard is empty.
        if (!why.isEmpty() && why.contains(QLatin1String("No selection")))
            return {};
        return why.isEmpty() ? why : failure(why + QStringLiteral(" (package wl-clipboard)"));
    }

    // A sway command, on the windows its criteria pick ("[title=...] move position 10 10").
    QString command(const QString &command)
    {
        const QString why = run(QStringLiteral("swaymsg"), {command});
        return why.isEmpty() ? why : failure(why);
    }

    // The screen as it shows now, in device pixels (grim, through sway's screen copy).
    QString screenshot(QImage &image, const QString &name)
    {
        const QString file = path("shots/") + name + QStringLiteral(".png");
        if (QString why = run(QStringLiteral("grim"), {file}); !why.isEmpty())
            return failure(why + QStringLiteral(" (package grim)"));
        if (!image.load(file))
            return failure(QStringLiteral("grim wrote no picture to ") + file);
        // Kept next to the build's test results for a look, when asked for.
        if (const QString keep = qEnvironmentVariable("ALKEMO_SMOKE_PICTURES"); !keep.isEmpty())
            image.save(QDir(keep).filePath(QStringLiteral("wayland-%1.png").arg(name)));
        return {};
    }

    // Takes pictures of the screen until each point shows its colour (a window is painted a
    // little after it is mapped); the last picture stays in `shot`.
    QString waitForColours(const QList<std::pair<QPoint, QRgb>> &expected, const QString &name, QImage &shot)
    {
        const QDeadlineTimer deadline(kReactMs);
        QStringList wrong;
        do {
            if (QString why = screenshot(shot, name); !why.isEmpty())
                return why;
            wrong.clear();
            for (const auto &[at, colour] : expected)
                if ((shot.pixel(at) & 0xFFFFFF) != colour)
                    wrong << QStringLiteral("%1 at %2, %3, not %4").arg(rgb(shot.pixel(at))).arg(at.x()).arg(at.y()).arg(rgb(colour));
            if (wrong.isEmpty())
                return {};
            QThread::msleep(100);
        } while (!deadline.hasExpired());
        return failure(QStringLiteral("the screen shows ") + wrong.join(QStringLiteral("; ")));
    }

    QRect screen() const { return QRect(QPoint(0, 0), m_screen.mode / m_screen.scale); }
    int scale() const { return m_screen.scale; }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Waits for the program to end and checks it ended normally with code 0.
    QString waitForNormalExit()
    {
        if (!m_program.waitForFinished(kReactMs))
            return failure(QStringLiteral("the program did not end"));
        if (m_program.exitStatus() != QProcess::NormalExit || m_program.exitCode() != 0)
            return failure(QStringLiteral("the program ended with ") + exitText());
        return {};
    }

    bool programEnded() { return m_program.state() == QProcess::NotRunning || m_program.waitForFinished(0); }

    QString failure(const QString &what) const
    {
        return what + QStringLiteral("\n--- the program's stderr ---\n") + log(path("stderr.txt"))
               + QStringLiteral("\n--- sway's messages ---\n") + log(path("sway.txt")).right(4000);
    }

private:
    static QString log(const QString &file)
    {
        QFile f(file);
        return QString::fromLocal8Bit(f.open(QIODevice::ReadOnly) ? f.read(16000) : QByteArray());
    }

    QString exitText() const
    {
        return m_program.exitStatus() == QProcess::NormalExit ? QStringLiteral("code %1").arg(m_program.exitCode())
                                                              : QStringLiteral("a crash");
    }

    // A sanitizer's option "suppressions=FILE" pointed at a copy the ordinary user can read.
    QString copySuppressions(QProcessEnvironment &env, const QString &name)
    {
        QString options = qEnvironmentVariable(name.toLatin1().constData());
        if (options.isEmpty())
            return {};
        static const QRegularExpression file(QStringLiteral("(?:^|:)suppressions=([^:]+)"));
        if (const QRegularExpressionMatch m = file.match(options); m.hasMatch()) {
            const QString copy = path(name + QStringLiteral(".supp"));
            if (!QFile::copy(m.captured(1), copy) || !smoke::handTo(copy, m_user))
                return QStringLiteral("cannot copy %1 for the ordinary user").arg(m.captured(1));
            options.replace(m.capturedStart(1), m.capturedLength(1), copy);
        }
        env.insert(name, options);
        return {};
    }

    static void collect(const QJsonObject &node, QList<View> &out)
    {
        auto rect = [](const QJsonValue &r) {
            return QRect(r[QLatin1String("x")].toInt(), r[QLatin1String("y")].toInt(),
                         r[QLatin1String("width")].toInt(), r[QLatin1String("height")].toInt());
        };
        if (node.contains(QLatin1String("app_id")) && !node.value(QLatin1String("app_id")).isNull()) {
            View v;
            v.appId = node.value(QLatin1String("app_id")).toString();
            v.title = node.value(QLatin1String("name")).toString();
            v.shell = node.value(QLatin1String("shell")).toString();
            v.focused = node.value(QLatin1String("focused")).toBool();
            v.pid = node.value(QLatin1String("pid")).toInteger();
            const QRect outer = rect(node.value(QLatin1String("rect")));
            const QRect inner = rect(node.value(QLatin1String("window_rect")));
            v.contents = inner.translated(outer.topLeft());
            v.titleBar = rect(node.value(QLatin1String("deco_rect")));
            out << v;
        }
        for (const char *children : {"nodes", "floating_nodes"})
            for (const QJsonValue &child : node.value(QLatin1String(children)).toArray())
                collect(child.toObject(), out);
    }

    // Runs a tool of the compositor's user against it; an empty answer means it succeeded.
    QString run(const QString &tool, const QStringList &args, QByteArray *out = nullptr)
    {
        return smoke::runTool(tool, args, m_environment, out, m_user);
    }

    QTemporaryDir m_dir;
    std::optional<smoke::User> m_user;
    Screen m_screen;
    QProcess m_sway;
    QProcess m_copy;
    QProcess m_program;
    QProcessEnvironment m_environment;
};

} // namespace

// Starts sway for one test, or skips the test when sway cannot run here at all.
#define START_COMPOSITOR(c, ...)                                                                               \
    do {                                                                                                       \
        bool cannotRun_ = false;                                                                               \
        const QString why_ = (c).start(__VA_ARGS__, &cannotRun_);                                              \
        if (cannotRun_)                                                                                        \
            QSKIP(qPrintable(why_));                                                                           \
        QVERIFY2(why_.isEmpty(), qPrintable(why_));                                                            \
    } while (false)

class SmokeWaylandTest : public QObject
{
    Q_OBJECT
private slots:
    // The window comes as a native Wayland client, known by the desktop entry's name (so a dock
    // shows Alkemo's icon and groups the window with its menu entry), at its designed size, and
    // painted: the light blue background and the yellow cells of hydrogen and helium where the
    // design puts them.
    void startsAsAWaylandClientWithItsAppId()
    {
        Compositor c;
        START_COMPOSITOR(c, Compositor::Screen{});
        CHECK(c.startProgram());
        const View main = c.window(QStringLiteral("Alkemo   verze "));
        QCOMPARE(main.appId, kAppId);
        QCOMPARE(main.shell, QStringLiteral("xdg_shell"));
        QCOMPARE(main.contents.width(), 605); // 9075 twips
        QVERIFY(main.contents.height() > 346); // 5190 twips and the menu bar

        const QPoint client = main.contents.bottomLeft() + QPoint(0, 1 - 346);
        // Inside each cell, clear of its symbol: 5 px in from the left, 4 px up from the bottom.
        auto inside = [&](const QRect &cell) { return client + QPoint(cell.left() + 5, cell.bottom() - 4); };
        const QList<std::pair<QPoint, QRgb>> expected = {
            {client + QPoint(333, 93), 0xC0C0FF},                   // 5000, 1400 twips: the background
            {inside(designRect(340, 300, 450, 480, 100)), 0xFFFF80}, // Z(1), hydrogen
            {inside(designRect(8500, 300, 450, 480, 100)), 0xFFFF80} // Z(2), helium
        };
        QImage shot;
        CHECK(c.waitForColours(expected, QStringLiteral("start"), shot));
    }

    // Entering the names view empties the clipboard, at start-up too. A Wayland compositor takes
    // that only in answer to the user's input, so another program's text may still be there
    // while the window opens; after the user's first key in the window it is gone.
    void startingInTheNamesViewEmptiesTheClipboard()
    {
        Compositor c;
        START_COMPOSITOR(c, Compositor::Screen{});
        CHECK(c.copy(QStringLiteral("cizí text")));
        CHECK(c.startProgram());
        QString seen = QStringLiteral("cizí text");
        const QDeadlineTimer deadline(kReactMs);
        // The first keys may come before the window has the keyboard; they are pressed again.
        while (!seen.isEmpty() && !deadline.hasExpired() && !c.programEnded()) {
            CHECK(c.keys({"-k", "Shift_L"}));
            CHECK(c.clipboard(seen));
        }
        QVERIFY2(!c.programEnded(), qPrintable(c.failure(QStringLiteral("the program ended"))));
        QVERIFY2(seen.isEmpty(), qPrintable(c.failure(QStringLiteral("the clipboard still holds \"%1\"").arg(seen))));
    }

    // Moved near the screen's right edge, the window is made 250 % large in Settings → Window
    // size with the keyboard: it grows to 1513 × 865 pixels of client area and stands whole on
    // the screen, with its title bar, still with the keyboard, and the VIIIA column shows:
    // helium's cell is on the screen where the window now puts it. (sway keeps a grown window's
    // top-left corner, and a program cannot move its window on Wayland.)
    void grownNearTheEdgeStaysOnTheScreen()
    {
        Compositor c;
        START_COMPOSITOR(c, Compositor::Screen{});
        CHECK(c.startProgram());
        const QRect screen = c.screen();
        View main = c.window(QStringLiteral("Alkemo   verze "));
        const int x = screen.width() - main.contents.width() - 10;
        CHECK(c.command(QStringLiteral("[title=\"^Alkemo   verze \"] move absolute position %1 300").arg(x)));
        CHECK(c.waitFor([&](const QList<View> &) {
            main = c.window(QStringLiteral("Alkemo   verze "));
            return main.contents.right() > screen.width() - 20 && main.focused;
        }, QStringLiteral("the window to stand near the right edge, with the keyboard")));

        // "Velikost &okna" opens with 100 % active; five down is 250 %.
        QStringList keys = {"-M", "alt", "-k", "s", "-m", "alt", "-s", "300", "-k", "o", "-s", "300"};
        for (int k = 0; k < 5; ++k)
            keys << "-k" << "Down" << "-s" << "100";
        keys << "-k" << "Return";
        CHECK(c.keys(keys));
        CHECK(c.waitForMainWindow([](const View &v) {
            return v.contents.width() == 1513 && v.contents.height() > 865; // 9075 × 5190 at 250 %
        }, QStringLiteral("the window at 250 %, where the compositor puts it")));
        main = c.window(QStringLiteral("Alkemo   verze "));
        const QString where = QStringLiteral("the window's contents at %1, %2, %3 × %4, its title bar from %5, %6")
                                  .arg(main.contents.x()).arg(main.contents.y())
                                  .arg(main.contents.width()).arg(main.contents.height())
                                  .arg(main.titleBar.x()).arg(main.titleBar.y());
        QVERIFY2(screen.contains(main.contents), qPrintable(where));
        QVERIFY2(main.titleBar.isEmpty() || screen.contains(main.titleBar), qPrintable(where));
        QVERIFY2(main.focused, "the window shown afresh lost the keyboard");

        // Helium's cell, clear of its symbol, and the background left of it.
        const QPoint client = main.contents.bottomLeft() + QPoint(0, 1 - 865);
        const QRect helium = designRect(8500, 300, 450, 480, 250);
        QImage shot;
        CHECK(c.waitForColours({{client + QPoint(helium.left() + 8, helium.bottom() - 8), 0xFFFF80},
                                {client + QPoint(helium.left() - 30, helium.center().y()), 0xC0C0FF}},
                               QStringLiteral("grown"), shot));
    }

    // On a screen of scale 2 the pictures are drawn at twice their size: the Czech flag on the
    // screen is the flag's picture drawn at 34 × 22 pixels, not the 17 × 11 one enlarged.
    void picturesAreSharpAtScaleTwo()
    {
        Compositor c;
        START_COMPOSITOR(c, Compositor::Screen{QSize(2560, 1600), 2});
        CHECK(c.startProgram());
        const View main = c.window(QStringLiteral("Alkemo   verze "));
        QCOMPARE(main.contents.width(), 605); // in the screen's logical pixels
        // Painted once hydrogen's cell shows (340, 300, 450 × 480 twips).
        const QPoint client = (main.contents.bottomLeft() + QPoint(0, 1 - 346)) * 2;
        const QRect hydrogen = designRect(340, 300, 450, 480, 100, 2).translated(client);
        QImage shot;
        CHECK(c.waitForColours({{hydrogen.bottomLeft() + QPoint(10, -8), 0xFFFF80}}, QStringLiteral("scale-2"), shot));
        QCOMPARE(shot.size(), QSize(2560, 1600));
        // Czech: 1850, 495, 255 × 165 twips.
        const QRect flag = designRect(1850, 495, 255, 165, 100, 2).translated(client);
        const QImage shown = shot.copy(flag).convertToFormat(QImage::Format_RGB32);

        QSvgRenderer svg(QStringLiteral(ALKEMO_SOURCE_DIR "/resources/pictures/flag-cz.svg"));
        auto drawn = [&svg](QSize size) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            svg.render(&painter);
            return image;
        };
        const QImage sharp = drawn(flag.size());
        const QImage enlarged = drawn(flag.size() / 2).scaled(flag.size());
        auto difference = [&shown](const QImage &other) {
            int sum = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const QRgb a = shown.pixel(x, y), b = other.pixel(x, y);
                    sum += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
                }
            return sum;
        };
        const int fromSharp = difference(sharp), fromEnlarged = difference(enlarged);
        QVERIFY2(fromSharp * 4 < fromEnlarged,
                 qPrintable(QStringLiteral("the flag differs by %1 from its picture drawn at 34 × 22, by %2 from the "
                                           "17 × 11 one enlarged")
                                .arg(fromSharp).arg(fromEnlarged)));
    }

    // With the about window open, the desktop's close request on the main window changes
    // nothing: both windows stay. Once the about window is closed, the same request ends the
    // program well, and the settings are saved.
    void mainWindowWaitsForTheAboutWindow()
    {
        Compositor c;
        START_COMPOSITOR(c, Compositor::Screen{});
        CHECK(c.startProgram());
        CHECK(c.waitFor([&](const QList<View> &) { return c.window(QStringLiteral("Alkemo   verze ")).focused; },
                        QStringLiteral("the main window to have the keyboard")));
        CHECK(c.keys({"-M", "alt", "-k", "a", "-m", "alt"})); // "O &autorovi"
        CHECK(c.waitFor([&](const QList<View> &) { return !c.window(QStringLiteral(" About Aplication")).title.isEmpty(); },
                        QStringLiteral("the about window")));
        CHECK(c.command(QStringLiteral("[title=\"^Alkemo   verze \"] kill"))); // the close request
        QThread::msleep(1000);
        QVERIFY2(!c.programEnded(), qPrintable(c.failure(QStringLiteral("the program ended"))));
        QVERIFY(!c.window(QStringLiteral("Alkemo   verze ")).title.isEmpty());
        QVERIFY(!c.window(QStringLiteral(" About Aplication")).title.isEmpty());
        QVERIFY(!QFile::exists(c.path(QStringLiteral("cwd/Alkemo.ini"))));

        CHECK(c.command(QStringLiteral("[title=\"^ About Aplication\"] kill")));
        CHECK(c.waitFor([&](const QList<View> &) { return c.window(QStringLiteral(" About Aplication")).title.isEmpty(); },
                        QStringLiteral("the about window to close")));
        CHECK(c.command(QStringLiteral("[title=\"^Alkemo   verze \"] kill")));
        CHECK(c.waitForNormalExit());
        QVERIFY(QFile::exists(c.path(QStringLiteral("cwd/Alkemo.ini"))));
    }
};

int main(int argc, char *argv[])
{
    // The test itself shows nothing; it only reads the screen's pictures and draws the flag's.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SmokeWaylandTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smoke_wayland.moc"
