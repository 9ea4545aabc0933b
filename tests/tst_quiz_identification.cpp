/*
 * Drives the identification quiz through the window: choosing the mode, pressing START!, filling
 * in a name and a symbol, and clicking a cell, then reading back captions, colours, focus and
 * tooltips. The random numbers the game draws are fed in through fx.services().randoms. This is
 * why the constants below pair each draw with the element it selects, and why startGame sets them
 * before the mode is chosen. answers checks a single judged or refused answer, the pool and rule
 * tests call askNextQuestion directly, and the won, lost and leaving tests follow a whole game to
 * its end screens.
 */
#include <QAction>
#include <QLabel>
#include <QTimer>
#include <algorithm>

#include "TestKit.h"
#include "quiz/IdentificationTest.h"

namespace {

// Cell and window colours for a right and for a wrong answer, compared with backColor() as
// OleColor values.
constexpr OleColor kRight = 0xAAFFAA;
constexpr OleColor kWrong = 0xAAAAFF;
// Compared verbatim, leading blanks and CRLF breaks included, against CT_err's caption on the
// start picture and after a new game.
const QString kInstructions = QStringLiteral(" pro uvedenou Ar doplňte název\r\n  prvku, jeho značku a klikněte\r\n"
                                             "  na jeho umístění v tabulce.");

Label *cell(MainWindow &w, int i)
{
    // Z is indexed by atomic number, so cell(w, 11) is sodium's cell, as kLowestFirst relies on.
    return ui(w).Z[size_t(i)];
}

// The elements first..last.
QList<int> range(int first, int last)
{
    // Both ends are included: range(11, 42) holds 32 numbers, and together with range(44, 57) (14)
    // and range(72, 83) (12) it gives the 58 of a fresh game.
    QList<int> out;
    for (int n = first; n <= last; ++n)
        out << n;
    return out;
}

// A fresh game, with both series left out, asks one of 58 elements: 11 to 42, 44 to 57 and 72
// to 83. A random number r takes the one at place floor(58·r), counted from 0 in that order:
//   r = 0.01: 58 · 0.01 = 0.58, place 0, sodium;  r = 0.11: 58 · 0.11 = 6.38, place 6, chlorine.
// r = 0 always takes the lowest element the rules still allow.
constexpr double kSodium = 0.01, kChlorine = 0.11, kLowest = 0.0;

// An element asked in the answers below: the tooltip its cell shows once it is revealed (a
// blank, the Czech name with its own blanks, a blank), and the question after it when the next
// random number is 0: the lowest element not yet answered and at least four away.
struct Asked {
    // The tooltip text of the answered cell, compared verbatim with its blanks.
    QString revealed;
    // The element pending after the answer is judged, drawn with the second random number kLowest.
    int next;
    // CT_Ar's caption for that next element.
    QString nextAr;
};
// For chlorine, the next element is 11: nothing is answered yet and sodium stands six below 17,
// far enough.
const QMap<int, Asked> kAsked = {
    {11, {QStringLiteral("   Sodík   "), 15, QStringLiteral("30,973761")}}, // 12 to 14 are too close
    {17, {QStringLiteral("   Chlor   "), 11, QStringLiteral("22,98977")}},
};

// Chooses the test and presses "START!" on the television.
void startGame(WindowFixture &fx, std::initializer_list<double> randoms)
{
    // The randoms are in place before the mode is chosen and START! pressed, so the first question
    // already comes from the first of them.
    MainWindow &w = fx.window();
    *fx.services().randoms = randoms;
    testkit::choose(w.modes().item(Mode::IdentificationTest));
    QVERIFY(ui(w).CT_obr->isVisible());
    // CT_stop, captioned START! on the start picture, starts the game here, as a click on CT_obr
    // does in startPicture.
    testkit::click(ui(w).CT_stop);
    QVERIFY(ui(w).CT_obr->isHidden());
    // A caller can rely on CT_Ar showing the first question once this returns.
    QVERIFY(ui(w).CT_Ar->isVisible());
}

void answer(MainWindow &w, const QString &name, const QString &symbol, int clicked)
{
    // setText fills the boxes without key or focus events; only the click on the cell submits the
    // answer.
    ui(w).CT_nazev->setText(name);
    ui(w).CT_znacka->setText(symbol);
    testkit::click(cell(w, clicked));
}

// One question of a game: its element, the mass shown for it, the right answers.
struct Question {
    // The element's atomic number, which is also its cell's index.
    int number;
    // ar is CT_Ar's caption in Czech notation; name and symbol are the right answers as typed.
    QString ar, name, symbol;
};

// A game with every random number 0: each question is the lowest element not yet answered and
// at least four away from the one before.
const QList<Question> kLowestFirst = {
    {11, QStringLiteral("22,98977"), QStringLiteral("Sodík"), QStringLiteral("Na")},
    {15, QStringLiteral("30,973761"), QStringLiteral("Fosfor"), QStringLiteral("P")},   // 12..14 too close
    {19, QStringLiteral("39,0983"), QStringLiteral("Draslík"), QStringLiteral("K")},    // 12..18 too close or answered
    {12, QStringLiteral("24,305"), QStringLiteral("Hořčík"), QStringLiteral("Mg")},     // 11 answered
    {16, QStringLiteral("32,065"), QStringLiteral("Síra"), QStringLiteral("S")},        // 13, 14 too close, 15 answered
    {20, QStringLiteral("40,078"), QStringLiteral("Vápník"), QStringLiteral("Ca")},     // 13..19 too close or answered
    {13, QStringLiteral("26,981538"), QStringLiteral("Hliník"), QStringLiteral("Al")},
    {17, QStringLiteral("35,453"), QStringLiteral("Chlor"), QStringLiteral("Cl")},      // 14..16 too close or answered
};

} // namespace

