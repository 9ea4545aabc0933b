#pragma once
#include <QString>
#include <optional>

#include "molar/Formula.h"
#include "toolkit/KeyCode.h"

// The calculator's inputs and what each one does to the formula and to the display: a cell
// click, the keypad's digits and marks, a released key and "C". MolarMode puts the answer on
// the widgets.
class FormulaInput
{
public:
    // What the display does after an input, in this order.
    struct Echo {
        enum class Caption { Keep, Set, Append };

        bool warn = false;      // the " Vzorec nemůže být delší! " message
        bool fontCheck = false; // a long caption in place switches Vzorec to the small font
        Caption caption = Caption::Keep;
        QString text;           // the new caption, or what is appended to it
        std::optional<double> mass; // shown in Text(8) and put on the clipboard
        bool resultZero = false;    // Text(8) then reads "0"
    };

    const Formula &formula() const { return m_formula; }

    // "C" and start-up: every group goes; the digit flag keeps its value.
    void clear() { m_formula.clear(); }
    // Every cell click, in any mode, ends digit entry.
    void clearDigitFlag() { m_formula.setLastInputWasDigit(false); }

    // A click on the cell with this symbol and mass; with 20 groups it does nothing.
    Echo cellClick(const QString &symbol, double ar);
    // Keypad buttons 0..9.
    Echo keypadDigit(int digit);
    // Keypad buttons "*", "(", ")", "[", "]" (the button's caption).
    Echo keypadMark(const QString &mark);
    // A released key: the digits of the number row and the keypad, Backspace, blank, both "*"
    // keys; any other key does nothing, except that a full formula answers every key.
    Echo keyUp(KeyCode keyCode);

private:
    Echo typeDigit(int digit, bool keypad);
    Echo VypocetMr();
    Echo appended(const QString &mark);

    Formula m_formula;
};
