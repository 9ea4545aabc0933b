#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "SmokeProcesses.h"

#include <csignal>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

// The end of a session, tried on the installed program as a separate process on an X server of
// the test's own, with a Czech locale: the signals a session ends programs with (a second one
// sent while the save is held open), a real XSMP session manager logging off, the X server going
// away, and a save cut short by a kill. Each
// run first changes two settings a teacher cares about with --click: "Log testu" on and the
// window at 125 %, which shows from outside when the clicks are done.
namespace {

constexpr int kReactMs = 30000;
// Both changes, as the settings file keeps them.
const QByteArray kLogLine = "\r\nLog: True\r\n";
const QByteArray kZoomEnd = "\r\nZoom: 125\r\n";
const QStringList kChanges = {"--click", "mnuLog", "--click", "mnuZoom125"};

using smoke::kStartMs;
using smoke::kToolMs;
using smoke::stop;

// Counts the times a file in a directory is written: replaced by a rename, or closed after a
// write in place.
class Writes
{
public:
    explicit Writes(const QString &dir) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(dir).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~Writes()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int of(const char *name)
    {
        alignas(inotify_event) char buffer[4096];
        ssize_t n = 0;
        while (m_fd >= 0 && (n = ::read(m_fd, buffer, sizeof buffer)) > 0)
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0 && qstrcmp(event->name, name) == 0)
                    m_seen[name] += 1;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        return m_seen.value(name);
    }

private:
    int m_fd;
    QHash<QByteArray, int> m_seen;
};

// A program and the X server, session manager and tools around it, in a fresh working directory.
class Desktop
{
public:
    ~Desktop()
    {
        stop(m_program);
        stop(m_manager);
        stop(m_server);
    }

