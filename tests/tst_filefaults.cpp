#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <array>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/CodePage.h"
#include "TestKit.h"

// What the program does when the file system refuses: a directory nobody may write in, files
// made read-only, a disk that fills up while a file is written, and names that are pipes or
// devices instead of files. Every failure here is the kernel's own.
namespace {

const QByteArray kOldSettings = "Stav: Eln\r\nBgrS: 255\r\nSkupiny: IUPAC\r\n";
const QByteArray kOldLog = "V\xFDsledky testov\xE1n\xED\r\n12.12.26 9:00:00     Sk\xF3re: 1,00\r\n";

// Root writes wherever it likes, whatever the file modes say. The tests run as an ordinary user
// (the program's users are ordinary users), so that modes stop writes as they stop them.
bool g_ordinaryUser = false;

bool leaveRoot()
{
    if (geteuid() != 0)
        return true;
    const passwd *nobody = getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    return setgroups(0, nullptr) == 0 && setgid(gid) == 0 && setuid(uid) == 0 && geteuid() != 0;
}

#define REQUIRE_ORDINARY_USER()                                                                                    \
    do {                                                                                                           \
        if (!g_ordinaryUser)                                                                                       \
            QSKIP("running as root without the right to become another user: file modes would not stop writes");   \
    } while (false)

// Files may grow to `bytes` and no further while this lives: a write that crosses the limit
// stops part way and the next one fails (EFBIG), as on a disk that has just become full. The
// signal the kernel sends with it is ignored, so the write reports the failure instead.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = rlim_t(bytes);
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool isSet() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};

// Takes the right to write from the user: in a directory, or to a file.
bool makeReadOnly(const QString &path)
{
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
}

// A pipe the test holds open at both ends, a line already in it: a program that opened it to
// read would get the line and then wait for more; one that opened it to write would not wait,
// and what it wrote would stay in the pipe. closeEnd(), the watchdog's way out, lets a waiting
// reader see the end of the pipe.
class HeldPipe
{
public:
    static inline const QByteArray kLine = "BgrS: 255\r\n";

    explicit HeldPipe(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK))
    {
        m_ok = m_fd >= 0 && ::write(m_fd, kLine.constData(), size_t(kLine.size())) == kLine.size();
    }
    ~HeldPipe() { closeEnd(); }
    bool isOpen() const { return m_ok; }
    void closeEnd()
    {
        const int fd = m_fd.exchange(-1);
        if (fd >= 0)
            ::close(fd);
    }
    // What the pipe holds now.
    QByteArray contents()
    {
        QByteArray out;
        char buffer[4096];
        ssize_t n = 0;
        while (m_fd >= 0 && (n = ::read(m_fd, buffer, sizeof buffer)) > 0)
            out.append(buffer, n);
        return out;
    }

private:
    std::atomic<int> m_fd;
    bool m_ok = false;
};

// Long enough for any machine to start a window that does not wait; a program that waits on a
// pipe waits for ever.
constexpr int kWatchdogSeconds = 30;

// Logging on, the position test started, and three questions answered but the last.
void almostFinishARun(WindowFixture &place)
{
    MainWindow &w = place.window();
    *place.services().randoms = {0.0}; // hydrogen, helium, lithium in turn
    if (!ui(w).mnuLog->isChecked())
        testkit::choose(ui(w).mnuLog);
    testkit::choose(w.modes().item(Mode::PositionTest));
    ui(w).PocetPr->setText(QStringLiteral("3"));
    testkit::click(ui(w).Z[1]);
    testkit::click(ui(w).Z[2]);
}

void finishTheRun(WindowFixture &place)
{
    testkit::click(ui(place.window()).Z[3]);
}

// A teacher's file that every user of the class may read and write.
constexpr QFile::Permissions kEveryoneReadsAndWrites = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                                       | QFile::WriteUser | QFile::ReadGroup | QFile::WriteGroup
                                                       | QFile::ReadOther | QFile::WriteOther;

// Files by the bytes of their paths: a name that is not UTF-8 does not survive a QString.
QByteArray readBytes(const QByteArray &path)
{
    QByteArray out;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    char buffer[4096];
    ssize_t n = 0;
    while (fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0)
        out.append(buffer, n);
    if (fd >= 0)
        ::close(fd);
    return out;
}

