#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "TestKit.h"
#include "window/ControlNames.h"
#include "window/Layout.h"

// The window as designed: cells and headers where the twips put them, tooltips, the menu tree.
class LayoutTest : public QObject
{
    Q_OBJECT
private slots:
    // Every column g1..g18 and every row p1..p7 of the main block, the series rows and the spare,
    // in twips and in pixels (15 twips to the pixel, rounded; 450 × 480 twips are 30 × 32 pixels).
    void cells_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("hydrogen, g1 p1") << 1 << 340 << 300 << QRect(23, 20, 30, 32);
        QTest::newRow("helium, g18 p1") << 2 << 8500 << 300 << QRect(567, 20, 30, 32);
        QTest::newRow("boron, g13 p2") << 5 << 6100 << 810 << QRect(407, 54, 30, 32);
        QTest::newRow("magnesium, g2 p3") << 12 << 820 << 1320 << QRect(55, 88, 30, 32);
        QTest::newRow("silicon, g14 p3") << 14 << 6580 << 1320 << QRect(439, 88, 30, 32);
        QTest::newRow("chlorine, g17 p3") << 17 << 8020 << 1320 << QRect(535, 88, 30, 32);
        QTest::newRow("scandium, g3 p4") << 21 << 1300 << 1830 << QRect(87, 122, 30, 32);
        QTest::newRow("vanadium, g5 p4") << 23 << 2260 << 1830 << QRect(151, 122, 30, 32);
        QTest::newRow("iron, g8 p4") << 26 << 3700 << 1830 << QRect(247, 122, 30, 32);
        QTest::newRow("zinc, g12 p4") << 30 << 5620 << 1830 << QRect(375, 122, 30, 32);
        QTest::newRow("molybdenum, g6 p5") << 42 << 2740 << 2340 << QRect(183, 156, 30, 32);
        QTest::newRow("palladium, g10 p5") << 46 << 4660 << 2340 << QRect(311, 156, 30, 32);
        QTest::newRow("antimony, g15 p5") << 51 << 7060 << 2340 << QRect(471, 156, 30, 32);
        QTest::newRow("lanthanum, g3 p6") << 57 << 1300 << 2850 << QRect(87, 190, 30, 32);
        QTest::newRow("hafnium, g4 p6") << 72 << 1780 << 2850 << QRect(119, 190, 30, 32);
        QTest::newRow("rhenium, g7 p6") << 75 << 3220 << 2850 << QRect(215, 190, 30, 32);
        QTest::newRow("gold, g11 p6") << 79 << 5140 << 2850 << QRect(343, 190, 30, 32);
        QTest::newRow("polonium, g16 p6") << 84 << 7540 << 2850 << QRect(503, 190, 30, 32);
        QTest::newRow("actinium, g3 p7") << 89 << 1300 << 3360 << QRect(87, 224, 30, 32);
        QTest::newRow("rutherfordium, g4 p7") << 104 << 1780 << 3360 << QRect(119, 224, 30, 32);
        QTest::newRow("meitnerium, g9 p7") << 109 << 4180 << 3360 << QRect(279, 224, 30, 32);
        QTest::newRow("hidden spare, g10 p7") << 0 << 4660 << 3360 << QRect(311, 224, 30, 32);
        QTest::newRow("cerium") << 58 << 1780 << 4080 << QRect(119, 272, 30, 32);
        QTest::newRow("lutetium") << 71 << 8020 << 4080 << QRect(535, 272, 30, 32);
        QTest::newRow("thorium") << 90 << 1780 << 4605 << QRect(119, 307, 30, 32);
        QTest::newRow("lawrencium") << 103 << 8020 << 4605 << QRect(535, 307, 30, 32);
    }

    void cells()
    {
        QFETCH(int, n);
        WindowFixture fx;
        Label *cell = ui(fx.window()).Z[size_t(n)];
        QTEST(cell->leftTw(), "left");
        QTEST(cell->topTw(), "top");
        QTEST(cell->geometry(), "pixels");
        QCOMPARE(cell->isVisible(), n != 0);
    }

    // A control is found by its design name and index, and only as the kind it is.
    void controlsByDesignName()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        QCOMPARE(w.control(ctl::Z, 11), ui(w).Z[11]);
        QCOMPARE(w.control(ctl::PocetPr), ui(w).PocetPr);
        QCOMPARE(w.control(ctl::Ox, 0), ui(w).Ox[0]);
        QCOMPARE(w.control<Label>(ctl::PocetPr.name), nullptr); // a text box, not a label
        QCOMPARE(w.control(ctl::Z, 110), nullptr);
    }

    // Every control's handle names rows of the table, each of the kind the handle finds it as,
    // and every row of the table, the 118 elements' cells and the credit line's places included,
    // is named by a handle.
    void handlesNameRows()
    {
        std::vector<layout::ControlSpec> rows = layout::mainWindow();
        for (const layout::ControlSpec &row : layout::cellsAfterMeitnerium())
            rows.push_back(row);
        rows.push_back(layout::creditLine(109));
        rows.push_back(layout::creditLine(118));
        auto same = [](const char *a, const char *b) { return qstrcmp(a, b) == 0; };
        for (const layout::AnyControlId &id : ctl::kAll) {
            int named = 0;
            for (const layout::ControlSpec &row : rows)
                if (same(row.name, id.name)) {
                    ++named;
                    QVERIFY2(row.kind == id.kind, id.name);
                }
            QVERIFY2(named > 0, id.name);
        }
        for (const layout::ControlSpec &row : rows)
            QVERIFY2(std::any_of(ctl::kAll.begin(), ctl::kAll.end(),
                                 [&](const layout::AnyControlId &id) { return same(row.name, id.name); }),
                     row.name);
    }

    // Every menu item's handle names an item of the menu bar, and every item the menu bar has
    // is named by a handle, apart from the window sizes' items, which their part names by size.
    void menuHandlesNameItems()
    {
        WindowFixture fx;
        const QMenuBar *bar = fx.window().menuBar();
        for (const ctl::MenuItemId &id : ctl::kAllItems)
            QVERIFY2(bar->findChild<QAction *>(QLatin1String(id.name)), id.name);
        for (const QAction *item : bar->findChildren<QAction *>()) {
            const QString name = item->objectName();
            if (name.isEmpty() || (name.startsWith(QLatin1String("mnuZoom")) && name != QLatin1String("mnuZoom")))
                continue;
            QVERIFY2(std::any_of(ctl::kAllItems.begin(), ctl::kAllItems.end(),
                                 [&](const ctl::MenuItemId &id) { return name == QLatin1String(id.name); }),
                     qPrintable(name));
        }
    }

    void looksAndTooltips()
    {
        WindowFixture fx;
        const WindowUi &ui = ::ui(fx.window());
        QCOMPARE(ui.Z[1]->text(), QStringLiteral("H"));
        QCOMPARE(ui.Z[1]->toolTip(), QStringLiteral("  Vodík  "));
        QCOMPARE(ui.Z[0]->text(), QString());
        QCOMPARE(ui.Z[0]->toolTip(), QString());
        QCOMPARE(ui.Popis1->toolTip(), QStringLiteral(" prvky následující za Lanthanem "));
        QCOMPARE(ui.Skupina[12]->leftTw(), 5575);
        QCOMPARE(ui.Skupina[18]->toolTip(), QStringLiteral(" Vzácné plyny "));
        QCOMPARE(ui.Perioda[7]->topTw(), 3475);
        QCOMPARE(ui.Perioda[7]->font().pointSizeF(), 12.0);
        QCOMPARE(ui.Blank->topTw(), -350);
        QCOMPARE(ui.Blank->text(), QStringLiteral("Text1"));
        QCOMPARE(ui.Frame->title(), QStringLiteral("Schránka"));
        QCOMPARE(ui.Text[8]->foreColor(), OleColor(0x3333AA));
        QCOMPARE(ui.Ox[3]->text(), QStringLiteral("– 1"));
        QCOMPARE(ui.Ox[11]->leftTw(), 6350);
        QCOMPARE(ui.Zn[14]->leftTw(), 5750);
        QCOMPARE(ui.lblVl[9]->leftTw(), 7000);
        // The designed tooltip, with rutherfordium's name spelt right.
        QCOMPARE(ui.chbAct->toolTip(), QStringLiteral("Vynechány jsou všechny prvky ležící za Aktiniem! "
                                                      "(navíc tedy i Rutherfordium až Meitnerium)"));
        QCOMPARE(ui.Konf[20]->leftTw(), 6025);
        // Panels of the modes not shown start hidden.
        for (QWidget *panel : std::initializer_list<QWidget *>{ui.Vzorec, ui.TestP, ui.CT_obr, ui.NazevCfg,
                                                               ui.Ox[0], ui.btnVl[0], ui.Atom[3], ui.CT_err})
            QVERIFY2(!panel->isVisible(), qPrintable(panel->objectName()));
        QCOMPARE(ui.Z[7]->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(ui.AboutBox->cursor().shape(), Qt::BitmapCursor);
        QVERIFY(!fx.window().windowIcon().isNull());
    }

    // The pictures of hidden panels are drawn as the panel shows, at the label's size.
    void picturesShowWithTheirPanels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("mode");
        QTest::newRow("Czech flag") << "Czech" << ":/pictures/flag-cz.svg" << int(Mode::Names);
        QTest::newRow("German flag") << "German" << ":/pictures/flag-de.svg" << int(Mode::Names);
        QTest::newRow("television") << "CT_obr" << ":/pictures/television.svg" << int(Mode::IdentificationTest);
    }

    void picturesShowWithTheirPanels()
    {
        QFETCH(QString, label);
        QFETCH(QString, picture);
        QFETCH(int, mode);
        WindowFixture fx;
        MainWindow &w = fx.window();
        auto *shown = w.findChild<Label *>(label);
        QVERIFY(shown);
        testkit::choose(w.modes().item(Mode(mode)));
        QCoreApplication::processEvents();
        QVERIFY(shown->isVisible());
        // The picture file drawn over the label's whole size.
        QImage expected(shown->size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QSvgRenderer svg(picture);
        QVERIFY(svg.isValid());
        QPainter painter(&expected);
        svg.render(&painter);
        painter.end();
        QCOMPARE(shown->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    }

    void menuTree()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        QStringList bar;
        for (QAction *a : w.menuBar()->actions())
            bar << a->text();
        QCOMPARE(bar, QStringList({"&Názvy prvků", "&Elektronová konfigurace", "&Ox. čísla", "&Mr", "&Vlastnosti",
                                   "&Test", "Na&stavení", "O &autorovi"}));
        auto texts = [](QAction *parent) {
            QStringList out;
            for (QAction *a : parent->menu()->actions())
                out << a->text();
            return out;
        };
        QCOMPARE(texts(ui(w).mnuTest), QStringList({"umístění v tabulce", "hodina pravdy (ČT)"}));
        QCOMPARE(texts(ui(w).mnuOptions),
                 QStringList({"Písmo", "Barvy", "&Log testu", "&Vymazat log", "O&značení skupin", "Velikost &okna",
                              "&118 prvků", "", "&Pracovní list…"})); // the worksheets after a separator
        QVERIFY(ui(w).mnuOptions->menu()->actions().at(7)->isSeparator());
        QCOMPARE(texts(ui(w).mnuBarvy0), QStringList({"Políčko pozadí", "Políčko po kliknutí", "Políčko průběžně",
                                                     "Pozadí", "Písmo značky", "Písmo ostatní"}));
        QCOMPARE(texts(ui(w).mnuGr), QStringList({"IUPAC", "IUPAC starý", "CAS"}));
        QCOMPARE(texts(ui(w).mnuZoom), QStringList({"100 %", "125 %", "150 %", "175 %", "200 %", "250 %", "300 %"}));
        QVERIFY(ui(w).mnuLog->isCheckable() && ui(w).mnuCAS->isCheckable() && ui(w).mnuPrvky->isCheckable());
        // The switches are the handler's alone: one choice toggles each once.
        for (QAction *item : {ui(w).mnuLog, ui(w).mnuPrvky}) {
            testkit::choose(item);
            QVERIFY(item->isChecked());
            testkit::choose(item);
            QVERIFY(!item->isChecked());
        }
    }

    // The window opens in the middle of the screen's free area: its frame as far from the left
    // edge as from the right, and from the top as from the bottom (a pixel apart when the rest
    // is odd). The offscreen platform gives it a thin frame, as a desktop would.
    void opensCentred()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        const QRect free = w.screen()->availableGeometry();
        const QRect window = w.frameGeometry();
        QVERIFY(free.contains(window));
        QCOMPARE(w.geometry().size(), QSize(605, 346 + w.menuBar()->height())); // inside the frame
        const int leftGap = window.left() - free.left(), rightGap = free.right() - window.right();
        const int topGap = window.top() - free.top(), bottomGap = free.bottom() - window.bottom();
        QVERIFY2(qAbs(leftGap - rightGap) <= 1, qPrintable(QStringLiteral("%1 | %2").arg(leftGap).arg(rightGap)));
        QVERIFY2(qAbs(topGap - bottomGap) <= 1, qPrintable(QStringLiteral("%1 | %2").arg(topGap).arg(bottomGap)));
        QVERIFY(leftGap > 0 && topGap > 0);
    }

    void fixedClientSize()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        QCOMPARE(w.client()->size(), QSize(605, 346));
        const QSize designed = w.size();
        w.resize(designed + QSize(120, 80));
        QCoreApplication::processEvents(); // the window snaps back on its next pass of the event loop
        QCOMPARE(w.size(), designed);
        w.showMaximized();
        QCoreApplication::processEvents();
        QCOMPARE(w.client()->pos(), QPoint(0, 0));
        QCOMPARE(w.client()->size(), QSize(605, 346));
    }
};

ALKEMO_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
