#include "TestKit.h"
#include "views/OxidationView.h"

// The oxidation numbers view, driven through clicks on the cells and buttons of one window.
class OxidationViewTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx;

    MainWindow &w() { return fx->window(); }

    // The cells whose background is `colour`.
    QList<int> cellsOf(OleColor colour)
    {
        QList<int> out;
        for (int i = 1; i <= 109; ++i)
            if (w().ui.Z[size_t(i)]->backColor() == colour)
                out << i;
        return out;
    }

private slots:
    void initTestCase()
    {
        fx = std::make_unique<WindowFixture>();
        testkit::choose(w().modeItem(Mode::Ox));
        QVERIFY(w().isActive(Mode::Ox));
        QVERIFY(w().ui.lblOx->isVisible());
        for (Button *b : w().ui.Ox)
            QVERIFY(b->isVisible());
    }

    void captions_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("caption");

        QTest::newRow("H") << 1 << " –1, +1";
        QTest::newRow("C") << 6 << " –4, +2, +4";
        QTest::newRow("N") << 7 << " –3, +1, +2, +3, +4, +5";
        QTest::newRow("V") << 23 << " +5  (+2, +3, +4)";
        QTest::newRow("Cr") << 24 << " +3, +6  (+2)";
        QTest::newRow("Mo") << 42 << " +6  (+2, +3, +4, +5)";
        QTest::newRow("Ru") << 44 << " +3, +4  (+2, +6, +8)";
        QTest::newRow("La") << 57 << " +3, +4";
        QTest::newRow("Re") << 75 << " +4, +6, +7  (–1, +2)";
        QTest::newRow("Po") << 84 << " +4  (+2)";
        QTest::newRow("At") << 85 << " –1, +1  (+3, +5, +7)";
        QTest::newRow("U") << 92 << " +3, +4, +6  (+5)";
        const QString none = QStringLiteral("– – –");
        for (int gas : {2, 10, 18, 36, 54, 86})
            QTest::addRow("noble gas %d", gas) << gas << none;
        for (int element = 99; element <= 109; ++element)
            QTest::addRow("element %d", element) << element << none;
    }

    // Each click rebuilds the caption, so a second click on the same cell gives the same text.
    void captions()
    {
        QFETCH(int, element);
        QFETCH(QString, caption);
        Label *cell = w().ui.Z[size_t(element)];

        testkit::click(cell);
        QCOMPARE(w().ui.lblOx->caption(), caption);
        QCOMPARE(cellsOf(w().st.BgrA), QList<int>{element});
        testkit::click(cell);
        QCOMPARE(w().ui.lblOx->caption(), caption);
        QCOMPARE(cellsOf(w().st.BgrS).size(), 108);
    }

    void buttons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QList<int>>("painted");
        QTest::newRow("– 4") << 0 << QList<int>{6};
        QTest::newRow("– 1") << 3 << QList<int>{1, 9, 17, 35, 53, 85};
        QTest::newRow("+ 2") << 5
                             << QList<int>{4,  6,  7,  12, 16, 20, 22, 25, 26, 27, 28, 29, 30,
                                           38, 46, 48, 50, 56, 62, 63, 70, 76, 78, 80, 82, 88};
        QTest::newRow("+ 8") << 11 << QList<int>{76};
    }

    // A button paints its usual elements in its own colour; a click on a cell removes the painting.
    void buttons()
    {
        QFETCH(int, button);
        QFETCH(QList<int>, painted);
        Button *b = w().ui.Ox[size_t(button)];
        QCOMPARE(b->backColor(), button < 4 ? OleColor(0x8080FF) : OleColor(0x80FF80));

        testkit::click(w().ui.Z[8]);
        testkit::click(b);
        QCOMPARE(cellsOf(b->backColor()), painted);
        QCOMPARE(cellsOf(w().st.BgrS).size(), 109 - painted.size());
        QVERIFY(w().ui.lblOx->caption().isEmpty());

        testkit::click(w().ui.Z[8]);
        QCOMPARE(cellsOf(w().st.BgrA), QList<int>{8});
        QCOMPARE(cellsOf(w().st.BgrS).size(), 108);
    }

    // An index without a button looks nothing up and keeps the uncommon list of the last one.
    void lookupOutsideTheButtons()
    {
        OxidationView &view = app::oxidation(w());
        QCOMPARE(view.PrvkyOx(11), std::vector<int>{76});
        QCOMPARE(view.OxNebezna(), std::vector<int>{44});
        QVERIFY(view.PrvkyOx(12).empty());
        QVERIFY(view.PrvkyOx(-1).empty());
        QCOMPARE(view.OxNebezna(), std::vector<int>{44});
    }

    // Leaving hides the panel and clears the cells; the caption is still there on return.
    void leavingAndComingBack()
    {
        testkit::click(w().ui.Ox[4]);
        testkit::click(w().ui.Z[24]);
        testkit::choose(w().modeItem(Mode::Vl));
        QVERIFY(!w().isActive(Mode::Ox));
        QVERIFY(!w().ui.lblOx->isVisible());
        for (Button *b : w().ui.Ox)
            QVERIFY(!b->isVisible());
        QCOMPARE(cellsOf(w().st.BgrS).size(), 109);

        testkit::choose(w().modeItem(Mode::Ox));
        QVERIFY(w().ui.lblOx->isVisible());
        QCOMPARE(w().ui.lblOx->caption(), QStringLiteral(" +3, +6  (+2)"));
    }
};

ALKEMO_TEST_MAIN(OxidationViewTest)
#include "tst_views_oxidation.moc"
