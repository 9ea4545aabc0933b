#include <QTimer>

#include "TestKit.h"
#include "views/PropertiesView.h"

// The properties view on a window whose cell background BgrS differs from the solid colour, so
// that restoring BgrS and the blink's second colour show; every test starts with a window of its
// own, iron selected in the configuration view before the properties view was chosen.
class PropertiesViewTest : public QObject
{
    Q_OBJECT

    static constexpr OleColor kCellBack = 0xF0F0F0;
    std::unique_ptr<WindowFixture> fx;

    MainWindow &w() { return fx->window(); }
    OleColor legend(int k) { return ui(w()).lblVl[size_t(k)]->backColor(); }
    OleColor back(int cell) { return ui(w()).Z[size_t(cell)]->backColor(); }
    int count(OleColor colour)
    {
        int n = 0;
        for (int i = 1; i <= 109; ++i)
            n += back(i) == colour;
        return n;
    }

private slots:
    void init()
    {
        const QByteArray ini = "Stav: Eln\r\nBgrS: " + QByteArray::number(kCellBack) + "\r\n";
        fx = std::make_unique<WindowFixture>(&ini);
        QCOMPARE(w().colours().BgrS, kCellBack);
        testkit::click(ui(w()).Z[26]);
        testkit::choose(w().modes().item(Mode::Properties));
    }
    void cleanup() { fx.reset(); }

    // Only the buttons show; the cells keep their colours until a button is pressed.
    void startShowsOnlyTheButtons()
    {
        QVERIFY(w().modes().isActive(Mode::Properties));
        QVERIFY(!ui(w()).mnuBarvyBgr->isEnabled());
        for (Button *b : ui(w()).btnVl)
            QVERIFY(b->isVisible());
        for (Label *l : ui(w()).lblVl)
            QVERIFY(!l->isVisible());
        QCOMPARE(back(26), w().colours().BgrA);
        QCOMPARE(count(kCellBack), 108);
        QCOMPARE(ui(w()).Z[1]->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(ui(w()).Z[109]->cursor().shape(), Qt::ArrowCursor);
    }

    void colourings_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QList<int>>("legends"); // shown, each with the number of its cells below
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<QList<int>>("samples"); // pairs of cell and legend

        QTest::newRow("state of matter") << 0 << QList<int>{0, 1, 2} << QList<int>{11, 2, 96}
                                         << QList<int>{1, 0, 86, 0, 17, 0, 35, 1, 80, 1, 31, 2, 26, 2};
        QTest::newRow("radioactivity") << 1 << QList<int>{3, 4} << QList<int>{9, 19}
                                       << QList<int>{43, 4, 61, 4, 93, 4, 109, 4, 84, 3, 92, 3, 83, 2, 1, 2};
        QTest::newRow("discovery") << 2 << QList<int>{5, 6, 7, 8, 9} << QList<int>{39, 22, 23, 12, 13}
                                   << QList<int>{26, 5, 3, 6, 90, 6, 2, 7, 89, 7, 43, 8, 87, 8, 97, 9, 109, 9};
    }

    void colourings()
    {
        QFETCH(int, button);
        QFETCH(QList<int>, legends);
        QFETCH(QList<int>, cells);
        QFETCH(QList<int>, samples);

        testkit::click(ui(w()).btnVl[size_t(button)]);
        for (int k = 0; k <= 9; ++k)
            QCOMPARE(ui(w()).lblVl[size_t(k)]->isVisible(), legends.contains(k));
        for (int j = 0; j < legends.size(); ++j)
            QCOMPARE(count(legend(legends[j])), cells[j]);
        for (int j = 0; j < samples.size(); j += 2)
            QCOMPARE(back(samples[j]), legend(samples[j + 1]));
    }

    // The legend label is where a category's colour lives.
    void coloursComeFromTheLegend()
    {
        Label *period = ui(w()).lblVl[6];
        const OleColor designed = period->backColor();
        period->setBackColor(0x123456);
        testkit::click(ui(w()).btnVl[2]);
        QCOMPARE(count(0x123456), 22);
        QCOMPARE(back(3), OleColor(0x123456));
        period->setBackColor(designed);
    }

    // The blink's pace, 350 ms, starts with its first tick, which counts the 90 ms the timer had
    // at start-up; that tick shows the liquid colour.
    void blinkPace()
    {
        TickTimer *timer = ui(w()).CT_Timer;
        testkit::click(ui(w()).btnVl[0]);
        QCOMPARE(timer->interval(), 90);
        QSignalSpy tick(timer, &TickTimer::timeout);
        QVERIFY2(tick.wait(60000), "the blink did not tick within a minute");
        QCOMPARE(timer->interval(), 350);
        for (int cell : {31, 55, 87})
            QCOMPARE(back(cell), legend(1));
    }

