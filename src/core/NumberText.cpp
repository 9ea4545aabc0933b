#include "core/NumberText.h"

#include <QLocale>
#include <cmath>
#include <cstdint>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace numbertext {

QString fromDouble(double value)
{
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

namespace {

// A float's exact value in decimal: every digit of its magnitude, the first not zero, and where
// the decimal point stands (the value is 0.DIGITS times ten to `point`). A float is m * 2^e with
// m below 2^24, so it is m * 2^e, or m * 5^-e / 10^-e: a whole number worked out in base 10^9.
struct ExactDecimal {
    std::string digits;
    int point = 0;
};

ExactDecimal exactDecimal(float magnitude)
{
    int e = 0;
    const float fraction = std::frexp(magnitude, &e); // magnitude = fraction * 2^e, fraction in [0.5, 1)
    auto m = std::uint32_t(std::ldexp(fraction, 24));
    e -= 24;
    std::vector<std::uint32_t> limbs{m}; // base 10^9, least significant first
    const auto multiply = [&limbs](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : limbs) {
            const std::uint64_t product = std::uint64_t(limb) * factor + carry;
            limb = std::uint32_t(product % 1000000000u);
            carry = product / 1000000000u;
        }
        if (carry)
            limbs.push_back(std::uint32_t(carry));
    };
    for (int i = 0; i < e; ++i)
        multiply(2);
    for (int i = 0; i < -e; ++i)
        multiply(5);
    std::string digits = std::to_string(limbs.back());
    for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
        const std::string part = std::to_string(*limb);
        digits += std::string(9 - part.size(), '0') + part;
    }
    const int point = int(digits.size()) + std::min(e, 0); // whole-number digits, less the 10^-e
    const auto last = digits.find_last_not_of('0');
    return {digits.substr(0, last + 1), point};
}

// The first `count` digits of `exact`, one unit in the last of them more when `up`, as a number
// in the C locale's scientific form ("9.9e-1"); a carry out of the first digit moves the point.
std::string scientific(const ExactDecimal &exact, std::size_t count, bool up)
{
    std::string digits = exact.digits.substr(0, count);
    digits.resize(count, '0');
    int point = exact.point;
    if (up) {
        std::size_t i = count;
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++point;
        } else {
            ++digits[i - 1];
        }
    }
    const std::string fraction = count > 1 ? '.' + digits.substr(1) : std::string();
    return digits.substr(0, 1) + fraction + 'e' + std::to_string(point - 1);
}

// Whether `text` reads back as `magnitude`: read as a float at once, not through a double, which
// could round twice. The C library's own reading follows the locale Qt set, with its decimal
// comma; a stream in the classic locale does not.
bool readsBackAs(const std::string &text, float magnitude)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    float read = 0;
    in >> read;
    return !in.fail() && read == magnitude;
}

} // namespace

// The shortest decimal text that reads back as this float, then in the locale's form. Of the
// texts of that length that read back, the nearest to the value, the one with the even last
// digit where two are as near: what std::to_chars gives, which not every C++ library has for
// floating point (Emscripten 3.1.6's has none). The nearest text of n digits is the value rounded
// to n digits; where that does not read back (next to a power of two a float's interval is
// narrower below than above), only its neighbour on the other side of the value can. Like
// std::to_chars, a whole number that is no longer written out than in scientific form is
// written out to its last digit (33554448, where "3.355445e+07" would read back too).
QString fromFloat(float value)
{
    if (value == 0.0f || !std::isfinite(value))
        return fromDouble(value);
    const float magnitude = std::fabs(value);
    const ExactDecimal exact = exactDecimal(magnitude);
    std::string shortest;
    std::size_t count = 0;
    while (shortest.empty()) {
        ++count;
        if (count >= exact.digits.size()) { // the value itself, to its last digit
            count = exact.digits.size();
            shortest = scientific(exact, count, false);
            break;
        }
        // Rounded up when the rest is over half a unit, or just half and the last digit odd.
        const std::string rest = exact.digits.substr(count);
        const bool overHalf = rest[0] > '5' || (rest[0] == '5' && rest.size() > 1);
        const bool nearestUp = overHalf || (rest == "5" && (exact.digits[count - 1] - '0') % 2 == 1);
        for (const bool up : {nearestUp, !nearestUp})
            if (shortest.empty() && readsBackAs(scientific(exact, count, up), magnitude))
                shortest = scientific(exact, count, up);
    }
    const bool whole = exact.point >= int(exact.digits.size());
    // "d.ddde+XX": a float's decimal exponent has two digits (-45 to 38).
    const std::size_t scientificLength = count + (count > 1 ? 1 : 0) + 4;
    double shown = QString::fromStdString(shortest).toDouble();
    if (whole && std::size_t(exact.point) <= scientificLength)
        shown = magnitude; // a whole float is exactly a double
    return fromDouble(value < 0 ? -shown : shown);
}

} // namespace numbertext
