#include <QAccessible>
#include <QAction>
#include <QClipboard>

#include "TestKit.h"
#include "core/Zoom.h"
#include "data/PrvkyData.h"

// The setting "118 prvků": darmstadtium to oganesson in period 7 under platinum to radon, known to
// every mode, and the credit line moved below period 7. Off, the table is the designed one.
namespace {

const QByteArray kAllElements = "Prvky: 118\r\n";

// A cell by its design name, looked up now: the cells 110 to 118 come and go with the setting.
Label *cell(MainWindow &w, int n)
{
    return w.findChild<Label *>(QStringLiteral("Z(%1)").arg(n));
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

QString spokenName(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The colours of cells `first` to `last`.
QList<OleColor> backs(MainWindow &w, int first, int last)
{
    QList<OleColor> out;
    for (int i = first; i <= last; ++i)
        out << cell(w, i)->backColor();
    return out;
}

QList<OleColor> nine(OleColor c)
{
    return QList<OleColor>(9, c);
}

} // namespace

class AllElementsTest : public QObject
{
    Q_OBJECT
private slots:
    // The nine elements as the sources give them (IUPAC's names and symbols, the Czech names,
    // German after the GDCh's panel, NUBASE2020's longest-lived isotopes), made as meitnerium is:
    // no configuration, no electronegativity. A click shows them in the names view.
    void records_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("czech");
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::addColumn<double>("mass");
        QTest::newRow("Ds") << 110 << "Ds" << "  Darmstadtium  " << "Darmstadtium" << "Darmstadtium"
                            << "s Darmstadtium" << 282.0;
        QTest::newRow("Rg") << 111 << "Rg" << "  Roentgenium  " << "Roentgenium" << "Roentgenium" << "s Roentgenium"
                            << 282.0;
        QTest::newRow("Cn") << 112 << "Cn" << "  Kopernicium  " << "Copernicium" << "Copernicium" << "s Copernicium"
                            << 285.0;
        QTest::newRow("Nh") << 113 << "Nh" << "  Nihonium  " << "Nihonium" << "Nihonium" << "s Nihonium" << 286.0;
        QTest::newRow("Fl") << 114 << "Fl" << "  Flerovium  " << "Flerovium" << "Flerovium" << "s Flerovium" << 290.0;
        QTest::newRow("Mc") << 115 << "Mc" << "  Moscovium  " << "Moscovium" << "Moscovium" << "s Moscovium" << 290.0;
        QTest::newRow("Lv") << 116 << "Lv" << "  Livermorium  " << "Livermorium" << "Livermorium" << "s Livermorium"
                            << 293.0;
        QTest::newRow("Ts") << 117 << "Ts" << "  Tennessin  " << "Tennessine" << "Tennessine" << "s Tenness" << 294.0;
        QTest::newRow("Og") << 118 << "Og" << "  Oganesson  " << "Oganesson" << "Oganesson" << "s Oganesson" << 294.0;
    }

    void records()
    {
        QFETCH(int, n);
        QFETCH(QString, czech);
        QFETCH(QString, latin);
        QFETCH(QString, english);
        QFETCH(QString, german);
        QFETCH(double, mass);
        WindowFixture fx(&kAllElements);
        MainWindow &w = fx.window();
        Label *c = cell(w, n);
        QVERIFY(c && c->isVisible());
        QTEST(c->text(), "symbol");
        QCOMPARE(c->toolTip(), czech);

        testkit::click(c);
        const WindowUi &ui = ::ui(w);
        QCOMPARE(ui.Text[1]->text(), czech);
        QCOMPARE(ui.Text[2]->text(), QStringLiteral("  ") + latin);
        QCOMPARE(ui.Text[3]->text(), QStringLiteral("  ") + english);
        QCOMPARE(ui.Text[4]->text(), QStringLiteral("  ") + german);
        QCOMPARE(ui.Text[5]->text(), QString::number(n));
        QCOMPARE(ui.Text[6]->text(), QString::number(int(mass)));
        QCOMPARE(ui.Text[7]->text(), QStringLiteral("0"));

        catalogue::CurrentElement looked;
        looked.electronegativity = 1;
        QString configuration = QStringLiteral("x");
        QVERIFY(catalogue::lookUp(n, catalogue::kKnownElements, looked, &configuration));
        QCOMPARE(looked.atomicMass, mass);
        QCOMPARE(configuration, QString());
        QCOMPARE(looked.electronegativity, 0.0f);
    }

    // The new cells and the moved credit line where their twips put them: at 100 % from a start
    // with the setting, at 150 % chosen before the setting (the cells are made at the size shown).
    void layout_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QRect>("ds");      // 4660, 3360, 450 × 480 twips
        QTest::addColumn<QRect>("nh");      // 6100, 3360
        QTest::addColumn<QRect>("og");      // 8500, 3360
        QTest::addColumn<QRect>("credit");  // 5880, 3855, 2760 × 210
        QTest::newRow("100 %") << 100 << QRect(311, 224, 30, 32) << QRect(407, 224, 30, 32)
                               << QRect(567, 224, 30, 32) << QRect(392, 257, 184, 14);
        QTest::newRow("150 %") << 150 << QRect(466, 336, 45, 48) << QRect(610, 336, 45, 48)
                               << QRect(850, 336, 45, 48) << QRect(588, 386, 276, 21);
    }

