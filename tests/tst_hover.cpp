#include <QAction>
#include <QSignalSpy>

#include "TestKit.h"

namespace {

// The cells whose background is BgrT.
QList<int> marked(MainWindow &w)
{
    return testkit::cellsWithBack(w, w.colours().BgrT);
}

// Starts `mode` and gives cell `n` a colour of its own: the selection (a click on it), or, for an
// `oxidation` button index of 0 or more, the colour that button paints its elements with.
void colourCell(MainWindow &w, int mode, int n, int oxidation)
{
    testkit::choose(w.modes().item(Mode(mode)));
    if (oxidation >= 0)
        testkit::click(ui(w).Ox[size_t(oxidation)]);
    else
        testkit::click(ui(w).Z[size_t(n)]);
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
        testkit::click(ui(w).Z[12]); // magnesium selected
        testkit::hover(ui(w).Perioda[2]);
        QCOMPARE(marked(w), range(3, 10));
        testkit::hover(ui(w).Perioda[3]);
        QList<int> period3 = range(11, 18);
        period3.removeOne(12); // the selected cell keeps BgrA
        QCOMPARE(marked(w), period3);
        QCOMPARE(ui(w).Z[12]->backColor(), w.colours().BgrA);
        testkit::hover(ui(w).Perioda[6]);
        QCOMPARE(marked(w), range(55, 86));
        testkit::hover(w.client());
        QVERIFY(marked(w).isEmpty());
        QCOMPARE(w.hover().markedHeader(), QStringLiteral(" "));
        testkit::hover(ui(w).Perioda[7]);
        QCOMPARE(marked(w), range(87, 109));
        testkit::hover(w.client());
        testkit::choose(ui(w).mnuPrvky); // darmstadtium to oganesson are period 7 too
        testkit::hover(ui(w).Perioda[7]);
        QCOMPARE(marked(w), range(87, 118));
    }

