/*
 * Keeps a chemical formula as parallel arrays over positions 1..m_delka. Each position holds a
 * symbol or mark text, an optional element mass, the typed count digits and a multiplier.
 * addElement, addMark and typeDigit grow or change only the last position, and backspace takes it
 * back. mass() rebuilds every multiplier from the "*" marks, the leading coefficient and the
 * closing brackets before it sums mass × count × multiplier, so multiplier() is only current after
 * mass() has run. text() and typingText() build the display from the same arrays.
 */
#include "molar/Formula.h"

namespace {

bool isOpening(const QString &t)
{
    return t == QLatin1String("(") || t == QLatin1String("[");
}

bool isClosing(const QString &t)
{
    return t == QLatin1String(")") || t == QLatin1String("]");
}

QString openingOf(const QString &closing)
{
    return closing == QLatin1String(")") ? QStringLiteral("(") : QStringLiteral("[");
}

// A count of exactly 1 (also typed as "01") is not written out.
bool isOne(const QString &count)
{
    return !count.isEmpty() && Formula::countValue(count) == 1;
}

} // namespace

void Formula::clear()
{
    for (int i = 0; i <= kMaxGroups; ++i) {
        m_znak[size_t(i)].clear();
        m_ar[size_t(i)].reset();
        m_pocet[size_t(i)].clear();
        m_nasobek[size_t(i)] = 1;
    }
    m_delka = 0;
}

bool Formula::isEmpty() const
{
    for (int i = 1; i <= m_delka; ++i)
        if (!m_znak[size_t(i)].isEmpty())
            return false;
    return true;
}

qint64 Formula::countValue(const QString &count)
{
    return count.isEmpty() ? 0 : count.toLongLong();
}

bool Formula::addElement(const QString &symbol, double ar)
{
    if (isFull())
        return false;
    // The same symbol as the last group raises its count: H then H gives the count "2" and the
    // text H2. A different symbol, or any mark in between, starts a new group.
    if (m_delka > 0 && m_znak[size_t(m_delka)] == symbol) {
        const QString grown = QString::number(countValue(m_pocet[size_t(m_delka)]) + 1);
        // At the limit the click is refused and the count stays: "999999999" + 1 is "1000000000",
        // which has ten digits.
        if (grown.size() > kMaxCountDigits)
            return false;
        m_pocet[size_t(m_delka)] = grown;
        return true;
    }
    // A new group starts with the count "1", which text() leaves out.
    ++m_delka;
    m_ar[size_t(m_delka)] = ar;
    m_pocet[size_t(m_delka)] = QStringLiteral("1");
    m_znak[size_t(m_delka)] = symbol;
    return true;
}

void Formula::ensureFirstPosition()
{
    if (m_delka == 0)
        m_delka = 1;
}

bool Formula::typeDigit(int digit, bool keypad)
{
    // In an empty formula the digit lands at position 1, and its empty text makes it the leading
    // coefficient.
    ensureFirstPosition();
    QString &count = m_pocet[size_t(m_delka)];
    const QString d = QString::number(digit);
    // Outside digit entry a digit replaces the count: after clicking H (count "1"), pressing 3
    // gives H3, not H13.
    bool append = m_cislice;
    if (keypad && digit == 0) {
        // The keypad's 0 after a fresh count of 1 only switches to digit entry, so that a
        // following 2 makes 12.
        if (isOne(count) && !m_cislice) {
            m_cislice = true;
            return true;
        }
        // Any other keypad 0 is appended even outside digit entry, so a count of 2 becomes 20.
        append = true;
    }
    if (append) {
        if (count.size() >= kMaxCountDigits)
            return false;
        count += d;
    } else {
        count = d;
    }
    m_cislice = true;
    return true;
}

