#pragma once
#include <QRect>
#include <QtMath>

// The layout is designed in twips; 15 twips make one logical pixel at the window's normal size.
// A larger window size (a zoom in percent) multiplies every pixel. This is the only place that
// converts.
namespace twips {

inline constexpr int kPerPixel = 15;
inline constexpr int kNormalPercent = 100;

inline int toPx(int t, int percent = kNormalPercent)
{
    if (percent == kNormalPercent)
        return qRound(double(t) / kPerPixel);
    return qRound(double(t) * percent / (kPerPixel * kNormalPercent));
}
inline QRect rect(int left, int top, int width, int height, int percent = kNormalPercent)
{
    return QRect(toPx(left, percent), toPx(top, percent), toPx(width, percent), toPx(height, percent));
}
// A line of one pixel at the normal size (a border, an edge): whole pixels, at least one.
inline int lineWidth(int percent = kNormalPercent)
{
    return qMax(1, toPx(kPerPixel, percent));
}
// A font's size in points at this window size.
inline double points(double designPoints, int percent = kNormalPercent)
{
    return percent == kNormalPercent ? designPoints : designPoints * percent / kNormalPercent;
}

// The client area below the menu bar.
inline constexpr int kClientWidth = 9075;
inline constexpr int kClientHeight = 5190;

} // namespace twips
