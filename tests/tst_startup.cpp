/*
 * Checks how the main window starts from a working directory's Alkemo.ini and what it writes back
 * on close. Most tests build a WindowFixture, either empty or seeded with file bytes, and inspect
 * menus, header captions, colours, fonts and the active mode through ui(w) and the window's
 * accessors. They then call fx.close() and read the file, since the settings are written only at
 * the end. Data-driven tests pair a _data slot with columns fetched by name.
 * aDirectoryNamedLikeTheFile builds the window by hand to watch a failed save.
 */
#include <QAction>
#include <QDir>

#include "TestKit.h"
#include "data/PrvkyData.h"

namespace {

// The expected result of a start without a file: keys in a fixed order beginning with Stav, CRLF
// endings, and colours as decimal numbers. For example BgrS 8454143 is 0x80FFFF and Bgr 16761024
// is 0xFFC0C0, the colours withoutAFile checks on screen.
const QByteArray kDefaultFile = "Stav: Nazvy\r\nFont: Arial\r\nSize: 10\r\nBold: False\r\nItalic: False\r\n"
                                "BgrS: 8454143\r\nBgrA: 8421631\r\nBgrT: 12632319\r\nBgr: 16761024\r\n"
                                "FontColor: 0\r\nFontColorZn: 0\r\nLog: False\r\nSkupiny: CAS\r\n";

// Reads headers 1 to 18, so index 0 is never read, so that a whole numbering scheme can be
// compared as one joined string.
QStringList headerCaptions(MainWindow &w)
{
    QStringList out;
    for (int i = 1; i <= 18; ++i)
        out << ui(w).Skupina[size_t(i)]->text();
    return out;
}

} // namespace

