#pragma once
#include <QCoreApplication>
#include <QObject>
#include <functional>

#include "quiz/rules/QuestionPool.h"
#include "toolkit/Controls.h"
#include "toolkit/Platform.h"

class ModeHost;
namespace layout {
class Form;
}

// The controls both tests use: the counters of right and wrong answers, the check boxes that let
// the lanthanoids and the actinoids take part, and the question count the boxes check first.
struct QuizControls {
    Label *Dobre = nullptr, *Spatne = nullptr;
    CheckBox *chbLant = nullptr, *chbAct = nullptr;
    TextBox *PocetPr = nullptr;

    // The controls, found by their design names.
    static QuizControls find(const layout::Form &form);
};

// What the position test and the identification test show alike: the counters, the check boxes
// and the question count, the alarm at a cell that cannot be the answer, and what a screen reader
// hears of a verdict.
class QuizPanel : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(QuizPanel)
public:
    QuizPanel(ModeHost &host, const QuizControls &controls);

    const QuizControls &controls() const { return ui; }

    // The counters show a test's right and wrong answers.
    void showCounts(int right, int wrong);
    // An answer's verdict with both counters, for a screen reader: "Správně, správně 3, špatně 1".
    QString verdict(bool right, int rightCount, int wrongCount) const;
    // Where the right answer was, for a screen reader after a wrong one, as the revealed cell
    // shows it to the eye: "Správně je argon, perioda 3, skupina 8 A".
    QString rightPlace(int number) const;

    // The elements the check boxes let a test ask, in the table shown.
    QuestionPool pool() const;
    // A check box has been clicked (the design's chbLant_MouseUp and chbAct_MouseUp), once the
    // question count has been checked: the active test shows its cells anew.
    void whenSeriesChosen(std::function<void()> chosen) { m_seriesChosen = std::move(chosen); }
    // The actinoid box's tooltip names the elements it leaves out up to the last one of the table
    // shown: "… Rutherfordium až Meitnerium", with "118 prvků" "… až Oganesson".
    void nameTheLastElement();

    // The question count is corrected as when its box loses the focus (the design's
    // PocetPr_LostFocus); a count that is no number is said in a message, after which the box
    // has the focus again and `then` runs.
    void checkCount(Dialogs::Closed then = {});
    // The same as a test starts or a game ends: a message, should there be one, is not waited for
    // (the start puts the focus where it belongs).
    void checkCountNow();
    // A click answered with a count that is no number: the box takes "30" again, the message
    // says why, and the box has the focus again.
    void countIsNoNumber();

    // A click on a cell that cannot be the answer, one left out by a check box or one already
    // revealed, is met with an alarm; `then` runs once it has been read.
    void alarm(Dialogs::Closed then);

    // The colours of a right and a wrong answer.
    static constexpr OleColor kRight = 0xAAFFAA;
    static constexpr OleColor kWrong = 0xAAAAFF;

private:
    // What the count's box holds once it has been left; `notANumber` says when it holds no number.
    QString correctedCount(bool &notANumber) const;
    void sayNoNumber(Dialogs::Closed closed);

    ModeHost &host;
    QuizControls ui;
    std::function<void()> m_seriesChosen;
};
