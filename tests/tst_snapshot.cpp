#include <QLibraryInfo>
#include <QProcess>

#include "TestKit.h"

// The program's --snapshot and --quit-after-first-paint options, run as a separate process.
class SnapshotTest : public QObject
{
    Q_OBJECT
private slots:
    void drawsTheWindowWithoutWritingSettings()
    {
        QTemporaryDir dir;
        const QByteArray ini = "Stav: Mr\r\nSkupiny: IUPAC\r\n";
        testkit::writeFile(dir.filePath("Alkemo.ini"), ini);
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(ALKEMO_BINARY), {"-platform", "offscreen", "--snapshot", dir.filePath("w.png")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QImage image(dir.filePath("w.png"));
        QVERIFY(!image.isNull());
        QVERIFY(image.width() >= 605 && image.height() > 346);
        QCOMPARE(testkit::readFile(dir.filePath("Alkemo.ini")), ini);
    }

    void aBadPathFails()
    {
        QTemporaryDir dir;
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(ALKEMO_BINARY),
                {"-platform", "offscreen", "--snapshot", dir.filePath("no/such/folder/w.png")});
        QVERIFY(p.waitForFinished(30000));
        QVERIFY(p.exitCode() != 0);
        const QByteArray errors = p.readAllStandardError();
        QVERIFY2(errors.contains("cannot write the snapshot"), errors.constData());
        // A sanitizer build ends a faulty run with a failure too; here that must not be the cause.
        QVERIFY2(!errors.contains("Sanitizer"), errors.constData());
        QVERIFY(!QFile::exists(dir.filePath("Alkemo.ini")));
    }

    // Arguments the program does not know end it at once with its usage line, before any window.
    void unknownArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown option") << QStringList{"--bogus"};
        QTest::newRow("a file name alone") << QStringList{"Alkemo.ini"};
        QTest::newRow("snapshot without a file") << QStringList{"--snapshot"};
    }

    void unknownArguments()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(ALKEMO_BINARY), QStringList{"-platform", "offscreen"} + arguments);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 2);
        QVERIFY(p.readAllStandardError().contains("usage: alkemo"));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // Start-up measurements start the program as usual and stop it after its first paint;
    // the settings file is read but never written.
    void quitsAfterTheFirstPaint_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("no settings file") << QByteArray();
        QTest::newRow("a saved mode") << QByteArray("Stav: Vlastnosti\r\nSkupiny: IUPAC\r\n");
    }

    void quitsAfterTheFirstPaint()
    {
        QFETCH(QByteArray, ini);
        QTemporaryDir dir;
        if (!ini.isEmpty())
            testkit::writeFile(dir.filePath("Alkemo.ini"), ini);
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(ALKEMO_BINARY), {"-platform", "offscreen", "--quit-after-first-paint"});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        // When the paint was, on the monotonic clock.
        bool number = false;
        QVERIFY(p.readAllStandardOutput().trimmed().toLongLong(&number) > 0 && number);
        if (ini.isEmpty())
            QVERIFY(!QFile::exists(dir.filePath("Alkemo.ini")));
        else
            QCOMPARE(testkit::readFile(dir.filePath("Alkemo.ini")), ini);
    }

    // Without Qt's Czech translation the program starts all the same (Qt's dialogs then speak
    // English) and says what is missing; with it, it says nothing. A qt.conf beside a copy of
    // the program points Qt's translations to an empty folder.
    void qtsCzechTranslation_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("installed") << true;
        QTest::newRow("missing") << false;
    }

    void qtsCzechTranslation()
    {
        QFETCH(bool, installed);
        QTemporaryDir dir;
        QString program = QStringLiteral(ALKEMO_BINARY);
        if (!installed) {
            QVERIFY(QDir(dir.path()).mkdir("bin") && QDir(dir.path()).mkdir("no-translations"));
            program = dir.filePath("bin/alkemo");
            QVERIFY(QFile::copy(QStringLiteral(ALKEMO_BINARY), program));
            const QString conf = QStringLiteral("[Paths]\nPrefix=%1\nPlugins=%2\nTranslations=%3\n")
                                     .arg(QLibraryInfo::path(QLibraryInfo::PrefixPath),
                                          QLibraryInfo::path(QLibraryInfo::PluginsPath),
                                          dir.filePath("no-translations"));
            testkit::writeFile(dir.filePath("bin/qt.conf"), conf.toUtf8());
        }
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(program, {"-platform", "offscreen", "--snapshot", dir.filePath("w.png")});
        QVERIFY(p.waitForFinished(30000));
        const QByteArray errors = p.readAllStandardError();
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == 0, errors.constData());
        QVERIFY(!QImage(dir.filePath("w.png")).isNull());
        QVERIFY2(errors.contains("Qt's Czech translation (qtbase_cs.qm, package qt6-translations-l10n) is missing")
                     == !installed,
                 errors.constData());
    }

    void snapshotAndQuitAfterFirstPaintExcludeEachOther()
    {
        QTemporaryDir dir;
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(ALKEMO_BINARY), {"-platform", "offscreen", "--quit-after-first-paint", "--snapshot",
                                                 dir.filePath("w.png")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 2);
        QVERIFY(p.readAllStandardError().contains("usage:"));
        QVERIFY(!QFile::exists(dir.filePath("w.png")));
    }
};

ALKEMO_TEST_MAIN(SnapshotTest)
#include "tst_snapshot.moc"