class IdentificationTestTest : public QObject
{
    Q_OBJECT
private slots:
    // The program cuts a symbol of three letters to two and gives the box back: the typing goes
    // on at the end of what it left, as after the user's own typing.
    void typingGoesOnAfterACutSymbol()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        // kSodium makes sodium, Na, the pending question.
        startGame(fx, {kSodium});
        ui(w).CT_nazev->setFocus();
        QTest::keyClicks(ui(w).CT_nazev, QStringLiteral("Sodik"));
        ui(w).CT_znacka->setFocus();
        QTest::keyClicks(ui(w).CT_znacka, QStringLiteral("nax"));
        // Submitting the three-letter symbol is refused, and the box is cut to Na, as in the
        // "symbol too long" row of answers_data.
        testkit::click(cell(w, 11));
        QCOMPARE(ui(w).CT_znacka->text(), QStringLiteral("Na"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ui(w).CT_znacka));
        // Backspace removes the a and e follows the N: "Ne" proves the cursor stood at the end of
        // "Na".
        QTest::keyClick(ui(w).CT_znacka, Qt::Key_Backspace);
        QTest::keyClicks(ui(w).CT_znacka, QStringLiteral("e"));
        QCOMPARE(ui(w).CT_znacka->text(), QStringLiteral("Ne"));
    }

    void startPicture()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        *fx.services().randoms = {kSodium};
        testkit::choose(w.modes().item(Mode::IdentificationTest));
        QVERIFY(w.modes().isActive(Mode::IdentificationTest));
        QVERIFY(ui(w).CT_obr->isVisible());
        QVERIFY(ui(w).CT_stop->isVisible());
        QCOMPARE(ui(w).CT_stop->caption(), QStringLiteral("START!"));
        QCOMPARE(ui(w).CT_stop->foreColor(), OleColor(0xA00000));
        QVERIFY(ui(w).CT_Ar->isHidden());
        QCOMPARE(ui(w).CT_err->caption(), kInstructions);
        QCOMPARE(ui(w).CT_err->backColor(), OleColor(0x80FFFF));
        // The score captions' left positions, in twips.
        QCOMPARE(ui(w).Dobre->leftTw(), 1860);
        QCOMPARE(ui(w).Spatne->leftTw(), 2200);
        QCOMPARE(cell(w, 60)->backColor(), w.windowBackColor()); // lanthanoids left out

        testkit::click(cell(w, 11)); // no game yet
        // The cell keeps BgrS: a click before a game starts judges nothing.
        QCOMPARE(cell(w, 11)->backColor(), w.colours().BgrS);

        testkit::click(ui(w).CT_obr);
        QVERIFY(ui(w).CT_obr->isHidden());
        QVERIFY(ui(w).CT_stop->isHidden());
        QCOMPARE(ui(w).CT_Ar->caption(), QStringLiteral("22,98977"));
        // Starting a game puts focus in the name box, ready for typing.
        QCOMPARE(QApplication::focusWidget(), ui(w).CT_nazev);
    }

    void answers_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QString>("err");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("symbolBox"); // what the symbol box holds afterwards
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("warned");

        // The reveal line a judged wrong answer puts before its "nesprávně" line, showing the
        // mass, the name in small letters, and the symbol.
        const QString na = QStringLiteral("   [22,98977 Ar sodík - Na]\r\n");
        // The four refusals judge nothing, so right and wrong stay 0 and focus goes to the box at
        // fault; a too long symbol is left cut to Na, while the other boxes keep what was given.
        QTest::newRow("name missing") << 11 << "" << "Na" << 11 << "\r\n  musíte zadat název prvku\r\n" << 0 << 0
                                      << "Na" << "CT_nazev" << false;
        QTest::newRow("name too short") << 11 << "So" << "Na" << 11 << "\r\n  nejkratší název má 3 písmena\r\n"
                                        << 0 << 0 << "Na" << "CT_nazev" << false;
        QTest::newRow("symbol missing") << 11 << "Sodík" << "" << 11 << "\r\n  musíte zadat značku\r\n" << 0 << 0
                                        << "" << "CT_znacka" << false;
        QTest::newRow("symbol too long") << 11 << "Sodík" << "nax" << 11
                                         << "\r\n  značka má nejvýše 2 písmena\r\n" << 0 << 0 << "Na"
                                         << "CT_znacka" << false;
        // Case and surrounding blanks do not matter for a right answer; err stays empty, the
        // symbol box is cleared and focus returns to the name box.
        QTest::newRow("right, any case") << 11 << "SODÍK" << "na" << 11 << "" << 1 << 0 << "" << "CT_nazev"
                                         << false;
        QTest::newRow("right, blanks around") << 11 << "  sodík " << "na" << 11 << "" << 1 << 0 << ""
                                              << "CT_nazev" << false;
        // The right name and symbol on another cell count as wrong without any text: err stays
        // empty, yet wrong is 1.
        QTest::newRow("wrong place only") << 11 << "Sodík" << "Na" << 12 << "" << 0 << 1 << "" << "CT_nazev"
                                          << false;
        // Cell 60 lies in the left-out series; the answer counts as wrong as well, and a message
        // box warns (warned true).
        QTest::newRow("left-out cell") << 11 << "Sodík" << "Na" << 60 << "" << 0 << 1 << "" << "CT_nazev" << true;
        // The wrong name is echoed in small letters and the symbol as given; in the "wrong symbol"
        // row below, "n" is echoed as N.
        QTest::newRow("wrong name and symbol") << 11 << "Draslík" << "K" << 12
                                               << na + "  nesprávně:   draslík - K\r\n" << 0 << 1 << ""
                                               << "CT_nazev" << false;
        QTest::newRow("wrong name") << 11 << "SODIK" << "Na" << 11 << na + "  nesprávně:   sodik\r\n" << 0 << 1
                                    << "" << "CT_nazev" << false;
        QTest::newRow("wrong symbol") << 11 << "Sodík" << "n" << 11 << na + "  nesprávně:   N\r\n" << 0 << 1
                                      << "" << "CT_nazev" << false;
        // The typed blanks are echoed too: the three blanks after the colon plus the three typed
        // give six, and with two typed for the symbol, five.
        QTest::newRow("name of blanks only") << 11 << "   " << "Na" << 11 << na + "  nesprávně:      \r\n" << 0 << 1
                                             << "" << "CT_nazev" << false;
        QTest::newRow("symbol of blanks only") << 11 << "Sodík" << "  " << 11 << na + "  nesprávně:     \r\n" << 0
                                               << 1 << "" << "CT_nazev" << false;
        QTest::newRow("symbol outside the alphabet") << 11 << "Sodík" << "\U0001F600" << 11
                                                     << na + "  nesprávně:   \U0001F600\r\n" << 0 << 1 << ""
                                                     << "CT_nazev" << false;
        // The box takes 32767 characters, the most a text box holds.
        QTest::newRow("endless name") << 11 << QString(40000, QLatin1Char('x')) << "Na" << 11
                                      << na + "  nesprávně:   " + QString(32767, QLatin1Char('x')) + "\r\n" << 0
                                      << 1 << "" << "CT_nazev" << false;
        // A small ó is taken as right, but CHLÓR in capitals is judged wrong and echoed as
        // "chlór", while the reveal line spells the name "chlor".
        QTest::newRow("chlór with a small ó") << 17 << "chlór" << "Cl" << 17 << "" << 1 << 0 << "" << "CT_nazev"
                                              << false;
        QTest::newRow("CHLÓR in capitals") << 17 << "CHLÓR" << "Cl" << 17
                                           << "   [35,453 Ar chlor - Cl]\r\n  nesprávně:   chlór\r\n" << 0 << 1
                                           << "" << "CT_nazev" << false;
    }

    void answers()
    {
        QFETCH(int, asked);
        QFETCH(QString, err);
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(bool, warned);
        WindowFixture fx;
        MainWindow &w = fx.window();
        // The first random picks the asked element, and the second, kLowest, draws the question
        // that follows a judged answer.
        startGame(fx, {asked == 11 ? kSodium : kChlorine, kLowest});
        QCOMPARE(w.questions().pending, asked);
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QFETCH(int, clicked);
        answer(w, name, symbol, clicked);

        QCOMPARE(ui(w).CT_err->caption(), err);
        // CT_err's background is Bgr when there is no text and kWrong whenever there is.
        QCOMPARE(ui(w).CT_err->backColor(), err.isEmpty() ? w.colours().Bgr : kWrong);
        QCOMPARE(ui(w).Dobre->caption(), QString::number(right));
        QCOMPARE(ui(w).Spatne->caption(), QString::number(wrong));
        QTEST(ui(w).CT_znacka->text(), "symbolBox");
        QTEST(QApplication::focusWidget()->objectName(), "focus");
        QCOMPARE(fx.dialogs().messages.size(), size_t(warned ? 1 : 0));
        if (warned) {
            QCOMPARE(fx.dialogs().messages[0].text, QStringLiteral(" Tak tenthle to přece být nemůže! "));
            QCOMPARE(fx.dialogs().messages[0].icon, Dialogs::Icon::Stop);
        }
        if (right + wrong == 0) { // refused: nothing judged, nothing revealed
            QCOMPARE(w.questions().pending, asked);
            // A refused answer leaves the cell's text colour at BgrS, the same as the unanswered
            // cell's background in startPicture.
            QCOMPARE(cell(w, asked)->foreColor(), w.colours().BgrS);
            return;
        }
        // A judged answer colours the cell, shows its symbol in FontColorZn, puts the name in the
        // tooltip and clears the name box.
        QCOMPARE(cell(w, asked)->backColor(), right ? kRight : kWrong);
        QCOMPARE(cell(w, asked)->foreColor(), w.colours().FontColorZn);
        QCOMPARE(cell(w, asked)->toolTip(), kAsked[asked].revealed);
        QVERIFY(ui(w).CT_nazev->text().isEmpty());
        // The next question is on screen.
        QCOMPARE(w.questions().pending, kAsked[asked].next);
        QCOMPARE(ui(w).CT_Ar->caption(), kAsked[asked].nextAr);
    }

    void symbolCaseOnLeaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two small letters") << "na" << "Na";
        QTest::newRow("two capitals") << "NA" << "Na";
        QTest::newRow("one letter") << "k" << "K";
        // Three letters stay as typed; the cut to two comes only when an answer is submitted
        // (typingGoesOnAfterACutSymbol).
        QTest::newRow("three letters left alone") << "xyz" << "xyz";
    }

    void symbolCaseOnLeaving()
    {
        QFETCH(QString, typed);
        WindowFixture fx;
        MainWindow &w = fx.window();
        startGame(fx, {kSodium});
        ui(w).CT_znacka->setFocus();
        QTest::keyClicks(ui(w).CT_znacka, typed);
        QCOMPARE(ui(w).CT_znacka->text(), typed);
        ui(w).CT_nazev->setFocus();
        // Processing events lets the symbol box handle losing focus before its text is read.
        QCoreApplication::processEvents();
        QTEST(ui(w).CT_znacka->text(), "shown");
    }

    void questionsFollowTheRules()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        // The randoms are spread over [0, 1), with 0.999 near the top end of the pool.
        startGame(fx, {0.0, 0.999, 0.13, 0.5, 0.77, 0.31, 0.05, 0.62, 0.9, 0.41, 0.27});
        for (int k = 0; k < 200; ++k) {
            // On the first pass this is the question asked at START!.
            const int before = w.questions().lastAsked;
            // askNextQuestion is called directly, with no answer given, and returns the mass of
            // the element it asks.
            const double ar = app::identification(w).askNextQuestion();
            const int asked = w.questions().pending;
            QVERIFY(asked >= 11 && asked <= 83);
            // 43 and 61 are never asked, whatever the draw.
            QVERIFY(asked != 43 && asked != 61);
            QVERIFY(asked < 58 || asked > 71); // left out by the unchecked box
            QVERIFY(qAbs(asked - before) >= 4);
            // lastAsked always follows the asked element, and w.element() together with the
            // returned mass describe that element.
            QCOMPARE(w.questions().lastAsked, qint16(asked));
            QCOMPARE(w.element().number, qint16(asked));
            QCOMPARE(ar, w.element().atomicMass);
        }
    }

    // Which elements a question may ask through the window, found by drawing with random numbers
    // all over [0, 1). (Elements answered in the game are left out too: the rules' own test.)
    void questionPools_data()
    {
        QTest::addColumn<bool>("lanthanoids"); // the position test's box checked
        QTest::addColumn<int>("last");         // the question before
        QTest::addColumn<QList<int>>("pool");

        // The 58 elements of the fresh game whose draw is worked out above kSodium.
        QTest::newRow("fresh game") << false << 0 << range(11, 42) + range(44, 57) + range(72, 83);
        // The checked box adds 58 to 60 and 62 to 71; 61 stays out.
        QTest::newRow("lanthanoids included") << true << 0 << range(11, 42) + range(44, 60) + range(62, 83);
        // 80 to 82 lie within three of 83 and 83 is the question before, so the pool ends at 79.
        QTest::newRow("after bismuth") << false << 83 << range(11, 42) + range(44, 57) + range(72, 79);
        // 60 to 66 lie within three of 63, and 61 is out in any case, so 59 (four below) and 67
        // (four above) are the nearest allowed.
        QTest::newRow("after europium, lanthanoids included")
            << true << 63 << range(11, 42) + range(44, 59) + range(67, 83);
    }

    void questionPools()
    {
        QFETCH(bool, lanthanoids);
        QFETCH(int, last);
        QFETCH(QList<int>, pool);
        WindowFixture fx;
        MainWindow &w = fx.window();
        // The lanthanoid box sits in the position test, so that mode is visited first to check it.
        if (lanthanoids) {
            testkit::choose(w.modes().item(Mode::PositionTest));
            testkit::click(ui(w).chbLant);
            QVERIFY(ui(w).chbLant->isChecked());
        }
        startGame(fx, {kLowest});

        QSet<int> asked;
        for (int k = 0; k < 1000; ++k) {
            *fx.services().randoms = {(k + 0.5) / 1000};
            // Set again before every draw, because askNextQuestion overwrites lastAsked with the
            // element it asks.
            w.questions().lastAsked = qint16(last);
            app::identification(w).askNextQuestion();
            asked.insert(w.questions().pending);
        }
        QList<int> drawn(asked.begin(), asked.end());
        std::sort(drawn.begin(), drawn.end());
        QCOMPARE(drawn, pool);
    }

    void wonGame()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        startGame(fx, {kLowest});
        // Seven right answers in kLowestFirst's order; after the seventh the game is over.
        for (const Question &q : kLowestFirst.mid(0, 7)) {
            QCOMPARE(ui(w).CT_Ar->caption(), q.ar);
            answer(w, q.name, q.symbol, q.number);
        }
        QCOMPARE(ui(w).Dobre->caption(), QStringLiteral("7"));
        QCOMPARE(ui(w).Spatne->caption(), QStringLiteral("0"));
        for (const Question &q : kLowestFirst.mid(0, 7))
            QCOMPARE(cell(w, q.number)->backColor(), kRight);
        QCOMPARE(ui(w).CT_Ar->caption(), kLowestFirst[7].ar); // drawn even though the game is over
        QCOMPARE(w.windowBackColor(), kRight);
        QCOMPARE(ui(w).CT_err->backColor(), kRight);
        QCOMPARE(cell(w, 60)->backColor(), kRight); // left-out cells follow the window
        QVERIFY(ui(w).CT_obr->isVisible());
        QVERIFY(ui(w).CT_stop->isHidden());
        for (QWidget *c : std::initializer_list<QWidget *>{ui(w).CT_nazev, ui(w).CT_znacka, ui(w).CT_Ar})
            QVERIFY(c->isHidden());
        QVERIFY(ui(w).CT_Timer->isActive());
        // The won-game animation runs on a 70 ms timer.
        QCOMPARE(ui(w).CT_Timer->interval(), 70);
        QLabel *screen = app::identification(w).animation();
        QVERIFY(screen->isVisible());
        QCOMPARE(screen->geometry(), QRect(290, 159, 32, 28)); // (4350, 2380) twips

        // The frames run 6, 5, ... 0 and round again.
        ui(w).CT_Timer->stop();
        for (int frame : {6, 5, 4, 3, 2, 1, 0, 6}) {
            w.tick();
            QCOMPARE(w.timerPhase(), frame);
            // Each frame shows the picture of Atom[frame].
            QCOMPARE(screen->pixmap().toImage(), ui(w).Atom[size_t(frame)]->picture().toImage());
        }

        // A game over takes no answers, and the other modes wait.
        answer(w, kLowestFirst[7].name, kLowestFirst[7].symbol, kLowestFirst[7].number);
        // The score stays at 7: the eighth answer was not judged.
        QCOMPARE(ui(w).Dobre->caption(), QStringLiteral("7"));
        testkit::choose(w.modes().item(Mode::Names));
        // Choosing the names view does not leave the mode while the game is won.
        QVERIFY(w.modes().isActive(Mode::IdentificationTest));

        testkit::click(ui(w).CT_obr); // a new game
        QCOMPARE(w.windowBackColor(), w.colours().Bgr);
        QCOMPARE(ui(w).Dobre->caption(), QStringLiteral("0"));
        QVERIFY(!ui(w).CT_Timer->isActive());
        QVERIFY(screen->isHidden());
        QVERIFY(ui(w).CT_obr->isHidden());
        QVERIFY(ui(w).CT_Ar->isVisible());
        QVERIFY(ui(w).CT_nazev->isVisible());
        QCOMPARE(ui(w).CT_err->caption(), kInstructions);
        // A new game resets the cells answered before to BgrS.
        QCOMPARE(cell(w, kLowestFirst[0].number)->backColor(), w.colours().BgrS);
    }

    void lostGame()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        // kSodium asks sodium, and 0.5 draws the question that follows the first wrong answer.
        startGame(fx, {kSodium, 0.5});
        // The right name and symbol on cell 12 count as the first wrong answer.
        answer(w, QStringLiteral("Sodík"), QStringLiteral("Na"), 12);
        QCOMPARE(ui(w).Spatne->caption(), QStringLiteral("1"));
        // The second wrong answer loses the game, and the end screen appears with CT_stop reading
        // STOP!.
        answer(w, QStringLiteral("Nic"), QStringLiteral("X"), 11);
        QCOMPARE(ui(w).Spatne->caption(), QStringLiteral("2"));
        QCOMPARE(w.windowBackColor(), kWrong);
        QCOMPARE(ui(w).CT_err->backColor(), kWrong);
        QVERIFY(ui(w).CT_obr->isVisible());
        QVERIFY(ui(w).CT_stop->isVisible());
        QCOMPARE(ui(w).CT_stop->caption(), QStringLiteral("STOP!"));
        QCOMPARE(ui(w).CT_stop->foreColor(), OleColor(0x0000FF));
        QVERIFY(ui(w).CT_nazev->isHidden());
        QVERIFY(ui(w).CT_Ar->isHidden());
        QVERIFY(!ui(w).CT_Timer->isActive());

        // Here CT_stop, now reading STOP!, starts a new game with the score reset.
        testkit::click(ui(w).CT_stop);
        QCOMPARE(w.windowBackColor(), w.colours().Bgr);
        QCOMPARE(ui(w).Spatne->caption(), QStringLiteral("0"));
        QVERIFY(ui(w).CT_obr->isHidden());
        QVERIFY(ui(w).CT_nazev->isVisible());
    }

    void leavingDuringAGame()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        startGame(fx, {kSodium, 0.5});
        answer(w, QStringLiteral("Sodík"), QStringLiteral("Na"), 11);
        QCOMPARE(ui(w).Dobre->caption(), QStringLiteral("1"));
        // Leaving after one judged answer ends the game and clears its state.
        testkit::choose(w.modes().item(Mode::Names));
        QVERIFY(!w.modes().isActive(Mode::IdentificationTest));
        QVERIFY(w.modes().isActive(Mode::Names));
        for (QWidget *c : std::initializer_list<QWidget *>{ui(w).CT_Ar, ui(w).CT_nazev, ui(w).CT_znacka, ui(w).CT_err,
                                                            ui(w).Dobre, ui(w).Spatne, ui(w).CT_obr, ui(w).CT_stop})
            QVERIFY(c->isHidden());
        QVERIFY(ui(w).CT_err->caption().isEmpty());
        QCOMPARE(w.windowBackColor(), w.colours().Bgr);
        // With the game over, no question is pending.
        QCOMPARE(w.questions().pending, 0);
        QVERIFY(ui(w).mnuBarvy0->isEnabled());
        QVERIFY(w.modes().item(Mode::IdentificationTest)->isEnabled());
        // Every cell, answered or not and in the left-out series or not, shows its symbol and a
        // tooltip with its Czech name; the blanks are compared verbatim, two on each side except
        // Fermium's three at the end.
        const QMap<int, QString> names = {{1, QStringLiteral("  Vodík  ")},
                                          {11, QStringLiteral("  Sodík  ")},
                                          {60, QStringLiteral("  Neodym  ")},
                                          {100, QStringLiteral("  Fermium   ")}};
        for (auto [i, name] : names.asKeyValueRange()) {
            QCOMPARE(cell(w, i)->foreColor(), w.colours().FontColorZn);
            QCOMPARE(cell(w, i)->toolTip(), name);
        }
    }
};

ALKEMO_TEST_MAIN(IdentificationTestTest)
#include "tst_quiz_identification.moc"
