// The rules of the position test and of the identification test, without a window: Qt Core and
// Qt Test only, under QCoreApplication. Answers go in, counters, corrections, results and the
// end of a run or a game come out; every expected value is worked out by hand in the comments.
#include <QLocale>
#include <QtTest>
#include <deque>
#include <memory>

#include "quiz/rules/IdentificationGame.h"
#include "quiz/rules/PositionRun.h"
#include "quiz/rules/QuestionPool.h"

namespace {

// Random numbers given in order, the last one again once they are used up.
RandomSource randoms(QList<double> values)
{
    auto queue = std::make_shared<std::deque<double>>(values.begin(), values.end());
    return [queue] {
        const double r = queue->front();
        if (queue->size() > 1)
            queue->pop_front();
        return r;
    };
}

QList<int> range(int first, int last)
{
    QList<int> out;
    for (int n = first; n <= last; ++n)
        out << n;
    return out;
}

// A position-test run on a clock the test moves.
struct Run {
    std::shared_ptr<qint64> ms = std::make_shared<qint64>(0);
    PositionRun run;

    explicit Run(QList<double> draws = {0.0})
        : run(randoms(std::move(draws)), [ms = ms] { return *ms; },
              [] { return QDateTime(QDate(2026, 12, 13), QTime(0, 0, 30)); })
    {
    }
};

// The element the run does not ask now: a neighbour in the table.
int otherThan(int n)
{
    return n == 1 ? 2 : n - 1;
}

} // namespace

class QuizRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia)); }

    // The elements a test may ask: 1..57 and 72..89 always (75), the 14 lanthanoids and the
    // actinoids from 90 to the last element with their boxes.
    void poolSizes_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("lanthanoids");
        QTest::addColumn<bool>("actinoids");
        QTest::addColumn<int>("size");
        QTest::newRow("109, both boxes off") << 109 << false << false << 75;
        QTest::newRow("109, lanthanoids") << 109 << true << false << 75 + 14;
        QTest::newRow("109, actinoids") << 109 << false << true << 75 + 20;
        QTest::newRow("109, both") << 109 << true << true << 109;
        QTest::newRow("118, both boxes off") << 118 << false << false << 75;
        QTest::newRow("118, actinoids") << 118 << false << true << 75 + 29;
        QTest::newRow("118, both") << 118 << true << true << 118;
    }
    void poolSizes()
    {
        QFETCH(int, last);
        QFETCH(bool, lanthanoids);
        QFETCH(bool, actinoids);
        const QuestionPool pool{.last = last, .lanthanoids = lanthanoids, .actinoids = actinoids};
        QTEST(pool.size(), "size");
        int counted = 0;
        for (int n = 1; n <= last; ++n)
            counted += pool.leftOut(n) ? 0 : 1;
        QTEST(counted, "size");
    }

    // The question count's box when it is left: whole questions, at least 3, at most the pool;
    // no number at all means "30" again.
    void questionCountOnLeaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("notANumber");
        QTest::newRow("ten") << "10" << "10" << false;
        QTest::newRow("two is too few") << "2" << "3" << false;
        QTest::newRow("Czech decimal comma") << "12,7" << "12" << false;
        QTest::newRow("decimal point") << "12.7" << "12" << false;
        QTest::newRow("beyond the pool of 75") << "200" << "75" << false;
        QTest::newRow("negative") << "-5" << "3" << false;
        QTest::newRow("letters") << "abc" << "30" << true;
        QTest::newRow("empty") << "" << "30" << true;
    }
    void questionCountOnLeaving()
    {
        QFETCH(QString, typed);
        bool notANumber = false;
        QTEST(questioncount::textOnLeaving(typed, 75, &notANumber), "shown");
        QTEST(notANumber, "notANumber");
    }

    // Runs of the position test. Each answer is "R" (the asked cell clicked) or "W" (another one),
    // a blank and what the count's box holds; `at` is the clock at each answer in ms.
    void positionRuns_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QList<int>>("at");
        QTest::addColumn<QStringList>("counters"); // right/wrong after each answer
        QTest::addColumn<QStringList>("box");      // what the count's box shows after it ("": unchanged)
        QTest::addColumn<QString>("result");       // the "Výsledek" box at the run's end ("": none)
        QTest::addColumn<QStringList>("record");   // answered, right, wrong, seconds

        // (30 + 5·0^1.5) / 3^1.5 · 10 = 30 / 5,19615 · 10 = 57,735; 3/3 right
        QTest::newRow("three right in half a minute")
            << QStringList{"R 3", "R 3", "R 3"} << QList<int>{0, 10000, 30000}
            << QStringList{"1/0", "2/0", "3/0"} << QStringList{"", "", ""}
            << "100 % správně\r\n30 sec.\r\nSkóre: 57,74" << QStringList{"3", "3", "0", "30"};
        // (60 + 5·1) / 3^1.5 · 10 = 125,09; Int(2/3 · 1000) / 10 = 66,6
        QTest::newRow("one wrong in a minute")
            << QStringList{"R 3", "W 3", "R 3"} << QList<int>{0, 20000, 60000}
            << QStringList{"1/0", "1/1", "2/1"} << QStringList{"", "", ""}
            << "66,6 % správně\r\n60 sec.\r\nSkóre: 125,09" << QStringList{"3", "2", "1", "60"};
        // (100 + 5·4^1.5) / 4^1.5 · 10 = 140 / 8 · 10 = 175
        QTest::newRow("four wrong")
            << QStringList{"W 4", "W 4", "W 4", "W 4"} << QList<int>{0, 1000, 2000, 100000}
            << QStringList{"0/1", "0/2", "0/3", "0/4"} << QStringList{"", "", "", ""}
            << "0 % správně\r\n100 sec.\r\nSkóre: 175,00" << QStringList{"4", "0", "4", "100"};
        // A count of 1 is 3; parts of a second do not count: 2 s; 2 / 5,19615 · 10 = 3,849
        QTest::newRow("a count under three")
            << QStringList{"R 1", "R 3", "R 3"} << QList<int>{0, 1000, 2500}
            << QStringList{"1/0", "2/0", "3/0"} << QStringList{"3", "", ""}
            << "100 % správně\r\n2 sec.\r\nSkóre: 3,85" << QStringList{"3", "3", "0", "2"};
        // Three answers given, the count lowered to 3: the run has 4 questions, this is the last.
        // (40 + 5·1) / 4^1.5 · 10 = 45 / 8 · 10 = 56,25; 3/4 right
        QTest::newRow("a count lowered to the answers given")
            << QStringList{"R 5", "R 5", "W 5", "R 3"} << QList<int>{0, 5000, 10000, 40000}
            << QStringList{"1/0", "2/0", "2/1", "3/1"} << QStringList{"", "", "", "4"}
            << "75 % správně\r\n40 sec.\r\nSkóre: 56,25" << QStringList{"4", "3", "1", "40"};
        QTest::newRow("a count beyond the pool of 75")
            << QStringList{"R 200", "W 75"} << QList<int>{0, 1000} << QStringList{"1/0", "1/1"}
            << QStringList{"75", ""} << "" << QStringList{};
        // No number: nothing is judged, and the box takes 30 again.
        QTest::newRow("a count that is no number")
            << QStringList{"R abc", "R 30"} << QList<int>{0, 1000} << QStringList{"0/0", "1/0"}
            << QStringList{"30", ""} << "" << QStringList{};
    }
    void positionRuns()
    {
        QFETCH(QStringList, answers);
        QFETCH(QList<int>, at);
        QFETCH(QStringList, counters);
        QFETCH(QStringList, box);
        QFETCH(QString, result);
        QFETCH(QStringList, record);
        Run r({0.3});
        r.run.start(QuestionPool{}, 0);
        std::optional<PositionRun::Result> ended;
        for (qsizetype k = 0; k < answers.size(); ++k) {
            *r.ms = at[k];
            const int asked = r.run.question();
            const bool right = answers[k].startsWith(QLatin1Char('R'));
            const PositionRun::Answer a = r.run.answer(right ? asked : otherThan(asked), answers[k].mid(2));
            QCOMPARE(a.countText.value_or(QString()), box[k]);
            QCOMPARE(a.judged, !answers[k].endsWith(QStringLiteral("abc")));
            if (a.judged) {
                QCOMPARE(a.asked, asked);
                QCOMPARE(a.right, right);
                QCOMPARE(QStringLiteral("%1/%2").arg(a.rightCount).arg(a.wrongCount), counters[k]);
            } else {
                QCOMPARE(r.run.question(), asked); // the same question again
            }
            if (a.result) {
                QCOMPARE(k, answers.size() - 1); // only the last answer ends the run
                ended = a.result;
            }
        }
        QCOMPARE(ended.has_value(), !result.isEmpty());
        if (!ended) {
            QCOMPARE(QStringLiteral("%1/%2").arg(r.run.right()).arg(r.run.wrong()), counters.last());
            return;
        }
        QCOMPARE(ended->text, result);
        QCOMPARE(ended->record.answered, record[0].toInt());
        QCOMPARE(ended->record.right, record[1]);
        QCOMPARE(ended->record.wrong, record[2]);
        QCOMPARE(ended->record.seconds, record[3].toInt());
        QCOMPARE(ended->record.stamp, QStringLiteral("13.12.26 0:00:30"));
        QCOMPARE(ended->record.score, ended->score);
        // The next run begins at once on a blank table.
        QCOMPARE(r.run.right(), 0);
        QCOMPARE(r.run.wrong(), 0);
        QCOMPARE(r.run.answered(), 0);
        for (int n = 1; n <= 109; ++n)
            QCOMPARE(r.run.cell(n), PositionRun::Cell::Hidden);
    }

    // The first question: the one left pending when the test was last left, or one of hydrogen
    // (r = 0: Int(0·56 + 1) = 1) to barium (r = 0,999: Int(55,944 + 1) = 56).
    void firstQuestion_data()
    {
        QTest::addColumn<int>("pending");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("first");
        QTest::newRow("hydrogen") << 0 << 0.0 << 1;
        QTest::newRow("barium") << 0 << 0.999 << 56;
        QTest::newRow("r = 0,5: Int(29) = 29, copper") << 0 << 0.5 << 29;
        QTest::newRow("left pending: lawrencium") << 103 << 0.5 << 103;
    }
    void firstQuestion()
    {
        QFETCH(int, pending);
        QFETCH(double, r);
        Run run({r});
        run.run.start(QuestionPool{.last = 109, .lanthanoids = true, .actinoids = true}, pending);
        QTEST(run.run.question(), "first");
    }

    // A run as long as the pool asks every element of it once: the boxes' series left out, none
    // twice, whatever the random numbers.
    void aRunAsksEachElementOnce_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("series");
        QTest::addColumn<QList<int>>("pool");
        QTest::newRow("109 elements, no series") << 109 << false << range(1, 57) + range(72, 89);
        QTest::newRow("118 elements with both series") << 118 << true << range(1, 118);
    }
    void aRunAsksEachElementOnce()
    {
        QFETCH(int, last);
        QFETCH(bool, series);
        QFETCH(QList<int>, pool);
        Run r({0.97, 0.0, 0.42, 0.5, 0.13, 0.999, 0.61});
        r.run.start(QuestionPool{.last = last, .lanthanoids = series, .actinoids = series}, 0);
        QList<int> asked;
        const QString count = QString::number(pool.size());
        for (int k = 0; k < pool.size(); ++k) {
            asked << r.run.question();
            const PositionRun::Answer a = r.run.answer(k % 3 ? r.run.question() : otherThan(r.run.question()), count);
            QCOMPARE(a.result.has_value(), k == pool.size() - 1);
        }
        std::sort(asked.begin(), asked.end());
        QCOMPARE(asked, pool);
    }

    // The alarm: a click on a cell left out by a box, or on one an answer has revealed, cannot be
    // the answer. A hidden cell of the pool is a plain wrong answer.
    void positionAlarm()
    {
        Run r({0.0});
        r.run.start(QuestionPool{}, 20); // calcium
        PositionRun::Answer a = r.run.answer(60, QStringLiteral("30")); // neodymium, left out
        QVERIFY(a.alarm);
        QVERIFY(!a.right);
        QCOMPARE(r.run.cell(20), PositionRun::Cell::Wrong);
        QCOMPARE(r.run.question(), 1); // r = 0: the lowest element not yet revealed
        a = r.run.answer(20, QStringLiteral("30")); // calcium, revealed
        QVERIFY(a.alarm);
        a = r.run.answer(5, QStringLiteral("30")); // boron for helium: hidden
        QVERIFY(!a.alarm);
        QCOMPARE(r.run.wrong(), 3);
    }

    // The table shrinks to 109 elements with a question beyond it pending: another is drawn.
    // Cells revealed beyond the table are hidden again should they return.
    void theTableShrinks()
    {
        Run r({0.0});
        const QuestionPool all{.last = 118, .lanthanoids = true, .actinoids = true};
        r.run.start(all, 115);
        QVERIFY(!r.run.setPool(all));
        QCOMPARE(r.run.question(), 115);
        r.run.answer(115, QStringLiteral("30"));
        r.run.start(all, 0);
        QCOMPARE(r.run.question(), 1);
        r.run.answer(1, QStringLiteral("30"));
        QCOMPARE(r.run.question(), 2);
        QVERIFY(!r.run.setPool(QuestionPool{.last = 109, .lanthanoids = true, .actinoids = true}));
        r.run.start(all, 116);
        QVERIFY(r.run.setPool(QuestionPool{.last = 109, .lanthanoids = true, .actinoids = true}));
        QCOMPARE(r.run.question(), 1); // r = 0: the lowest
    }

    // Games of the identification test. With r = 0 each question is the lowest element a game
    // still asks, at least four from the one before: sodium (11), phosphorus (15), potassium (19),
    // magnesium (12), sulphur (16), calcium (20), aluminium (13), then chlorine (17).
    // Each answer is "name|symbol|cell", the cell "=" for the asked one.
    void identificationGames_data()
    {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QList<int>>("asked");     // the question each answer meets
        QTest::addColumn<QStringList>("verdicts"); // right, wrong, alarm, or the refusal
        QTest::addColumn<QString>("lastCorrection");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("phase");

        const int playing = int(IdentificationGame::Phase::Playing);
        const int won = int(IdentificationGame::Phase::Won);
        const int lost = int(IdentificationGame::Phase::Lost);
        QTest::newRow("seven right win")
            << QList<double>{0.0}
            << QStringList{"Sodík|Na|=", "fosfor|p|=", "DRASLÍK|k|=", "hořčík|mG|=", "síra|S|=", "vápník|ca|=",
                           "hliník|al|="}
            << QList<int>{11, 15, 19, 12, 16, 20, 13}
            << QStringList{"right", "right", "right", "right", "right", "right", "right"} << "" << 7 << 0 << won;
        // sodík typed without its accent is wrong; a wrong place alone needs no words.
        QTest::newRow("two wrong lose")
            << QList<double>{0.0} << QStringList{"sodik|Na|=", "fosfor|P|16"} << QList<int>{11, 15}
            << QStringList{"wrong", "wrong"} << "" << 0 << 2 << lost;
        QTest::newRow("a wrong name and symbol")
            << QList<double>{0.0} << QStringList{"Sodic|nB|="} << QList<int>{11} << QStringList{"wrong"}
            << "   [22,98977 Ar sodík - Na]\r\n  nesprávně:   sodic - Nb\r\n" << 0 << 1 << playing;
        QTest::newRow("a wrong symbol, the name in capitals")
            << QList<double>{0.0} << QStringList{"SODÍK|N|="} << QList<int>{11} << QStringList{"wrong"}
            << "   [22,98977 Ar sodík - Na]\r\n  nesprávně:   N\r\n" << 0 << 1 << playing;
        // r = 0,11: place 6 of the 58 (11..42, 44..57, 72..83) is chlorine; ó stands for o.
        QTest::newRow("chlór for chlor")
            << QList<double>{0.11} << QStringList{"chlór|cl|="} << QList<int>{17} << QStringList{"right"} << ""
            << 1 << 0 << playing;
        QTest::newRow("blanks around the name")
            << QList<double>{0.0} << QStringList{"  sodík |Na|="} << QList<int>{11} << QStringList{"right"} << ""
            << 1 << 0 << playing;
        QTest::newRow("refusals, then the answer")
            << QList<double>{0.0} << QStringList{"|Na|=", "Na|Na|=", "sodík||=", "sodík|nax|=", "sodík|na|="}
            << QList<int>{11, 11, 11, 11, 11}
            << QStringList{"NameMissing", "NameTooShort", "SymbolMissing", "SymbolTooLong", "right"} << "" << 1 << 0
            << playing;
        // Neodymium is left out with the lanthanoids; the answer is wrong all the same.
        QTest::newRow("a cell left out")
            << QList<double>{0.0} << QStringList{"sodík|Na|60"} << QList<int>{11} << QStringList{"alarm"} << "" << 0
            << 1 << playing;
    }
    void identificationGames()
    {
        QFETCH(QList<double>, draws);
        QFETCH(QStringList, answers);
        QFETCH(QList<int>, asked);
        QFETCH(QStringList, verdicts);
        IdentificationGame game(randoms(draws));
        game.newGame(QuestionPool{}, 0);
        QCOMPARE(game.phase(), IdentificationGame::Phase::Start);
        QVERIFY(game.answer(QStringLiteral("sodík"), QStringLiteral("Na"), 11, true, 0).ignored); // "START!" first
        QVERIFY(!game.continueFromTelevision());
        QCOMPARE(game.phase(), IdentificationGame::Phase::Playing);

        QString correction;
        for (qsizetype k = 0; k < answers.size(); ++k) {
            const QStringList parts = answers[k].split(QLatin1Char('|'));
            QCOMPARE(game.question(), asked[k]);
            const int clicked = parts[2] == QStringLiteral("=") ? asked[k] : parts[2].toInt();
            const IdentificationGame::Answer a = game.answer(parts[0], parts[1], clicked, true, game.question());
            QVERIFY(!a.ignored);
            const QString &verdict = verdicts[k];
            static const QMap<QString, IdentificationGame::Refusal> refusals = {
                {"NameMissing", IdentificationGame::Refusal::NameMissing},
                {"NameTooShort", IdentificationGame::Refusal::NameTooShort},
                {"SymbolMissing", IdentificationGame::Refusal::SymbolMissing},
                {"SymbolTooLong", IdentificationGame::Refusal::SymbolTooLong}};
            if (refusals.contains(verdict)) {
                QCOMPARE(a.refusal, refusals[verdict]);
                continue;
            }
            QCOMPARE(a.refusal, IdentificationGame::Refusal::None);
            QCOMPARE(a.asked, asked[k]);
            QCOMPARE(a.right(), verdict == QStringLiteral("right"));
            QCOMPARE(a.alarm, verdict == QStringLiteral("alarm"));
            QCOMPARE(game.cell(asked[k]),
                     a.right() ? IdentificationGame::Cell::Right : IdentificationGame::Cell::Wrong);
            QCOMPARE(a.next, game.question());
            correction = a.correction;
        }
        QTEST(correction, "lastCorrection");
        QTEST(game.right(), "right");
        QTEST(game.wrong(), "wrong");
        QTEST(int(game.phase()), "phase");
        if (game.over()) {
            // Over, nothing is judged; the television starts a new game, which asks for no
            // "START!" again.
            QVERIFY(game.answer(QStringLiteral("sodík"), QStringLiteral("Na"), 11, true, 0).ignored);
            QVERIFY(game.continueFromTelevision());
            game.newGame(QuestionPool{}, game.question());
            QCOMPARE(game.phase(), IdentificationGame::Phase::Playing);
            QCOMPARE(game.right() + game.wrong(), 0);
        }
    }

    // What the symbol's case becomes: as the box is left (one or two letters only), and as an
    // answer is judged (any length).
    void symbolCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("onLeaving");
        QTest::addColumn<QString>("judged");
        QTest::newRow("one letter") << "k" << "K" << "K";
        QTest::newRow("two letters") << "mG" << "Mg" << "Mg";
        QTest::newRow("three letters") << "naX" << "naX" << "Na"; // refused, cut to two
        QTest::newRow("a blank first") << " na" << " na" << " n";
    }
    void symbolCase()
    {
        QFETCH(QString, typed);
        QTEST(IdentificationGame::symbolCaseOnLeaving(typed), "onLeaving");
        IdentificationGame game(randoms({0.0}));
        game.newGame(QuestionPool{}, 0);
        game.continueFromTelevision();
        QTEST(game.answer(QStringLiteral("sodík"), typed, 11, true, 0).symbol, "judged");
    }

    // The alarm at a revealed cell follows the symbols' colour: where the revealed symbols show
    // black, as hidden ones never do, a click on one cannot be the answer.
    void identificationAlarmAtARevealedCell_data()
    {
        QTest::addColumn<bool>("revealedLookBlack");
        QTest::newRow("black symbols") << true;
        QTest::newRow("coloured symbols") << false;
    }
    void identificationAlarmAtARevealedCell()
    {
        QFETCH(bool, revealedLookBlack);
        IdentificationGame game(randoms({0.0}));
        game.newGame(QuestionPool{}, 0);
        game.continueFromTelevision();
        game.answer(QStringLiteral("sodík"), QStringLiteral("Na"), 11, revealedLookBlack, 0); // now phosphorus
        const IdentificationGame::Answer a =
            game.answer(QStringLiteral("fosfor"), QStringLiteral("P"), 11, revealedLookBlack, 11);
        QCOMPARE(a.alarm, revealedLookBlack);
        QVERIFY(!a.right());
    }

    // Answered elements are never asked again in a game; the questions keep their distance.
    void answeredAreNotAskedAgain()
    {
        IdentificationGame game(randoms({0.0}));
        game.newGame(QuestionPool{}, 0);
        game.continueFromTelevision();
        QCOMPARE(game.question(), 11);
        game.answer(QStringLiteral("sodík"), QStringLiteral("Na"), 11, true, 11);
        QCOMPARE(game.question(), 15);
        // Drawn again after oxygen (8): sodium is answered, magnesium four away.
        QCOMPARE(game.drawQuestion(8), 12);
        // A new game forgets the answers: sodium again.
        game.newGame(QuestionPool{}, 0);
        QCOMPARE(game.question(), 11);
    }
};

QTEST_GUILESS_MAIN(QuizRulesTest)
#include "tst_quiz_rules.moc"
