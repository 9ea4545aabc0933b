#include "window/TableGeometry.h"
#include "data/PrvkyData.h"

namespace table {
namespace {

constexpr int kLeft = 340, kTop = 300, kColumnStep = 480, kRowStep = 510;
constexpr int kSeriesLeft = 1780;          // cerium and thorium stand under group 4
constexpr int kLanthanoidTop = 4080, kActinoidTop = 4605;

bool isLanthanoid(int n) { return n >= 58 && n <= 71; }
bool isActinoid(int n) { return n >= 90 && n <= 103; }

} // namespace

Place place(int n)
{
    if (n == 1)
        return {1, 1};
    if (n == 2)
        return {1, 18};
    if (n >= 3 && n <= 18) {
        const int period = n <= 10 ? 2 : 3;
        const int k = n - (period == 2 ? 2 : 10); // 1..8 within the period
        return {period, k <= 2 ? k : k + 10};
    }
    if (n >= 19 && n <= 54) {
        const int period = n <= 36 ? 4 : 5;
        return {period, n - (period == 4 ? 18 : 36)};
    }
    if (isLanthanoid(n))
        return {6, 0};
    if (isActinoid(n))
        return {7, 0};
    if (n >= 55 && n <= 86)
        return {6, n <= 57 ? n - 54 : n - 68};
    if (n >= 87 && n <= catalogue::kKnownElements) // rutherfordium to oganesson under hafnium to radon
        return {7, n <= 89 ? n - 86 : n - 100};
    if (n == 0)
        return {7, 10};
    return {};
}

QPoint cellTopLeft(int n)
{
    if (isLanthanoid(n))
        return {kSeriesLeft + kColumnStep * (n - 58), kLanthanoidTop};
    if (isActinoid(n))
        return {kSeriesLeft + kColumnStep * (n - 90), kActinoidTop};
    const Place p = place(n);
    return {kLeft + kColumnStep * (p.group - 1), kTop + kRowStep * (p.period - 1)};
}

int cellAt(int period, int group, int shown)
{
    for (int n = 1; n <= shown; ++n) {
        const Place p = place(n);
        if (p.period == period && p.group == group)
            return n;
    }
    return 0;
}

int neighbour(int number, Step step, int shown)
{
    if (number < 1 || number > shown)
        return 0;
    const QPoint from = cellTopLeft(number);
    const bool alongRow = step != Step::Up && step != Step::Down;
    const bool backwards = step == Step::Left || step == Step::Up || step == Step::RowStart;
    const bool farthest = step == Step::RowStart || step == Step::RowEnd;
    int best = 0, bestAhead = 0;
    for (int n = 1; n <= shown; ++n) {
        const QPoint at = cellTopLeft(n);
        if (alongRow ? at.y() != from.y() : at.x() != from.x())
            continue;
        // How far the cell lies ahead in the step's direction, in twips.
        const int offset = alongRow ? at.x() - from.x() : at.y() - from.y();
        const int ahead = backwards ? -offset : offset;
        if (ahead > 0 && (best == 0 || (farthest ? ahead > bestAhead : ahead < bestAhead))) {
            best = n;
            bestAhead = ahead;
        }
    }
    return best;
}

} // namespace table
