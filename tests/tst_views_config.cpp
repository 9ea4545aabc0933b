/*
 * Checks the electron configuration view by clicking element cells and reading back the labels it
 * fills. Each data row gets a fresh WindowFixture from init, already switched to the configuration
 * mode, and cleanup destroys it, so no selection carries over between rows. The diagram test
 * decodes each expected Konf label from a "kind:left:caption" string and checks its geometry,
 * font, colours and the view's holdsArrows flag. The other tests cover the raised electron counts,
 * the text colour menu, leaving and re-entering the mode, and the start-up pick driven by the
 * fixture's random values.
 */
#include "TestKit.h"
#include "views/ConfigView.h"

namespace {

// The arrows' red and the empty boxes' system window colour.
constexpr OleColor kArrowColour = 0x3333EE;
constexpr OleColor kSystemWindow = 0x80000005;

} // namespace

// The electron configuration view, driven through clicks on the cells; every row starts with a
// window of its own.
class ConfigViewTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx;

    // Valid only between init and cleanup, while fx holds a fixture.
    MainWindow &w() { return fx->window(); }

private slots:
    void init()
    {
        fx = std::make_unique<WindowFixture>();
        // Every test below assumes the configuration mode is active before its first click.
        testkit::choose(w().modes().item(Mode::Configuration));
        QVERIFY(w().modes().isActive(Mode::Configuration));
    }
    void cleanup() { fx.reset(); }

    // Each used Konf label as "T:left:caption" (a subshell title) or "B:left:caption" (a box),
    // from Konf(1) on; every label after them must be unused.
    void diagram_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("konfig");
        QTest::addColumn<QStringList>("drawn");

        // A box with one electron shows a single up arrow and a full box shows the up-down pair;
        // an empty box has an empty caption.
        const QString up = QStringLiteral(" \u2191"), pair = QStringLiteral(" \u2191\u2193");
        // Boxes at these lefts, all with one caption.
        auto boxes = [](const QList<int> &lefts, const QString &caption) {
            QStringList out;
            for (int left : lefts)
                out << QStringLiteral("B:%1:%2").arg(left).arg(caption);
            return out;
        };
        // The seven boxes of an f subshell, 235 twips apart: 2395 + 6·235 = 3805. Each title sits
        // 280 twips left of its first box (2115 → 2395), and the next title starts one box width
        // (255) past the last box (3805 + 255 = 4060).
        const QList<int> sevenFrom2395 = {2395, 2630, 2865, 3100, 3335, 3570, 3805};

        QTest::newRow("hydrogen") << 1 << "Vodík:" << QStringList{" ", " ", "1s", "1"}
                                  << QStringList{"T:1580:1s", "B:1860:" + up};
        QTest::newRow("helium") << 2 << "Helium:" << QStringList{" ", " ", "1s", "2"}
                                << QStringList{"T:1580:1s", "B:1860:" + pair};
        // The 2p subshell holds two electrons, so it shows one up arrow in each of two boxes and
        // leaves the third box empty.
        QTest::newRow("carbon") << 6 << "Uhlík:" << QStringList{"2", "He", "2s", "2", "2p", "2"}
                                << QStringList{"T:1580:2s", "B:1860:" + pair, "T:2115:2p", "B:2395:" + up,
                                               "B:2630:" + up, "B:2865:"};
        // A subshell with zero electrons still gets its title and an empty bordered box.
        QTest::newRow("palladium, empty 5s")
            << 46 << "Palladium:" << QStringList{"36", "Kr", "5s", "0", "4d", "10"}
            << (QStringList{"T:1580:5s", "B:1860:", "T:2115:4d"} + boxes({2395, 2630, 2865, 3100, 3335}, pair));
        QTest::newRow("thorium, empty 5f")
            << 90 << "Thorium:" << QStringList{"86", "Rn", "7s", "2", "5f", "0", "6d", "2"}
            << (QStringList{"T:1580:7s", "B:1860:" + pair, "T:2115:5f"} + boxes(sevenFrom2395, QString())
                + QStringList{"T:4060:6d", "B:4340:" + up, "B:4575:" + up} + boxes({4810, 5045, 5280}, QString()));
        QTest::newRow("radon, all twenty labels")
            << 86 << "Radon:" << QStringList{"54", "Xe", "6s", "2", "4f", "14", "5d", "10", "6p", "6"}
            << (QStringList{"T:1580:6s", "B:1860:" + pair, "T:2115:4f"} + boxes(sevenFrom2395, pair)
                + QStringList{"T:4060:5d"} + boxes({4340, 4575, 4810, 5045, 5280}, pair) + QStringList{"T:5535:6p"}
                + boxes({5815, 6050, 6285}, pair));
        // With no configuration, all ten Konfig captions are empty and none of the twenty Konf
        // labels is used.
        QTest::newRow("dubnium, no configuration") << 105 << "Dubnium:" << QStringList{} << QStringList{};
    }

    // Each row first shows radon, whose diagram takes all twenty labels (thorium for radon's
    // own row), so it also shows that the diagram of the element before is cleared.
    void diagram()
    {
        QFETCH(int, element);
        QFETCH(QString, name);
        QFETCH(QStringList, konfig);
        QFETCH(QStringList, drawn);
        const WindowUi &ui = ::ui(w());
        // The previous element must differ from the tested one; radon is its own row, so thorium's
        // sixteen-label diagram is shown before it instead.
        const int before = element == 86 ? 90 : 86;

        testkit::click(ui.Z[size_t(before)]);
        testkit::click(ui.Z[size_t(element)]);

        // The clicked cell takes the active colour, and the previous selection falls back to the
        // standard one.
        QCOMPARE(ui.Z[size_t(element)]->backColor(), w().colours().BgrA);
        QCOMPARE(ui.Z[size_t(before)]->backColor(), w().colours().BgrS);
        QCOMPARE(w().hover().hoverCell(), 0);
        QCOMPARE(ui.NazevCfg->caption(), name);
        QCOMPARE(ui.Pr->caption(), QString::number(element));
        // A konfig list shorter than ten pads the remaining captions with empty strings.
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(ui.Konfig[size_t(i)]->caption(), i <= konfig.size() ? konfig[i - 1] : QString());

        for (int i = 1; i <= 20; ++i) {
            Label *k = ui.Konf[size_t(i)];
            QVERIFY(k->isVisible());
            QCOMPARE(k->widthTw(), 255);
            // Every unused slot must be blank, borderless and transparent, sit at top 460 and hold
            // no arrows.
            if (i > drawn.size()) {
                QVERIFY2(k->caption().isEmpty() && !k->border() && k->transparent(), qPrintable(k->objectName()));
                QCOMPARE(k->topTw(), 460);
                QVERIFY(!app::config(w()).holdsArrows(i));
                continue;
            }
            // split keeps empty parts, so "B:1860:" yields an empty third field. That is the
            // expected caption of an empty box.
            const QStringList want = drawn[i - 1].split(QLatin1Char(':'));
            QCOMPARE(k->caption(), want[2]);
            QCOMPARE(k->leftTw(), want[1].toInt());
            if (want[0] == QLatin1String("T")) {
                QVERIFY(!k->border() && k->transparent());
                // Titles start 10 twips above the boxes and are 10 twips taller, so both end at
                // 660.
                QCOMPARE(k->topTw(), 450);
                QCOMPARE(k->heightTw(), 210);
                QVERIFY(k->font().bold());
                QCOMPARE(k->font().pointSizeF(), 9.0);
                QCOMPARE(k->foreColor(), w().colours().FontColor);
                QVERIFY(k->alignment() & Qt::AlignRight);
                QVERIFY(!app::config(w()).holdsArrows(i));
            } else {
                QVERIFY2(k->border() && !k->transparent(), qPrintable(k->objectName()));
                QCOMPARE(k->backColor(), kSystemWindow);
                QCOMPARE(k->topTw(), 460);
                QCOMPARE(k->heightTw(), 200);
                // holdsArrows is true exactly when the box carries an arrow caption.
                QCOMPARE(app::config(w()).holdsArrows(i), !want[2].isEmpty());
                if (!want[2].isEmpty())
                    QCOMPARE(k->foreColor(), kArrowColour);
            }
        }
    }

    // The electron counts stand higher and smaller than the subshell names, as in print.
    void raisedCounts()
    {
        testkit::click(ui(w()).Z[6]);
        // Konfig pairs (3,4), (5,6), (7,8) and (9,10) are subshell and count. The positions are
        // checked even where carbon leaves the caption empty.
        for (int j = 3; j <= 9; j += 2) {
            Label *subshell = ui(w()).Konfig[size_t(j)];
            Label *count = ui(w()).Konfig[size_t(j + 1)];
            QVERIFY(count->y() < subshell->y());
            QVERIFY(count->font().pointSizeF() < subshell->font().pointSizeF());
        }
    }

    // A new text colour reaches the titles but leaves the arrows red.
    void textColourSparesArrows()
    {
        testkit::click(ui(w()).Z[6]);
        // Queues the answer that the colour dialog opened by the menu will return.
        fx->dialogs().colourAnswers.push_back(0x008000);
        testkit::choose(ui(w()).mnuBarvaP); // "Písmo ostatní"
        // For carbon, Konf 1 and 3 are the 2s and 2p titles, while Konf 2 and 5 are boxes with
        // arrows.
        QCOMPARE(ui(w()).Konf[1]->foreColor(), OleColor(0x008000));
        QCOMPARE(ui(w()).Konf[3]->foreColor(), OleColor(0x008000));
        QCOMPARE(ui(w()).Konf[2]->foreColor(), kArrowColour);
        QCOMPARE(ui(w()).Konf[5]->foreColor(), kArrowColour);
    }

    void leavingHidesTheDiagram()
    {
        testkit::click(ui(w()).Z[86]);
        // Leaving must hide and disable every label of the view, but the menu item stays enabled
        // for coming back.
        testkit::choose(w().modes().item(Mode::Oxidation));
        QVERIFY(!w().modes().isActive(Mode::Configuration));
        QVERIFY(w().modes().item(Mode::Configuration)->isEnabled());
        for (int i = 1; i <= 20; ++i)
            QVERIFY(!ui(w()).Konf[size_t(i)]->isVisible() && !ui(w()).Konf[size_t(i)]->isEnabled());
        for (int i = 1; i <= 10; ++i)
            QVERIFY(!ui(w()).Konfig[size_t(i)]->isVisible() && !ui(w()).Konfig[size_t(i)]->isEnabled());
        QVERIFY(!ui(w()).NazevCfg->isVisible());
        QVERIFY(!ui(w()).Pr->isVisible());

        // Coming back shows the element looked up last.
        testkit::choose(w().modes().item(Mode::Configuration));
        // Konf 20 at 6285 is radon's last 6p box, so a full twenty-label diagram is redrawn on
        // return.
        QCOMPARE(ui(w()).NazevCfg->caption(), QStringLiteral("Radon:"));
        QVERIFY(ui(w()).Konf[20]->isVisible());
        QCOMPARE(ui(w()).Konf[20]->leftTw(), 6285);
    }

    // Right after start-up no element was looked up: the view picks one of the first hundred.
    void startUpPicksARandomElement_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("element"); // 1 + floor(100·r)
        QTest::addColumn<QString>("name");
        QTest::newRow("lowest") << 0.0 << 1 << "Vodík:";
        // Traced example: floor(100 · 0.555) = 55, giving element 56.
        QTest::newRow("middle") << 0.555 << 56 << "Baryum:";
        QTest::newRow("highest") << 0.99999 << 100 << "Fermium:";
    }

    void startUpPicksARandomElement()
    {
        QFETCH(double, r);
        QFETCH(int, element);
        // A fixture built from this ini starts with element number 0, which is the "nothing looked
        // up yet" case the test needs.
        const QByteArray ini = "Stav: -\r\n";
        WindowFixture fresh(&ini);
        MainWindow &win = fresh.window();
        QCOMPARE(win.element().number, qint16(0));
        *fresh.services().randoms = {r};
        testkit::choose(win.modes().item(Mode::Configuration));
        QCOMPARE(win.element().number, qint16(element));
        QCOMPARE(ui(win).Z[size_t(element)]->backColor(), win.colours().BgrA);
        QTEST(ui(win).NazevCfg->caption(), "name");
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
ALKEMO_TEST_MAIN(ConfigViewTest)
#include "tst_views_config.moc"
