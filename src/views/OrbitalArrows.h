#pragma once
#include <QRect>

class QColor;
class QPainter;

// The arrows of one box of the orbital diagram, drawn rather than set as text: at the small size
// of a box the arrow characters of a font are hairlines whose heads no one can make out.
namespace orbital {

// Paints into `box` (the box label's own rectangle, border included) an up arrow in the left half
// and a down arrow in the right half, each when asked for. Strokes are at least two device pixels
// wide with filled heads, in `colour`, and every edge lies on a device pixel edge, so that the
// arrows are solid at any scale. At a larger window size (`zoomPercent`) strokes, heads and the
// box's border grow with it.
void paintArrows(QPainter &painter, const QRect &box, bool up, bool down, const QColor &colour,
                 int zoomPercent = 100);

} // namespace orbital
