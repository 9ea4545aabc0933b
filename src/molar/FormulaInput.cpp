#include "molar/FormulaInput.h"

namespace {

using Echo = FormulaInput::Echo;

const QString kBlank = QStringLiteral(" ");
const QString kStar = QStringLiteral("*");

Echo tooLong()
{
    Echo e;
    e.warn = true;
    return e;
}

} // namespace

// With 19 groups a click warns and is still taken (the twentieth group, or one more of the last
// element); with 20 it does nothing.
Echo FormulaInput::cellClick(const QString &symbol, double ar)
{
    clearDigitFlag();
    if (m_formula.length() >= Formula::kMaxGroups)
        return {};
    Echo e;
    e.warn = m_formula.length() == Formula::kMaxGroups - 1;
    e.fontCheck = true;
    if (!m_formula.addElement(symbol, ar)) {
        e.warn = true; // the count would grow past its digits
        return e;
    }
    e.caption = Echo::Caption::Set;
    e.text = m_formula.text();
    e.mass = m_formula.mass();
    return e;
}

Echo FormulaInput::keypadDigit(int digit)
{
    return typeDigit(digit, true);
}

Echo FormulaInput::keypadMark(const QString &mark)
{
    if (m_formula.isFull())
        return tooLong();
    // A bracket or "*" keyed into an empty formula leaves position 1 free, as a digit would.
    m_formula.ensureFirstPosition();
    Echo e = appended(mark);
    m_formula.setLastInputWasDigit(false);
    return e;
}

Echo FormulaInput::keyUp(KeyCode keyCode)
{
    if (m_formula.isFull())
        return tooLong();
    if (keycode::isDigit(keyCode) || keycode::isNumpadDigit(keyCode))
        return typeDigit(keycode::digitOf(keyCode), false);
    if (keyCode == KeyCode::Backspace) {
        if (m_formula.length() == 0)
            return {};
        m_formula.backspace();
        Echo e;
        e.caption = Echo::Caption::Set;
        e.text = m_formula.text();
        e.mass = m_formula.mass();
        // Once nothing is left but a leading coefficient, the result reads "0" (the clipboard
        // keeps the formatted value).
        e.resultZero = m_formula.isEmpty();
        m_formula.setLastInputWasDigit(false);
        return e;
    }
    if (keyCode == KeyCode::Space) {
        if (m_formula.groupText(m_formula.length()) == kBlank)
            return {};
        Echo e = appended(kBlank);
        m_formula.setLastInputWasDigit(false);
        return e;
    }
    if (keyCode == KeyCode::Asterisk || keyCode == KeyCode::Multiply)
        return appended(kStar); // the digit flag stays as it was
    return {};
}

// A digit from the keypad or either keyboard; one past the longest count is refused with the
// same warning as a group too many.
Echo FormulaInput::typeDigit(int digit, bool keypad)
{
    if (!m_formula.typeDigit(digit, keypad))
        return tooLong();
    return VypocetMr();
}

// Evaluates after a digit, showing a just-typed count at the last position.
Echo FormulaInput::VypocetMr()
{
    Echo e;
    e.fontCheck = true;
    e.mass = m_formula.mass();
    e.caption = Echo::Caption::Set;
    e.text = m_formula.typingText();
    return e;
}

// A mark as a group of its own, added to the caption as it stands (no rebuild, no evaluation).
Echo FormulaInput::appended(const QString &mark)
{
    m_formula.addMark(mark);
    Echo e;
    e.caption = Echo::Caption::Append;
    e.text = mark;
    return e;
}
