#include <QAction>
#include <QLabel>
#include <QTimer>
#include <vector>

#include "TestKit.h"
#include "quiz/IdentificationTest.h"

namespace {

constexpr OleColor kRight = 0xAAFFAA;
constexpr OleColor kWrong = 0xAAAAFF;
const QString kInstructions = QStringLiteral(" pro uvedenou Ar doplňte název\r\n  prvku, jeho značku a klikněte\r\n"
                                             "  na jeho umístění v tabulce.");

Label *cell(MainWindow &w, int i)
{
    return w.ui.Z[size_t(i)];
}

// The random number that makes `element` the first question of a fresh start, with both
// series left out: the draw takes one of the elements 11..83 but 43, 61 and 58..71.
double first(int element)
{
    std::vector<int> candidates;
    for (int n = 11; n <= 83; ++n)
        if (n != 43 && n != 61 && (n < 58 || n > 71))
            candidates.push_back(n);
    const auto at = std::find(candidates.begin(), candidates.end(), element);
    return (double(at - candidates.begin()) + 0.5) / double(candidates.size());
}

// Chooses the test and presses "START!" on the television.
void startGame(WindowFixture &fx, std::initializer_list<double> randoms)
{
    MainWindow &w = fx.window();
    *fx.services().randoms = randoms;
    testkit::choose(w.modeItem(Mode::CT));
    QVERIFY(w.ui.CT_obr->isVisible());
    testkit::click(w.ui.CT_stop);
    QVERIFY(w.ui.CT_obr->isHidden());
    QVERIFY(w.ui.CT_Ar->isVisible());
}

void answer(MainWindow &w, const QString &name, const QString &symbol, int clicked)
{
    w.ui.CT_nazev->setText(name);
    w.ui.CT_znacka->setText(symbol);
    testkit::click(cell(w, clicked));
}

void answerRight(MainWindow &w)
{
    const int asked = w.st.Otazka;
    answer(w, w.st.CeskeNazvy[size_t(asked)].trimmed(), cell(w, asked)->caption(), asked);
}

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
        startGame(fx, {first(11)});
        w.ui.CT_nazev->setFocus();
        QTest::keyClicks(w.ui.CT_nazev, QStringLiteral("Sodik"));
        w.ui.CT_znacka->setFocus();
        QTest::keyClicks(w.ui.CT_znacka, QStringLiteral("nax"));
        testkit::click(cell(w, 11));
        QCOMPARE(w.ui.CT_znacka->text(), QStringLiteral("Na"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.ui.CT_znacka));
        QTest::keyClick(w.ui.CT_znacka, Qt::Key_Backspace);
        QTest::keyClicks(w.ui.CT_znacka, QStringLiteral("e"));
        QCOMPARE(w.ui.CT_znacka->text(), QStringLiteral("Ne"));
    }

    void startPicture()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        *fx.services().randoms = {first(11)};
        testkit::choose(w.modeItem(Mode::CT));
        QVERIFY(w.isActive(Mode::CT));
        QVERIFY(w.ui.CT_obr->isVisible());
        QVERIFY(w.ui.CT_stop->isVisible());
        QCOMPARE(w.ui.CT_stop->caption(), QStringLiteral("START!"));
        QCOMPARE(w.ui.CT_stop->foreColor(), OleColor(0xA00000));
        QVERIFY(w.ui.CT_Ar->isHidden());
        QCOMPARE(w.ui.CT_err->caption(), kInstructions);
        QCOMPARE(w.ui.CT_err->backColor(), OleColor(0x80FFFF));
        QCOMPARE(w.ui.Dobre->leftTw(), 1860);
        QCOMPARE(w.ui.Spatne->leftTw(), 2200);
        QCOMPARE(cell(w, 60)->backColor(), w.windowBackColor()); // lanthanoids left out

        testkit::click(cell(w, 11)); // no game yet
        QCOMPARE(cell(w, 11)->backColor(), w.st.BgrS);

        testkit::click(w.ui.CT_obr);
        QVERIFY(w.ui.CT_obr->isHidden());
        QVERIFY(w.ui.CT_stop->isHidden());
        QCOMPARE(w.ui.CT_Ar->caption(), QStringLiteral("22,98977"));
        QCOMPARE(QApplication::focusWidget(), w.ui.CT_nazev);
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

        const QString na = QStringLiteral("   [22,98977 Ar sodík - Na]\r\n");
        QTest::newRow("name missing") << 11 << "" << "Na" << 11 << "\r\n  musíte zadat název prvku\r\n" << 0 << 0
                                      << "Na" << "CT_nazev" << false;
        QTest::newRow("name too short") << 11 << "So" << "Na" << 11 << "\r\n  nejkratší název má 3 písmena\r\n"
                                        << 0 << 0 << "Na" << "CT_nazev" << false;
        QTest::newRow("symbol missing") << 11 << "Sodík" << "" << 11 << "\r\n  musíte zadat značku\r\n" << 0 << 0
                                        << "" << "CT_znacka" << false;
        QTest::newRow("symbol too long") << 11 << "Sodík" << "nax" << 11
                                         << "\r\n  značka má nejvýše 2 písmena\r\n" << 0 << 0 << "Na"
                                         << "CT_znacka" << false;
        QTest::newRow("right, any case") << 11 << "SODÍK" << "na" << 11 << "" << 1 << 0 << "" << "CT_nazev"
                                         << false;
        QTest::newRow("right, blanks around") << 11 << "  sodík " << "na" << 11 << "" << 1 << 0 << ""
                                              << "CT_nazev" << false;
        QTest::newRow("wrong place only") << 11 << "Sodík" << "Na" << 12 << "" << 0 << 1 << "" << "CT_nazev"
                                          << false;
        QTest::newRow("left-out cell") << 11 << "Sodík" << "Na" << 60 << "" << 0 << 1 << "" << "CT_nazev" << true;
        QTest::newRow("wrong name and symbol") << 11 << "Draslík" << "K" << 12
                                               << na + "  nesprávně:   draslík - K\r\n" << 0 << 1 << ""
                                               << "CT_nazev" << false;
        QTest::newRow("wrong name") << 11 << "SODIK" << "Na" << 11 << na + "  nesprávně:   sodik\r\n" << 0 << 1
                                    << "" << "CT_nazev" << false;
        QTest::newRow("wrong symbol") << 11 << "Sodík" << "n" << 11 << na + "  nesprávně:   N\r\n" << 0 << 1
                                      << "" << "CT_nazev" << false;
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
        startGame(fx, {first(asked), 0.0});
        QCOMPARE(w.st.Otazka, asked);
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QFETCH(int, clicked);
        answer(w, name, symbol, clicked);

        QCOMPARE(w.ui.CT_err->caption(), err);
        QCOMPARE(w.ui.CT_err->backColor(), err.isEmpty() ? w.st.Bgr : kWrong);
        QCOMPARE(w.ui.Dobre->caption(), QString::number(right));
        QCOMPARE(w.ui.Spatne->caption(), QString::number(wrong));
        QTEST(w.ui.CT_znacka->text(), "symbolBox");
        QTEST(QApplication::focusWidget()->objectName(), "focus");
        QCOMPARE(fx.dialogs().messages.size(), size_t(warned ? 1 : 0));
        if (warned) {
            QCOMPARE(fx.dialogs().messages[0].text, QStringLiteral(" Tak tenthle to přece být nemůže! "));
            QCOMPARE(fx.dialogs().messages[0].icon, Dialogs::Icon::Stop);
        }
        if (right + wrong == 0) { // refused: nothing judged, nothing revealed
            QCOMPARE(w.st.Otazka, asked);
            QCOMPARE(cell(w, asked)->foreColor(), w.st.BgrS);
            return;
        }
        QCOMPARE(cell(w, asked)->backColor(), right ? kRight : kWrong);
        QCOMPARE(cell(w, asked)->foreColor(), w.st.FontColorZn);
        QCOMPARE(cell(w, asked)->toolTip(), QLatin1Char(' ') + w.st.CeskeNazvy[size_t(asked)] + QLatin1Char(' '));
        QVERIFY(w.ui.CT_nazev->text().isEmpty());
        QVERIFY(w.st.Otazka != asked); // the next question is on screen
        QCOMPARE(w.ui.CT_Ar->caption(), QLocale().toString(w.st.Ar, 'g', QLocale::FloatingPointShortest));
    }

    void symbolCaseOnLeaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two small letters") << "na" << "Na";
        QTest::newRow("two capitals") << "NA" << "Na";
        QTest::newRow("one letter") << "k" << "K";
        QTest::newRow("three letters left alone") << "xyz" << "xyz";
    }

    void symbolCaseOnLeaving()
    {
        QFETCH(QString, typed);
        WindowFixture fx;
        MainWindow &w = fx.window();
        startGame(fx, {first(11)});
        w.ui.CT_znacka->setFocus();
        QTest::keyClicks(w.ui.CT_znacka, typed);
        QCOMPARE(w.ui.CT_znacka->text(), typed);
        w.ui.CT_nazev->setFocus();
        QCoreApplication::processEvents();
        QTEST(w.ui.CT_znacka->text(), "shown");
    }

    void questionsFollowTheRules()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        startGame(fx, {0.0, 0.999, 0.13, 0.5, 0.77, 0.31, 0.05, 0.62, 0.9, 0.41, 0.27});
        for (int k = 0; k < 200; ++k) {
            const int before = w.st.MinulaOtazka;
            const double ar = app::identification(w).CT();
            const int asked = w.st.Otazka;
            QVERIFY(asked >= 11 && asked <= 83);
            QVERIFY(asked != 43 && asked != 61);
            QVERIFY(asked < 58 || asked > 71); // left out by the unchecked box
            QVERIFY(qAbs(asked - before) >= 4);
            QCOMPARE(w.st.MinulaOtazka, qint16(asked));
            QCOMPARE(w.st.Prvek, qint16(asked));
            QCOMPARE(ar, w.st.Ar);
        }
    }

    void wonGame()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        startGame(fx, {first(11), 0.3, 0.8, 0.1, 0.6});
        std::vector<int> asked;
        for (int k = 0; k < 7; ++k) {
            asked.push_back(w.st.Otazka);
            answerRight(w);
        }
        QCOMPARE(w.ui.Dobre->caption(), QStringLiteral("7"));
        for (int n : asked)
            QCOMPARE(cell(w, n)->backColor(), kRight); // seven different elements
        QCOMPARE(w.windowBackColor(), kRight);
        QCOMPARE(w.ui.CT_err->backColor(), kRight);
        QCOMPARE(cell(w, 60)->backColor(), kRight); // left-out cells follow the window
        QVERIFY(w.ui.CT_obr->isVisible());
        QVERIFY(w.ui.CT_stop->isHidden());
        for (QWidget *c : std::initializer_list<QWidget *>{w.ui.CT_nazev, w.ui.CT_znacka, w.ui.CT_Ar})
            QVERIFY(c->isHidden());
        QVERIFY(w.ui.CT_Timer->isActive());
        QCOMPARE(w.ui.CT_Timer->interval(), IdentificationTest::kAnimationInterval);
        QLabel *screen = app::identification(w).animation();
        QVERIFY(screen->isVisible());
        QCOMPARE(screen->geometry(), QRect(290, 159, 32, 28)); // (4350, 2380) twips

        // The frames run 6, 5, ... 0 and round again.
        w.ui.CT_Timer->stop();
        for (int frame : {6, 5, 4, 3, 2, 1, 0, 6}) {
            w.CT_Timer_Timer();
            QCOMPARE(w.st.Faze, frame);
            QCOMPARE(screen->pixmap().toImage(), w.ui.Atom[size_t(frame)]->picture().toImage());
        }

        // A game over takes no answers, and the other modes wait.
        answerRight(w);
        QCOMPARE(w.ui.Dobre->caption(), QStringLiteral("7"));
        testkit::choose(w.modeItem(Mode::Nazvy));
        QVERIFY(w.isActive(Mode::CT));

        testkit::click(w.ui.CT_obr); // a new game
        QCOMPARE(w.windowBackColor(), w.st.Bgr);
        QCOMPARE(w.ui.Dobre->caption(), QStringLiteral("0"));
        QVERIFY(!w.ui.CT_Timer->isActive());
        QVERIFY(screen->isHidden());
        QVERIFY(w.ui.CT_obr->isHidden());
        QVERIFY(w.ui.CT_Ar->isVisible());
        QVERIFY(w.ui.CT_nazev->isVisible());
        QCOMPARE(w.ui.CT_err->caption(), kInstructions);
        QCOMPARE(cell(w, asked.front())->backColor(), w.st.BgrS);
    }

    void lostGame()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        startGame(fx, {first(11), 0.5});
        answer(w, QStringLiteral("Sodík"), QStringLiteral("Na"), 12);
        QCOMPARE(w.ui.Spatne->caption(), QStringLiteral("1"));
        answer(w, QStringLiteral("Nic"), QStringLiteral("X"), 11);
        QCOMPARE(w.ui.Spatne->caption(), QStringLiteral("2"));
        QCOMPARE(w.windowBackColor(), kWrong);
        QCOMPARE(w.ui.CT_err->backColor(), kWrong);
        QVERIFY(w.ui.CT_obr->isVisible());
        QVERIFY(w.ui.CT_stop->isVisible());
        QCOMPARE(w.ui.CT_stop->caption(), QStringLiteral("STOP!"));
        QCOMPARE(w.ui.CT_stop->foreColor(), OleColor(0x0000FF));
        QVERIFY(w.ui.CT_nazev->isHidden());
        QVERIFY(w.ui.CT_Ar->isHidden());
        QVERIFY(!w.ui.CT_Timer->isActive());

        testkit::click(w.ui.CT_stop);
        QCOMPARE(w.windowBackColor(), w.st.Bgr);
        QCOMPARE(w.ui.Spatne->caption(), QStringLiteral("0"));
        QVERIFY(w.ui.CT_obr->isHidden());
        QVERIFY(w.ui.CT_nazev->isVisible());
    }

    void leavingDuringAGame()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        startGame(fx, {first(11), 0.5});
        answerRight(w);
        testkit::choose(w.modeItem(Mode::Nazvy));
        QVERIFY(!w.isActive(Mode::CT));
        QVERIFY(w.isActive(Mode::Nazvy));
        for (QWidget *c : std::initializer_list<QWidget *>{w.ui.CT_Ar, w.ui.CT_nazev, w.ui.CT_znacka, w.ui.CT_err,
                                                            w.ui.Dobre, w.ui.Spatne, w.ui.CT_obr, w.ui.CT_stop})
            QVERIFY(c->isHidden());
        QVERIFY(w.ui.CT_err->caption().isEmpty());
        QCOMPARE(w.windowBackColor(), w.st.Bgr);
        QCOMPARE(w.st.Otazka, 0);
        QVERIFY(w.ui.mnuBarvy0->isEnabled());
        QVERIFY(w.modeItem(Mode::CT)->isEnabled());
        for (int i : {1, 11, 60, 100}) {
            QCOMPARE(cell(w, i)->foreColor(), w.st.FontColorZn);
            QCOMPARE(cell(w, i)->toolTip(), w.st.CeskeNazvy[size_t(i)]);
        }
    }
};

ALKEMO_TEST_MAIN(IdentificationTestTest)
#include "tst_quiz_identification.moc"
