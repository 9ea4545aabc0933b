#pragma once
#include <QList>
#include <QString>

#include "molar/FormulaInput.h"

// A formula script: the molar mass calculator's inputs written as text, one after the other, in
// the format fuzz_formula.cpp describes at its top ("H2O", "Ca(OH)2", "CuSO4*5H2O" are typed as a
// user enters those formulas). The fuzzer plays its inputs with it, and the tests play their rows
// with it, so that an input the fuzzer keeps can be pasted into a test as it is.
namespace formulascript {

struct Step {
    enum class Kind {
        Cell,        // a click on an element's cell; `element` is its number
        KeypadDigit, // keypad button 0..9; `digit`
        KeypadMark,  // keypad button "*", "(", ")", "[" or "]"; `mark` is its caption
        Key,         // a released key; `key`
        ClearButton, // the "C" button
    };
    Kind kind = Kind::Cell;
    int element = 0;
    int digit = 0;
    QString mark;
    KeyCode key = KeyCode::Other;
    qsizetype end = 0; // how much of the script is played once this step is
};

// The steps a script spells. A character that spells none is skipped, as the fuzzer skips it;
// `skipped` collects them.
QList<Step> parse(const QString &script, QString *skipped = nullptr);

// Plays one step on the calculator's input handling the way the window hands it over: a cell
// click gives the cell's symbol and the element's mass from the catalogue. The "C" button
// clears the formula and leaves the display to the caller (an empty formula, "0").
FormulaInput::Echo play(FormulaInput &input, const Step &step);

// Plays a whole script on a fresh input and returns it.
FormulaInput played(const QString &script, QString *skipped = nullptr);

} // namespace formulascript