// Start-up from a working directory with or without Alkemo.ini, and the file written at the end.
class StartupTest : public QObject
{
    Q_OBJECT
private slots:
    void withoutAFile()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        QCOMPARE(w.windowTitle(), QStringLiteral("Alkemo   verze ") + testkit::versionText());
        QVERIFY(ui(w).mnuCAS->isChecked());
        QVERIFY(!ui(w).mnuIUPAC->isChecked() && !ui(w).mnuIUPAC_old->isChecked());
        // At start under CAS, headers 8 and 10 are blank while 9 carries the shared numeral; after
        // a menu choice they show "––" instead.
        QCOMPARE(ui(w).Skupina[8]->text(), QString());
        QCOMPARE(ui(w).Skupina[10]->text(), QString());
        QCOMPARE(ui(w).Skupina[9]->text(), QStringLiteral("VIIIB"));
        QVERIFY(!ui(w).mnuLog->isChecked());
        QVERIFY(w.modes().isActive(Mode::Names));
        // Names come back with their stored padding, and numbers outside the table (0, 110) give
        // an empty string.
        QCOMPARE(w.czechName(1), QStringLiteral("  Vodík  "));
        QCOMPARE(w.czechName(61), QStringLiteral("Promethium  "));
        QCOMPARE(w.czechName(100), QStringLiteral("  Fermium   "));
        QCOMPARE(w.czechName(0), QString());
        QCOMPARE(w.czechName(110), QString());
        QCOMPARE(ui(w).Z[5]->backColor(), OleColor(0x80FFFF));
        QCOMPARE(ui(w).Z[103]->foreColor(), OleColor(0));
        QCOMPARE(ui(w).Z[1]->font().family(), QStringLiteral("Arial"));
        QCOMPARE(ui(w).Z[1]->font().pointSizeF(), 10.0);
        QVERIFY(!ui(w).Z[1]->font().bold());
        // TestP runs 3 points above the table font: 10 gives 13 here, and 12 gives 15 in
        // appliesTheFile.
        QCOMPARE(ui(w).TestP->font().pointSizeF(), 13.0);
        QCOMPARE(ui(w).Text[3]->backColor(), OleColor(0xFFC0C0));
        QCOMPARE(w.windowBackColor(), OleColor(0xFFC0C0));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ui(w).Blank));

        fx.close();
        QCOMPARE(testkit::readFile(fx.path("Alkemo.ini")), kDefaultFile);
    }

    void appliesTheFile()
    {
        // Stav comes last here but is written first, so the writer keeps its own key order;
        // "Pravda" is taken as bold and written back as "True".
        const QByteArray ini = "Font: Liberation Serif\r\nSize: 12\r\nBold: Pravda\r\nItalic: True\r\n"
                               "BgrS: 65535\r\nBgrA: 255\r\nBgrT: 65280\r\nBgr: 16777215\r\nFontColor: 128\r\n"
                               "FontColorZn: 32768\r\nLog: True\r\nSkupiny: IUPAC\r\nStav: Mr\r\n";
        WindowFixture fx(&ini);
        MainWindow &w = fx.window();
        QCOMPARE(w.colours().BgrS, OleColor(65535));
        QCOMPARE(w.colours().BgrA, OleColor(255));
        QCOMPARE(w.colours().BgrT, OleColor(65280));
        // Bgr paints the window and the controls around the table, not the cells.
        QCOMPARE(w.windowBackColor(), OleColor(0xFFFFFF));
        QCOMPARE(ui(w).Frame->backColor(), OleColor(0xFFFFFF));
        QCOMPARE(ui(w).chbAct->backColor(), OleColor(0xFFFFFF));
        QCOMPARE(ui(w).Text[8]->backColor(), OleColor(0xFFFFFF));
        // BgrS is the cells' background and FontColorZn their text colour; the loop samples the
        // first, a middle and the last cell.
        QCOMPARE(ui(w).Zn[14]->backColor(), OleColor(65535));
        for (int i : {1, 57, 109}) {
            QCOMPARE(ui(w).Z[size_t(i)]->backColor(), OleColor(65535));
            QCOMPARE(ui(w).Z[size_t(i)]->foreColor(), OleColor(32768));
            QCOMPARE(ui(w).Z[size_t(i)]->font().family(), QStringLiteral("Liberation Serif"));
            QCOMPARE(ui(w).Z[size_t(i)]->font().pointSizeF(), 12.0);
            QVERIFY(ui(w).Z[size_t(i)]->font().bold());
            QVERIFY(ui(w).Z[size_t(i)]->font().italic());
        }
        QCOMPARE(ui(w).TestP->font().pointSizeF(), 15.0);
        QCOMPARE(ui(w).TestP->foreColor(), OleColor(32768));
        // FontColor reaches the period and group headers, data and text labels, the counter and
        // the about box alike.
        for (Control *c : std::initializer_list<Control *>{ui(w).Perioda[4], ui(w).Skupina[1], ui(w).Skupina[17],
                                                           ui(w).Skupina[18], ui(w).Data[2], ui(w).Text[1],
                                                           ui(w).Pocet, ui(w).Popis2, ui(w).AboutBox})
            QCOMPARE(c->foreColor(), OleColor(128));
        QVERIFY(ui(w).mnuLog->isChecked());
        QVERIFY(ui(w).mnuIUPAC->isChecked());
        QVERIFY(!ui(w).mnuCAS->isChecked());
        QCOMPARE(headerCaptions(w).join(','), QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18"));
        // "Mr" selects the calculator and leaves the default Names mode off.
        QVERIFY(w.modes().isActive(Mode::MolarMass));
        QVERIFY(!w.modes().isActive(Mode::Names));

        fx.close();
        const QByteArray written = testkit::readFile(fx.path("Alkemo.ini"));
        QCOMPARE(written, QByteArray("Stav: Mr\r\nFont: Liberation Serif\r\nSize: 12\r\nBold: True\r\nItalic: True\r\n"
                                     "BgrS: 65535\r\nBgrA: 255\r\nBgrT: 65280\r\nBgr: 16777215\r\nFontColor: 128\r\n"
                                     "FontColorZn: 32768\r\nLog: True\r\nSkupiny: IUPAC\r\n"));
    }

    void savedMode_data()
    {
        QTest::addColumn<QByteArray>("stav");
        QTest::addColumn<int>("mode"); // -1: none
        QTest::newRow("names") << QByteArray("Nazvy") << int(Mode::Names);
        QTest::newRow("configuration") << QByteArray("Eln") << int(Mode::Configuration);
        QTest::newRow("oxidation") << QByteArray("OxCisla") << int(Mode::Oxidation);
        QTest::newRow("calculator") << QByteArray("Mr") << int(Mode::MolarMass);
        QTest::newRow("properties") << QByteArray("Vlastnosti") << int(Mode::Properties);
        QTest::newRow("position test") << QByteArray("Test Pozice") << int(Mode::PositionTest);
        QTest::newRow("identification") << QByteArray("Test \xC8T") << int(Mode::IdentificationTest);
        QTest::newRow("lower case names no mode") << QByteArray("test \xE8t") << -1;
        // A value that matches no mode activates none and is kept, so the file-writing branch
        // below runs for it.
        QTest::newRow("unknown") << QByteArray("Kalkulacka") << -1;
    }

    void savedMode()
    {
        QFETCH(QByteArray, stav);
        QFETCH(int, mode);
        // Skupiny is fixed so that only Stav varies between rows.
        const QByteArray ini = "Stav: " + stav + "\r\nSkupiny: CAS\r\n";
        WindowFixture fx(&ini);
        // Checks exactly one mode active when one is expected, and all inactive for -1.
        for (Mode m : kAllModes)
            QCOMPARE(fx.window().modes().isActive(m), int(m) == mode);
        // When a mode matched, the written file is not checked here.
        if (mode >= 0)
            return;
        // No mode active: the value read is written back unchanged.
        fx.close();
        QVERIFY(testkit::readFile(fx.path("Alkemo.ini")).startsWith("Stav: " + stav + "\r\n"));
    }

    void fileWithoutSchemeChecksNone()
    {
        // Without a Skupiny key no scheme is checked, yet the headers show the CAS numerals and
        // the key is written back empty.
        const QByteArray ini = "Stav: Nazvy\r\n";
        WindowFixture fx(&ini);
        MainWindow &w = fx.window();
        QVERIFY(!ui(w).mnuCAS->isChecked() && !ui(w).mnuIUPAC->isChecked() && !ui(w).mnuIUPAC_old->isChecked());
        QCOMPARE(ui(w).Skupina[3]->text(), QStringLiteral("IIIB"));
        QCOMPARE(ui(w).Skupina[8]->text(), QString());
        fx.close();
        QVERIFY(testkit::readFile(fx.path("Alkemo.ini")).endsWith("\r\nLog: False\r\nSkupiny: \r\n"));
    }

    void schemesFromTheMenu()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(ui(w).mnuIUPAC);
        QCOMPARE(headerCaptions(w).join(','), QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18"));
        QVERIFY(ui(w).mnuIUPAC->isChecked() && !ui(w).mnuCAS->isChecked());
        testkit::choose(ui(w).mnuIUPAC_old);
        // The old IUPAC numbering also leaves headers 8 and 10 as "––" around VIIIA.
        QCOMPARE(headerCaptions(w).join(','), QStringLiteral("IA,IIA,IIIA,IVA,VA,VIA,VIIA,––,VIIIA,––,IB,IIB,"
                                                             "IIIB,IVB,VB,VIB,VIIB,VIIIB"));
        QVERIFY(ui(w).mnuIUPAC_old->isChecked() && !ui(w).mnuIUPAC->isChecked());
        testkit::choose(ui(w).mnuCAS);
        QCOMPARE(headerCaptions(w).join(','), QStringLiteral("IA,IIA,IIIB,IVB,VB,VIB,VIIB,––,VIIIB,––,IB,IIB,"
                                                             "IIIA,IVA,VA,VIA,VIIA,VIIIA"));
        QVERIFY(ui(w).mnuCAS->isChecked() && !ui(w).mnuIUPAC_old->isChecked());
        // The same scheme twice keeps its check mark.
        testkit::choose(ui(w).mnuCAS);
        QVERIFY(ui(w).mnuCAS->isChecked());
        QCOMPARE(ui(w).Skupina[8]->text(), QStringLiteral("––"));
        fx.close();
        QVERIFY(testkit::readFile(fx.path("Alkemo.ini")).endsWith("\r\nSkupiny: CAS\r\n"));
    }

    // Whatever the file holds, start-up finishes and the good lines apply; of a huge file only
    // the start is read, so a line megabytes further on changes nothing.
    void hostileFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<OleColor>("bgrA");
        // Garbage with NUL and high bytes before and after still lets the two good lines apply, so
        // BgrA becomes 255.
        QTest::newRow("binary around good lines")
            << QByteArrayLiteral("\x00\xff\x13\x10garbage\x00\r\nBgrS: 255\r\nBgrA: 255\r\n\xfe\xfe\xfe") << OleColor(255);
        // BgrA lies 8 MiB into the file, past what is read, so it keeps its default 0x8080FF, the
        // 8421631 of kDefaultFile.
        QTest::newRow("huge file")
            << ("BgrS: 255\r\n" + QByteArray(8 * 1024 * 1024, 'A') + "\r\nBgrA: 255\r\n") << OleColor(0x8080FF);
        // A lone CR ends the first line, so BgrS still applies, while BgrA after 200000 colons
        // keeps its default.
        QTest::newRow("one endless line after the good one")
            << ("BgrS: 255\r" + QByteArray(200000, ':') + "\rBgrA: 255\r") << OleColor(0x8080FF);
    }

    void hostileFiles()
    {
        QFETCH(QByteArray, bytes);
        WindowFixture fx(&bytes);
        QCOMPARE(fx.window().colours().BgrS, OleColor(255));
        // Cell 42 shows that BgrS reached the cells, not only the stored colours.
        QCOMPARE(ui(fx.window()).Z[42]->backColor(), OleColor(255));
        QTEST(fx.window().colours().BgrA, "bgrA");
    }

    // A bad value for every key: the defaults stay, on screen and in the file written at the end.
    void badValuesKeepTheDefaults()
    {
        // Every value is refused: a blank mode or font, size 99, words for the booleans, 0 and -1
        // for colours, 16777216 (one past 0xFFFFFF), "1,5", and the unknown scheme ISO.
        const QByteArray ini = "Stav:\r\nFont:   \r\nSize: 99\r\nBold: yes\r\nItalic: 1\r\nBgrS: 0\r\nBgrA: -1\r\n"
                               "BgrT: 16777216\r\nBgr: 1,5\r\nFontColor: red\r\nFontColorZn: inf\r\nLog: perhaps\r\n"
                               "Skupiny: ISO\r\n";
        WindowFixture fx(&ini);
        MainWindow &w = fx.window();
        QVERIFY(w.modes().isActive(Mode::Names));
        QCOMPARE(ui(w).Z[1]->font().family(), QStringLiteral("Arial"));
        QCOMPARE(ui(w).Z[1]->font().pointSizeF(), 10.0);
        QVERIFY(!ui(w).Z[1]->font().bold() && !ui(w).Z[1]->font().italic());
        QCOMPARE(ui(w).Z[1]->backColor(), OleColor(0x80FFFF));
        QCOMPARE(w.windowBackColor(), OleColor(0xFFC0C0));
        QCOMPARE(ui(w).Perioda[1]->foreColor(), OleColor(0));
        QVERIFY(!ui(w).mnuLog->isChecked());
        QVERIFY(!ui(w).mnuCAS->isChecked() && !ui(w).mnuIUPAC->isChecked() && !ui(w).mnuIUPAC_old->isChecked());
        // Bad values are dropped silently; no message box appears.
        QVERIFY(fx.dialogs().messages.empty());
        fx.close();
        // The defaults are written back, except that the refused scheme leaves Skupiny empty.
        QByteArray expected = kDefaultFile;
        expected.replace("Skupiny: CAS", "Skupiny: ");
        QCOMPARE(testkit::readFile(fx.path("Alkemo.ini")), expected);
    }

    // A face name with bytes Windows-1250 has no letter for comes back byte for byte.
    void fontNameWithBytesWithoutALetter()
    {
        // The odd bytes in the face name must be kept as raw bytes on write, and Size still
        // follows with its default.
        const QByteArray ini = "Font: Ar\x81\x98ial\r\nSkupiny: CAS\r\n";
        WindowFixture fx(&ini);
        fx.close();
        QVERIFY(testkit::readFile(fx.path("Alkemo.ini")).contains("\r\nFont: Ar\x81\x98ial\r\nSize: 10\r\n"));
    }

    void aDirectoryNamedLikeTheFile()
    {
        // Runs in a fresh directory where a folder takes the file's name, so start-up reads
        // nothing and the save at close cannot succeed.
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkdir(QStringLiteral("Alkemo.ini"));
        auto services = std::make_shared<TestServices>();
        {
            const std::unique_ptr<MainWindow> window = app::createWindow(services->services());
            MainWindow &w = *window;
            QVERIFY(ui(w).mnuCAS->isChecked());
            QVERIFY(w.modes().isActive(Mode::Names));
            w.show();
            w.close();
        }
        // The working directory is restored before any assertion, because a failing QCOMPARE
        // returns early and would otherwise leave later tests in the temporary directory.
        QDir::setCurrent(previous);
        // The failed save is reported once, and the message names the file.
        QCOMPARE(services->dialogs->messages.size(), size_t(1));
        const ScriptedDialogs::Message &m = services->dialogs->messages.front();
        QVERIFY2(m.text.contains(QStringLiteral("Alkemo.ini")), qPrintable(m.text));
        QVERIFY(m.text.startsWith(QStringLiteral("Nastavení")));
    }

    void rewritesTheFileWholeWithoutLeftovers()
    {
        // From only two keys, the whole file is written with every key from Stav to Skupiny.
        const QByteArray ini = "Stav: Eln\r\nBgrS: 255\r\n";
        WindowFixture fx(&ini);
        fx.close();
        const QByteArray written = testkit::readFile(fx.path("Alkemo.ini"));
        QVERIFY(written.startsWith("Stav: Eln\r\n"));
        QVERIFY(written.endsWith("\r\nSkupiny: \r\n"));
        // Only Alkemo.ini remains in the directory; no other file is left beside it.
        QVERIFY(QDir(fx.path(".")).entryList(QDir::Files).size() == 1);
    }
};

ALKEMO_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
