#pragma once
#include <QString>
#include <functional>
#include <optional>

// A uniform number in [0, 1), from the generator the window was given (seeded from the clock, or
// fixed for pictures and tests).
using RandomSource = std::function<double()>;

// The elements a test may ask: 1..57 and 72..89 always, the lanthanoids 58..71 when their check
// box ("včetně Lanthanoidů") is checked, and the elements from thorium to the last one of the
// table shown (90..109, or 90..118 with "118 prvků") when the actinoids' box is.
struct QuestionPool {
    static constexpr int kFirstLanthanoid = 58, kLastLanthanoid = 71;
    static constexpr int kFirstActinoid = 90; // the actinoids' box reaches to the last element

    int last = 109; // the last element of the table shown
    bool lanthanoids = false;
    bool actinoids = false;

    // Element n is in a series whose box leaves it out.
    bool leftOut(int n) const;
    // How many elements may be asked.
    int size() const;
};

// The number of questions of a position-test run, as typed into its box (PocetPr).
namespace questioncount {

// What the box takes again when it holds no number.
inline constexpr int kDefault = 30;
inline constexpr int kMinimum = 3;

// The number typed, in the user's locale or with a decimal point; nothing for a text that is no
// finite number (an empty box, "abc", "12abc", "inf").
std::optional<double> read(const QString &text);

// The count a box that loses the focus shows: the whole number below the value, at least three
// and at most the pool.
int onLeaving(double value, int poolSize);

// What the box holds once it has been left: the corrected count, or "30" corrected the same way
// when the text is no number (`notANumber` then says so, for the message).
QString textOnLeaving(const QString &text, int poolSize, bool *notANumber);

} // namespace questioncount
