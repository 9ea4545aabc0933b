#pragma once
#include <QCoreApplication>
#include <array>

#include "molar/FormulaInput.h"
#include "toolkit/Controls.h"
#include "window/ModeUnit.h"

class ModeHost;
namespace layout {
class Form;
}

// The calculator's own controls: the formula Vzorec, the keypad Zn(0..14) and "C", and the box
// Text(8) in its frame, which shows the mass.
struct MolarControls {
    Label *Vzorec = nullptr;
    std::array<Button *, 15> Zn{};
    Button *MrCl = nullptr;
    TextBox *Text8 = nullptr;
    FrameBox *Frame = nullptr;

    // The controls, found by their design names.
    static MolarControls find(const layout::Form &form);
};

// The molar mass calculator: a formula put together from cell clicks, the keypad Zn(0..14) and a
// few keys, its molar mass shown in Text(8) and put on the clipboard.
class MolarMode : public ModeUnit
{
    Q_DECLARE_TR_FUNCTIONS(MolarMode)
public:
    // The sizes of Vzorec's font: normal, and for formulas of 36 characters or more.
    static constexpr double kVzorecNormal = 9.75;
    static constexpr double kVzorecSmall = 8.25;

    MolarMode(ModeHost &host, const MolarControls &controls);
    void setUp() override;
    void end() override;
    // Cells that join the table show their masses too.
    void cellsAdded(int first, int last) override;
    // Every cell click clears the "last input was a digit" flag first.
    void clearDigitFlag();
    // The number of groups in the formula.
    int groupCount() const;
    // The molar mass branch of a cell click (Z_Click); with 20 groups a click does nothing.
    void click(int index, const QString &configuration) override;
    // The formula part of the window's key-release handler.
    void keyUp(KeyCode keyCode) override;

    // Keypad button Zn(index) was clicked: 0..9, "*", "(", ")", "[", "]" (the design's Zn_Click).
    void keypadClicked(int index);
    // The "C" button MrCl: clears the formula (the design's MrCl_Click).
    void clearFormula();

    const Formula &formula() const { return m_input.formula(); }

private:
    // The tooltip of cell `index` in the calculator: the Czech name, " - " and the mass.
    void showMassTip(int index, double mass);
    void show(const FormulaInput::Echo &echo);
    void speak();
    void tooLong();
    void shrinkFontIfLong();
    void setFontSize(double points);
    void keypadAfterTable();
    void showMass(double m);

    ModeHost &host;
    MolarControls ui;
    FormulaInput m_input;
};
