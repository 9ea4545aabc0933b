#include <QLibraryInfo>
#include <QProcess>

#include "TestKit.h"

// The program's --snapshot and --quit-after-first-paint options, run as a separate process.
class SnapshotTest : public QObject
{
    Q_OBJECT

    // The program run with `arguments` in an empty folder ends with status 2, says `says` on
    // stderr and leaves the folder empty.
    static void refused(const QStringList &arguments, const QByteArray &says)
    {
        QTemporaryDir dir;
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(ALKEMO_BINARY), QStringList{"-platform", "offscreen"} + arguments);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 2);
        const QByteArray errors = p.readAllStandardError();
        QVERIFY2(errors.contains(says), errors.constData());
        QVERIFY(QDir(dir.path()).isEmpty());
    }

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

    // --click clicks controls and menu items by their design names, in order, after start-up and
    // before the picture is drawn. The picture shows it in the colour of a cell, read a few pixels
    // inside the cell's top-left corner (the design's twips, the client area below the menu bar).
    void clicksBeforeTheSnapshot_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QPoint>("cellTw");
        QTest::addColumn<QColor>("colour");
        const QPoint hydrogen(340, 300), sodium(340, 1320), osmium(3700, 2850), mercury(5620, 2850);
        const QColor plain(0xFF, 0xFF, 0x80), selected(0xFF, 0x80, 0x80);
        QTest::newRow("nothing clicked") << QStringList{} << sodium << plain;
        QTest::newRow("a cell selects sodium") << QStringList{"Z(11)"} << sodium << selected;
        QTest::newRow("a mode item, then its button: +8 paints osmium")
            << QStringList{"mnuOx", "Ox(11)"} << osmium << QColor(0x80, 0xFF, 0x80);
        QTest::newRow("in order: a cell clicked after +8 removes the painting")
            << QStringList{"mnuOx", "Ox(11)", "Z(1)"} << osmium << plain;
        QTest::newRow("by state: hydrogen is a gas") << QStringList{"mnuVl", "btnVl(0)"} << hydrogen
                                                     << QColor(0xA0, 0xA0, 0xFF);
        QTest::newRow("by state: mercury is liquid") << QStringList{"mnuVl", "btnVl(0)"} << mercury
                                                     << QColor(0x90, 0xEE, 0x90);
    }

    void clicksBeforeTheSnapshot()
    {
        QFETCH(QStringList, clicks);
        QTemporaryDir dir;
        QStringList arguments{"-platform", "offscreen"};
        for (const QString &name : clicks)
            arguments << "--click" << name;
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(ALKEMO_BINARY), arguments + QStringList{"--snapshot", dir.filePath("w.png")});
        QVERIFY(p.waitForFinished(30000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        const QImage image(dir.filePath("w.png"));
        QVERIFY(!image.isNull());
        const int menuBar = image.height() - 5190 / 15;
        QFETCH(QPoint, cellTw);
        QTEST(image.pixelColor(cellTw.x() / 15 + 4, menuBar + cellTw.y() / 15 + 4), "colour");
        QVERIFY(!QFile::exists(dir.filePath("Alkemo.ini")));
    }

    // A snapshot's random questions come from a fixed seed: the position test asks the same
    // questions every time, so two runs answering the same way draw the same picture.
    void theSameCommandDrawsTheSamePicture()
    {
        QTemporaryDir dir;
        QList<QImage> pictures;
        for (const QString file : {"1.png", "2.png"}) {
            QProcess p;
            p.setWorkingDirectory(dir.path());
            p.start(QStringLiteral(ALKEMO_BINARY), {"-platform", "offscreen", "--click", "mnuPoz", "--click", "Z(1)",
                                                     "--click", "Z(2)", "--click", "Z(3)", "--snapshot",
                                                     dir.filePath(file)});
            QVERIFY(p.waitForFinished(30000));
            QCOMPARE(p.exitCode(), 0);
            pictures << QImage(dir.filePath(file));
            QVERIFY(!pictures.last().isNull());
        }
        QCOMPARE(pictures[0], pictures[1]);
    }

    // A name that no user could click now ends the program with a message and status 2, before
    // anything is drawn or saved, with or without a snapshot.
    void clicksThatCannotBeMade_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        const QByteArray unknown = "the window has no control or menu item of that name";
        const QByteArray unclickable = "it is hidden or disabled at that point";
        QTest::newRow("an unknown name") << QStringList{"--click", "Z(110)", "--snapshot", "w.png"}
                                         << "--click Z(110): " + unknown;
        QTest::newRow("an unknown name, no snapshot") << QStringList{"--click", "mnuNothing"}
                                                      << "--click mnuNothing: " + unknown;
        QTest::newRow("a hidden control: the spare cell") << QStringList{"--click", "Z(0)", "--snapshot", "w.png"}
                                                          << "--click Z(0): " + unclickable;
        QTest::newRow("a hidden control: a button of another mode")
            << QStringList{"--click", "btnVl(0)", "--snapshot", "w.png"} << "--click btnVl(0): " + unclickable;
        QTest::newRow("the active mode's item") << QStringList{"--click", "mnuNazvy"}
                                                << "--click mnuNazvy: " + unclickable;
        QTest::newRow("an item of a disabled submenu: colours during a test")
            << QStringList{"--click", "mnuPoz", "--click", "mnuBarvyBgr", "--snapshot", "w.png"}
            << "--click mnuBarvyBgr: " + unclickable;
    }

    void clicksThatCannotBeMade()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        refused(arguments, "alkemo: " + message);
    }

    // Arguments the program does not know end it at once with its usage line, before any window.
    void unknownArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown option") << QStringList{"--bogus"};
        QTest::newRow("a file name alone") << QStringList{"Alkemo.ini"};
        QTest::newRow("snapshot without a file") << QStringList{"--snapshot"};
        QTest::newRow("click without a name") << QStringList{"--click"};
    }

    void unknownArguments()
    {
        QFETCH(QStringList, arguments);
        refused(arguments, "usage: alkemo");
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
