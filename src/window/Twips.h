#pragma once
#include <QRect>
#include <QtMath>

// The layout is designed in twips; 15 twips make one logical pixel. This is the only place
// that converts.
namespace twips {

inline constexpr int kPerPixel = 15;

inline int toPx(int t) { return qRound(double(t) / kPerPixel); }
inline QRect rect(int left, int top, int width, int height)
{
    return QRect(toPx(left), toPx(top), toPx(width), toPx(height));
}

// The client area below the menu bar.
inline constexpr int kClientWidth = 9075;
inline constexpr int kClientHeight = 5190;

} // namespace twips