    // Gallium, caesium and francium alternate between the liquid colour and BgrS on each tick.
    void blink()
    {
        TickTimer *timer = ui(w()).CT_Timer;
        testkit::click(ui(w()).btnVl[0]);
        QVERIFY(timer->isActive());
        const OleColor solid = legend(2), liquid = legend(1);
        for (int cell : {31, 55, 87})
            QCOMPARE(back(cell), solid);

        const OleColor steps[] = {liquid, kCellBack, liquid};
        for (OleColor expected : steps) {
            w().tick();
            for (int cell : {31, 55, 87})
                QCOMPARE(back(cell), expected);
        }

        // Moving over the window background leaves the blink running.
        testkit::hover(w().client());
        QVERIFY(timer->isActive());

        // Pressed again while it runs: repainted, and the blink goes on by one step.
        testkit::click(ui(w()).btnVl[0]);
        QVERIFY(timer->isActive());
        QCOMPARE(back(31), kCellBack);
        QCOMPARE(back(1), legend(0));

        // Another colouring stops it; the three show their colour in that colouring.
        testkit::click(ui(w()).btnVl[1]);
        QVERIFY(!timer->isActive());
        QCOMPARE(back(31), solid);
        QCOMPARE(back(55), solid);
        QCOMPARE(back(87), legend(3));
    }

    void highlight_data()
    {
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("kept");
        QTest::addColumn<OleColor>("pale");
        QTest::newRow("do 1800") << 5 << 39 << OleColor(0xD0FFFF);
        QTest::newRow("1800-1849") << 6 << 22 << OleColor(0xB0FFFF);
        QTest::newRow("1900-1949") << 8 << 12 << OleColor(0xB0FFFF);
        QTest::newRow("od 1950") << 9 << 13 << OleColor(0xB0FFFF);
    }

    // A discovery legend keeps its period's cells and turns all others pale.
    void highlight()
    {
        QFETCH(int, label);
        QFETCH(int, kept);
        QFETCH(OleColor, pale);

        testkit::click(ui(w()).btnVl[0]); // from another colouring: the discovery one is repainted
        testkit::click(ui(w()).btnVl[2]);
        testkit::click(ui(w()).lblVl[size_t(label)]);
        QVERIFY(!ui(w()).CT_Timer->isActive());
        QCOMPARE(count(legend(label)), kept);
        QCOMPARE(count(pale), 109 - kept);
        for (int k = 5; k <= 9; ++k)
            QVERIFY(ui(w()).lblVl[size_t(k)]->isVisible());
    }

    void otherLegendsIgnoreClicks()
    {
        testkit::click(ui(w()).btnVl[0]);
        ui(w()).CT_Timer->stop();
        std::array<OleColor, 110> before{};
        for (int i = 1; i <= 109; ++i)
            before[size_t(i)] = back(i);
        for (int k = 0; k <= 2; ++k)
            testkit::click(ui(w()).lblVl[size_t(k)]);
        app::properties(w()).highlightPeriod(4);
        app::properties(w()).highlightPeriod(10);
        for (int i = 1; i <= 109; ++i)
            QCOMPARE(back(i), before[size_t(i)]);
    }

    // Leaving restores BgrS and the hand pointer on every cell and stops the blink.
    void leaving()
    {
        testkit::click(ui(w()).btnVl[0]);
        w().tick();
        testkit::choose(w().modes().item(Mode::Oxidation)); // a view that selects no cell of its own
        QVERIFY(!w().modes().isActive(Mode::Properties));
        QVERIFY(w().modes().item(Mode::Properties)->isEnabled());
        QVERIFY(ui(w()).mnuBarvyBgr->isEnabled());
        QVERIFY(!ui(w()).CT_Timer->isActive());
        QCOMPARE(count(kCellBack), 109);
        for (Label *l : ui(w()).lblVl)
            QVERIFY(!l->isVisible());
        for (Button *b : ui(w()).btnVl)
            QVERIFY(!b->isVisible());
        QCOMPARE(ui(w()).Z[1]->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(ui(w()).Z[109]->cursor().shape(), Qt::BitmapCursor);
    }

    // A blink left running by another view does not reach gallium, caesium and francium.
    void startingStopsAForeignBlink()
    {
        testkit::choose(w().modes().item(Mode::Names));
        testkit::hover(ui(w()).Popis1);
        QVERIFY(ui(w()).CT_Timer->isActive());
        testkit::choose(w().modes().item(Mode::Properties));
        QVERIFY(!ui(w()).CT_Timer->isActive());
    }
};

ALKEMO_TEST_MAIN(PropertiesViewTest)
#include "tst_views_properties.moc"