bool writeBytes(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool ok = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// Removes a folder made by the bytes of its name, and what a test left in it, which QDir cannot.
class RemovedAtTheEnd
{
public:
    RemovedAtTheEnd(QByteArray folder, QList<QByteArray> entries)
        : m_folder(std::move(folder)), m_entries(std::move(entries))
    {
    }
    ~RemovedAtTheEnd()
    {
        // Out of the folder first; should that fail, removing the folder fails too, which a
        // destructor can only accept.
        [[maybe_unused]] const int left = ::chdir("/");
        for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it) {
            const QByteArray path = m_folder + '/' + *it;
            if (::unlink(path.constData()) != 0)
                ::rmdir(path.constData());
        }
        ::rmdir(m_folder.constData());
    }

private:
    QByteArray m_folder;
    QList<QByteArray> m_entries;
};

QString settingsFailure(const WindowFixture &place)
{
    return QStringLiteral("Nastavení se nepodařilo uložit do souboru \u201E%1\u201C.").arg(place.path("Alkemo.ini"));
}

QString logFailure(const WindowFixture &place)
{
    return QStringLiteral("Výsledek testu se nepodařilo zapsat do souboru \u201E%1\u201C.")
        .arg(place.path("Alkemo.log"));
}

QString clearFailure(const WindowFixture &place)
{
    return QStringLiteral("Log testu se nepodařilo vymazat: do souboru \u201E%1\u201C nelze zapisovat.")
        .arg(place.path("Alkemo.log"));
}

QStringList texts(const ScriptedDialogs &dialogs)
{
    QStringList out;
    for (const ScriptedDialogs::Message &m : dialogs.messages)
        out << m.text;
    return out;
}

bool isPipe(const QString &path)
{
    struct stat st {};
    return lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}


// A step that says what went wrong, or nothing: the test fails with what it says.
#define CHECK(step)                                                                                                \
    do {                                                                                                           \
        const QString why_ = (step);                                                                               \
        QVERIFY2(why_.isEmpty(), qPrintable(why_));                                                                \
    } while (false)

// The program as a user starts it: a process of its own in a folder, on the offscreen platform
// with a Czech locale, ended by a signal as a session ends it.
class Instance
{
public:
    ~Instance()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // With `hold`, the program's test hook stops it where files in that folder say.
    QString start(const QString &folder, const QString &hold = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("cs_CZ.UTF-8"));
        env.remove(QStringLiteral("ALKEMO_TEST_HOLD"));
        if (!hold.isEmpty())
            env.insert(QStringLiteral("ALKEMO_TEST_HOLD"), hold);
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(folder);
        m_process.start(QStringLiteral(ALKEMO_BINARY), {});
        return m_process.waitForStarted(kWatchdogSeconds * 1000) ? QString()
                                                                 : QStringLiteral("cannot start ") + ALKEMO_BINARY;
    }

    // Waits until the program catches SIGTERM: it has read Alkemo.ini and made its window, and a
    // signal now ends it as the end of a session does.
    QString waitUntilRunning()
    {
        const QString status = QStringLiteral("/proc/%1/status").arg(m_process.processId());
        const QDeadlineTimer deadline(kWatchdogSeconds * 1000);
        while (!deadline.hasExpired()) {
            QFile file(status);
            if (!file.open(QIODevice::ReadOnly))
                return QStringLiteral("the program ended: ") + QString::fromLocal8Bit(m_process.readAllStandardError());
            for (const QByteArray &line : file.readAll().split('\n'))
                if (line.startsWith("SigCgt:") && (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1)
                    return {};
            QThread::msleep(10);
        }
        return QStringLiteral("the program did not come up");
    }

    void signal(int number) { ::kill(pid_t(m_process.processId()), number); }

    // Waits for the end: empty when the program ended normally with 0.
    QString waitForEnd()
    {
        if (!m_process.waitForFinished(kWatchdogSeconds * 1000))
            return QStringLiteral("the program did not end");
        m_errors = m_process.readAllStandardError();
        if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
            return QStringLiteral("the program ended with %1: %2").arg(m_process.exitCode()).arg(errors());
        return {};
    }

    // What the program said on stderr, where its messages go at the end of a session.
    QString errors() const { return QString::fromUtf8(m_errors); }

private:
    QProcess m_process;
    QByteArray m_errors;
};

// The design's thirteen lines, with the defaults but the mode, as a file the program writes.
QByteArray settingsWithMode(const QByteArray &mode)
{
    return "Stav: " + mode
           + "\r\nFont: Arial\r\nSize: 10\r\nBold: False\r\nItalic: False\r\nBgrS: 8454143\r\nBgrA: 8421631\r\n"
             "BgrT: 12632319\r\nBgr: 16761024\r\nFontColor: 0\r\nFontColorZn: 0\r\nLog: False\r\nSkupiny: CAS\r\n";
}

} // namespace

