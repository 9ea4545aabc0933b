/*
 * Decides which elements a test may ask and how many, and turns the question-count box's text into
 * a finite number and then into the count it shows.
 */
#include "quiz/rules/QuestionPool.h"

#include <QLocale>
#include <cmath>

bool QuestionPool::leftOut(int n) const
{
    if (n >= kFirstLanthanoid && n <= kLastLanthanoid)
        return !lanthanoids;
    if (n >= kFirstActinoid && n <= last)
        return !actinoids;
    return false;
}

int QuestionPool::size() const
{
    // Each unchecked series is subtracted: with last 118 and both boxes unchecked, 118 − 14 − 29 =
    // 75.
    return last - (lanthanoids ? 0 : kLastLanthanoid - kFirstLanthanoid + 1)
           - (actinoids ? 0 : last - kFirstActinoid + 1);
}

namespace questioncount {

std::optional<double> read(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    double value = QLocale().toDouble(t, &ok);
    // A decimal point is read too where the locale's separator is a comma.
    if (!ok)
        value = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int onLeaving(double value, int poolSize)
{
    const double whole = std::floor(value);
    return whole < kMinimum ? kMinimum : whole > poolSize ? poolSize : int(whole);
}

QString textOnLeaving(const QString &text, int poolSize, bool *notANumber)
{
    std::optional<double> value = read(text);
    if (notANumber)
        *notANumber = !value;
    return QString::number(onLeaving(value ? *value : kDefault, poolSize));
}

} // namespace questioncount
