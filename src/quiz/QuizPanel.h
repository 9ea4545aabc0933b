#pragma once
#include <QCoreApplication>
#include <QObject>

#include "toolkit/Controls.h"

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

// What the position test and the identification test have in common.
class QuizPanel : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(QuizPanel)
public:
    QuizPanel(ModeHost &host, const QuizControls &controls);

    const QuizControls &controls() const { return ui; }

    // The counters, which live only in the captions of Dobre and Spatne.
    int right() const;
    int wrong() const;
    void addRight();
    void addWrong();
    void resetCounters();
    // An answer's verdict with both counters, for a screen reader: "Správně, správně 3, špatně 1".
    QString verdict(bool right) const;
    // Where the right answer was, for a screen reader after a wrong one, as the revealed cell
    // shows it to the eye: "Správně je argon, perioda 3, skupina 8 A".
    QString rightPlace(int number) const;

    // The check boxes: the lanthanoids (58..71) and the elements from thorium to the last one
    // (90..host.elementCount()) take part or not. The question count is corrected first.
    // The mouse position and buttons the events carry play no part.
    void chbLant_MouseUp();
    void chbAct_MouseUp();
    bool lanthanoidsIncluded() const { return ui.chbLant->value() == 1; }
    bool actinoidsIncluded() const { return ui.chbAct->value() == 1; }
    // How many elements may be asked with the check boxes as they are.
    int poolSize() const;
    // The actinoid box's tooltip names the elements it leaves out up to the last one of the table
    // shown: "… Rutherfordium až Meitnerium", with "118 prvků" "… až Oganesson".
    void nameTheLastElement();

    // Corrects the question count when its box loses the focus.
    void PocetPr_LostFocus();
    // The question count as a number; false when the box holds no number.
    bool readCount(double &value) const;
    // The box takes "30" again, says that the count must be a number and keeps the focus.
    void notANumber();

    // Cells first..last, new in the table, hidden as a test hides every cell: blank and without a
    // tooltip, or in the window's background where the box of their series leaves them out.
    void hideNewCells(int first, int last);

    // A click on a cell that cannot be the answer, one left out by a check box or one already
    // revealed, is met with an alarm.
    void alarmIfImpossible(int index);

    // The colours of a right and a wrong answer.
    static constexpr OleColor kRight = 0xAAFFAA;
    static constexpr OleColor kWrong = 0xAAAAFF;

    static constexpr int kFirstLanthanoid = 58, kLastLanthanoid = 71;
    static constexpr int kFirstActinoid = 90; // the actinoid box reaches to the last element
    static constexpr int kMinimumCount = 3;

private:
    void seriesBox(int first, int last, bool included);

    ModeHost &host;
    QuizControls ui;
};
