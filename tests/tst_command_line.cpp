#include <QProcess>

#include "TestKit.h"

// What the command line answers before any window: the program run as a separate process where
// there is no display at all (no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM), as on a server
// or in a terminal over ssh. Qt would end it there with its platform error (status 134); help,
// the version and mistakes in the program's own options must come before that.
class CommandLineTest : public QObject
{
    Q_OBJECT

    struct Run {
        int code = -1;
        QByteArray out, err;
        QStringList left; // what the run left in its working folder
    };

    static Run runWithoutDisplay(const QStringList &arguments)
    {
        Run run;
        QTemporaryDir dir;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        QProcess p;
        p.setProcessEnvironment(environment);
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(ALKEMO_BINARY), arguments);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
            return run;
        run.code = p.exitCode();
        run.out = p.readAllStandardOutput();
        run.err = p.readAllStandardError();
        run.left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        return run;
    }

    static QByteArray version()
    {
        return QByteArray::number(ALKEMO_VERSION_MAJOR) + '.' + QByteArray::number(ALKEMO_VERSION_MINOR) + '.' +
               QByteArray::number(ALKEMO_VERSION_REVISION);
    }

private slots:
    // Printed on stdout with status 0, nothing on stderr, nothing written; also among mistakes
    // and beside Qt's options, which Qt never gets to read.
    void helpAndVersionNeedNoDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("firstLine");
        const QByteArray usage = "usage: alkemo [--click NAME]... [--snapshot FILE.png | --quit-after-first-paint]";
        const QByteArray name = "alkemo " + version();
        QTest::newRow("--help") << QStringList{"--help"} << usage;
        QTest::newRow("-h") << QStringList{"-h"} << usage;
        QTest::newRow("--version") << QStringList{"--version"} << name;
        QTest::newRow("help after a mistake") << QStringList{"--bogus", "--help"} << usage;
        QTest::newRow("help before a missing value") << QStringList{"--help", "--snapshot"} << usage;
        QTest::newRow("version among the program's options")
            << QStringList{"--click", "Z(11)", "--version", "--quit-after-first-paint"} << name;
        QTest::newRow("version beside Qt's options")
            << QStringList{"-platform", "xcb", "-display", ":99", "--version"} << name;
    }

    void helpAndVersionNeedNoDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, firstLine);
        const Run run = runWithoutDisplay(arguments);
        QVERIFY2(run.code == 0, run.err.constData());
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        QCOMPARE(run.out.left(run.out.indexOf('\n')), firstLine);
        QVERIFY2(run.left.isEmpty(), qPrintable(run.left.join(QLatin1Char(' '))));
        if (firstLine.startsWith("usage:")) {
            for (const char *option : {"--click NAME", "--snapshot FILE.png", "--quit-after-first-paint", "-h, --help",
                                       "--version"})
                QVERIFY2(run.out.contains(option), option);
        } else {
            QVERIFY2(run.out.contains("GPL-3.0-or-later"), run.out.constData());
        }
    }

    // A mistake in the program's own options: the usage on stderr, status 2, before any window.
    void mistakesNeedNoDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("snapshot without a file") << QStringList{"--snapshot"};
        QTest::newRow("click without a name") << QStringList{"--click"};
        QTest::newRow("snapshot and quit after the first paint")
            << QStringList{"--quit-after-first-paint", "--snapshot", "w.png"};
    }

    void mistakesNeedNoDisplay()
    {
        QFETCH(QStringList, arguments);
        const Run run = runWithoutDisplay(arguments);
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.startsWith("usage: alkemo"), run.err.constData());
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.left.isEmpty(), qPrintable(run.left.join(QLatin1Char(' '))));
    }

    // An option's value is taken as it stands: "--snapshot --help" draws the window to a file
    // named "--help" rather than printing the usage.
    void aValueThatLooksLikeAnOption()
    {
        QTemporaryDir dir;
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(ALKEMO_BINARY), {"-platform", "offscreen", "--snapshot", "--help"});
        QVERIFY(p.waitForFinished(30000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"--help"});
        QVERIFY(!QImage(dir.filePath("--help"), "PNG").isNull());
    }
};

ALKEMO_TEST_MAIN(CommandLineTest)
#include "tst_command_line.moc"