class FileFaultsTest : public QObject
{
    Q_OBJECT
private slots:
    // A directory the user may not add files to, such as a shared class folder: the settings
    // are read; the log cannot be made there, and each failure is said once while the test goes
    // on. A settings file the user may write (the teacher's, at mode 666) is saved in place,
    // with no temporary file; without one the settings cannot be saved, which is said. The
    // window closes either way.
    void readOnlyDirectory_data()
    {
        QTest::addColumn<bool>("settingsFile");
        QTest::newRow("the teacher's settings file at mode 666") << true;
        QTest::newRow("no settings file") << false;
    }

    void readOnlyDirectory()
    {
        QFETCH(bool, settingsFile);
        REQUIRE_ORDINARY_USER();
        WindowFixture place{WindowFixture::StartLater{}};
        if (settingsFile) {
            testkit::writeFile(place.path("Alkemo.ini"), kOldSettings);
            QVERIFY(QFile::setPermissions(place.path("Alkemo.ini"), kEveryoneReadsAndWrites));
        }
        QVERIFY(makeReadOnly(place.dir()));
        QVERIFY2(!QFile(place.path("probe")).open(QIODevice::WriteOnly), "the directory takes new files");

        MainWindow &w = place.start();
        QCOMPARE(w.colours().BgrS, OleColor(settingsFile ? 255 : 0x80FFFF));
        QCOMPARE(w.modes().isActive(Mode::Configuration), settingsFile);

        almostFinishARun(place);
        finishTheRun(place);
        QCOMPARE(texts(place.dialogs()).size(), qsizetype(2));
        QCOMPARE(place.dialogs().messages[0].title, QStringLiteral("Výsledek"));
        QCOMPARE(texts(place.dialogs())[1], logFailure(place));
        QCOMPARE(place.dialogs().messages[1].icon, Dialogs::Icon::Exclamation);
        testkit::click(ui(w).Z[1]); // the test goes on with the next run
        QCOMPARE(ui(w).Dobre->caption(), QStringLiteral("1"));

        testkit::choose(ui(w).mnuLogClear);
        QCOMPARE(texts(place.dialogs()).last(), clearFailure(place));
        testkit::choose(ui(w).mnuIUPAC_old);

        place.close();
        QVERIFY(!w.isVisible());
        if (settingsFile) {
            QCOMPARE(texts(place.dialogs()).size(), qsizetype(3));
            const QByteArray saved = testkit::readFile(place.path("Alkemo.ini"));
            QVERIFY2(saved.startsWith("Stav: Test Pozice\r\n") && saved.contains("\r\nBgrS: 255\r\n")
                         && saved.endsWith("\r\nLog: True\r\nSkupiny: IUPAC_old\r\n"),
                     saved.constData());
            QCOMPARE(saved.count("\r\n"), 13);
            QCOMPARE(QFile::permissions(place.path("Alkemo.ini")), kEveryoneReadsAndWrites);
            QCOMPARE(place.entries(), QStringList{"Alkemo.ini"});
        } else {
            QCOMPARE(texts(place.dialogs()).last(), settingsFailure(place));
            QCOMPARE(place.dialogs().messages.back().icon, Dialogs::Icon::Exclamation);
            QCOMPARE(texts(place.dialogs()).size(), qsizetype(4));
            QCOMPARE(place.entries(), QStringList());
        }
    }