    QString dir() const { return m_dir.filePath(QStringLiteral("cwd")); }
    QString path(const QString &name) const { return dir() + QLatin1Char('/') + name; }
    QStringList entries() const
    {
        return QDir(dir()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QByteArray settings() const
    {
        QFile file(path(QStringLiteral("Alkemo.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString startServer()
    {
        if (!m_dir.isValid() || !QDir(m_dir.path()).mkpath(QStringLiteral("cwd")))
            return QStringLiteral("no temporary directory");
        const QString log = m_dir.filePath(QStringLiteral("xvfb.txt"));
        m_server.setStandardErrorFile(log);
        QString number;
        if (QString why = smoke::startAndReadLine(m_server, QStringLiteral("Xvfb"),
                                                  {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                                                   "1024x768x24"},
                                                  QStringLiteral("xvfb"), number);
            !why.isEmpty())
            return why;
        m_environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                 "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "XAUTHORITY", "SESSION_MANAGER"})
            m_environment.remove(QLatin1String(name));
        m_environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + number);
        // No one's real ICE authority file: the test's session manager lets its clients in.
        m_environment.insert(QStringLiteral("ICEAUTHORITY"), m_dir.filePath(QStringLiteral("iceauthority")));
        return {};
    }

    // The X server goes away, as when an X session ends without a session manager.
    void stopServer() { stop(m_server); }

    // Arms the program's test hook: the program started next stops at `point` of a save and
    // goes on when release() is called.
    QString holdAt(const char *point)
    {
        QFile armed(m_dir.filePath(QStringLiteral("hold/")) + QLatin1String(point));
        if (!QDir(m_dir.path()).mkpath(QStringLiteral("hold")) || !armed.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot arm the hold");
        m_environment.insert(QStringLiteral("ALKEMO_TEST_HOLD"), m_dir.filePath(QStringLiteral("hold")));
        return {};
    }

    // Waits until the program stops at `point`.
    QString waitForHold(const char *point)
    {
        const QString held = m_dir.filePath(QStringLiteral("hold/")) + QLatin1String(point) + QStringLiteral(".held");
        const QDeadlineTimer deadline(kReactMs);
        while (!QFileInfo::exists(held)) {
            if (programEnded())
                return failure(QStringLiteral("the program ended (%1) before it reached %2").arg(exitText(), QLatin1String(point)));
            if (deadline.hasExpired())
                return failure(QStringLiteral("the program did not reach %1").arg(QLatin1String(point)));
            QThread::msleep(10);
        }
        return {};
    }

    void release(const char *point) { QFile::remove(m_dir.filePath(QStringLiteral("hold/")) + QLatin1String(point)); }

    // Our small XSMP session manager; the program started after it joins its session.
    QString startSessionManager()
    {
#ifndef ALKEMO_SESSION_MANAGER
        return QStringLiteral("session_manager was not built (package libsm-dev)");
#else
        m_manager.setStandardErrorFile(m_dir.filePath(QStringLiteral("session-manager.txt")));
        m_manager.setProcessEnvironment(m_environment);
        QString address;
        if (QString why = smoke::startAndReadLine(m_manager, QStringLiteral(ALKEMO_SESSION_MANAGER), {},
                                                  QStringLiteral("libsm-dev"), address);
            !why.isEmpty())
            return why;
        m_environment.insert(QStringLiteral("SESSION_MANAGER"), address);
        return {};
#endif
    }

    // Tells the session manager `command` (end, die, cancel) and, unless `reply` is empty, waits
    // for its line `reply`.
    QString tellSessionManager(const QByteArray &command, const QByteArray &reply = {})
    {
        m_manager.write(command + '\n');
        return reply.isEmpty() ? QString() : waitForManager(reply);
    }

    QString waitForManager(const QByteArray &reply)
    {
        const QDeadlineTimer deadline(kReactMs);
        while (!deadline.hasExpired()) {
            while (m_manager.canReadLine()) {
                const QByteArray line = m_manager.readLine().trimmed();
                if (line == reply)
                    return {};
            }
            if (m_manager.state() == QProcess::NotRunning)
                return QStringLiteral("the session manager ended before it said %1").arg(QString::fromLatin1(reply));
            m_manager.waitForReadyRead(100);
        }
        return failure(QStringLiteral("the session manager did not say %1").arg(QString::fromLatin1(reply)));
    }

    // Starts the program with `arguments`; files may grow to `fileLimit` bytes (0: no limit),
    // and the kernel's signal for a file grown too far ends it, as its default action does.
    QString startProgram(const QStringList &arguments, rlim_t fileLimit = 0)
    {
        if (QString why = smoke::programMissing(); !why.isEmpty())
            return why;
        const QString binary = smoke::binary();
        m_program.setProcessEnvironment(smoke::programEnvironment(m_environment));
        m_program.setWorkingDirectory(dir());
        m_program.setStandardOutputFile(QProcess::nullDevice());
        // Under a file size limit, stderr's file could reach it first.
        m_program.setStandardErrorFile(fileLimit ? QProcess::nullDevice()
                                                 : m_dir.filePath(QStringLiteral("stderr.txt")));
        const pid_t test = getpid();
        m_program.setChildProcessModifier([test, fileLimit] {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != test)
                _exit(127);
            // As a terminal's shell starts a program, whatever the test was started with.
            for (int number : {SIGTERM, SIGHUP, SIGINT})
                std::signal(number, SIG_DFL);
            if (fileLimit) {
                const rlimit size{fileLimit, fileLimit};
                const rlimit noCore{0, 0};
                setrlimit(RLIMIT_FSIZE, &size);
                setrlimit(RLIMIT_CORE, &noCore);
                std::signal(SIGXFSZ, SIG_DFL);
            }
        });
        m_program.start(binary, arguments);
        if (!m_program.waitForStarted(kToolMs))
            return QStringLiteral("cannot start %1: %2").arg(binary, m_program.errorString());
        return {};
    }

    // Waits until the window shows at 125 %, which it does once the changes are made.
    QString waitForTheChanges()
    {
        const QDeadlineTimer deadline(kStartMs);
        while (!deadline.hasExpired()) {
            QByteArray out;
            if (run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Alkemo +verze"}, &out).isEmpty())
                m_window = QString::fromLatin1(out.trimmed().split('\n').value(0));
            if (!m_window.isEmpty()
                && run(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", m_window}, &out).isEmpty()
                && out.contains("\nWIDTH=756\n")) // 9075 twips at 125 %
                return {};
            if (programEnded())
                return failure(QStringLiteral("the program ended (%1) before the window grew").arg(exitText()));
            QThread::msleep(100);
        }
        return failure(QStringLiteral("the window did not grow to 125 %"));
    }

    // Waits until the program shows `count` windows (the main window and a dialog, say).
    QString waitForWindows(int count, int ms = kReactMs)
    {
        const QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            QByteArray out;
            if (run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", QString::number(m_program.processId())},
                    &out)
                    .isEmpty()
                && out.trimmed().split('\n').size() >= count)
                return {};
            if (programEnded())
                return failure(QStringLiteral("the program ended (%1)").arg(exitText()));
            QThread::msleep(100);
        }
        return failure(QStringLiteral("the program did not show %1 windows").arg(count));
    }

    // Opens the menu "Na&stavení" with its key once the window takes keys, and chooses "&Log testu".
    QString toggleLogInTheMenu()
    {
        const QDeadlineTimer deadline(kReactMs);
        while (!deadline.hasExpired()) {
            if (QString why = run(QStringLiteral("xdotool"), {"windowfocus", "--sync", m_window, "key", "alt+s"});
                !why.isEmpty())
                return failure(why);
            if (waitForWindows(2, 2000).isEmpty())
                return run(QStringLiteral("xdotool"), {"key", "l"});
        }
        return failure(QStringLiteral("alt+s opened no menu"));
    }

    void signal(int number) { ::kill(pid_t(m_program.processId()), number); }

    QString askToClose()
    {
        const QString why = run(QStringLiteral(ALKEMO_ASK_TO_CLOSE), {m_window});
        return why.isEmpty() ? why : failure(why);
    }

    // Waits for the program's end and checks how it ended: `code` for a normal end, or by a
    // signal (`crashed`).
    QString waitForEnd(int code, bool crashed = false)
    {
        if (!m_program.waitForFinished(kReactMs))
            return failure(QStringLiteral("the program did not end"));
        const bool asked = crashed ? m_program.exitStatus() == QProcess::CrashExit
                                   : m_program.exitStatus() == QProcess::NormalExit && m_program.exitCode() == code;
        return asked ? QString() : failure(QStringLiteral("the program ended with ") + exitText());
    }

private:
    bool programEnded() { return m_program.state() == QProcess::NotRunning || m_program.waitForFinished(0); }

    QString exitText() const
    {
        return m_program.exitStatus() == QProcess::NormalExit ? QStringLiteral("code %1").arg(m_program.exitCode())
                                                              : QStringLiteral("a signal");
    }

    QString failure(const QString &what) const
    {
        QFile err(m_dir.filePath(QStringLiteral("stderr.txt")));
        const QByteArray text = err.open(QIODevice::ReadOnly) ? err.read(16000) : QByteArray();
        return what + QStringLiteral("\n--- the program's stderr ---\n") + QString::fromLocal8Bit(text);
    }

    QString run(const QString &tool, const QStringList &args, QByteArray *out = nullptr)
    {
        return smoke::runTool(tool, args, m_environment, out);
    }

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_manager;
    QProcess m_program;
    QProcessEnvironment m_environment;
    QString m_window;
};

} // namespace

class SmokeSessionTest : public QObject
{
    Q_OBJECT
private slots:
    void endingSignals_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("dialog"); // the clicks that open one
        QTest::newRow("SIGTERM (a shutdown)") << int(SIGTERM) << QStringList{};
        QTest::newRow("SIGHUP (the terminal closed)") << int(SIGHUP) << QStringList{};
        QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT) << QStringList{};
        QTest::newRow("SIGTERM with the font chooser open") << int(SIGTERM) << QStringList{"mnuPismo"};
        QTest::newRow("SIGTERM with the colour chooser open") << int(SIGTERM) << QStringList{"mnuBarvyBgr"};
        QTest::newRow("SIGTERM with the about window open") << int(SIGTERM) << QStringList{"mnuAutor"};
        // The position test never asks neodymium, left out with the lanthanoids: the alarm.
        QTest::newRow("SIGTERM with a message box open") << int(SIGTERM) << QStringList{"mnuPoz", "Z(60)"};
        QTest::newRow("SIGKILL") << int(SIGKILL) << QStringList{};
    }

    // A signal that ends the session ends the program as closing its window does: the settings
    // are saved once, with what was changed, and the program ends well, also while a dialog
    // waits for an answer. SIGKILL leaves no chance: nothing is saved.
    void endingSignals()
    {
        QFETCH(int, number);
        QFETCH(QStringList, dialog);
        Desktop d;
        CHECK(d.startServer());
        Writes writes(d.dir());
        QStringList arguments = kChanges;
        for (const QString &name : dialog)
            arguments << QStringLiteral("--click") << name;
        CHECK(d.startProgram(arguments));
        CHECK(d.waitForTheChanges());
        if (!dialog.isEmpty())
            CHECK(d.waitForWindows(2));
        d.signal(number);
        if (number == SIGKILL) {
            CHECK(d.waitForEnd(0, true));
            QCOMPARE(d.entries(), QStringList());
            return;
        }
        CHECK(d.waitForEnd(0));
        const QByteArray saved = d.settings();
        QVERIFY2(saved.contains(kLogLine) && saved.endsWith(kZoomEnd), saved.constData());
        QCOMPARE(saved.count("\r\n"), 14);
        QCOMPARE(writes.of("Alkemo.ini"), 1);
        QCOMPARE(d.entries(), QStringList{"Alkemo.ini"});
    }

    void secondSignalDuringTheSave_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("SIGTERM, then SIGHUP (systemd ending a session)") << int(SIGTERM) << int(SIGHUP);
        QTest::newRow("SIGHUP, then SIGTERM") << int(SIGHUP) << int(SIGTERM);
        QTest::newRow("SIGTERM twice (some desktops)") << int(SIGTERM) << int(SIGTERM);
    }

    // A second signal that comes while the settings are being saved waits for the save: the
    // save is held, by the program's test hook, at its most fragile moment, the new file written
    // beside the old and about to take its place, and the second signal is sent then. The
    // settings are saved all the same, nothing is left beside them, and the program ends well.
    void secondSignalDuringTheSave()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        Desktop d;
        CHECK(d.startServer());
        CHECK(d.holdAt("replacing"));
        Writes writes(d.dir());
        CHECK(d.startProgram(kChanges));
        CHECK(d.waitForTheChanges());
        d.signal(first);
        CHECK(d.waitForHold("replacing"));
        d.signal(second);
        d.release("replacing");
        CHECK(d.waitForEnd(0));
        const QByteArray saved = d.settings();
        QVERIFY2(saved.contains(kLogLine) && saved.endsWith(kZoomEnd), saved.constData());
        QCOMPARE(saved.count("\r\n"), 14);
        QCOMPARE(writes.of("Alkemo.ini"), 1);
        QCOMPARE(d.entries(), QStringList{"Alkemo.ini"});
    }