    void layout()
    {
        QFETCH(int, percent);
        const QByteArray ini = percent == 100 ? kAllElements : QByteArray();
        WindowFixture fx(&ini);
        MainWindow &w = fx.window();
        if (percent != 100) {
            w.windowZoom().show(percent);
            testkit::choose(::ui(w).mnuPrvky);
        }
        QCOMPARE(cell(w, 110)->leftTw(), 4660);
        QCOMPARE(cell(w, 118)->leftTw(), 8500);
        QCOMPARE(cell(w, 118)->topTw(), 3360);
        QTEST(cell(w, 110)->geometry(), "ds");
        QTEST(cell(w, 113)->geometry(), "nh");
        QTEST(cell(w, 118)->geometry(), "og");
        Label *credit = ui(w).AboutBox;
        QCOMPARE(QList<int>({credit->leftTw(), credit->topTw(), credit->widthTw(), credit->heightTw()}),
                 QList<int>({5880, 3855, 2760, 210}));
        QTEST(credit->geometry(), "credit");
    }

    // At every window size the credit line shows its whole text, touches no cell or other control
    // (a pixel at least between them), and a click anywhere on it reaches it and opens the about
    // window.
    void creditLineStaysClear()
    {
        WindowFixture fx(&kAllElements);
        MainWindow &w = fx.window();
        Label *credit = ui(w).AboutBox;
        for (int percent : zoom::kPercents) {
            w.windowZoom().show(percent);
            const QString at = QStringLiteral("%1 %").arg(percent);
            const QRect line = credit->geometry();
            const QFontMetrics metrics(credit->font());
            QVERIFY2(metrics.horizontalAdvance(credit->text()) <= line.width(), qPrintable(at));
            QVERIFY2(metrics.height() <= line.height(), qPrintable(at));
            for (QObject *child : w.client()->children()) {
                auto *other = qobject_cast<QWidget *>(child);
                if (!other || other == credit || other == ui(w).Blank)
                    continue;
                QVERIFY2(!other->geometry().adjusted(-1, -1, 1, 1).intersects(line),
                         qPrintable(at + QLatin1Char(' ') + other->objectName()));
            }
            for (QPoint p : {line.topLeft(), line.center(), line.bottomRight()})
                QVERIFY2(w.client()->childAt(p) == credit, qPrintable(at));
        }
        QVERIFY2(testkit::answerShown([&] { testkit::click(credit); }, [](QWidget *) {}),
                 "the credit line opened no about window");
    }