    // The folder's name is not UTF-8 (a Windows ZIP unpacked as it was, an ISO-8859-2 share):
    // the settings are read there and saved, the log written, and a message names the folder
    // with its letters.
    void folderNameThatIsNotUtf8_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Windows-1250") << QByteArray("Chemie \x9Akoln\xED") << QStringLiteral("Chemie školní");
        QTest::newRow("ISO-8859-2") << QByteArray("Chemie \xB9koln\xED") << QStringLiteral("Chemie školní");
        QTest::newRow("UTF-8 with one Latin-2 letter")
            << QByteArray("P\xC5\x99\xC3\xADrodn\xC3\xAD v\xEC" "dy") << QStringLiteral("Přírodní vědy");
    }

    void folderNameThatIsNotUtf8()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        WindowFixture place{WindowFixture::StartLater{}};
        const QByteArray folder = QFile::encodeName(place.dir()) + '/' + name;
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        const RemovedAtTheEnd removed(folder, {"Alkemo.ini", "Alkemo.log"});
        QVERIFY(writeBytes(folder + "/Alkemo.ini", kOldSettings));
        QCOMPARE(::chdir(folder.constData()), 0);

        MainWindow &w = place.start();
        QCOMPARE(w.colours().BgrS, OleColor(255));
        QVERIFY(w.modes().isActive(Mode::Configuration));
        almostFinishARun(place);
        finishTheRun(place);
        QCOMPARE(texts(place.dialogs()).size(), qsizetype(1)); // the result
        QVERIFY(readBytes(folder + "/Alkemo.log").endsWith("(Po\xE8" "et: 3 , Dob\xF8" "e:3, \x8Apatn\xEC:0)\r\n"));

        // A log that cannot be written is named readably.
        QCOMPARE(::unlink((folder + "/Alkemo.log").constData()), 0);
        QCOMPARE(::mkdir((folder + "/Alkemo.log").constData(), 0755), 0);
        almostFinishARun(place);
        finishTheRun(place);
        QCOMPARE(texts(place.dialogs()).last(),
                 QStringLiteral("Výsledek testu se nepodařilo zapsat do souboru \u201E%1/%2/Alkemo.log\u201C.")
                     .arg(place.dir(), shown));

        testkit::choose(ui(w).mnuIUPAC_old);
        place.close();
        QCOMPARE(texts(place.dialogs()).size(), qsizetype(3)); // nothing more
        const QByteArray saved = readBytes(folder + "/Alkemo.ini");
        QVERIFY2(saved.startsWith("Stav: Test Pozice\r\n") && saved.endsWith("\r\nSkupiny: IUPAC_old\r\n"),
                 saved.constData());
        QCOMPARE(saved.count("\r\n"), 13);
    }

    // Files the user has made read-only keep their bytes; the program says it could not write.
    void readOnlyFiles()
    {
        REQUIRE_ORDINARY_USER();
        WindowFixture place{WindowFixture::StartLater{}};
        testkit::writeFile(place.path("Alkemo.ini"), kOldSettings);
        testkit::writeFile(place.path("Alkemo.log"), kOldLog);
        QVERIFY(makeReadOnly(place.path("Alkemo.ini")));
        QVERIFY(makeReadOnly(place.path("Alkemo.log")));

        MainWindow &w = place.start();
        QCOMPARE(w.colours().BgrS, OleColor(255));
        almostFinishARun(place);
        finishTheRun(place);
        testkit::choose(ui(w).mnuLogClear);
        place.close();
        QCOMPARE(texts(place.dialogs()).mid(1),
                 (QStringList{logFailure(place), clearFailure(place), settingsFailure(place)}));
        QCOMPARE(testkit::readFile(place.path("Alkemo.log")), kOldLog);
        QCOMPARE(testkit::readFile(place.path("Alkemo.ini")), kOldSettings);
        QCOMPARE(place.entries(), (QStringList{"Alkemo.ini", "Alkemo.log"}));
    }

    // A settings file the user may not even read: the defaults apply, as with no file, and the
    // file is neither read nor replaced.
    void unreadableSettings()
    {
        REQUIRE_ORDINARY_USER();
        WindowFixture place{WindowFixture::StartLater{}};
        testkit::writeFile(place.path("Alkemo.ini"), kOldSettings);
        QVERIFY(QFile::setPermissions(place.path("Alkemo.ini"), QFile::Permissions()));
        MainWindow &w = place.start();
        QCOMPARE(w.colours().BgrS, OleColor(0x80FFFF));
        QVERIFY(ui(w).mnuCAS->isChecked());
        QVERIFY(w.modes().isActive(Mode::Names));
        place.close();
        QCOMPARE(texts(place.dialogs()), QStringList{settingsFailure(place)});
        QVERIFY(QFile::setPermissions(place.path("Alkemo.ini"), QFile::ReadOwner));
        QCOMPARE(testkit::readFile(place.path("Alkemo.ini")), kOldSettings);
    }

    // The disk fills up while the settings are written at the end: the previous file stays as
    // it was, no half-written file takes its place and no temporary file is left behind; also
    // where the file is written in place, in a directory that takes no new file.
    void fullDiskKeepsTheSettings_data()
    {
        QTest::addColumn<qint64>("room"); // bytes a file may reach
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("nothing fits") << qint64(0) << false;
        QTest::newRow("half the file fits") << qint64(100) << false;
        QTest::newRow("in place, nothing fits") << qint64(0) << true;
        QTest::newRow("in place, half the file fits") << qint64(100) << true;
    }

    void fullDiskKeepsTheSettings()
    {
        QFETCH(qint64, room);
        QFETCH(bool, inPlace);
        if (inPlace)
            REQUIRE_ORDINARY_USER();
        WindowFixture place{WindowFixture::StartLater{}};
        testkit::writeFile(place.path("Alkemo.ini"), kOldSettings);
        if (inPlace)
            QVERIFY(makeReadOnly(place.dir()));
        MainWindow &w = place.start();
        testkit::choose(ui(w).mnuIUPAC_old); // something to save
        {
            FileSizeLimit full(room);
            QVERIFY(full.isSet());
            place.close();
        }
        QVERIFY(!w.isVisible());
        QCOMPARE(texts(place.dialogs()), QStringList{settingsFailure(place)});
        QCOMPARE(testkit::readFile(place.path("Alkemo.ini")), kOldSettings);
        QCOMPARE(place.entries(), QStringList{"Alkemo.ini"});
    }

    // The disk fills up while a result is appended to the log: what went in of the record is
    // cut off again, so the log holds whole records only, and the next record goes in whole.
    void fullDiskCutsTheRecordBack_data()
    {
        QTest::addColumn<qint64>("room"); // bytes beyond the old log
        QTest::newRow("nothing fits") << qint64(0);
        QTest::newRow("part of the record fits") << qint64(30);
    }

    void fullDiskCutsTheRecordBack()
    {
        QFETCH(qint64, room);
        WindowFixture place{WindowFixture::StartLater{}};
        testkit::writeFile(place.path("Alkemo.log"), kOldLog);
        place.start();
        almostFinishARun(place);
        {
            FileSizeLimit full(kOldLog.size() + room);
            QVERIFY(full.isSet());
            finishTheRun(place);
        }
        QCOMPARE(texts(place.dialogs()).size(), qsizetype(2));
        QCOMPARE(texts(place.dialogs())[1], logFailure(place));
        QCOMPARE(testkit::readFile(place.path("Alkemo.log")), kOldLog);

        // With room again the next run's record follows the old ones, whole.
        almostFinishARun(place);
        finishTheRun(place);
        QCOMPARE(texts(place.dialogs()).size(), qsizetype(3));
        const QByteArray log = testkit::readFile(place.path("Alkemo.log"));
        QVERIFY(log.startsWith(kOldLog));
        const QByteArray record = log.mid(kOldLog.size());
        QVERIFY2(record.endsWith("(Po\xE8" "et: 3 , Dob\xF8" "e:3, \x8Apatn\xEC:0)\r\n"), record.constData());
        QCOMPARE(record.count("\r\n"), 1);
    }

    // The same on a file system that is really full (ENOSPC): a small one of its own, mounted in
    // a private namespace, where this test runs again in a process of its own.
    void fullFileSystem()
    {
        if (qEnvironmentVariableIsEmpty("ALKEMO_SMALL_DISK"))
            return runOnASmallFileSystem();

        WindowFixture place{WindowFixture::StartLater{}}; // on the small file system: TMPDIR points there
        testkit::writeFile(place.path("Alkemo.ini"), kOldSettings);
        // The log's last block has room for 30 bytes; a record needs more.
        const QByteArray oldLog = kOldLog + QByteArray(kBlock - 30 - kOldLog.size() - 2, '-') + "\r\n";
        testkit::writeFile(place.path("Alkemo.log"), oldLog);
        QFile filler(place.path("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(kBlock, 'x');
        while (filler.write(block) == block.size()) {
        }
        QCOMPARE(filler.write("x"), qint64(-1)); // full
        filler.close();

        MainWindow &w = place.start();
        QCOMPARE(w.colours().BgrS, OleColor(255));
        almostFinishARun(place);
        finishTheRun(place);
        testkit::choose(ui(w).mnuIUPAC_old);
        place.close();
        QCOMPARE(texts(place.dialogs()).mid(1), (QStringList{logFailure(place), settingsFailure(place)}));
        QCOMPARE(testkit::readFile(place.path("Alkemo.log")), oldLog);
        QCOMPARE(testkit::readFile(place.path("Alkemo.ini")), kOldSettings);
    }

    // A pipe, or a device, where the settings file should be: start-up reads nothing from it
    // (a pipe would keep it waiting for ever) and the end writes nothing into it or over it.
    void settingsThatAreNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to a pipe elsewhere") << "link";
        QTest::newRow("link to an endless device") << "device";
    }

    void settingsThatAreNoFile()
    {
        QFETCH(QString, kind);
        if (kind == QLatin1String("device"))
            REQUIRE_ORDINARY_USER(); // as root a faulty save could replace the device itself
        WindowFixture place{WindowFixture::StartLater{}};
        QTemporaryDir elsewhere;
        const QString pipe = kind == QLatin1String("pipe") ? place.path("Alkemo.ini") : elsewhere.filePath("pipe");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(pipe, place.path("Alkemo.ini")));
        if (kind == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), place.path("Alkemo.ini")));

        // A writer that never writes more: a program that read the pipe would wait for ever.
        std::optional<HeldPipe> held;
        if (kind != QLatin1String("device")) {
            held.emplace(pipe);
            QVERIFY(held->isOpen());
        }
        {
            testkit::Watchdog dog(kWatchdogSeconds, QStringLiteral("start-up still reads the endless device"),
                                  held ? std::function<void()>([&] { held->closeEnd(); }) : nullptr);
            place.start();
            QVERIFY2(!dog.fired(), "start-up waited on the pipe until the watchdog closed it");
        }
        MainWindow &w = place.window();
        QCOMPARE(w.colours().BgrS, OleColor(0x80FFFF));
        QVERIFY(ui(w).mnuCAS->isChecked());
        QVERIFY(w.modes().isActive(Mode::Names));
        place.close();
        QVERIFY(!w.isVisible());
        QCOMPARE(texts(place.dialogs()), QStringList{settingsFailure(place)});
        QVERIFY(isPipe(pipe));
        if (held) // nothing was read from the pipe, and nothing written into it
            QCOMPARE(held->contents(), HeldPipe::kLine);
        if (kind != QLatin1String("pipe"))
            QVERIFY(QFileInfo(place.path("Alkemo.ini")).isSymLink());
        QCOMPARE(place.entries(), QStringList{"Alkemo.ini"});
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 kind == QLatin1String("pipe") ? QStringList{} : QStringList{"pipe"});
    }

    // A pipe or a device where the log should be: a record or the header would wait for ever
    // for a reader of the pipe, or vanish into the device; neither is written, and both say so.
    // The test holds the pipe open, so that a faulty write would land in it instead of waiting.
    void logThatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to a device") << "device";
    }

    void logThatIsNoFile()
    {
        QFETCH(QString, kind);
        WindowFixture place{WindowFixture::StartLater{}};
        std::optional<HeldPipe> held;
        if (kind == QLatin1String("pipe")) {
            QCOMPARE(mkfifo(QFile::encodeName(place.path("Alkemo.log")).constData(), 0644), 0);
            held.emplace(place.path("Alkemo.log"));
            QVERIFY(held->isOpen());
        } else {
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), place.path("Alkemo.log")));
        }
        place.start();
        almostFinishARun(place);
        finishTheRun(place);
        testkit::choose(ui(place.window()).mnuLogClear);
        QCOMPARE(texts(place.dialogs()).mid(1), (QStringList{logFailure(place), clearFailure(place)}));
        if (kind == QLatin1String("pipe")) {
            QVERIFY(isPipe(place.path("Alkemo.log")));
            QCOMPARE(held->contents(), HeldPipe::kLine);
        } else
            QCOMPARE(QFileInfo(place.path("Alkemo.log")).symLinkTarget(), QStringLiteral("/dev/null"));
    }

    // The folder is deleted while the program runs (a class folder cleared on the server): the
    // messages name the folder as it was, not "./Alkemo.ini".
    void folderDeletedWhileRunning()
    {
        WindowFixture place{WindowFixture::StartLater{}};
        const QString folder = place.path(QStringLiteral("Třída 7A"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QDir::setCurrent(folder));
        MainWindow &w = place.start();
        almostFinishARun(place);
        QVERIFY(QDir().rmdir(folder));
        finishTheRun(place);
        place.close();
        QCOMPARE(texts(place.dialogs()).mid(1),
                 (QStringList{
                     QStringLiteral("Výsledek testu se nepodařilo zapsat do souboru \u201E%1/Alkemo.log\u201C.").arg(folder),
                     QStringLiteral("Nastavení se nepodařilo uložit do souboru \u201E%1/Alkemo.ini\u201C.").arg(folder)}));
        QVERIFY(!w.isVisible());
    }

    // A class closes at the same moment: several instances in one folder, each with settings of
    // its own, end together. Each save succeeds, the file is one instance's settings whole, and
    // nothing is left beside it; also in a class folder that takes no new file, where the
    // teacher's file is written in place.
    void classClosingAtOnce_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("a folder the class may add files to") << false;
        QTest::newRow("the teacher's file at mode 666 in a folder that takes no new file") << true;
    }

    void classClosingAtOnce()
    {
        QFETCH(bool, inPlace);
        if (inPlace)
            REQUIRE_ORDINARY_USER();
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("Alkemo.ini"));
        // Settings of different lengths, so that writes in place mixed up would show.
        const QList<QByteArray> own = {settingsWithMode("Nazvy"), settingsWithMode("Test Pozice"),
                                       settingsWithMode("Mr"), settingsWithMode("Eln")};
        testkit::writeFile(ini, own[0]);
        if (inPlace) {
            QVERIFY(QFile::setPermissions(ini, kEveryoneReadsAndWrites));
            QVERIFY(makeReadOnly(dir.path()));
        }
        for (int round = 0; round < 3; ++round) {
            std::array<Instance, 4> instances;
            for (size_t i = 0; i < instances.size(); ++i) {
                // Each reads a file of its own settings, in place.
                QFile file(ini);
                QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate) && file.write(own[qsizetype(i)]) > 0);
                file.close();
                CHECK(instances[i].start(dir.path()));
                CHECK(instances[i].waitUntilRunning());
            }
            for (Instance &instance : instances)
                instance.signal(SIGTERM);
            for (Instance &instance : instances) {
                CHECK(instance.waitForEnd());
                QVERIFY2(!instance.errors().contains(QStringLiteral("Nastavení")), qPrintable(instance.errors()));
            }
            const QByteArray saved = testkit::readFile(ini);
            QVERIFY2(own.contains(saved), saved.constData());
            QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList{"Alkemo.ini"});
        }
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // The same at its most fragile moment: the first instance's save is held, by the program's
    // test hook, with its new settings written (beside the file, or over it in place) and about
    // to take its place, when the second instance's save begins. The second waits for the
    // first; neither fails, the file is the second's whole, and nothing is left beside it.
    void secondSaveWhileTheFirstIsUnderWay_data() { classClosingAtOnce_data(); }

    void secondSaveWhileTheFirstIsUnderWay()
    {
        QFETCH(bool, inPlace);
        if (inPlace)
            REQUIRE_ORDINARY_USER();
        QTemporaryDir dir, firstHold, secondHold;
        const QString ini = dir.filePath(QStringLiteral("Alkemo.ini"));
        const QString replacing = QStringLiteral("/replacing");
        // The second longer, so that a first save cutting the file to its length would show.
        const QList<QByteArray> own = {settingsWithMode("Mr"), settingsWithMode("Test Pozice")};
        testkit::writeFile(ini, own[0]);
        if (inPlace) {
            QVERIFY(QFile::setPermissions(ini, kEveryoneReadsAndWrites));
            QVERIFY(makeReadOnly(dir.path()));
        }
        std::array<Instance, 2> instances;
        for (size_t i = 0; i < instances.size(); ++i) {
            QFile file(ini);
            QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate) && file.write(own[qsizetype(i)]) > 0);
            file.close();
            const QString hold = (i == 0 ? firstHold : secondHold).path();
            testkit::writeFile(hold + replacing, {});
            CHECK(instances[i].start(dir.path(), hold));
            CHECK(instances[i].waitUntilRunning());
        }
        const auto held = [](const QTemporaryDir &hold, int ms) {
            const QDeadlineTimer deadline(ms);
            while (!QFileInfo::exists(hold.filePath(QStringLiteral("replacing.held"))) && !deadline.hasExpired())
                QThread::msleep(10);
            return QFileInfo::exists(hold.filePath(QStringLiteral("replacing.held")));
        };
        instances[0].signal(SIGTERM);
        QVERIFY(held(firstHold, kWatchdogSeconds * 1000));
        instances[1].signal(SIGTERM);
        // A save that did not wait gets this far at once; one that waits stays waiting (far
        // longer than this) until the first is let go.
        held(secondHold, 2000);
        QFile::remove(firstHold.path() + replacing);
        QVERIFY(held(secondHold, kWatchdogSeconds * 1000));
        QFile::remove(secondHold.path() + replacing);
        for (Instance &instance : instances) {
            CHECK(instance.waitForEnd());
            QVERIFY2(!instance.errors().contains(QStringLiteral("Nastavení")), qPrintable(instance.errors()));
        }
        QCOMPARE(testkit::readFile(ini), own[1]);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"Alkemo.ini"});
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // An Alkemo.ini that is a link to a file not made yet (a profile folder an admin prepared):
    // the end writes through the link and makes the file, as editors do, with no message; only
    // where the file cannot be made is there one, and nothing is made.
    void linkToAFileNotMadeYet_data()
    {
        QTest::addColumn<bool>("folderThere");
        QTest::newRow("the profile folder is there") << true;
        QTest::newRow("no profile folder") << false;
    }

    void linkToAFileNotMadeYet()
    {
        QFETCH(bool, folderThere);
        QTemporaryDir dir, elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("profil/Alkemo.ini"));
        if (folderThere)
            QVERIFY(QDir(elsewhere.path()).mkdir(QStringLiteral("profil")));
        QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("Alkemo.ini"))));
        Instance alkemo;
        CHECK(alkemo.start(dir.path()));
        CHECK(alkemo.waitUntilRunning());
        alkemo.signal(SIGTERM);
        CHECK(alkemo.waitForEnd());
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("Alkemo.ini"))).symLinkTarget(), target);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"Alkemo.ini"});
        if (folderThere) {
            QCOMPARE(testkit::readFile(target), settingsWithMode("Nazvy"));
            QVERIFY2(!alkemo.errors().contains(QLatin1String("alkemo:")), qPrintable(alkemo.errors()));
        } else {
            QVERIFY(!QFileInfo::exists(elsewhere.filePath(QStringLiteral("profil"))));
            const QString message = QStringLiteral("alkemo: Nastavení se nepodařilo uložit do souboru \u201E%1/Alkemo.ini\u201C.\n")
                                        .arg(dir.path());
            QVERIFY2(alkemo.errors().contains(message), qPrintable(alkemo.errors()));
        }
    }

    // Alkemo.ini as Windows' Notepad saves it after a teacher's edit, read by the program: the mode,
    // the Czech font name and the scheme are taken, and the end writes them back in the
    // program's Windows-1250.
    void notepadsFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = QStringLiteral("Stav: Eln\r\nFont: Písmo Čtenář\r\nBold: Pravda\r\nSkupiny: IUPAC\r\n");
        QByteArray utf16;
        for (const QChar c : text) {
            utf16 += char(c.unicode() & 0xFF);
            utf16 += char(c.unicode() >> 8);
        }
        QTest::newRow("UTF-8 with a byte order mark") << "\xEF\xBB\xBF" + text.toUtf8();
        QTest::newRow("UTF-8 without one") << text.toUtf8();
        QTest::newRow("Unicode (UTF-16 LE)") << "\xFF\xFE" + utf16;
    }

    void notepadsFiles()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        testkit::writeFile(dir.filePath(QStringLiteral("Alkemo.ini")), bytes);
        Instance alkemo;
        CHECK(alkemo.start(dir.path()));
        CHECK(alkemo.waitUntilRunning());
        alkemo.signal(SIGTERM);
        CHECK(alkemo.waitForEnd());
        QCOMPARE(testkit::readFile(dir.filePath(QStringLiteral("Alkemo.ini"))),
                 QByteArray("Stav: Eln\r\nFont: P\xEDsmo \xC8ten\xE1\xF8\r\nSize: 10\r\nBold: True\r\nItalic: False\r\n"
                            "BgrS: 8454143\r\nBgrA: 8421631\r\nBgrT: 12632319\r\nBgr: 16761024\r\nFontColor: 0\r\n"
                            "FontColorZn: 0\r\nLog: False\r\nSkupiny: IUPAC\r\n"));
    }

