#include "quiz/PositionTest.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/PrvkyData.h"
#include "quiz/QuizPanel.h"
#include "quiz/Results.h"
#include "window/ModeHost.h"
#include "toolkit/FormBuilder.h"

PositionControls PositionControls::find(const layout::Form &form)
{
    return {.TestP = form.get<Label>("TestP"), .Pocet = form.get<Label>("Pocet")};
}

PositionTest::PositionTest(ModeHost &host, const PositionControls &controls, std::shared_ptr<QuizPanel> quiz)
    : host(host), ui(controls), quiz(std::move(quiz))
{
}

void PositionTest::prepare()
{
    Zodpovezeno = 0;
    quiz->resetCounters();
}

void PositionTest::setUp()
{
    const QuizControls &shared = quiz->controls();
    const ColourRoles &colours = host.colours();
    shared.Dobre->setLeftTw(2280);
    shared.Spatne->setLeftTw(2620);
    ui.TestP->setBackColor(colours.BgrS);
    ui.TestP->show();

    for (int i = 1; i <= host.elementCount(); ++i) {
        Label *cell = host.cell(i);
        cell->setForeColor(colours.BgrS);
        cell->setBackColor(colours.BgrS);
        cell->setToolTip(QString());
    }
    for (QWidget *c : std::initializer_list<QWidget *>{shared.Dobre, shared.Spatne, shared.chbLant, shared.chbAct,
                                                        shared.PocetPr, ui.Pocet})
        c->show();
    quiz->chbLant_MouseUp();
    quiz->chbAct_MouseUp();
    quiz->nameTheLastElement();

    // The question left pending when the test was last left comes first.
    TestQuestions &q = host.questions();
    if (q.lastAsked > 0)
        q.pending = q.lastAsked;
    else
        q.pending = qBound(1, int(host.random() * 56 + 1), 56);
    ui.TestP->setCaption(host.cell(q.pending)->caption());
    host.announce(ui.TestP->spokenName());
}

void PositionTest::end()
{
    const QuizControls &shared = quiz->controls();
    const ColourRoles &colours = host.colours();
    TestQuestions &q = host.questions();
    q.lastAsked = qint16(q.pending);
    q.pending = 0;
    ui.TestP->hide();
    for (int i = 1; i <= host.elementCount(); ++i) {
        Label *cell = host.cell(i);
        cell->setForeColor(colours.FontColorZn);
        cell->setBackColor(colours.BgrS);
        cell->setToolTip(host.czechName(i));
    }
    for (QWidget *c : std::initializer_list<QWidget *>{shared.Dobre, shared.Spatne, shared.chbLant, shared.chbAct,
                                                        ui.Pocet, shared.PocetPr})
        c->hide();
    quiz->resetCounters();
    Zodpovezeno = 0;
    host.focusBlank();
}

void PositionTest::cellsAdded(int first, int last)
{
    quiz->hideNewCells(first, last);
    quiz->nameTheLastElement();
}

void PositionTest::cellsLeaving(int last)
{
    quiz->nameTheLastElement(); // the table already ends at `last`
    TestQuestions &q = host.questions();
    if (q.pending <= last)
        return;
    q.pending = drawQuestion();
    ui.TestP->setCaption(host.cell(q.pending)->caption());
}

bool PositionTest::revealed(int index) const
{
    return host.cell(index)->foreColor() == olecolor::kBlack;
}

bool PositionTest::eligible(int index) const
{
    if (index >= QuizPanel::kFirstLanthanoid && index <= QuizPanel::kLastLanthanoid && !quiz->lanthanoidsIncluded())
        return false;
    if (index >= QuizPanel::kFirstActinoid && index <= host.elementCount() && !quiz->actinoidsIncluded())
        return false;
    return true;
}

// One draw among the cells that may still be asked, so it always ends. While a run goes on
// there is always such a cell (fewer cells are revealed than the run has questions, and the
// run has no more questions than the pool); only when the cells' own colour is black, so that
// every hidden cell looks revealed, is the draw made from the whole pool.
int PositionTest::drawQuestion()
{
    std::vector<int> candidates;
    for (int i = 1; i <= host.elementCount(); ++i)
        if (eligible(i) && !revealed(i))
            candidates.push_back(i);
    if (candidates.empty())
        for (int i = 1; i <= host.elementCount(); ++i)
            if (eligible(i))
                candidates.push_back(i);
    const int n = int(candidates.size());
    const int k = qBound(0, int(host.random() * n), n - 1);
    return candidates[size_t(k)];
}