    // New cells look as every cell: the symbols' font and colours the settings chose, a border, the
    // hand cursor, and the Czech name with its blanks as the tooltip.
    void newCellsLookLikeEveryCell()
    {
        const QByteArray ini = "Font: Arial\r\nSize: 12\r\nBold: True\r\nBgrS: 12648384\r\nFontColorZn: 255\r\n";
        WindowFixture fx(&ini);
        MainWindow &w = fx.window();
        QVERIFY(!::ui(w).mnuPrvky->isChecked());
        testkit::choose(::ui(w).mnuPrvky);
        QVERIFY(::ui(w).mnuPrvky->isChecked());
        Label *mt = cell(w, 109);
        for (int n = 110; n <= 118; ++n) {
            Label *c = cell(w, n);
            QVERIFY(c && c->isVisible());
            QCOMPARE(c->designFont(), mt->designFont());
            QCOMPARE(c->font(), mt->font());
            QCOMPARE(c->backColor(), OleColor(0xC0FFC0));
            QCOMPARE(c->foreColor(), OleColor(0x0000FF));
            QCOMPARE(c->size(), mt->size());
            QVERIFY(c->border());
            QCOMPARE(c->alignment(), mt->alignment());
            QCOMPARE(c->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(c->cursor().pixmap().toImage(), mt->cursor().pixmap().toImage());
        }
        QCOMPARE(cell(w, 112)->toolTip(), QStringLiteral("  Kopernicium  "));
        QCOMPARE(mt->designFont().pointSizeF(), 12.0);
        QVERIFY(mt->designFont().bold());
    }

    // The setting as Alkemo.ini keeps it: exactly "Prvky: 118", written only when it is on, after
    // the other lines; anything else is ignored and writes no line.
    void settingsLine_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<bool>("all");
        QTest::newRow("118") << QByteArray("Prvky: 118\r\n") << true;
        QTest::newRow("blanks around") << QByteArray("  Prvky  :   118  \r\n") << true;
        QTest::newRow("a later bad line keeps it") << QByteArray("Prvky: 118\r\nPrvky: 7\r\n") << true;
        QTest::newRow("109") << QByteArray("Prvky: 109\r\n") << false;
        QTest::newRow("119") << QByteArray("Prvky: 119\r\n") << false;
        QTest::newRow("0118") << QByteArray("Prvky: 0118\r\n") << false;
        QTest::newRow("118.0") << QByteArray("Prvky: 118.0\r\n") << false;
        QTest::newRow("1.18e2") << QByteArray("Prvky: 1.18e2\r\n") << false;
        QTest::newRow("True") << QByteArray("Prvky: True\r\n") << false;
        QTest::newRow("a word") << QByteArray("Prvky: ano\r\n") << false;
        QTest::newRow("empty") << QByteArray("Prvky: \r\n") << false;
        QTest::newRow("key in lower case") << QByteArray("prvky: 118\r\n") << false;
    }

    void settingsLine()
    {
        QFETCH(QByteArray, lines);
        QFETCH(bool, all);
        const QByteArray ini = "Stav: Nazvy\r\nZoom: 125\r\n" + lines;
        WindowFixture fx(&ini);
        MainWindow &w = fx.window();
        QCOMPARE(cell(w, 110) != nullptr, all);
        QCOMPARE(cell(w, 118) != nullptr, all);
        QCOMPARE(::ui(w).mnuPrvky->isChecked(), all);
        fx.close();
        const QByteArray written = testkit::readFile(fx.path(QStringLiteral("Alkemo.ini")));
        QVERIFY2(written.endsWith(all ? "Skupiny: \r\nZoom: 125\r\nPrvky: 118\r\n" : "Skupiny: \r\nZoom: 125\r\n"),
                 written.constData());
        QCOMPARE(written.count("Prvky"), all ? 1 : 0);
    }

    // Switched on and off again, the window is the designed one, pixel for pixel, and the cells
    // 110 to 118 no longer exist; nothing is saved of them. A file whose line is taken out opens
    // the designed table too.
    void offIsTheDesign()
    {
        QImage designed;
        {
            WindowFixture fx;
            designed = fx.window().snapshot();
        }
        WindowFixture fx;
        MainWindow &w = fx.window();
        const int controls = w.client()->children().size();
        testkit::choose(::ui(w).mnuPrvky);
        QVERIFY(cell(w, 118));
        QVERIFY(w.snapshot() != designed);
        testkit::choose(::ui(w).mnuPrvky);
        QCOMPARE(w.snapshot(), designed);
        for (int n = 110; n <= 118; ++n)
            QVERIFY(!cell(w, n));
        QCOMPARE(w.client()->children().size(), controls);
        fx.close();
        QVERIFY(!testkit::readFile(fx.path(QStringLiteral("Alkemo.ini"))).contains("Prvky"));

        WindowFixture withLine(&kAllElements);
        withLine.close();
        QByteArray saved = testkit::readFile(withLine.path(QStringLiteral("Alkemo.ini")));
        QVERIFY(saved.endsWith("Prvky: 118\r\n"));
        saved.replace("Prvky: 118\r\n", "");
        testkit::writeFile(withLine.path(QStringLiteral("Alkemo.ini")), saved);
        MainWindow &again = withLine.start();
        QVERIFY(!cell(again, 110));
        QCOMPARE(again.snapshot(), designed);
    }

