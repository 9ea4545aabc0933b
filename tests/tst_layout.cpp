#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "TestKit.h"
#include "window/Pictures.h"
#include "window/Twips.h"

// The window as designed: cells and headers where the twips put them, tooltips, the menu tree.
class LayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void cells_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("hydrogen") << 1 << 340 << 300;
        QTest::newRow("helium") << 2 << 8500 << 300;
        QTest::newRow("boron") << 5 << 6100 << 810;
        QTest::newRow("scandium") << 21 << 1300 << 1830;
        QTest::newRow("lanthanum") << 57 << 1300 << 2850;
        QTest::newRow("cerium") << 58 << 1780 << 4080;
        QTest::newRow("lutetium") << 71 << 8020 << 4080;
        QTest::newRow("hafnium") << 72 << 1780 << 2850;
        QTest::newRow("actinium") << 89 << 1300 << 3360;
        QTest::newRow("thorium") << 90 << 1780 << 4605;
        QTest::newRow("lawrencium") << 103 << 8020 << 4605;
        QTest::newRow("rutherfordium") << 104 << 1780 << 3360;
        QTest::newRow("meitnerium") << 109 << 4180 << 3360;
        QTest::newRow("hidden spare") << 0 << 4660 << 3360;
    }

    void cells()
    {
        QFETCH(int, n);
        QFETCH(int, left);
        QFETCH(int, top);
        WindowFixture fx;
        Label *cell = fx.window().ui.Z[size_t(n)];
        QCOMPARE(cell->leftTw(), left);
        QCOMPARE(cell->topTw(), top);
        // 15 twips to the pixel: 450 × 480 twips are 30 × 32 pixels.
        QCOMPARE(cell->geometry(), QRect(qRound(left / 15.0), qRound(top / 15.0), 30, 32));
        QCOMPARE(cell->isVisible(), n != 0);
    }

    // A unit whose controls Ui does not name finds them by their design names.
    void controlsByDesignName()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        QCOMPARE(w.control<Label>("Z", 11), w.ui.Z[11]);
        QCOMPARE(w.control<TextBox>("PocetPr"), w.ui.PocetPr);
        QCOMPARE(w.control<Button>("Ox", 0), w.ui.Ox[0]);
        QCOMPARE(w.control<Label>("PocetPr"), nullptr); // a text box, not a label
        QCOMPARE(w.control<Label>("Z", 110), nullptr);
    }

    void looksAndTooltips()
    {
        WindowFixture fx;
        Ui &ui = fx.window().ui;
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
        QCOMPARE(ui.chbAct->toolTip(), QStringLiteral("Vynechány jsou všechny prvky ležící za Aktiniem! "
                                                      "(navíc tedy i Rutherdfordium až Meitnerium)"));
        QCOMPARE(ui.Konf[20]->leftTw(), 1560 + 235 * 19);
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
        QTest::newRow("Czech flag") << "Czech" << pictures::kFlagCzech << int(Mode::Nazvy);
        QTest::newRow("German flag") << "German" << pictures::kFlagGerman << int(Mode::Nazvy);
        QTest::newRow("television") << "CT_obr" << pictures::kTelevision << int(Mode::CT);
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
        testkit::choose(w.modeItem(Mode(mode)));
        QCoreApplication::processEvents();
        QVERIFY(shown->isVisible());
        const QImage expected = pictures::render(qPrintable(picture), shown->size()).toImage();
        QCOMPARE(shown->pixmap().toImage(), expected);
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
        QCOMPARE(texts(w.ui.mnuTest), QStringList({"umístění v tabulce", "hodina pravdy (ČT)"}));
        QCOMPARE(texts(w.ui.mnuOptions),
                 QStringList({"Písmo", "Barvy", "&Log testu", "&Vymazat log", "O&značení skupin"}));
        QCOMPARE(texts(w.ui.mnuBarvy0), QStringList({"Políčko pozadí", "Políčko po kliknutí", "Políčko průběžně",
                                                     "Pozadí", "Písmo značky", "Písmo ostatní"}));
        QCOMPARE(texts(w.ui.mnuGr), QStringList({"IUPAC", "IUPAC starý", "CAS"}));
        QVERIFY(w.ui.mnuLog->isCheckable() && w.ui.mnuCAS->isCheckable());
        // The log switch is the handler's alone: one choice toggles it once.
        testkit::choose(w.ui.mnuLog);
        QVERIFY(w.ui.mnuLog->isChecked());
        testkit::choose(w.ui.mnuLog);
        QVERIFY(!w.ui.mnuLog->isChecked());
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
        QTRY_COMPARE(w.size(), designed);
        w.showMaximized();
        QCoreApplication::processEvents();
        QCOMPARE(w.client()->pos(), QPoint(0, 0));
        QCOMPARE(w.client()->size(), QSize(605, 346));
    }
};

ALKEMO_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