    void groups_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("all"); // the table of 118 elements
        QTest::addColumn<int>("header");
        QTest::addColumn<QList<int>>("cells");
        QTest::newRow("CAS IA") << "CAS" << false << 1 << QList<int>{1, 3, 11, 19, 37, 55, 87};
        QTest::newRow("CAS IIIB") << "CAS" << false << 3 << QList<int>{21, 39, 57, 89};
        QTest::newRow("CAS VIIIB") << "CAS" << false << 9 << QList<int>{26, 27, 28, 44, 45, 46, 76, 77, 78, 108, 109};
        QTest::newRow("CAS first of VIII") << "CAS" << false << 8
                                           << QList<int>{26, 27, 28, 44, 45, 46, 76, 77, 78, 108, 109};
        QTest::newRow("CAS IB") << "CAS" << false << 11 << QList<int>{29, 47, 79};
        QTest::newRow("CAS VIIA") << "CAS" << false << 17 << QList<int>{9, 17, 35, 53, 85};
        QTest::newRow("CAS VIIIA") << "CAS" << false << 18 << QList<int>{2, 10, 18, 36, 54, 86};
        QTest::newRow("IUPAC 9") << "IUPAC" << false << 9 << QList<int>{27, 45, 77, 109};
        QTest::newRow("IUPAC 10") << "IUPAC" << false << 10 << QList<int>{28, 46, 78};
        QTest::newRow("old IUPAC VIIIA") << "IUPAC_old" << false << 9
                                         << QList<int>{26, 27, 28, 44, 45, 46, 76, 77, 78, 108, 109};
        // With 118 elements the columns 10 to 18 reach down into period 7.
        QTest::newRow("118, CAS last of VIII") << "CAS" << true << 10
                                               << QList<int>{26, 27, 28, 44, 45, 46, 76, 77, 78, 108, 109, 110};
        QTest::newRow("118, CAS IIB") << "CAS" << true << 12 << QList<int>{30, 48, 80, 112};
        QTest::newRow("118, CAS VIIIA") << "CAS" << true << 18 << QList<int>{2, 10, 18, 36, 54, 86, 118};
        QTest::newRow("118, IUPAC 10") << "IUPAC" << true << 10 << QList<int>{28, 46, 78, 110};
        QTest::newRow("118, IUPAC 11") << "IUPAC" << true << 11 << QList<int>{29, 47, 79, 111};
        QTest::newRow("118, IUPAC 14") << "IUPAC" << true << 14 << QList<int>{6, 14, 32, 50, 82, 114};
        QTest::newRow("118, old IUPAC VIIIA") << "IUPAC_old" << true << 8
                                              << QList<int>{26, 27, 28, 44, 45, 46, 76, 77, 78, 108, 109, 110};
        QTest::newRow("118, old IUPAC VB") << "IUPAC_old" << true << 15 << QList<int>{7, 15, 33, 51, 83, 115};
        QTest::newRow("118, old IUPAC VIIB") << "IUPAC_old" << true << 17 << QList<int>{9, 17, 35, 53, 85, 117};
    }

    void groups()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, all);
        QFETCH(int, header);
        QFETCH(QList<int>, cells);
        const QByteArray ini = "Skupiny: " + scheme.toLatin1() + "\r\n" + (all ? "Prvky: 118\r\n" : "");
        WindowFixture fx(&ini);
        MainWindow &w = fx.window();
        testkit::hover(ui(w).Skupina[size_t(header)]);
        QCOMPARE(marked(w), cells);
    }

    void marksOnlyInTheInformationViews_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("marks");
        QTest::newRow("names") << int(Mode::Names) << true;
        QTest::newRow("configuration") << int(Mode::Configuration) << true;
        QTest::newRow("oxidation") << int(Mode::Oxidation) << true;
        QTest::newRow("calculator") << int(Mode::MolarMass) << false;
        QTest::newRow("properties") << int(Mode::Properties) << false;
        QTest::newRow("position test") << int(Mode::PositionTest) << false;
    }

    void marksOnlyInTheInformationViews()
    {
        QFETCH(int, mode);
        QFETCH(bool, marks);
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(w.modes().item(Mode(mode)));
        testkit::hover(ui(w).Skupina[1]);
        testkit::hover(ui(w).Popis1);
        QCOMPARE(!marked(w).isEmpty(), marks);
    }

    void lanthanoidsMarkAndLanthanumBlinks()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::hover(ui(w).Popis1);
        QCOMPARE(marked(w), range(58, 71));
        QVERIFY(ui(w).CT_Timer->isActive());
        QCOMPARE(w.hover().hoverCell(), 57);
        // The starting tick only starts the timer and sets the blink's pace for the ticks after
        // the first; then lanthanum changes colour on every tick.
        QCOMPARE(ui(w).CT_Timer->interval(), 90);
        QCOMPARE(ui(w).Z[57]->backColor(), w.colours().BgrS);
        w.tick();
        QCOMPARE(ui(w).Z[57]->backColor(), w.colours().BgrT);
        w.tick();
        QCOMPARE(ui(w).Z[57]->backColor(), w.colours().BgrS);
        // Moving within the label changes nothing; the actinoids add their marks.
        testkit::hover(ui(w).Popis1);
        testkit::hover(ui(w).Popis2);
        QCOMPARE(w.hover().hoverCell(), 89);
        // The series labels add marks and never clear; the extra tick lit actinium at once.
        QCOMPARE(marked(w), range(58, 71) + QList<int>{89} + range(90, 103));
        testkit::hover(w.client());
        QVERIFY(marked(w).isEmpty());
        QVERIFY(!ui(w).CT_Timer->isActive());
    }

    void timerPhases()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        w.hover().setHoverCell(30);
        QVERIFY(!ui(w).CT_Timer->isActive());
        w.tick(); // a direct call starts the timer and changes no colour
        QVERIFY(ui(w).CT_Timer->isActive());
        QCOMPARE(w.timerPhase(), 1);
        QCOMPARE(ui(w).Z[30]->backColor(), w.colours().BgrS);
        w.tick(); // while it runs, a direct call is one extra tick
        QCOMPARE(w.timerPhase(), 2);
        QCOMPARE(ui(w).Z[30]->backColor(), w.colours().BgrT);
        // The real timer ticks on its own; the wait ends at its first tick.
        QSignalSpy tick(ui(w).CT_Timer, &TickTimer::timeout);
        QVERIFY2(tick.wait(60000), "the timer did not tick on its own within a minute");
        QCOMPARE(w.timerPhase(), 1);
        QCOMPARE(ui(w).Z[30]->backColor(), w.colours().BgrS);

        // A selected cell is spared.
        testkit::choose(w.modes().item(Mode::Oxidation));
        w.hover().setHoverCell(30);
        ui(w).Z[30]->setBackColor(w.colours().BgrA);
        w.setTimerPhase(1);
        w.tick();
        QCOMPARE(ui(w).Z[30]->backColor(), w.colours().BgrA);
        QCOMPARE(w.timerPhase(), 1);
    }

    // The first change of a blink comes one interval after its start, at the interval already
    // set (90 ms at start-up), not at the blink's 350 ms, which count from that first change.
    void firstChangeAtTheIntervalAlreadySet_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("blinking"); // the cell watched
        QTest::addColumn<OleColor>("before");
        QTest::addColumn<OleColor>("lit");
        // Lanthanum under "Lanthanoidy" between BgrT and BgrS; gallium in the state colouring
        // between "kapalné" and BgrS, shown "pevné" until then.
        QTest::newRow("lanthanum") << int(Mode::Names) << 57 << OleColor(0x80FFFF) << OleColor(0xC0C0FF);
        QTest::newRow("gallium") << int(Mode::Properties) << 31 << OleColor(0x80FFFF) << OleColor(0x90EE90);
    }

    void firstChangeAtTheIntervalAlreadySet()
    {
        QFETCH(int, mode);
        QFETCH(int, blinking);
        QFETCH(OleColor, before);
        QFETCH(OleColor, lit);
        WindowFixture fx;
        MainWindow &w = fx.window();
        TickTimer *timer = ui(w).CT_Timer;
        testkit::choose(w.modes().item(Mode(mode)));
        QVERIFY(!timer->isActive());
        QCOMPARE(timer->interval(), 90);
        if (Mode(mode) == Mode::Properties)
            testkit::click(ui(w).btnVl[0]);
        else
            testkit::hover(ui(w).Popis1);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 90); // the first tick is still counting its 90 ms
        QCOMPARE(ui(w).Z[size_t(blinking)]->backColor(), before);

        QSignalSpy ticks(timer, &TickTimer::timeout);
        QVERIFY(ticks.wait(5000));
        QCOMPARE(ui(w).Z[size_t(blinking)]->backColor(), lit);
        QCOMPARE(timer->interval(), 350);
        QVERIFY(ticks.wait(5000));
        QCOMPARE(ui(w).Z[size_t(blinking)]->backColor(), OleColor(0x80FFFF));
        QCOMPARE(timer->interval(), 350);

        // A direct call while it runs is one extra tick and leaves the pace alone.
        w.tick();
        QCOMPARE(ui(w).Z[size_t(blinking)]->backColor(), lit);
        QCOMPARE(timer->interval(), 350);
    }

    // The timer alone: an interval set while it runs starts with the next tick, so the tick
    // counting down keeps its time; set from a tick the timer gave, it counts from that tick.
    void newIntervalFromTheNextTick()
    {
        TickTimer timer(40, nullptr);
        QSignalSpy ticks(&timer, &TickTimer::timeout);
        timer.setInterval(30); // stopped: at once
        QCOMPARE(timer.interval(), 30);
        timer.start();
        timer.setInterval(60);
        QCOMPARE(timer.interval(), 30);
        QVERIFY(ticks.wait(5000));
        QCOMPARE(timer.interval(), 60);

        int setInTick = 0;
        QObject::connect(&timer, &TickTimer::timeout, &timer, [&] {
            if (setInTick == 0)
                timer.setInterval(20);
            ++setInTick;
        });
        QVERIFY(ticks.wait(5000));
        QCOMPARE(timer.interval(), 20);

        // Stopped or started again before the next tick, the interval set is the one it has.
        timer.setInterval(70);
        QCOMPARE(timer.interval(), 20);
        timer.stop();
        QCOMPARE(timer.interval(), 70);
        timer.start();
        timer.setInterval(50);
        timer.start();
        QCOMPARE(timer.interval(), 50);
        timer.stop();
    }

    // Under its series label a selected lanthanum or actinium keeps the selection colour in
    // every view that blinks: the timer ticks on and the cell does not blink.
    // The blink on lanthanum or actinium under a series label leaves a cell alone that carries a
    // colour of its own: the selection, or the colour of an oxidation number painted over it.
    void seriesBlinkKeepsTheSelection_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("actinoids");
        QTest::addColumn<int>("oxidation"); // the Ox button pressed instead of a click, or -1
        QTest::addColumn<OleColor>("kept");
        const OleColor selected(0x8080FF), plusThree(0x80FF80);
        QTest::newRow("names, lanthanum") << int(Mode::Names) << false << -1 << selected;
        QTest::newRow("names, actinium") << int(Mode::Names) << true << -1 << selected;
        QTest::newRow("configuration, lanthanum") << int(Mode::Configuration) << false << -1 << selected;
        QTest::newRow("configuration, actinium") << int(Mode::Configuration) << true << -1 << selected;
        QTest::newRow("oxidation, lanthanum") << int(Mode::Oxidation) << false << -1 << selected;
        // "+ 3" paints lanthanum and actinium, both usually +3, light green.
        QTest::newRow("oxidation, lanthanum painted +3") << int(Mode::Oxidation) << false << 6 << plusThree;
        QTest::newRow("oxidation, actinium painted +3") << int(Mode::Oxidation) << true << 6 << plusThree;
    }

    void seriesBlinkKeepsTheSelection()
    {
        QFETCH(int, mode);
        QFETCH(bool, actinoids);
        QFETCH(int, oxidation);
        QFETCH(OleColor, kept);
        const int leader = actinoids ? 89 : 57;
        WindowFixture fx;
        MainWindow &w = fx.window();
        colourCell(w, mode, leader, oxidation);
        QCOMPARE(ui(w).Z[size_t(leader)]->backColor(), kept);
        testkit::hover(actinoids ? ui(w).Popis2 : ui(w).Popis1);
        QVERIFY(ui(w).CT_Timer->isActive());

        QSignalSpy ticks(ui(w).CT_Timer, &TickTimer::timeout);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(ticks.wait(5000));
            QCOMPARE(ui(w).Z[size_t(leader)]->backColor(), kept);
        }
        w.tick();
        QCOMPARE(ui(w).Z[size_t(leader)]->backColor(), kept);
        testkit::hover(w.client());
        QCOMPARE(ui(w).Z[size_t(leader)]->backColor(), kept);
    }

    // Moving on to a series label or the authorship line takes the blink's colour off the cell
    // it last acted on. After a period or group header that number names a period or group, and
    // a cell of that number that is selected, or coloured by the oxidation view, keeps its colour.
    void hoverResetKeepsColours_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("header"); // "Perioda" or "Skupina"
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("then"); // "Popis1", "Popis2" or "AboutBox"
        QTest::addColumn<int>("oxidation"); // the Ox button pressed instead of a click, or -1
        QTest::addColumn<OleColor>("kept");
        const OleColor selected(0x8080FF), plusOne(0x80FF80);
        QTest::newRow("hydrogen, period 1, lanthanoids")
            << int(Mode::Names) << "Perioda" << 1 << "Popis1" << -1 << selected;
        QTest::newRow("helium, group 2 header, actinoids")
            << int(Mode::Names) << "Skupina" << 2 << "Popis2" << -1 << selected;
        QTest::newRow("lithium, period 3, the authorship line")
            << int(Mode::Configuration) << "Perioda" << 3 << "AboutBox" << -1 << selected;
        QTest::newRow("magnesium, group 12 header, lanthanoids")
            << int(Mode::Oxidation) << "Skupina" << 12 << "Popis1" << -1 << selected;
        QTest::newRow("hydrogen painted +1, period 1, lanthanoids")
            << int(Mode::Oxidation) << "Perioda" << 1 << "Popis1" << 4 << plusOne;
    }

    void hoverResetKeepsColours()
    {
        QFETCH(int, mode);
        QFETCH(QString, header);
        QFETCH(int, number);
        QFETCH(QString, then);
        QFETCH(int, oxidation);
        QFETCH(OleColor, kept);
        WindowFixture fx;
        MainWindow &w = fx.window();
        colourCell(w, mode, number, oxidation);
        QCOMPARE(ui(w).Z[size_t(number)]->backColor(), kept);
        testkit::hover(header == QLatin1String("Perioda") ? ui(w).Perioda[size_t(number)] : ui(w).Skupina[size_t(number)]);
        QCOMPARE(w.hover().hoverCell(), number);
        testkit::hover(then == QLatin1String("Popis1")   ? ui(w).Popis1
                       : then == QLatin1String("Popis2") ? ui(w).Popis2
                                                         : ui(w).AboutBox);
        QCOMPARE(ui(w).Z[size_t(number)]->backColor(), kept);
    }

    // The blink's lit cell still goes back to BgrS when the pointer moves from one series label
    // to the other, or on to the authorship line.
    void hoverResetTakesTheBlinkOff()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::hover(ui(w).Popis1);
        w.tick();
        QCOMPARE(ui(w).Z[57]->backColor(), w.colours().BgrT);
        testkit::hover(ui(w).Popis2);
        QCOMPARE(ui(w).Z[57]->backColor(), w.colours().BgrS);
        w.tick();
        QCOMPARE(ui(w).Z[89]->backColor(), w.colours().BgrT);
        testkit::hover(ui(w).AboutBox);
        QCOMPARE(ui(w).Z[89]->backColor(), w.colours().BgrS);
    }

    void backgroundClickDropsTheSelection()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::click(ui(w).Z[20]);
        QCOMPARE(ui(w).Z[20]->backColor(), w.colours().BgrA);
        testkit::click(w.client());
        QCOMPARE(ui(w).Z[20]->backColor(), w.colours().BgrS);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ui(w).Blank));

        // With a question pending only the focus moves.
        testkit::click(ui(w).Z[20]);
        w.questions().pending = 5;
        testkit::click(w.client());
        QCOMPARE(ui(w).Z[20]->backColor(), w.colours().BgrA);
    }

    // A maximised window shows window background beyond the designed table: there the pointer
    // takes the marks off and stops the blink, and a click drops the selection and puts the
    // focus on Blank, as on the background between the cells.
    void maximisedWindowsBackground()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        w.showMaximized();
        QTRY_VERIFY(w.centralWidget()->width() >= 700 && w.centralWidget()->height() >= 450); // 800 × 600
        const QPoint beyondTheTable = w.centralWidget()->mapTo(&w, QPoint(650, 400)); // the table: 605 × 346
        testkit::click(ui(w).Z[20]);
        testkit::hover(ui(w).Popis1);
        QCOMPARE(marked(w), range(58, 71));
        QVERIFY(ui(w).CT_Timer->isActive());

        QTest::mouseMove(w.windowHandle(), beyondTheTable);
        QTRY_VERIFY(marked(w).isEmpty());
        QVERIFY(!ui(w).CT_Timer->isActive());
        QCOMPARE(w.hover().markedHeader(), QStringLiteral(" "));

        ui(w).Text[2]->setFocus();
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, beyondTheTable);
        QTRY_COMPARE(ui(w).Z[20]->backColor(), w.colours().BgrS);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ui(w).Blank));
    }

    void keypadHover()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(w.modes().item(Mode::MolarMass));
        testkit::hover(ui(w).Zn[3]);
        QCOMPARE(ui(w).Zn[3]->backColor(), w.colours().BgrT);
        testkit::hover(ui(w).Zn[4]);
        QCOMPARE(ui(w).Zn[3]->backColor(), w.colours().BgrS);
        QCOMPARE(ui(w).Zn[4]->backColor(), w.colours().BgrT);
        testkit::hover(w.client());
        QCOMPARE(ui(w).Zn[4]->backColor(), w.colours().BgrS);
    }

    // The cell under the pointer is not marked.
    void cellsThemselvesAreNotMarked()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::hover(ui(w).Z[50]);
        QVERIFY(marked(w).isEmpty());
    }
};

ALKEMO_TEST_MAIN(HoverTest)
#include "tst_hover.moc"