bool Formula::addMark(const QString &mark)
{
    if (isFull())
        return false;
    ++m_delka;
    m_znak[size_t(m_delka)] = mark;
    m_ar[size_t(m_delka)].reset();
    // Opening brackets, "*" and blanks start with an empty count, which reads as 0 or, for "*", as
    // a factor of 1. A closing bracket's 1 multiplies its contents by 1 until a digit replaces it.
    m_pocet[size_t(m_delka)] = isClosing(mark) ? QStringLiteral("1") : QString();
    return true;
}

void Formula::removeLast()
{
    // Callers ensure m_delka is at least 1; backspace checks this before calling.
    m_znak[size_t(m_delka)].clear();
    m_ar[size_t(m_delka)].reset();
    m_pocet[size_t(m_delka)].clear();
    --m_delka;
}

void Formula::backspace()
{
    if (m_delka == 0)
        return;
    const QString &t = m_znak[size_t(m_delka)];
    if (t.isEmpty())
        return; // a leading coefficient alone stays
    // An opening bracket goes whole, even when digits were typed on it.
    if (isOpening(t)) {
        removeLast();
        return;
    }
    QString &count = m_pocet[size_t(m_delka)];
    // H12 drops to H1, which shows as H, and the next backspace removes H. Blanks and marks whose
    // count is empty or 1 go at once.
    if (countValue(count) > 1)
        count = QStringLiteral("1");
    else
        removeLast();
}

// The count of the last "*" at or before i (1 while it has none), else the leading coefficient.
double Formula::baseFactor(int i) const
{
    // For 2H2O*5H2O, the groups before "*" get 2 from position 1 and those after it get 5 from the
    // "*". Past a "*" the leading coefficient no longer applies.
    for (int j = i; j >= 1; --j)
        if (m_znak[size_t(j)] == QLatin1String("*"))
            return m_pocet[size_t(j)].isEmpty() ? 1.0 : double(countValue(m_pocet[size_t(j)]));
    if (m_delka >= 1 && m_znak[1].isEmpty() && !m_pocet[1].isEmpty())
        return double(countValue(m_pocet[1]));
    return 1.0;
}

double Formula::mass()
{
    // Multipliers are rebuilt from scratch on each call; otherwise bracket factors from earlier
    // calls would pile up.
    for (int i = 1; i <= m_delka; ++i)
        m_nasobek[size_t(i)] = baseFactor(i);
    // Each closing bracket multiplies what it encloses: back to the nearest opening bracket of its
    // own kind, or to the start when there is none.
    for (int c = 1; c <= m_delka; ++c) {
        const QString &t = m_znak[size_t(c)];
        if (!isClosing(t))
            continue;
        const double k = m_pocet[size_t(c)].isEmpty() ? 1.0 : double(countValue(m_pocet[size_t(c)]));
        const QString opening = openingOf(t);
        // With no opening bracket of its kind, everything from position 1 is multiplied. In (OH)2
        // the ")" at position 4 finds "(" at 1 and doubles positions 1..3, so O and H count twice.
        int first = 1;
        for (int j = c - 1; j >= 1; --j)
            if (m_znak[size_t(j)] == opening) {
                first = j;
                break;
            }
        for (int j = first; j < c; ++j)
            m_nasobek[size_t(j)] *= k;
    }
    // Only element groups carry a mass; brackets, marks, blanks and the leading coefficient add
    // nothing themselves.
    double m = 0;
    for (int i = 1; i <= m_delka; ++i)
        if (m_ar[size_t(i)])
            m += *m_ar[size_t(i)] * double(countValue(m_pocet[size_t(i)])) * m_nasobek[size_t(i)];
    return m;
}

QString Formula::build(bool showLastCount) const
{
    QString s;
    for (int i = 1; i <= m_delka; ++i) {
        s += m_znak[size_t(i)];
        const QString &count = m_pocet[size_t(i)];
        // An empty count adds no text, and "01" is hidden like "1".
        if (!isOne(count) || (showLastCount && i == m_delka))
            s += count;
    }
    return s;
}

QString Formula::text() const
{
    return build(false);
}

QString Formula::typingText() const
{
    return build(m_cislice);
}