    // Down by 32 goes on from hafnium–radon to rutherfordium–oganesson where period 7 has a
    // cell, up by 32 comes back; right from meitnerium goes on to darmstadtium in the table of
    // 118 elements and stops there in the designed one.
    void arrowKeys_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("Pt down onto Ds") << true << 78 << int(Qt::Key_Down) << 110;
        QTest::newRow("Pt down, designed table") << false << 78 << int(Qt::Key_Down) << 78;
        QTest::newRow("Os down onto Hs, designed table") << false << 76 << int(Qt::Key_Down) << 108;
        QTest::newRow("Rn down onto Og") << true << 86 << int(Qt::Key_Down) << 118;
        QTest::newRow("Lu down onto Lr") << true << 71 << int(Qt::Key_Down) << 103;
        QTest::newRow("Fr down stays") << true << 87 << int(Qt::Key_Down) << 87;
        QTest::newRow("Og down stays") << true << 118 << int(Qt::Key_Down) << 118;
        QTest::newRow("Ds up onto Pt") << true << 110 << int(Qt::Key_Up) << 78;
        QTest::newRow("Og up onto Rn") << true << 118 << int(Qt::Key_Up) << 86;
        QTest::newRow("Mt right onto Ds") << true << 109 << int(Qt::Key_Right) << 110;
        QTest::newRow("Mt right, designed table") << false << 109 << int(Qt::Key_Right) << 109;
        QTest::newRow("Ds left onto Mt") << true << 110 << int(Qt::Key_Left) << 109;
        QTest::newRow("Og right stays") << true << 118 << int(Qt::Key_Right) << 118;
    }

    void arrowKeys()
    {
        QFETCH(bool, all);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        WindowFixture fx(all ? &kAllElements : nullptr);
        MainWindow &w = fx.window();
        testkit::click(cell(w, from));
        press(Qt::Key(key));
        QCOMPARE(ui(w).Text[5]->text(), QString::number(to));
        QCOMPARE(cell(w, to)->backColor(), w.colours().BgrA);
    }

    // The names view copies a new name; the configuration view shows a new element as meitnerium,
    // name and number without a configuration; the oxidation view lists none.
    void informationViews()
    {
        WindowFixture fx(&kAllElements);
        MainWindow &w = fx.window();
        const WindowUi &ui = ::ui(w);
        testkit::click(cell(w, 118));
        testkit::click(ui.Text[2]);
        QCOMPARE(clipboardText(), QStringLiteral("Oganesson"));

        testkit::choose(w.modes().item(Mode::Configuration));
        testkit::click(cell(w, 110));
        QCOMPARE(ui.NazevCfg->text(), QStringLiteral("Darmstadtium:"));
        QCOMPARE(ui.Pr->text(), QStringLiteral("110"));
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(ui.Konfig[size_t(i)]->text(), QString());
        for (int i = 1; i <= 20; ++i)
            QVERIFY(ui.Konf[size_t(i)]->text().isEmpty() && !ui.Konf[size_t(i)]->border());
        QCOMPARE(cell(w, 110)->backColor(), w.colours().BgrA);

        testkit::choose(w.modes().item(Mode::Oxidation));
        testkit::click(cell(w, 114));
        QCOMPARE(ui.lblOx->text(), QStringLiteral("– – –"));
        testkit::click(ui.Ox[5]); // +2 paints none of them
        QCOMPARE(backs(w, 110, 118), nine(w.colours().BgrS));
    }

    // Solid in the state colouring (the base colour: no state has been observed), artificial,
    // found since 1950; with the arrow pointer as every cell in this view. The cell background is
    // not the solid colour here, so that the painting shows.
    void propertiesView()
    {
        const QByteArray ini = "BgrS: 12648384\r\n" + kAllElements;
        WindowFixture fx(&ini);
        MainWindow &w = fx.window();
        const WindowUi &ui = ::ui(w);
        testkit::choose(w.modes().item(Mode::Properties));
        QCOMPARE(cell(w, 115)->cursor().shape(), Qt::ArrowCursor);
        testkit::click(ui.btnVl[0]);
        QCOMPARE(backs(w, 110, 118), nine(0x80FFFF));
        testkit::click(ui.btnVl[1]);
        QCOMPARE(backs(w, 110, 118), nine(0xFFA0A0));
        testkit::click(ui.btnVl[2]);
        QCOMPARE(backs(w, 110, 118), nine(0xFFA0A0));
        testkit::click(ui.lblVl[9]); // "od 1950"
        QCOMPARE(backs(w, 110, 118), nine(0xFFA0A0));
        QCOMPARE(cell(w, 96)->backColor(), OleColor(0xB0FFFF));
        testkit::click(ui.lblVl[8]); // "1900-1949"
        QCOMPARE(backs(w, 110, 118), nine(0xB0FFFF));
    }

    // Cells add their mass numbers to a formula and show them in their tooltips; typing a
    // two-letter symbol finds a new element.
    void calculatorAndSearch()
    {
        WindowFixture fx(&kAllElements);
        MainWindow &w = fx.window();
        const WindowUi &ui = ::ui(w);
        testkit::type(QStringLiteral("Nh"));
        QCOMPARE(ui.Text[5]->text(), QStringLiteral("113"));
        QCOMPARE(cell(w, 113)->backColor(), w.colours().BgrA);
        testkit::type(QStringLiteral("Og"));
        QCOMPARE(ui.Text[5]->text(), QStringLiteral("118"));

        testkit::choose(w.modes().item(Mode::MolarMass));
        QCOMPARE(cell(w, 113)->toolTip(), QStringLiteral("  Nihonium   - 286 "));
        testkit::click(cell(w, 118));
        testkit::click(cell(w, 118));
        testkit::click(cell(w, 114));
        QCOMPARE(ui.Vzorec->text(), QStringLiteral("Og2Fl"));
        QCOMPARE(ui.Text[8]->text(), QStringLiteral("878,000000")); // 2 × 294 + 290
        QCOMPARE(clipboardText(), QStringLiteral("878,000000"));
    }

    // The position test: the elements after actinium go with "včetně Aktinoidů", so that the pools
    // are 75, 89, 104 and 118 elements; a question may ask a new element.
    void positionTestPools_data()
    {
        QTest::addColumn<bool>("lanthanoids");
        QTest::addColumn<bool>("actinoids");
        QTest::addColumn<QString>("pool");
        QTest::newRow("neither") << false << false << "75";
        QTest::newRow("lanthanoids") << true << false << "89";
        QTest::newRow("actinoids") << false << true << "104";
        QTest::newRow("both") << true << true << "118";
    }

    void positionTestPools()
    {
        QFETCH(bool, lanthanoids);
        QFETCH(bool, actinoids);
        WindowFixture fx(&kAllElements);
        MainWindow &w = fx.window();
        const WindowUi &ui = ::ui(w);
        *fx.services().randoms = {0.0};
        testkit::choose(w.modes().item(Mode::PositionTest));
        if (lanthanoids)
            testkit::click(ui.chbLant);
        if (actinoids)
            testkit::click(ui.chbAct);
        ui.PocetPr->setFocus();
        ui.PocetPr->setText(QStringLiteral("1000"));
        ui.Blank->setFocus();
        QCoreApplication::processEvents();
        QTEST(ui.PocetPr->text(), "pool");
        // Left out, the new cells show the window's background; taking part, they are blank.
        const OleColor c = actinoids ? w.colours().BgrS : w.windowBackColor();
        QCOMPARE(backs(w, 110, 118), nine(c));
        QCOMPARE(cell(w, 118)->foreColor(), c);
    }

    void positionTestAsksANewElement()
    {
        WindowFixture fx(&kAllElements);
        MainWindow &w = fx.window();
        const WindowUi &ui = ::ui(w);
        // The first question is hydrogen; the next one the last element that may be asked.
        *fx.services().randoms = {0.0, 0.9999};
        testkit::choose(w.modes().item(Mode::PositionTest));
        testkit::click(ui.chbAct);
        QCOMPARE(ui.TestP->text(), QStringLiteral("H"));
        QCOMPARE(spokenName(cell(w, 113)), QStringLiteral("Skrytý prvek, perioda 7, skupina 3 A"));
        testkit::click(cell(w, 1));
        QCOMPARE(ui.TestP->text(), QStringLiteral("Og"));
        testkit::click(cell(w, 118));
        QCOMPARE(ui.Dobre->text(), QStringLiteral("2"));
        QCOMPARE(cell(w, 118)->backColor(), OleColor(0xAAFFAA));
        QCOMPARE(spokenName(cell(w, 118)), QStringLiteral("Og, perioda 7, skupina 8 A"));
    }

    // The setting applies at once and keeps the work: a formula, a running test with its counters
    // and question, a colouring. New cells take the mode's looks; a question whose cell leaves the
    // table gives way to another, and the element shown leaves with its cell.
    void switchingKeepsTheWork()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        const WindowUi &ui = ::ui(w);

        testkit::choose(w.modes().item(Mode::MolarMass));
        testkit::click(ui.Z[1]);
        testkit::click(ui.Z[1]);
        testkit::click(ui.Z[8]);
        testkit::choose(::ui(w).mnuPrvky);
        QCOMPARE(ui.Vzorec->text(), QStringLiteral("H2O"));
        QCOMPARE(ui.Text[8]->text(), QStringLiteral("18,015280"));
        QCOMPARE(cell(w, 118)->toolTip(), QStringLiteral("  Oganesson   - 294 "));
        testkit::click(cell(w, 118));
        QCOMPARE(ui.Text[8]->text(), QStringLiteral("312,015280")); // 18.01528 + 294
        testkit::choose(::ui(w).mnuPrvky);
        QCOMPARE(ui.Vzorec->text(), QStringLiteral("H2OOg"));

        testkit::choose(w.modes().item(Mode::Properties));
        testkit::click(ui.btnVl[2]);
        testkit::choose(::ui(w).mnuPrvky);
        QCOMPARE(backs(w, 110, 118), nine(0xFFA0A0));
        QCOMPARE(cell(w, 110)->cursor().shape(), Qt::ArrowCursor);

        // Hydrogen first, then the last element that may be asked, oganesson; once it has left,
        // the last one again, meitnerium.
        *fx.services().randoms = {0.0, 0.9999, 0.9999};
        testkit::choose(w.modes().item(Mode::PositionTest));
        testkit::click(ui.chbAct);
        testkit::click(ui.Z[1]);
        QCOMPARE(ui.TestP->text(), QStringLiteral("Og"));
        // The actinoids' box names the elements it leaves out, to the last one of the table.
        const QString leftOut = QStringLiteral("Vynechány jsou všechny prvky ležící za Aktiniem! (navíc tedy i "
                                               "Rutherfordium až %1)");
        QCOMPARE(ui.chbAct->toolTip(), leftOut.arg(QStringLiteral("Oganesson")));
        testkit::choose(::ui(w).mnuPrvky);
        QVERIFY(!cell(w, 118));
        QCOMPARE(ui.TestP->text(), QStringLiteral("Mt"));
        QCOMPARE(ui.chbAct->toolTip(), leftOut.arg(QStringLiteral("Meitnerium")));
        QCOMPARE(ui.Dobre->text(), QStringLiteral("1"));
        QCOMPARE(ui.Z[1]->backColor(), OleColor(0xAAFFAA));
        testkit::choose(::ui(w).mnuPrvky); // on again, in the middle of the run
        QCOMPARE(backs(w, 110, 118), nine(w.colours().BgrS));
        QCOMPARE(cell(w, 110)->foreColor(), w.colours().BgrS);
        QVERIFY(cell(w, 110)->toolTip().isEmpty());
        QCOMPARE(ui.Dobre->text(), QStringLiteral("1"));
        QCOMPARE(ui.chbAct->toolTip(), leftOut.arg(QStringLiteral("Oganesson")));
        testkit::click(ui.chbAct);

        testkit::choose(w.modes().item(Mode::IdentificationTest)); // the actinoids left out: the background
        testkit::choose(::ui(w).mnuPrvky);
        testkit::choose(::ui(w).mnuPrvky);
        QCOMPARE(backs(w, 110, 118), nine(w.windowBackColor()));
        testkit::click(ui.CT_stop); // past the television, where other modes may start

        testkit::choose(w.modes().item(Mode::Names));
        testkit::click(cell(w, 115));
        QCOMPARE(spokenName(cell(w, 115)), QStringLiteral("Moscovium, Mc, 115"));
        testkit::choose(::ui(w).mnuPrvky); // moscovium leaves: nothing is shown, as at the start
        press(Qt::Key_Down);
        QCOMPARE(ui.Text[5]->text(), QStringLiteral("44"));
    }
};

ALKEMO_TEST_MAIN(AllElementsTest)
#include "tst_allelements.moc"
