#pragma once
#include <QDateTime>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "quiz/rules/QuestionPool.h"
#include "quiz/rules/Results.h"

// The rules of the position test, without a window: the questions drawn from the pool, each
// answer judged and counted, the question count corrected, and the end of a run with its result
// and log record. A run is as many questions as the count says; the next run begins at once.
// What the window shows (the cells' colours, the counters, the asked symbol) follows from here.
class PositionRun
{
public:
    // What a cell shows of its element: nothing yet, or revealed by an answer, right or wrong.
    enum class Cell { Hidden, Right, Wrong };

    // The end of a run: what the "Výsledek" box says and what the log keeps.
    struct Result {
        int seconds = 0;   // from the run's first answer to its last
        double percent = 0;
        QString score;     // two decimals, in the locale's format
        QString text;      // the box's text
        results::Record record;
    };

    // One click on a cell, judged.
    struct Answer {
        bool judged = false;    // false: the count is no number, and nothing else happened
        std::optional<QString> countText; // what the count's box shows now, where it changed
        int asked = 0;          // the element asked, now revealed
        bool right = false;
        bool alarm = false;     // the clicked cell was left out or revealed: it cannot be the answer
        int rightCount = 0, wrongCount = 0; // the counters after this answer
        std::optional<Result> result; // the answer completed the run, which starts again
    };

    // `steadyMs` never goes back (the run is timed on it); `now` dates the log record.
    PositionRun(RandomSource random, std::function<qint64()> steadyMs, std::function<QDateTime()> now);

    const QuestionPool &pool() const { return m_pool; }
    // The check boxes or the table's size changed during the test. Revealed cells stay as they
    // are; a pending question that left the table gives way to another (true when it did).
    bool setPool(const QuestionPool &pool);

    // The test starts with the elements of `pool`: every cell hidden, no answer given. The
    // question left pending when the test was last left (the design's MinulaOtazka, `lastAsked`)
    // comes first; without one, one of hydrogen to barium.
    void start(const QuestionPool &pool, int lastAsked);

    // The element asked now (the design's Otazka).
    int question() const { return m_question; }
    Cell cell(int n) const;
    bool revealed(int n) const { return cell(n) != Cell::Hidden; }
    int right() const { return m_right; }
    int wrong() const { return m_wrong; }
    // Answers given in this run (the design's Zodpovezeno).
    int answered() const { return m_answered; }

    // A click on cell `clicked` answers the question, with the count's box holding `countText`.
    // The next question is drawn at once.
    Answer answer(int clicked, const QString &countText);

private:
    // The count of this run, from the box, corrected for the answers already given and the pool.
    int runCount(double value, QString &countText) const;
    Result endOfRun();
    int draw();

    RandomSource m_random;
    std::function<qint64()> m_steadyMs;
    std::function<QDateTime()> m_now;
    QuestionPool m_pool;
    std::array<Cell, 119> m_cells{}; // by element number; 0 unused
    int m_question = 0;
    int m_right = 0, m_wrong = 0;
    int m_answered = 0;
    int m_count = 0;          // questions of this run (PocetOtazek)
    qint64 m_startMs = 0;     // the run's first answer (StartTestu)
};