    void loggingOff_data()
    {
        QTest::addColumn<bool>("calledOff");
        QTest::addColumn<QStringList>("dialog"); // the clicks that open one
        QTest::newRow("the session ends") << false << QStringList{};
        QTest::newRow("the session ends with the font chooser open") << false << QStringList{"mnuPismo"};
        QTest::newRow("the session ends with a message box open") << false << QStringList{"mnuPoz", "Z(60)"};
        QTest::newRow("the end called off, the window closed later") << true << QStringList{};
    }

    // Logging off with a real XSMP session manager: asked to save, the program has saved the
    // settings by the time it says it has; told to die, it ends well without writing them
    // again, a dialog open or not. When the end is called off it goes on, and what is changed
    // afterwards is saved when its window closes.
    void loggingOff()
    {
#ifndef ALKEMO_SESSION_MANAGER
        QSKIP("session_manager was not built (package libsm-dev)");
#endif
        QFETCH(bool, calledOff);
        QFETCH(QStringList, dialog);
        Desktop d;
        CHECK(d.startServer());
        CHECK(d.startSessionManager());
        Writes writes(d.dir());
        QStringList arguments = kChanges;
        for (const QString &name : dialog)
            arguments << QStringLiteral("--click") << name;
        CHECK(d.startProgram(arguments));
        CHECK(d.waitForManager("registered"));
        CHECK(d.waitForTheChanges());
        if (!dialog.isEmpty())
            CHECK(d.waitForWindows(2));
        CHECK(d.tellSessionManager("end", "saved True"));
        const QByteArray saved = d.settings();
        QVERIFY2(saved.contains(kLogLine) && saved.endsWith(kZoomEnd), saved.constData());
        QCOMPARE(writes.of("Alkemo.ini"), 1);
        if (!calledOff) {
            CHECK(d.tellSessionManager("die", "closed"));
            CHECK(d.waitForEnd(0));
            QCOMPARE(writes.of("Alkemo.ini"), 1);
            QCOMPARE(d.settings(), saved);
            return;
        }
        CHECK(d.tellSessionManager("cancel"));
        CHECK(d.toggleLogInTheMenu()); // off again
        CHECK(d.askToClose());
        CHECK(d.waitForEnd(0));
        QCOMPARE(writes.of("Alkemo.ini"), 2);
        QCOMPARE(d.settings(), QByteArray(saved).replace("Log: True", "Log: False"));
    }

