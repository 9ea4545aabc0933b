#pragma once
#include <QString>
#include <array>
#include <optional>

// The formula of the molar mass calculator: up to 20 groups at positions 1..20 (position 0 is
// never shown). A group is an element symbol with its mass and count, a leading coefficient
// (position 1 with no text, only a count), "(" or "[", ")" or "]" with a count, a factor mark "*"
// whose count multiplies everything after it, or a blank that only separates.
// Counts are kept as the digit texts the user typed and read as the numbers they spell.
class Formula
{
public:
    static constexpr int kMaxGroups = 20;
    // A count holds at most nine digits, so no formula can reach a mass that doubles misstate
    // as negative or infinite; a further digit is refused.
    static constexpr int kMaxCountDigits = 9;

    Formula() { clear(); }

    // Empties every group and sets every multiplier to 1; the digit flag keeps its value.
    void clear();

    // The number of groups (the design's MrDelka).
    int length() const { return m_delka; }
    // Group i's text: a symbol, a bracket, "*", " ", or nothing for a leading coefficient (MrZnak).
    const QString &groupText(int i) const { return m_znak[size_t(i)]; }
    // Group i's element mass, where it is an element (MrAr).
    const std::optional<double> &groupMass(int i) const { return m_ar[size_t(i)]; }
    // Group i's count as the digits typed (MrPocet).
    const QString &countText(int i) const { return m_pocet[size_t(i)]; }
    // The multiplier of group i as the last mass() worked it out (MrNasobek).
    double multiplier(int i) const { return m_nasobek[size_t(i)]; }
    // Whether the last input was a digit, which the next digit then joins (MrCislice).
    bool lastInputWasDigit() const { return m_cislice; }
    void setLastInputWasDigit(bool on) { m_cislice = on; }
    bool isFull() const { return m_delka >= kMaxGroups; }
    // True when no group has a text: the formula is empty or holds only a leading coefficient.
    bool isEmpty() const;

    // The number a count text spells; an empty count is 0.
    static qint64 countValue(const QString &count);

    // A clicked element: a second click on the element of the last group adds 1 to its count,
    // otherwise a new group with count 1. False when refused (the formula is full or the count
    // would grow past its digits).
    bool addElement(const QString &symbol, double ar);
    // A digit into an empty formula goes to position 1, where it starts the leading coefficient.
    void ensureFirstPosition();
    // A digit for the count of the last group: appended while the last input was a digit,
    // otherwise it replaces the count. The keypad's 0 leaves a count of 1 as it is unless digits
    // are being typed. False when the count is already as long as it may be.
    bool typeDigit(int digit, bool keypad);
    // "(", "[", ")", "]", "*" or " " as a group of its own; a closing bracket starts with the
    // count 1. False when the formula is full.
    bool addMark(const QString &mark);
    // Takes back the last input: a count above 1 drops to 1, otherwise the group goes, except a
    // leading coefficient standing alone.
    void backspace();

    // Works out every multiplier and returns the molar mass.
    double mass();
    // Every group's text and its count, a count of exactly 1 left out.
    QString text() const;
    // The same, but the count at the last position is shown even when it is 1, while the last
    // input was a digit (so that typing 1 after H shows H1).
    QString typingText() const;

private:
    QString build(bool showLastCount) const;
    double baseFactor(int i) const;
    void removeLast();

    int m_delka = 0;
    bool m_cislice = false;
    std::array<QString, kMaxGroups + 1> m_znak;
    std::array<std::optional<double>, kMaxGroups + 1> m_ar;
    std::array<QString, kMaxGroups + 1> m_pocet;
    std::array<double, kMaxGroups + 1> m_nasobek{};
};
