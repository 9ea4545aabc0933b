#include <QAction>
#include <QTimer>

#include "TestKit.h"

namespace {

// The cells whose background is BgrT.
QList<int> marked(MainWindow &w)
{
    QList<int> out;
    for (int i = 1; i <= 109; ++i)
        if (w.ui.Z[size_t(i)]->backColor() == w.st.BgrT)
            out << i;
    return out;
}

QList<int> range(int first, int last)
{
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out << i;
    return out;
}

} // namespace

// Pointing at a header marks its cells; the series labels make lanthanum or actinium blink on
// the shared timer; the bare window clears everything.
class HoverTest : public QObject
{
    Q_OBJECT
private slots:
    void periods()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::click(w.ui.Z[12]); // magnesium selected
        testkit::hover(w.ui.Perioda[2]);
        QCOMPARE(marked(w), range(3, 10));
        testkit::hover(w.ui.Perioda[3]);
        QList<int> period3 = range(11, 18);
        period3.removeOne(12); // the selected cell keeps BgrA
        QCOMPARE(marked(w), period3);
        QCOMPARE(w.ui.Z[12]->backColor(), w.st.BgrA);
        testkit::hover(w.ui.Perioda[6]);
        QCOMPARE(marked(w), range(55, 86));
        testkit::hover(w.client());
        QVERIFY(marked(w).isEmpty());
        QCOMPARE(w.st.Oznaceni, QStringLiteral(" "));
    }

    void groups_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("header");
        QTest::addColumn<QList<int>>("cells");
        QTest::newRow("CAS IA") << "CAS" << 1 << QList<int>{1, 3, 11, 19, 37, 55, 87};
        QTest::newRow("CAS IIIB") << "CAS" << 3 << QList<int>{21, 39, 57, 89};
        QTest::newRow("CAS VIIIB") << "CAS" << 9 << QList<int>{26, 27, 28, 44, 45, 46, 76, 77, 78, 108, 109};
        QTest::newRow("CAS first of VIII") << "CAS" << 8 << QList<int>{26, 27, 28, 44, 45, 46, 76, 77, 78, 108, 109};
        QTest::newRow("CAS IB") << "CAS" << 11 << QList<int>{29, 47, 79};
        QTest::newRow("CAS VIIA") << "CAS" << 17 << QList<int>{9, 17, 35, 53, 85};
        QTest::newRow("CAS VIIIA") << "CAS" << 18 << QList<int>{2, 10, 18, 36, 54, 86};
        QTest::newRow("IUPAC 9") << "IUPAC" << 9 << QList<int>{27, 45, 77, 109};
        QTest::newRow("IUPAC 10") << "IUPAC" << 10 << QList<int>{28, 46, 78};
        QTest::newRow("old IUPAC VIIIA") << "IUPAC_old" << 9 << QList<int>{26, 27, 28, 44, 45, 46, 76, 77, 78, 108, 109};
    }

    void groups()
    {
        QFETCH(QString, scheme);
        QFETCH(int, header);
        QFETCH(QList<int>, cells);
        const QByteArray ini = "Skupiny: " + scheme.toLatin1() + "\r\n";
        WindowFixture fx(&ini);
        MainWindow &w = fx.window();
        testkit::hover(w.ui.Skupina[size_t(header)]);
        QCOMPARE(marked(w), cells);
    }

    void marksOnlyInTheInformationViews_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("marks");
        QTest::newRow("names") << int(Mode::Nazvy) << true;
        QTest::newRow("configuration") << int(Mode::Eln) << true;
        QTest::newRow("oxidation") << int(Mode::Ox) << true;
        QTest::newRow("calculator") << int(Mode::Mr) << false;
        QTest::newRow("properties") << int(Mode::Vl) << false;
        QTest::newRow("position test") << int(Mode::Poz) << false;
    }

    void marksOnlyInTheInformationViews()
    {
        QFETCH(int, mode);
        QFETCH(bool, marks);
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(w.modeItem(Mode(mode)));
        testkit::hover(w.ui.Skupina[1]);
        testkit::hover(w.ui.Popis1);
        QCOMPARE(!marked(w).isEmpty(), marks);
    }

    void lanthanoidsMarkAndLanthanumBlinks()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::hover(w.ui.Popis1);
        QCOMPARE(marked(w), range(58, 71));
        QVERIFY(w.ui.CT_Timer->isActive());
        QCOMPARE(w.st.PosledniZ, 57);
        // The starting tick only sets the pace; then lanthanum changes colour on every tick.
        QCOMPARE(w.ui.CT_Timer->interval(), MainWindow::kBlinkInterval);
        QCOMPARE(w.ui.Z[57]->backColor(), w.st.BgrS);
        w.CT_Timer_Timer();
        QCOMPARE(w.ui.Z[57]->backColor(), w.st.BgrT);
        w.CT_Timer_Timer();
        QCOMPARE(w.ui.Z[57]->backColor(), w.st.BgrS);
        // Moving within the label changes nothing; the actinoids add their marks.
        testkit::hover(w.ui.Popis1);
        testkit::hover(w.ui.Popis2);
        QCOMPARE(w.st.PosledniZ, 89);
        // The series labels add marks and never clear; the extra tick lit actinium at once.
        QCOMPARE(marked(w), range(58, 71) + QList<int>{89} + range(90, 103));
        testkit::hover(w.client());
        QVERIFY(marked(w).isEmpty());
        QVERIFY(!w.ui.CT_Timer->isActive());
    }

    void timerPhases()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        w.st.PosledniZ = 30;
        QVERIFY(!w.ui.CT_Timer->isActive());
        w.CT_Timer_Timer(); // a direct call starts the timer and changes no colour
        QVERIFY(w.ui.CT_Timer->isActive());
        QCOMPARE(w.st.Faze, 1);
        QCOMPARE(w.ui.Z[30]->backColor(), w.st.BgrS);
        w.CT_Timer_Timer(); // while it runs, a direct call is one extra tick
        QCOMPARE(w.st.Faze, 2);
        QCOMPARE(w.ui.Z[30]->backColor(), w.st.BgrT);
        QTRY_COMPARE_WITH_TIMEOUT(w.st.Faze, 1, 1000); // the real timer ticks on its own
        QCOMPARE(w.ui.Z[30]->backColor(), w.st.BgrS);

        // The oxidation view spares a selected cell; the names view does not test it.
        testkit::choose(w.ui.mnuOx);
        w.st.PosledniZ = 30;
        w.ui.Z[30]->setBackColor(w.st.BgrA);
        w.st.Faze = 1;
        w.CT_Timer_Timer();
        QCOMPARE(w.ui.Z[30]->backColor(), w.st.BgrA);
        QCOMPARE(w.st.Faze, 1);
    }

    void backgroundClickDropsTheSelection()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::click(w.ui.Z[20]);
        QCOMPARE(w.ui.Z[20]->backColor(), w.st.BgrA);
        testkit::click(w.client());
        QCOMPARE(w.ui.Z[20]->backColor(), w.st.BgrS);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.ui.Blank));

        // With a question pending only the focus moves.
        testkit::click(w.ui.Z[20]);
        w.st.Otazka = 5;
        testkit::click(w.client());
        QCOMPARE(w.ui.Z[20]->backColor(), w.st.BgrA);
    }

    void keypadHover()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(w.ui.mnuMr);
        testkit::hover(w.ui.Zn[3]);
        QCOMPARE(w.ui.Zn[3]->backColor(), w.st.BgrT);
        testkit::hover(w.ui.Zn[4]);
        QCOMPARE(w.ui.Zn[3]->backColor(), w.st.BgrS);
        QCOMPARE(w.ui.Zn[4]->backColor(), w.st.BgrT);
        testkit::hover(w.client());
        QCOMPARE(w.ui.Zn[4]->backColor(), w.st.BgrS);
    }

    // The cell under the pointer is not marked.
    void cellsThemselvesAreNotMarked()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::hover(w.ui.Z[50]);
        QVERIFY(marked(w).isEmpty());
    }
};

ALKEMO_TEST_MAIN(HoverTest)
#include "tst_hover.moc"
