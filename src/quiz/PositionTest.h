#pragma once
#include <QTime>

#include "window/ModeUnit.h"

class MainWindow;
#include "window/OleColor.h"

// The position test: the user clicks where the asked element stands.
class PositionTest : public ModeUnit
{
public:
    explicit PositionTest(MainWindow &window);
    void prepare() override;
    void setUp() override;
    void end() override;
    // The position test branch of Z_Click.
    void click(int index, const QString &configuration) override;

    // The check boxes that let the lanthanoids (58..71) and the elements from thorium on
    // (90..109) take part; the identification test calls them too. The mouse position and
    // buttons the events carry play no part.
    void chbLant_MouseUp();
    void chbAct_MouseUp();
    // Corrects the question count when its box loses the focus.
    void PocetPr_LostFocus();
    // Clears the counters and the two series between runs.
    void PoziceClear();

    // How many elements may be asked with the check boxes as they are.
    int poolSize() const;
    int answered() const { return Zodpovezeno; }

    static constexpr OleColor kRight = 0xAAFFAA;
    static constexpr OleColor kWrong = 0xAAAAFF;

private:
    MainWindow &w;
    void seriesBox(int first, int last, bool included);
    // The question count as a number, or nothing when the box holds no number.
    bool readCount(double &value) const;
    void notANumber();
    bool revealed(int index) const;
    bool eligible(int index) const;
    int drawQuestion();
    void endOfRun();

    int Zodpovezeno = 0; // answers given in the current run
    QTime StartTestu;    // time of day of the run's first answer
    int PocetOtazek = 0; // questions of the current run
};
