#include "quiz/rules/PositionRun.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The first question of a test, when none was left pending, is one of hydrogen to barium.
constexpr int kFirstQuestionFrom = 56;

} // namespace

PositionRun::PositionRun(RandomSource random, std::function<qint64()> steadyMs, std::function<QDateTime()> now)
    : m_random(std::move(random)), m_steadyMs(std::move(steadyMs)), m_now(std::move(now))
{
}

PositionRun::Cell PositionRun::cell(int n) const
{
    return n >= 1 && n <= m_pool.last ? m_cells[size_t(n)] : Cell::Hidden;
}

void PositionRun::start(const QuestionPool &pool, int lastAsked)
{
    m_pool = pool;
    m_cells.fill(Cell::Hidden);
    m_right = m_wrong = m_answered = 0;
    m_question = lastAsked > 0 ? lastAsked : qBound(1, int(m_random() * kFirstQuestionFrom + 1), kFirstQuestionFrom);
}

bool PositionRun::setPool(const QuestionPool &pool)
{
    m_pool = pool;
    for (size_t n = size_t(pool.last) + 1; n < m_cells.size(); ++n)
        m_cells[n] = Cell::Hidden; // gone with the table's end; back hidden, should they return
    if (m_question <= pool.last)
        return false;
    m_question = draw();
    return true;
}

// One draw among the cells that may still be asked, so it always ends. While a run goes on
// there is always such a cell (fewer cells are revealed than the run has questions, and the run
// has no more questions than the pool), but for one case: the table shrinks from 118 elements to
// 109 in a run that had revealed every one of the 109. The draw is then made from the whole pool.
int PositionRun::draw()
{
    std::vector<int> candidates;
    for (int n = 1; n <= m_pool.last; ++n)
        if (!m_pool.leftOut(n) && !revealed(n))
            candidates.push_back(n);
    if (candidates.empty())
        for (int n = 1; n <= m_pool.last; ++n)
            if (!m_pool.leftOut(n))
                candidates.push_back(n);
    const int count = int(candidates.size());
    return candidates[size_t(qBound(0, int(m_random() * count), count - 1))];
}

int PositionRun::runCount(double value, QString &countText) const
{
    // Limited while still a double, so that a count far beyond any integer ("1e300", "-1e300")
    // is never converted: it ends at the pool or at the minimum like any other.
    const double whole = std::floor(value);
    qint64 count = whole > 1e9 ? qint64(1e9) : qint64(std::max(whole, 0.0));
    if (count < questioncount::kMinimum) {
        count = questioncount::kMinimum;
        countText = QString::number(count);
    }
    // A count lowered to the answers already given, or below them, makes this answer the run's
    // last.
    if (count <= m_answered) {
        count = m_answered + 1;
        countText = QString::number(count);
    }
    if (count > m_pool.size()) {
        count = m_pool.size();
        countText = QString::number(count);
    }
    return int(count);
}

PositionRun::Answer PositionRun::answer(int clicked, const QString &countText)
{
    Answer a;
    const std::optional<double> value = questioncount::read(countText);
    if (!value) {
        a.countText = QString::number(questioncount::kDefault);
        return a;
    }
    QString corrected;
    m_count = runCount(*value, corrected);
    if (!corrected.isEmpty())
        a.countText = corrected;
    if (m_answered == 0)
        m_startMs = m_steadyMs();

    a.judged = true;
    a.asked = m_question;
    a.right = clicked == m_question;
    a.alarm = !a.right && (m_pool.leftOut(clicked) || revealed(clicked));
    m_cells[size_t(m_question)] = a.right ? Cell::Right : Cell::Wrong;
    ++(a.right ? m_right : m_wrong);
    a.rightCount = m_right;
    a.wrongCount = m_wrong;
    m_answered = m_right + m_wrong;

    // The run is complete. (When a check box has shrunk the pool below the answers already
    // given, the count fell under them: that answer completes the run too.)
    if (m_answered >= m_count) {
        a.result = endOfRun();
        m_cells.fill(Cell::Hidden);
        m_right = m_wrong = m_answered = 0;
    }
    m_question = draw();
    return a;
}

// Timed on the clock that never goes back: the wall clock set back an hour (NTP, a flat CMOS
// battery) during a run would give the run nearly a day. The record is dated by the wall clock.
PositionRun::Result PositionRun::endOfRun()
{
    Result r;
    r.seconds = results::elapsedSeconds(m_startMs, m_steadyMs());
    r.score = results::scoreText(results::score(r.seconds, m_wrong, m_count));
    r.percent = results::percentRight(m_right, m_answered);
    r.text = results::resultText(r.percent, r.seconds, r.score);
    r.record.stamp = results::stampText(m_now());
    r.record.score = r.score;
    r.record.seconds = r.seconds;
    r.record.percent = r.percent;
    r.record.answered = m_answered;
    r.record.right = QString::number(m_right);
    r.record.wrong = QString::number(m_wrong);
    return r;
}