    // The X server goes away (an X session ends without a session manager): Qt ends the program
    // at once, and the settings are saved as it goes.
    void xServerGoesAway()
    {
        Desktop d;
        CHECK(d.startServer());
        CHECK(d.startProgram(kChanges));
        CHECK(d.waitForTheChanges());
        d.stopServer();
        CHECK(d.waitForEnd(1)); // Qt's own code when the connection breaks
        const QByteArray saved = d.settings();
        QVERIFY2(saved.contains(kLogLine) && saved.endsWith(kZoomEnd), saved.constData());
    }

    // A save cut short by a kill (here the kernel's, for a file grown past the limit; a power
    // cut does the same) leaves the settings file as it was and at most one temporary file and
    // one lock beside it, however often it happens; the next save that ends well leaves none.
    void saveCutShortByAKill()
    {
        Desktop d;
        CHECK(d.startServer());
        const QByteArray old = "Stav: Eln\r\n";
        {
            QFile file(d.path(QStringLiteral("Alkemo.ini")));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        for (int run = 0; run < 2; ++run) {
            CHECK(d.startProgram(kChanges, 100)); // the settings take some 200 bytes
            CHECK(d.waitForTheChanges());
            d.signal(SIGTERM);
            CHECK(d.waitForEnd(0, true));
            QCOMPARE(d.settings(), old);
            // At most the temporary file and the lock of the save that was cut short.
            QStringList left = d.entries();
            left.removeOne(QStringLiteral("Alkemo.ini.tmp"));
            left.removeOne(QStringLiteral("Alkemo.ini.lock"));
            QVERIFY2(left == QStringList{"Alkemo.ini"}, qPrintable(d.entries().join(", ")));
        }
        CHECK(d.startProgram(kChanges));
        CHECK(d.waitForTheChanges());
        d.signal(SIGTERM);
        CHECK(d.waitForEnd(0));
        QCOMPARE(d.entries(), QStringList{"Alkemo.ini"});
        const QByteArray saved = d.settings();
        QVERIFY2(saved.startsWith("Stav: Eln\r\n") && saved.endsWith(kZoomEnd), saved.constData());
    }
};

QTEST_GUILESS_MAIN(SmokeSessionTest)
#include "tst_smoke_session.moc"