void PositionTest::click(int index, const QString &)
{
    TextBox *countBox = quiz->controls().PocetPr;
    double value = 0;
    if (!quiz->readCount(value)) {
        quiz->notANumber();
        return;
    }

    // Limited while still a double, so that a count far beyond any integer ("1e300", "-1e300")
    // is never converted: it ends at the pool or at the minimum like any other.
    const double whole = std::floor(value);
    qint64 count = whole > 1e9 ? qint64(1e9) : qint64(std::max(whole, 0.0));
    if (count < QuizPanel::kMinimumCount) {
        count = QuizPanel::kMinimumCount;
        countBox->setText(QString::number(count));
    }
    if (count <= Zodpovezeno) {
        count = Zodpovezeno + 1;
        countBox->setText(QString::number(count));
    }
    if (count > quiz->poolSize()) {
        count = quiz->poolSize();
        countBox->setText(QString::number(count));
    }
    PocetOtazek = int(count);

    if (Zodpovezeno == 0)
        StartTestu = host.steadyMs();

    TestQuestions &q = host.questions();
    Label *asked = host.cell(q.pending);
    if (!asked)
        return;
    asked->setForeColor(olecolor::kBlack);
    const bool right = index == q.pending;
    if (right) {
        asked->setBackColor(QuizPanel::kRight);
        quiz->addRight();
    } else {
        quiz->alarmIfImpossible(index);
        asked->setBackColor(QuizPanel::kWrong);
        quiz->addWrong();
    }
    host.announce(quiz->verdict(right));
    if (!right)
        host.announce(quiz->rightPlace(q.pending));
    Zodpovezeno = quiz->right() + quiz->wrong();

    // The run is complete. (When a check box has shrunk the pool below the answers already
    // given, the count fell under them: that answer completes the run too.)
    if (Zodpovezeno >= PocetOtazek) {
        endOfRun();
        PoziceClear();
        const OleColor plain = host.colours().BgrS;
        for (int i = 1; i <= host.elementCount(); ++i)
            if (revealed(i)) {
                host.cell(i)->setForeColor(plain);
                host.cell(i)->setBackColor(plain);
            }
    }

    q.pending = drawQuestion();
    ui.TestP->setCaption(host.cell(q.pending)->caption());
    host.announce(ui.TestP->spokenName());
    host.focusBlank();
}

// The record in the log when logging is on, then the result box: whatever happens while the box
// is open (the X server goes away, a kill, a crash), the student's result is in the log already.
void PositionTest::endOfRun()
{
    const int right = quiz->right();
    const int wrong = quiz->wrong();
    // Timed on the clock that never goes back: the wall clock set back an hour (NTP, a flat
    // CMOS battery) during a run would give the run nearly a day.
    const int seconds = results::elapsedSeconds(StartTestu, host.steadyMs());
    const QString score = results::scoreText(results::score(seconds, wrong, PocetOtazek));
    const double percent = results::percentRight(right, Zodpovezeno);

    bool recordFailed = false;
    const QString path = results::logPath();
    if (host.logEnabled()) {
        results::Record record;
        record.stamp = results::stampText(host.now());
        record.score = score;
        record.seconds = seconds;
        record.percent = percent;
        record.answered = Zodpovezeno;
        record.right = quiz->controls().Dobre->caption();
        record.wrong = quiz->controls().Spatne->caption();
        recordFailed = !results::appendToLog(path, results::encode(results::recordLine(record)));
    }

    const QString result = results::resultText(percent, seconds, score);
    host.announce(QString(result).replace(QStringLiteral("\r\n"), QStringLiteral(", ")));
    host.message(result, results::resultTitle(), Dialogs::Icon::Information);
    if (recordFailed)
        host.message(results::recordFailedText(path), QString(), Dialogs::Icon::Exclamation);
}

void PositionTest::PoziceClear()
{
    auto clearSeries = [this](int first, int last, bool included) {
        const OleColor plain = host.colours().BgrS;
        const OleColor c = included ? plain : host.windowBackColor();
        for (int i = first; i <= last; ++i) {
            Label *cell = host.cell(i);
            if (cell->foreColor() != plain)
                cell->setForeColor(c);
            if (cell->backColor() != plain)
                cell->setBackColor(c);
        }
    };
    clearSeries(QuizPanel::kFirstActinoid, host.elementCount(), quiz->actinoidsIncluded());
    clearSeries(QuizPanel::kFirstLanthanoid, QuizPanel::kLastLanthanoid, quiz->lanthanoidsIncluded());
    quiz->resetCounters();
    Zodpovezeno = 0;
}
