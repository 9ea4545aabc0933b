/*
 * Starts modes the way a user does, through their menu items, on a fresh WindowFixture per test,
 * and checks what the mode controller does. The switching test runs every ordered pair of distinct
 * modes. It listens to modeEnded to confirm that only the previous mode ended, that only the new
 * one is active, and that the colour menus and markers follow. Other tests close the fixture and
 * read the first line of Alkemo.ini, or click element cells to see which view reacts.
 */
#include <QAction>

#include "TestKit.h"

namespace {

QAction *item(MainWindow &w, Mode m)
{
    return w.modes().item(m);
}

// Starts mode `m` as the user does, from its menu item.
void start(MainWindow &w, Mode m)
{
    testkit::choose(item(w, m));
}

} // namespace

// The mode controller: which ending routine runs when a mode starts, which items end disabled,
// and where a cell click goes.
class ModesTest : public QObject
{
    Q_OBJECT
private slots:
    void switching_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // With n modes this gives n × (n − 1) rows, and no mode is ever switched to itself.
        for (Mode from : kAllModes)
            for (Mode to : kAllModes)
                if (from != to)
                    QTest::addRow("%s to %s", qPrintable(stavValue(from)), qPrintable(stavValue(to)))
                        << int(from) << int(to);
    }

    void switching()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        WindowFixture fx;
        MainWindow &w = fx.window();
        start(w, Mode(from));
        // The outcome depends on CT_obr being visible after the start, not on the mode alone. When
        // the picture shows, the switch is refused, so the assertions for a completed switch below
        // would fail and the row returns early.
        if (Mode(from) == Mode::IdentificationTest && ui(w).CT_obr->isVisible()) {
            // The identification test's start picture lets no other mode start.
            std::vector<Mode> ended;
            // The connection is made only after `from` has started, so the mode it ended on that
            // start is not recorded.
            connect(&w.modes(), &ModeController::modeEnded, [&](ModeId m) { ended.push_back(Mode(m)); });
            start(w, Mode(to));
            QVERIFY(ended.empty());
            QVERIFY(w.modes().isActive(Mode::IdentificationTest));
            QVERIFY(!w.modes().isActive(Mode(to)));
            return;
        }
        std::vector<Mode> ended;
        // Connecting after the first start leaves exactly one expected entry: the mode that was
        // active when `to` started.
        connect(&w.modes(), &ModeController::modeEnded, [&](ModeId m) { ended.push_back(Mode(m)); });
        start(w, Mode(to));
        QCOMPARE(ended, std::vector<Mode>{Mode(from)});
        for (Mode m : kAllModes)
            QCOMPARE(w.modes().isActive(m), m == Mode(to));
        // The background colour menu is disabled only in the properties view, while the cell
        // colour menu is disabled in both tests.
        QCOMPARE(ui(w).mnuBarvyBgr->isEnabled(), Mode(to) != Mode::Properties);
        QCOMPARE(ui(w).mnuBarvy0->isEnabled(), Mode(to) != Mode::PositionTest && Mode(to) != Mode::IdentificationTest);
        if (QWidget *marker = w.modes().marker(Mode(from)))
            QVERIFY(!marker->isVisible());
        // The identification test is skipped here because its marker's visibility is not asserted
        // on entry.
        if (QWidget *marker = w.modes().marker(Mode(to)); marker && Mode(to) != Mode::IdentificationTest)
            QVERIFY(marker->isVisible());
    }

    void theTestMenuItselfDoesNothing()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        // Triggering the parent menu item starts nothing, so the starting names mode stays active.
        ui(w).mnuTest->trigger();
        QVERIFY(w.modes().isActive(Mode::Names));
    }

    void shutdownSavesTheActiveMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("line");
        // The bytes include the CRLF line end, and startsWith requires this line to be the file's
        // first.
        QTest::newRow("configuration") << int(Mode::Configuration) << QByteArray("Stav: Eln\r\n");
        QTest::newRow("oxidation") << int(Mode::Oxidation) << QByteArray("Stav: OxCisla\r\n");
        QTest::newRow("properties") << int(Mode::Properties) << QByteArray("Stav: Vlastnosti\r\n");
        QTest::newRow("position test") << int(Mode::PositionTest) << QByteArray("Stav: Test Pozice\r\n");
        QTest::newRow("identification") << int(Mode::IdentificationTest) << QByteArray("Stav: Test \xC8T\r\n");
    }

    void shutdownSavesTheActiveMode()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, line);
        WindowFixture fx;
        start(fx.window(), Mode(mode));
        // The file is read only after close, since the check is on what shutdown writes.
        fx.close();
        QVERIFY(testkit::readFile(fx.path("Alkemo.ini")).startsWith(line));
    }

    // Every click first looks the element up; the properties view has no branch of its own.
    void clickInThePropertiesViewOnlyLooksUp()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        start(w, Mode::Properties);
        // The colour is taken before the click so the comparison shows the click left the cell's
        // background as it was.
        const OleColor before = ui(w).Z[11]->backColor();
        testkit::click(ui(w).Z[11]);
        QCOMPARE(w.element().number, qint16(11));
        QCOMPARE(w.element().latinName, QStringLiteral("Natrium"));
        QCOMPARE(w.element().atomicMass, 22.98977);
        QCOMPARE(w.element().electronegativity, 0.9f);
        QCOMPARE(ui(w).Z[11]->backColor(), before);
        QCOMPARE(ui(w).Text[2]->text(), QStringLiteral("  Latinský název"));
    }

    // The names branch runs only while the names view is active.
    void clickGoesToTheActiveView()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::click(ui(w).Z[26]);
        QCOMPARE(ui(w).Text[2]->text(), QStringLiteral("  Ferrum"));
        // After the switch, clicking sodium updates element() while Text[2] keeps iron's Latin
        // name, which shows the names branch did not run.
        start(w, Mode::Oxidation);
        testkit::click(ui(w).Z[11]);
        QCOMPARE(ui(w).Text[2]->text(), QStringLiteral("  Ferrum"));
        QCOMPARE(w.element().number, qint16(11));
    }
};

ALKEMO_TEST_MAIN(ModesTest)
#include "tst_modes.moc"
