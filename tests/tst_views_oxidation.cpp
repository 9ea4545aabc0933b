#include "TestKit.h"
#include "views/OxidationView.h"

// The oxidation numbers view, driven through clicks on the cells and buttons; every row starts
// with a window of its own.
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
            if (ui(w()).Z[size_t(i)]->backColor() == colour)
                out << i;
        return out;
    }

private slots:
    void init()
    {
        fx = std::make_unique<WindowFixture>();
        testkit::choose(w().modes().item(Mode::Oxidation));
        QVERIFY(w().modes().isActive(Mode::Oxidation));
        QVERIFY(ui(w()).lblOx->isVisible());
        for (Button *b : ui(w()).Ox)
            QVERIFY(b->isVisible());
    }
    void cleanup() { fx.reset(); }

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
        Label *cell = ui(w()).Z[size_t(element)];

        testkit::click(cell);
        QCOMPARE(ui(w()).lblOx->caption(), caption);
        QCOMPARE(cellsOf(w().colours().BgrA), QList<int>{element});
        testkit::click(cell);
        QCOMPARE(ui(w()).lblOx->caption(), caption);
        QCOMPARE(cellsOf(w().colours().BgrS).size(), 108);
    }

    // The table of oxidation numbers: each button's caption, the elements for which its number
    // is usual (painted by the button) and those for which it is uncommon ({0}: none).
    void buttons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QList<int>>("usual");
        QTest::addColumn<QList<int>>("uncommon");
        const QList<int> none = {0};
        // C
        QTest::newRow("– 4") << 0 << QList<int>{6} << none;
        // B, N, P, As, Sb
        QTest::newRow("– 3") << 1 << QList<int>{5, 7, 15, 33, 51} << none;
        // O, S, Se, Te
        QTest::newRow("– 2") << 2 << QList<int>{8, 16, 34, 52} << none;
        // H, F, Cl, Br, I, At; Re
        QTest::newRow("– 1") << 3 << QList<int>{1, 9, 17, 35, 53, 85} << QList<int>{75};
        // H, Li, N, Na, P, Cl, K, Cu, Br, Rb, Ag, In, I, Cs, Au, Hg, Tl, At, Fr
        QTest::newRow("+ 1") << 4 << QList<int>{1, 3, 7, 11, 15, 17, 19, 29, 35, 37, 47, 49, 53, 55, 79, 80, 81, 85, 87}
                             << none;
        // Be, C, N, Mg, S, Ca, Ti, Mn, Fe, Co, Ni, Cu, Zn, Sr, Pd, Cd, Sn, Ba, Sm, Eu, Yb, Os, Pt, Hg,
        // Pb, Ra; V, Cr, Ge, Se, Mo, Ru, Rh, W, Re, Ir, Po
        QTest::newRow("+ 2") << 5
                             << QList<int>{4,  6,  7,  12, 16, 20, 22, 25, 26, 27, 28, 29, 30,
                                           38, 46, 48, 50, 56, 62, 63, 70, 76, 78, 80, 82, 88}
                             << QList<int>{23, 24, 32, 34, 42, 44, 45, 74, 75, 77, 84};
        // B, N, Al, P, Cl, Sc, Ti, Cr, Mn, Fe, Co, Ga, As, Br, Y, Ru, Rh, In, Sb, I, La, Ce, Pr, Nd,
        // Pm, Sm, Eu, Gd, Tb, Dy, Ho, Er, Tm, Yb, Lu, Os, Ir, Au, Tl, Bi, Ac, Th, Pa, U, Np, Pu, Am,
        // Cm, Bk, Cf; V, Ni, Nb, Mo, W, At
        QTest::newRow("+ 3") << 6
                             << QList<int>{5,  7,  13, 15, 17, 21, 22, 24, 25, 26, 27, 31, 33, 35, 39, 44, 45,
                                           49, 51, 53, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70,
                                           71, 76, 77, 79, 81, 83, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98}
                             << QList<int>{23, 28, 41, 42, 74, 85};
        // C, N, Si, S, Cl, Ti, Mn, Ge, Se, Zr, Ru, Rh, Pd, Sn, Te, La, Ce, Hf, Re, Os, Ir, Pt, Pb, Po,
        // Th, Pa, U, Np, Pu, Am, Bk; V, Mo, W
        QTest::newRow("+ 4") << 7
                             << QList<int>{6,  7,  14, 16, 17, 22, 25, 32, 34, 40, 44, 45, 46, 50, 52, 57,
                                           58, 72, 75, 76, 77, 78, 82, 84, 90, 91, 92, 93, 94, 95, 97}
                             << QList<int>{23, 42, 74};
        // N, P, Cl, V, As, Br, Nb, Sb, I, Ta, Bi, Pa, Np, Pu, Am; Mo, W, At, U
        QTest::newRow("+ 5") << 8 << QList<int>{7, 15, 17, 23, 33, 35, 41, 51, 53, 73, 83, 91, 93, 94, 95}
                             << QList<int>{42, 74, 85, 92};
        // S, Cr, Se, Mo, Te, W, Re, Os, U, Np, Pu, Am; Mn, Ru, Ir
        QTest::newRow("+ 6") << 9 << QList<int>{16, 24, 34, 42, 52, 74, 75, 76, 92, 93, 94, 95}
                             << QList<int>{25, 44, 77};
        // Cl, Mn, Br, Tc, I, Re; At
        QTest::newRow("+ 7") << 10 << QList<int>{17, 25, 35, 43, 53, 75} << QList<int>{85};
        // Os; Ru
        QTest::newRow("+ 8") << 11 << QList<int>{76} << QList<int>{44};
    }

    // A button paints its usual elements in its own colour; a click on a cell removes the
    // painting. The lookup gives both lists.
    void buttons()
    {
        QFETCH(int, button);
        QFETCH(QList<int>, usual);
        QFETCH(QList<int>, uncommon);
        Button *b = ui(w()).Ox[size_t(button)];
        QCOMPARE(b->text(), QString::fromUtf8(QTest::currentDataTag()));
        QCOMPARE(b->backColor(), button < 4 ? OleColor(0x8080FF) : OleColor(0x80FF80));

        testkit::click(ui(w()).Z[8]);
        testkit::click(b);
        QCOMPARE(cellsOf(b->backColor()), usual);
        QCOMPARE(cellsOf(w().colours().BgrS).size(), 109 - usual.size());
        QVERIFY(ui(w()).lblOx->caption().isEmpty());

        testkit::click(ui(w()).Z[8]);
        QCOMPARE(cellsOf(w().colours().BgrA), QList<int>{8});
        QCOMPARE(cellsOf(w().colours().BgrS).size(), 108);

        OxidationView &view = app::oxidation(w());
        const std::vector<int> listed = view.PrvkyOx(button);
        QCOMPARE(QList<int>(listed.begin(), listed.end()), usual);
        QCOMPARE(QList<int>(view.OxNebezna().begin(), view.OxNebezna().end()), uncommon);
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
        testkit::click(ui(w()).Ox[4]);
        testkit::click(ui(w()).Z[24]);
        testkit::choose(w().modes().item(Mode::Properties));
        QVERIFY(!w().modes().isActive(Mode::Oxidation));
        QVERIFY(!ui(w()).lblOx->isVisible());
        for (Button *b : ui(w()).Ox)
            QVERIFY(!b->isVisible());
        QCOMPARE(cellsOf(w().colours().BgrS).size(), 109);

        testkit::choose(w().modes().item(Mode::Oxidation));
        QVERIFY(ui(w()).lblOx->isVisible());
        QCOMPARE(ui(w()).lblOx->caption(), QStringLiteral(" +3, +6  (+2)"));
    }
};

ALKEMO_TEST_MAIN(OxidationViewTest)
#include "tst_views_oxidation.moc"