private:
    static constexpr int kBlock = 4096;

    void runOnASmallFileSystem()
    {
        QTemporaryDir mountPoint, programDir;
        const QString mount = QStringLiteral("mount -t tmpfs -o size=64k alkemo \"$1\"");
        QProcess probe;
        probe.start(QStringLiteral("unshare"), {"-Urm", "sh", "-c", mount, "sh", mountPoint.path()});
        if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            QSKIP("no private mount namespace here (unshare -Urm and mount fail), so no small file system");
        // The test program runs again from a copy: its own folder may be closed to this user.
        const QString program = programDir.filePath(QStringLiteral("tst_filefaults"));
        QVERIFY(QFile::copy(QStringLiteral("/proc/self/exe"), program));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QStringLiteral("unshare"),
                    {"-Urm", "sh", "-c",
                     mount + " && cd \"$1\" && TMPDIR=\"$1\" ALKEMO_SMALL_DISK=1 exec \"$0\" fullFileSystem",
                     program, mountPoint.path()});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("PASS   : FileFaultsTest::fullFileSystem()"), output.constData());
    }
};

int main(int argc, char *argv[])
{
    const bool wasRoot = geteuid() == 0;
    g_ordinaryUser = leaveRoot();
    // The runtime directory the session had belongs to root; the ordinary user gets its own.
    QTemporaryDir runtime;
    if (wasRoot && g_ordinaryUser)
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);
    testkit::initApplication();
    FileFaultsTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_filefaults.moc"
