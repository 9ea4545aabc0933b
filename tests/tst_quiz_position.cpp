#include <QAction>

#include "TestKit.h"
#include "quiz/PositionTest.h"

namespace {

constexpr OleColor kRight = 0xAAFFAA;
constexpr OleColor kWrong = 0xAAAAFF;
const QString kNotThere = QStringLiteral(" Tak tenthle to přece být nemůže! ");

Label *cell(MainWindow &w, int i)
{
    return ui(w).Z[size_t(i)];
}

// Starts the position test with the given random numbers (handed out in turn, then again).
void start(WindowFixture &fx, std::initializer_list<double> randoms)
{
    *fx.services().randoms = randoms;
    testkit::choose(fx.window().modes().item(Mode::PositionTest));
    QVERIFY(fx.window().modes().isActive(Mode::PositionTest));
}

// Time passes until the wall clock shows `date`, `time`; the clock that never goes back moves on
// as much.
void passTimeUntil(WindowFixture &fx, QDate date, QTime time)
{
    const QDateTime then(date, time);
    *fx.services().steadyMs += fx.services().clock->msecsTo(then);
    *fx.services().clock = then;
}

} // namespace

class PositionTestTest : public QObject
{
    Q_OBJECT
private slots:
    void startBlanksTheTable()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        start(fx, {0.5}); // Int(0.5 × 56 + 1) = 29
        QCOMPARE(ui(w).TestP->caption(), QStringLiteral("Cu"));
        QCOMPARE(w.questions().pending, 29);
        QVERIFY(!ui(w).mnuBarvy0->isEnabled());
        for (QWidget *c : std::initializer_list<QWidget *>{ui(w).TestP, ui(w).Dobre, ui(w).Spatne, ui(w).chbLant,
                                                            ui(w).chbAct, ui(w).PocetPr, ui(w).Pocet})
            QVERIFY(c->isVisible());
        QCOMPARE(ui(w).Dobre->leftTw(), 2280);
        QCOMPARE(ui(w).Spatne->leftTw(), 2620);
        QCOMPARE(cell(w, 1)->foreColor(), w.colours().BgrS);
        QCOMPARE(cell(w, 1)->backColor(), w.colours().BgrS);
        QVERIFY(cell(w, 1)->toolTip().isEmpty());
        // The boxes are unchecked: both series are left out in the window's colour.
        QCOMPARE(cell(w, 60)->backColor(), w.windowBackColor());
        QCOMPARE(cell(w, 100)->foreColor(), w.windowBackColor());
    }

    // Three questions, one wrong, across midnight; the log is written only when switched on.
    void shortRun_data()
    {
        QTest::addColumn<bool>("logging");
        QTest::newRow("log on") << true;
        QTest::newRow("log off") << false;
    }

    void shortRun()
    {
        QFETCH(bool, logging);
        WindowFixture fx;
        MainWindow &w = fx.window();
        if (logging)
            testkit::choose(ui(w).mnuLog);
        QCOMPARE(ui(w).mnuLog->isChecked(), logging);
        start(fx, {0.0}); // always the first element that may be asked
        ui(w).PocetPr->setText(QStringLiteral("3"));
        QCOMPARE(ui(w).TestP->caption(), QStringLiteral("H"));

        passTimeUntil(fx, QDate(2026, 12, 12), QTime(23, 59, 30));
        testkit::click(cell(w, 1));
        QCOMPARE(cell(w, 1)->backColor(), kRight);
        QCOMPARE(cell(w, 1)->foreColor(), OleColor(0x000000));
        QCOMPARE(ui(w).Dobre->caption(), QStringLiteral("1"));
        QCOMPARE(ui(w).TestP->caption(), QStringLiteral("He"));

        testkit::click(cell(w, 3)); // lithium for helium
        QCOMPARE(cell(w, 2)->backColor(), kWrong);
        QCOMPARE(cell(w, 2)->foreColor(), OleColor(0x000000));
        QCOMPARE(cell(w, 3)->backColor(), w.colours().BgrS); // the clicked cell stays as it was
        QCOMPARE(cell(w, 3)->foreColor(), w.colours().BgrS);
        QCOMPARE(ui(w).Spatne->caption(), QStringLiteral("1"));
        QCOMPARE(ui(w).TestP->caption(), QStringLiteral("Li"));
        QVERIFY(fx.dialogs().messages.empty());

        passTimeUntil(fx, QDate(2026, 12, 13), QTime(0, 0, 30));
        // A kill or the X server gone while the result is shown loses nothing: the record is
        // in the log before the box opens.
        std::optional<QByteArray> logWhileShown;
        fx.dialogs().whileShown = [&](const ScriptedDialogs::Message &) {
            QFile log(fx.path("Alkemo.log"));
            logWhileShown = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
        };
        testkit::click(cell(w, 3));
        QCOMPARE(fx.dialogs().messages.size(), size_t(1));
        const ScriptedDialogs::Message box = fx.dialogs().messages.front();
        QCOMPARE(box.title, QStringLiteral("Výsledek"));
        QCOMPARE(box.icon, Dialogs::Icon::Information);
        // ((60 + 5 × 1) / 3^1.5) × 10 = 125,09; Int(2 / 3 × 1000) / 10 = 66,6
        QCOMPARE(box.text, QStringLiteral("66,6 % správně\r\n60 sec.\r\nSkóre: 125,09"));

        const QByteArray record = "13.12.26 0:00:30     Sk\xF3re: 125,09  \xE8" "as: 60 sec.   66,6 % spr\xE1vn\xEC    "
                                  "(Po\xE8" "et: 3 , Dob\xF8" "e:2, \x8Apatn\xEC:1)\r\n";
        QCOMPARE(QFileInfo::exists(fx.path("Alkemo.log")), logging);
        QVERIFY(logWhileShown);
        QCOMPARE(*logWhileShown, logging ? record : QByteArray());
        if (logging)
            QCOMPARE(testkit::readFile(fx.path("Alkemo.log")), record);

        // The next run begins at once on a blank table.
        QCOMPARE(ui(w).Dobre->caption(), QStringLiteral("0"));
        QCOMPARE(ui(w).Spatne->caption(), QStringLiteral("0"));
        QCOMPARE(app::positionTest(w).answered(), 0);
        for (int i = 1; i <= 57; ++i) {
            QCOMPARE(cell(w, i)->backColor(), w.colours().BgrS);
            QCOMPARE(cell(w, i)->foreColor(), w.colours().BgrS);
        }
        QCOMPARE(ui(w).TestP->caption(), QStringLiteral("H"));
    }

    // The wall clock is set back an hour during a run (NTP, a flat CMOS battery) while three
    // seconds pass: the run took three seconds, not nearly a day, and its record, dated by the
    // wall clock, keeps its columns.
    void clockSetBackDuringARun()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(ui(w).mnuLog);
        start(fx, {0.0});
        ui(w).PocetPr->setText(QStringLiteral("3"));
        passTimeUntil(fx, QDate(2026, 12, 12), QTime(10, 30, 0));
        testkit::click(cell(w, 1));
        testkit::click(cell(w, 2));
        *fx.services().steadyMs += 3000;
        *fx.services().clock = QDateTime(QDate(2026, 12, 12), QTime(9, 30, 3));
        testkit::click(cell(w, 3));

        QCOMPARE(fx.dialogs().messages.size(), size_t(1));
        // ((3 + 5 × 0) / 3^1.5) × 10 = 5,77
        QCOMPARE(fx.dialogs().messages.front().text, QStringLiteral("100 % správně\r\n3 sec.\r\nSkóre: 5,77"));
        // Columns 22, 37, 51 and 70.
        const QByteArray record = "12.12.26 9:30:03     Sk\xF3re: 5,77    \xE8" "as: 3 sec.    100 % spr\xE1vn\xEC     "
                                  "(Po\xE8" "et: 3 , Dob\xF8" "e:3, \x8Apatn\xEC:0)\r\n";
        QCOMPARE(testkit::readFile(fx.path("Alkemo.log")), record);
    }

    void logThatCannotBeWritten()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        QVERIFY(QDir().mkdir(fx.path("Alkemo.log")));
        testkit::choose(ui(w).mnuLog);
        start(fx, {0.0});
        ui(w).PocetPr->setText(QStringLiteral("3"));
        for (int i = 1; i <= 3; ++i)
            testkit::click(cell(w, i));
        QCOMPARE(fx.dialogs().messages.size(), size_t(2));
        QCOMPARE(fx.dialogs().messages[0].title, QStringLiteral("Výsledek"));
        const ScriptedDialogs::Message failure = fx.dialogs().messages[1];
        QVERIFY(failure.text.startsWith(QStringLiteral("Výsledek testu se nepodařilo zapsat")));
        QVERIFY(failure.text.contains(QStringLiteral("Alkemo.log")));
        QCOMPARE(failure.icon, Dialogs::Icon::Exclamation);
        // The test goes on.
        QCOMPARE(ui(w).TestP->caption(), QStringLiteral("H"));
        testkit::click(cell(w, 1));
        QCOMPARE(ui(w).Dobre->caption(), QStringLiteral("1"));
    }

    void clearingTheLog()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::writeFile(fx.path("Alkemo.log"), "old record\r\n");
        testkit::choose(ui(w).mnuLogClear);
        QCOMPARE(testkit::readFile(fx.path("Alkemo.log")),
                 QByteArray("V\xFDsledky testov\xE1n\xED znalosti um\xEDst\xECn\xED prvk\xF9 v periodick\xE9 "
                            "tabulce prvk\xF9\r\n"));
        QVERIFY(fx.dialogs().messages.empty());

        QVERIFY(QFile::remove(fx.path("Alkemo.log")));
        QVERIFY(QDir().mkdir(fx.path("Alkemo.log")));
        testkit::choose(ui(w).mnuLogClear);
        QCOMPARE(fx.dialogs().messages.size(), size_t(1));
        QVERIFY(fx.dialogs().messages[0].text.contains(QStringLiteral("Alkemo.log")));
        QVERIFY(fx.dialogs().messages[0].text.contains(QStringLiteral("nepodařilo")));
    }

    // After hydrogen is answered right, helium is asked and another cell is clicked.
    void wrongCells_data()
    {
        QTest::addColumn<int>("clicked");
        QTest::addColumn<bool>("warned");
        QTest::newRow("hidden cell") << 5 << false;
        QTest::newRow("revealed cell") << 1 << true;
        QTest::newRow("left-out lanthanoid") << 60 << true;
        QTest::newRow("left-out actinoid") << 100 << true;
    }

    void wrongCells()
    {
        QFETCH(int, clicked);
        QFETCH(bool, warned);
        WindowFixture fx;
        MainWindow &w = fx.window();
        start(fx, {0.0});
        testkit::click(cell(w, 1));
        const OleColor back = cell(w, clicked)->backColor();
        const OleColor fore = cell(w, clicked)->foreColor();
        testkit::click(cell(w, clicked));
        QCOMPARE(fx.dialogs().messages.size(), size_t(warned ? 1 : 0));
        if (warned) {
            QCOMPARE(fx.dialogs().messages[0].text, kNotThere);
            QCOMPARE(fx.dialogs().messages[0].title, QStringLiteral("Alkemo"));
            QCOMPARE(fx.dialogs().messages[0].icon, Dialogs::Icon::Stop);
        }
        QCOMPARE(cell(w, 2)->backColor(), kWrong);
        QCOMPARE(cell(w, clicked)->backColor(), back);
        QCOMPARE(cell(w, clicked)->foreColor(), fore);
        QCOMPARE(ui(w).Spatne->caption(), QStringLiteral("1"));
    }

    // The count as a click on the right cell finds it, after the boxes were set.
    // A count that is no number becomes "30" and the box gets the focus back: the typing goes
    // on at the end of the "30", as after the user's own typing.
    void typingGoesOnAfterTheCountIsReset()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        start(fx, {0.0});
        ui(w).PocetPr->setFocus();
        ui(w).PocetPr->selectAll();
        QTest::keyClicks(ui(w).PocetPr, QStringLiteral("x"));
        testkit::click(cell(w, 1));
        QCOMPARE(ui(w).PocetPr->text(), QStringLiteral("30"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ui(w).PocetPr));
        QTest::keyClick(ui(w).PocetPr, Qt::Key_Backspace);
        QTest::keyClicks(ui(w).PocetPr, QStringLiteral("5"));
        QCOMPARE(ui(w).PocetPr->text(), QStringLiteral("35"));
    }

    // A quick second click on a cell arrives as a double click; the test takes it as one answer.
    void doubleClickAnswersOnce()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        start(fx, {0.0}); // hydrogen is asked first
        QCOMPARE(w.questions().pending, 1);
        testkit::doubleClick(cell(w, 1));
        QCOMPARE(ui(w).Dobre->caption(), QStringLiteral("1"));
        QCOMPARE(ui(w).Spatne->caption(), QStringLiteral("0"));
        QVERIFY(fx.dialogs().messages.empty());
    }

    void countAtAnswer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("lanthanoids");
        QTest::addColumn<bool>("actinoids");
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<bool>("judged");

        QTest::newRow("above the pool") << "100" << false << false << "75" << true;
        QTest::newRow("above the pool with lanthanoids") << "100" << true << false << "89" << true;
        QTest::newRow("above the whole table") << "200" << true << true << "109" << true;
        QTest::newRow("beyond 16 bits") << "99999" << false << false << "75" << true;
        QTest::newRow("below three") << "2" << false << false << "3" << true;
        QTest::newRow("zero") << "0" << false << false << "3" << true;
        QTest::newRow("negative") << "-7" << false << false << "3" << true;
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << false << false << "75" << true;
        QTest::newRow("below 64 bits") << "-99999999999999999999" << false << false << "3" << true;
        QTest::newRow("with an exponent") << "1e2" << false << false << "75" << true;
        QTest::newRow("huge, with an exponent") << "1e300" << false << false << "75" << true;
        QTest::newRow("huge and negative") << "-1e300" << false << false << "3" << true;
        QTest::newRow("huge and negative, decimal comma") << "-1,5e300" << false << false << "3" << true;
        QTest::newRow("negative infinite") << "-inf" << false << false << "30" << false;
        QTest::newRow("empty") << "" << false << false << "30" << false;
        QTest::newRow("not a number") << "abc" << false << false << "30" << false;
        QTest::newRow("a number and letters") << "12abc" << false << false << "30" << false;
        QTest::newRow("infinite") << "inf" << false << false << "30" << false;
        QTest::newRow("more digits than a double holds") << QString(400, QLatin1Char('9')) << false << false
                                                         << "30" << false;
    }

    void countAtAnswer()
    {
        QFETCH(QString, typed);
        QFETCH(bool, lanthanoids);
        QFETCH(bool, actinoids);
        QFETCH(bool, judged);
        WindowFixture fx;
        MainWindow &w = fx.window();
        start(fx, {0.0});
        if (lanthanoids)
            testkit::click(ui(w).chbLant);
        if (actinoids)
            testkit::click(ui(w).chbAct);
        QCOMPARE(ui(w).chbLant->isChecked(), lanthanoids);
        QCOMPARE(ui(w).chbAct->isChecked(), actinoids);
        ui(w).PocetPr->setText(typed);
        testkit::click(cell(w, 1));
        QTEST(ui(w).PocetPr->text(), "corrected");
        QCOMPARE(ui(w).Dobre->caption(), QString::number(judged ? 1 : 0));
        QCOMPARE(cell(w, 1)->foreColor(), judged ? OleColor(0x000000) : w.colours().BgrS);
        QCOMPARE(fx.dialogs().messages.size(), size_t(judged ? 0 : 1));
        if (!judged) {
            QCOMPARE(fx.dialogs().messages[0].text, QStringLiteral("Počet musí být číslo!"));
            QCOMPARE(fx.dialogs().messages[0].title, QStringLiteral("Upozornění"));
            QCOMPARE(fx.dialogs().messages[0].icon, Dialogs::Icon::Exclamation);
        }
    }

    void countOnLeavingTheBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<bool>("warned");
        QTest::newRow("fraction") << "12,7" << "12" << false;
        QTest::newRow("below three") << "2,7" << "3" << false;
        QTest::newRow("negative") << "-4" << "3" << false;
        QTest::newRow("above the pool") << "500" << "75" << false;
        QTest::newRow("zero") << "0" << "3" << false;
        QTest::newRow("beyond 16 bits") << "99999" << "75" << false;
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << "75" << false;
        QTest::newRow("huge, with an exponent") << "1e300" << "75" << false;
        QTest::newRow("huge and negative") << "-1e300" << "3" << false;
        QTest::newRow("decimal point") << "12.7" << "12" << false;
        QTest::newRow("not a number") << "x" << "30" << true;
        QTest::newRow("empty") << "" << "30" << true;
        QTest::newRow("infinite") << "inf" << "30" << true;
    }

    void countOnLeavingTheBox()
    {
        QFETCH(QString, typed);
        QFETCH(bool, warned);
        WindowFixture fx;
        MainWindow &w = fx.window();
        start(fx, {0.0});
        ui(w).PocetPr->setFocus();
        ui(w).PocetPr->setText(typed);
        ui(w).Blank->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(fx.dialogs().openCount(), size_t(warned ? 1 : 0));
        testkit::answerDialogs(); // the message read, the box takes the focus again
        QTEST(ui(w).PocetPr->text(), "corrected");
        QCOMPARE(fx.dialogs().messages.size(), size_t(warned ? 1 : 0));
        if (warned)
            QCOMPARE(QApplication::focusWidget(), ui(w).PocetPr);
    }

    // With five answers given, a count lowered to the answers or below them becomes 6: this
    // answer ends the run, which is scored as a run of six questions.
    void countAtOrBelowTheAnswersGiven_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("below the answers") << "4";
        QTest::newRow("as many as the answers") << "5";
    }

    void countAtOrBelowTheAnswersGiven()
    {
        QFETCH(QString, typed);
        WindowFixture fx;
        MainWindow &w = fx.window();
        start(fx, {0.0});
        for (int i = 1; i <= 5; ++i)
            testkit::click(cell(w, i));
        QCOMPARE(ui(w).Dobre->caption(), QStringLiteral("5"));
        ui(w).PocetPr->setText(typed);
        *fx.services().steadyMs += 60000; // a minute after the first answer
        testkit::click(cell(w, 6));
        QCOMPARE(ui(w).PocetPr->text(), QStringLiteral("6"));
        QCOMPARE(fx.dialogs().messages.size(), size_t(1));
        QCOMPARE(fx.dialogs().messages[0].title, QStringLiteral("Výsledek"));
        // ((60 + 5 × 0^1.5) / 6^1.5) × 10 = 40,82; as a run of five questions it would be 53,67.
        QCOMPARE(fx.dialogs().messages[0].text, QStringLiteral("100 % správně\r\n60 sec.\r\nSkóre: 40,82"));
        QCOMPARE(ui(w).Dobre->caption(), QStringLiteral("0"));
    }

    // Unchecking a box in the middle of a run: a pool smaller than the answers already given
    // ends the run at the next answer instead of asking for ever.
    void poolShrinksBelowTheAnswers()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        start(fx, {0.0});
        testkit::click(ui(w).chbLant);
        ui(w).PocetPr->setText(QStringLiteral("89"));
        for (int i = 1; i <= 76; ++i) // each draw takes the first cell left to ask
            testkit::click(cell(w, i));
        QCOMPARE(app::positionTest(w).answered(), 76);
        testkit::click(ui(w).chbLant); // the pool is 75 now
        QCOMPARE(ui(w).PocetPr->text(), QStringLiteral("75"));
        testkit::click(cell(w, w.questions().pending));
        QCOMPARE(fx.dialogs().messages.size(), size_t(1));
        QCOMPARE(fx.dialogs().messages[0].title, QStringLiteral("Výsledek"));
        QCOMPARE(app::positionTest(w).answered(), 0);
    }

    void seriesBoxDuringARun()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        // Hydrogen first; then cerium, the 57th of the 88 cells 2..89 still to ask.
        start(fx, {0.0, 0.64});
        testkit::click(ui(w).chbLant);
        for (int i = 58; i <= 71; ++i) {
            QCOMPARE(cell(w, i)->backColor(), w.colours().BgrS);
            QCOMPARE(cell(w, i)->foreColor(), w.colours().BgrS);
        }
        testkit::click(cell(w, 1));
        QCOMPARE(ui(w).TestP->caption(), QStringLiteral("Ce"));
        testkit::click(cell(w, 58));
        QCOMPARE(cell(w, 58)->backColor(), kRight);

        testkit::click(ui(w).chbLant);
        QVERIFY(!ui(w).chbLant->isChecked());
        QCOMPARE(cell(w, 58)->backColor(), kRight); // revealed cells stay
        QCOMPARE(cell(w, 58)->foreColor(), OleColor(0x000000));
        for (int i = 59; i <= 71; ++i) {
            QCOMPARE(cell(w, i)->backColor(), w.windowBackColor());
            QCOMPARE(cell(w, i)->foreColor(), w.windowBackColor());
        }
    }

    // Cells set to black before the test: a hidden cell looks as a revealed one would, yet it
    // is none. A wrong click on it is a plain wrong answer, without the alarm, and the next
    // question is still one not yet revealed (r = 0: the lowest, hydrogen, then helium).
    void blackCellsAreNotRevealed()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        fx.dialogs().colourAnswers.push_back(OleColor(0x000000));
        testkit::choose(ui(w).mnuBarvyBgr);
        QCOMPARE(w.colours().BgrS, OleColor(0x000000));
        start(fx, {0.0});
        QCOMPARE(ui(w).TestP->caption(), QStringLiteral("H"));
        testkit::click(cell(w, 5)); // boron for hydrogen, hidden and black
        QVERIFY(fx.dialogs().messages.empty());
        QCOMPARE(ui(w).Spatne->caption(), QStringLiteral("1"));
        QCOMPARE(ui(w).TestP->caption(), QStringLiteral("He"));
        testkit::click(cell(w, 1)); // hydrogen, revealed: the alarm
        QCOMPARE(fx.dialogs().messages.size(), size_t(1));
        QCOMPARE(fx.dialogs().messages[0].text, kNotThere);
    }

    void leavingKeepsThePendingQuestion()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        start(fx, {0.5});
        QCOMPARE(ui(w).TestP->caption(), QStringLiteral("Cu"));
        testkit::choose(w.modes().item(Mode::Names));
        QVERIFY(!w.modes().isActive(Mode::PositionTest));
        QCOMPARE(w.questions().lastAsked, qint16(29));
        QCOMPARE(w.questions().pending, 0);
        QVERIFY(ui(w).TestP->isHidden());
        QVERIFY(ui(w).PocetPr->isHidden());
        QCOMPARE(cell(w, 29)->foreColor(), w.colours().FontColorZn);
        QCOMPARE(cell(w, 29)->toolTip(), QStringLiteral("  Měď  "));
        QVERIFY(ui(w).mnuBarvy0->isEnabled());

        start(fx, {0.9});
        QCOMPARE(ui(w).TestP->caption(), QStringLiteral("Cu"));
    }
};

ALKEMO_TEST_MAIN(PositionTestTest)
#include "tst_quiz_position.moc"
