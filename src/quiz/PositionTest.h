#pragma once
#include <QtGlobal>
#include <memory>

#include "quiz/rules/PositionRun.h"
#include "toolkit/Controls.h"
#include "toolkit/Platform.h"
#include "window/ModeUnit.h"

class ModeHost;
class QuizPanel;
namespace layout {
class Form;
}

// The position test's own controls: the asked symbol TestP and the legend of the question count.
struct PositionControls {
    Label *TestP = nullptr;
    Label *Pocet = nullptr;

    // The controls, found by their design names.
    static PositionControls find(const layout::Form &form);
};

// The position test: the user clicks where the asked element stands. The rules are PositionRun's;
// this shows what they decide: the cells blank, left out or revealed, the counters, the asked
// symbol, the result and its record.
class PositionTest : public ModeUnit
{
public:
    PositionTest(ModeHost &host, const PositionControls &controls, std::shared_ptr<QuizPanel> quiz);
    void prepare() override;
    void setUp() override;
    void end() override;
    // The position test branch of a cell click (Z_Click).
    void click(int index, const QString &configuration) override;
    // Cells that join the table are hidden as the others; a question whose cell leaves it gives
    // way to another.
    void cellsAdded(int first, int last) override;
    void cellsLeaving(int last) override;

    // Answers given in the current run.
    int answered() const { return m_run.answered(); }

private:
    // Cell n as the run has it: blank, in the window's colour when a check box leaves it out, or
    // revealed in black on the answer's colour.
    void showCell(int n);
    void showCells(int first, int last);
    // The end of a run: its record in the log when logging is on, then the result box (the
    // design's step, with the log written first); `then` runs once the boxes have been read.
    void showResult(const PositionRun::Result &result, Dialogs::Closed then);
    // The next question on screen, after a table cleared for the next run where one has ended.
    void showNextQuestion(bool runEnded);

    ModeHost &host;
    PositionControls ui;
    std::shared_ptr<QuizPanel> quiz;
    PositionRun m_run;
};
