#pragma once
#include <QtGlobal>
#include <memory>

#include "toolkit/Controls.h"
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

// The position test: the user clicks where the asked element stands.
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

    // Clears the counters and the two series between runs.
    void PoziceClear();

    int answered() const { return Zodpovezeno; }

private:
    bool revealed(int index) const;
    bool eligible(int index) const;
    int drawQuestion();
    void endOfRun();

    ModeHost &host;
    PositionControls ui;
    std::shared_ptr<QuizPanel> quiz;
    int Zodpovezeno = 0; // answers given in the current run
    qint64 StartTestu = 0; // the run's first answer, on the clock that never goes back (ms)
    int PocetOtazek = 0; // questions of the current run
};
