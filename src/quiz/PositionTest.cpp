/*
 * Shows on the window what PositionRun decides for the position test. setUp builds the run from
 * QuizPanel's pool and the question left pending in the host's TestQuestions, and end stores the
 * current question back there for the next visit. A cell click passes the index and the
 * question-count text to the run, and the returned Answer drives the cell colours, counters,
 * spoken verdict, optional alarm and, at a run's end, the logged result. Cell colours always come
 * from the run's state through showCell.
 */
#include "quiz/PositionTest.h"

#include "data/PrvkyData.h"
#include "quiz/QuizPanel.h"
#include "quiz/rules/Results.h"
#include "toolkit/FormBuilder.h"
#include "window/ControlNames.h"
#include "window/ModeHost.h"

PositionControls PositionControls::find(const layout::Form &form)
{
    return {.TestP = form.get(ctl::TestP), .Pocet = form.get(ctl::Pocet)};
}

// The run gets the host's random numbers, steady milliseconds and current time through callables
// that hold a reference to host, so host must outlive this test.
PositionTest::PositionTest(ModeHost &host, const PositionControls &controls, std::shared_ptr<QuizPanel> quiz)
    : host(host), ui(controls), quiz(std::move(quiz)),
      m_run([&host] { return host.random(); }, [&host] { return host.steadyMs(); }, [&host] { return host.now(); })
{
}

void PositionTest::prepare()
{
    quiz->showCounts(0, 0);
}

void PositionTest::setUp()
{
    const QuizControls &shared = quiz->controls();
    shared.Dobre->setLeftTw(2280);
    shared.Spatne->setLeftTw(2620);
    ui.TestP->setBackColor(host.colours().BgrS);
    ui.TestP->show();
    // Tooltips are emptied so that no cell shows its name during the test; end() puts each Czech
    // name back.
    for (int i = 1; i <= host.elementCount(); ++i)
        host.cell(i)->setToolTip(QString());
    for (QWidget *c : std::initializer_list<QWidget *>{shared.Dobre, shared.Spatne, shared.chbLant, shared.chbAct,
                                                        shared.PocetPr, ui.Pocet})
        c->show();
    // The count box is corrected before the run reads it.
    quiz->checkCountNow();
    // A check box click changes the pool, so the run takes it and every cell is repainted; a
    // left-out series then shows in the window's colour. end() removes this callback.
    quiz->whenSeriesChosen([this] {
        m_run.setPool(quiz->pool());
        showCells(1, m_run.pool().last);
    });
    quiz->nameTheLastElement();

    // The question left pending when the test was last left comes first.
    TestQuestions &q = host.questions();
    // The run starts from lastAsked, and the question it draws is kept as pending, which end()
    // turns into the next lastAsked.
    m_run.start(quiz->pool(), q.lastAsked);
    showCells(1, m_run.pool().last);
    q.pending = m_run.question();
    ui.TestP->setCaption(host.cell(q.pending)->caption());
    host.announce(ui.TestP->spokenName());
}

void PositionTest::end()
{
    const QuizControls &shared = quiz->controls();
    const ColourRoles &colours = host.colours();
    TestQuestions &q = host.questions();
    // The pending question becomes lastAsked, so that setUp asks it first when the test is chosen
    // again.
    q.lastAsked = qint16(q.pending);
    q.pending = 0;
    ui.TestP->hide();
    // Every cell gets back its normal colours and its Czech name as tooltip.
    for (int i = 1; i <= host.elementCount(); ++i) {
        Label *cell = host.cell(i);
        cell->setForeColor(colours.FontColorZn);
        cell->setBackColor(colours.BgrS);
        cell->setToolTip(host.czechName(i));
    }
    for (QWidget *c : std::initializer_list<QWidget *>{shared.Dobre, shared.Spatne, shared.chbLant, shared.chbAct,
                                                        ui.Pocet, shared.PocetPr})
        c->hide();
    quiz->showCounts(0, 0);
    quiz->whenSeriesChosen({});
    host.focusBlank();
}

