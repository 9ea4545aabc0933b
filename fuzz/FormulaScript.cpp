#include "FormulaScript.h"

#include "data/PrvkyData.h"

#include <optional>
#include <utility>

namespace formulascript {

namespace {

// The element of the table as designed whose symbol is `symbol`, or 0.
int elementOf(const QString &symbol)
{
    for (int n = 1; n <= catalogue::kDesignedElements; ++n)
        if (catalogue::symbol(n) == symbol)
            return n;
    return 0;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The keys one character stands for: the blank, "*" off the keypad, Backspace, and a key the
// calculator ignores (a letter).
std::optional<KeyCode> singleKey(QChar c)
{
    static constexpr std::pair<char16_t, KeyCode> kKeys[] = {
        {u' ', KeyCode::Space}, {u'^', KeyCode::Asterisk}, {u'<', KeyCode::Backspace}, {u'?', KeyCode::A}};
    for (const auto &[character, key] : kKeys)
        if (c == character)
            return key;
    return std::nullopt;
}

} // namespace

QList<Step> parse(const QString &script, QString *skipped)
{
    QList<Step> steps;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        const QChar next = i + 1 < script.size() ? script.at(i + 1) : QChar();
        Step step;
        if (c >= u'A' && c <= u'Z') {
            // A capital and a small letter are a two-letter symbol when there is one.
            int n = next >= u'a' && next <= u'z' ? elementOf(QString(c) + next) : 0;
            if (n)
                ++i;
            else
                n = elementOf(QString(c));
            step.element = n;
            if (!n) {
                if (skipped)
                    *skipped += c;
                continue;
            }
        } else if (isDigit(c)) {
            step.kind = Step::Kind::KeypadDigit;
            step.digit = c.digitValue();
        } else if ((c == u'~' || c == u'#') && isDigit(next)) {
            step.kind = Step::Kind::Key;
            step.key = c == u'~' ? keycode::digit(next.digitValue()) : keycode::numpad(next.digitValue());
            ++i;
        } else if (c == u'#' && next == u'*') {
            step.kind = Step::Kind::Key;
            step.key = KeyCode::Multiply;
            ++i;
        } else if (QStringLiteral("([)]*").contains(c)) {
            step.kind = Step::Kind::KeypadMark;
            step.mark = QString(c);
        } else if (const std::optional<KeyCode> key = singleKey(c)) {
            step.kind = Step::Kind::Key;
            step.key = *key;
        } else if (c == u'!') {
            step.kind = Step::Kind::ClearButton;
        } else {
            if (skipped)
                *skipped += c;
            continue;
        }
        step.end = i + 1;
        steps.append(step);
    }
    return steps;
}

FormulaInput::Echo play(FormulaInput &input, const Step &step)
{
    switch (step.kind) {
    case Step::Kind::Cell: {
        catalogue::CurrentElement element;
        catalogue::lookUp(step.element, catalogue::kDesignedElements, element);
        return input.cellClick(catalogue::symbol(step.element), element.atomicMass);
    }
    case Step::Kind::KeypadDigit: return input.keypadDigit(step.digit);
    case Step::Kind::KeypadMark: return input.keypadMark(step.mark);
    case Step::Kind::Key: return input.keyUp(step.key);
    case Step::Kind::ClearButton: input.clear(); return {};
    }
    return {};
}

FormulaInput played(const QString &script, QString *skipped)
{
    FormulaInput input;
    for (const Step &step : parse(script, skipped))
        play(input, step);
    return input;
}

} // namespace formulascript