void PositionTest::cellsAdded(int first, int last)
{
    // The pool is taken before painting, so new cells left out by a check box get the window's
    // colour.
    m_run.setPool(quiz->pool());
    for (int i = first; i <= last; ++i)
        host.cell(i)->setToolTip(QString());
    showCells(first, last);
    quiz->nameTheLastElement();
}

void PositionTest::cellsLeaving(int)
{
    quiz->nameTheLastElement(); // the table already ends at the new last element
    // When setPool returns true the run has given its question up for another, and the pending
    // question and caption follow it.
    if (!m_run.setPool(quiz->pool()))
        return;
    host.questions().pending = m_run.question();
    ui.TestP->setCaption(host.cell(m_run.question())->caption());
}

void PositionTest::showCell(int n)
{
    Label *cell = host.cell(n);
    OleColor fore = 0, back = 0;
    switch (m_run.cell(n)) {
    case PositionRun::Cell::Hidden:
        // Foreground equal to background makes the symbol invisible, so the hidden cell looks
        // blank.
        fore = back = m_run.pool().leftOut(n) ? host.windowBackColor() : host.colours().BgrS;
        break;
    case PositionRun::Cell::Right:
        fore = olecolor::kBlack;
        back = QuizPanel::kRight;
        break;
    case PositionRun::Cell::Wrong:
        fore = olecolor::kBlack;
        back = QuizPanel::kWrong;
        break;
    }
    cell->setForeColor(fore);
    cell->setBackColor(back);
}

void PositionTest::showCells(int first, int last)
{
    for (int n = first; n <= last; ++n)
        showCell(n);
}

void PositionTest::click(int index, const QString &)
{
    // The run judges the click together with the count box's text; countText carries a corrected
    // count, and an answer that is not judged means that text was no number.
    const PositionRun::Answer a = m_run.answer(index, quiz->controls().PocetPr->text());
    if (a.countText)
        quiz->controls().PocetPr->setText(*a.countText);
    if (!a.judged) {
        quiz->countIsNoNumber();
        return;
    }
    // What the answer shows, after the alarm when there is one.
    auto showAnswer = [this, a] {
        showCell(a.asked);
        quiz->showCounts(a.rightCount, a.wrongCount);
        host.announce(quiz->verdict(a.right, a.rightCount, a.wrongCount));
        if (!a.right)
            host.announce(quiz->rightPlace(a.asked));
        // At a run's end the next question waits until the result box, and any failure box, have
        // been closed.
        if (a.result)
            showResult(*a.result, [this] { showNextQuestion(true); });
        else
            showNextQuestion(false);
    };
    if (a.alarm) {
        // The asked symbol shows black already while the alarm is read, its colour afterwards.
        host.cell(a.asked)->setForeColor(olecolor::kBlack);
        quiz->alarm(showAnswer);
    } else {
        showAnswer();
    }
}

// The record goes into the log before the box opens: whatever happens while it is open (the X
// server goes away, a kill, a crash), the student's result is in the log already.
void PositionTest::showResult(const PositionRun::Result &result, Dialogs::Closed then)
{
    const QString path = results::logPath();
    // Only a logging run whose append fails counts as failed; this failure is reported after the
    // result box, before `then`.
    const bool recordFailed =
        host.logEnabled() && !results::appendToLog(path, results::encode(results::recordLine(result.record)));
    // The spoken form puts the result's line breaks as commas.
    host.announce(QString(result.text).replace(QStringLiteral("\r\n"), QStringLiteral(", ")));
    host.message(result.text, results::resultTitle(), Dialogs::Icon::Information,
                 [this, recordFailed, path, then = std::move(then)] {
                     if (recordFailed)
                         host.message(results::recordFailedText(path), QString(), Dialogs::Icon::Exclamation, then);
                     else
                         then();
                 });
}

void PositionTest::showNextQuestion(bool runEnded)
{
    // After a run has ended, every cell is repainted from the run's state and both counters show
    // 0.
    if (runEnded) {
        showCells(1, m_run.pool().last);
        quiz->showCounts(0, 0);
    }
    // Pending follows each new question, so end() always carries over the one on screen.
    host.questions().pending = m_run.question();
    ui.TestP->setCaption(host.cell(m_run.question())->caption());
    host.announce(ui.TestP->spokenName());
    host.focusBlank();
}
