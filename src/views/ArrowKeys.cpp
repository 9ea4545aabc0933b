#include "views/ArrowKeys.h"

namespace arrowkeys {

// ±8 between periods 2 and 3, ±18 between periods 3, 4 and 5, ±32 between periods 5, 6 and 7;
// the lanthanoid row steps down onto the actinoid row but not up. Down by 32 reaches as far as
// period 7 has cells: hafnium to osmium onto rutherfordium to hassium in the table as designed,
// hafnium to radon onto rutherfordium to oganesson in the table of 118 elements.
int elementAfter(int shown, KeyCode key, int last)
{
    const int c = shown;
    int to = 0;
    if (key == KeyCode::Up) {
        if (c == 3)
            to = 1;
        else if (c >= 10 && c <= 20)
            to = c - 8;
        else if (c >= 31 && c <= 57)
            to = c - 18;
        else if (c >= 72)
            to = c - 32;
    } else if (key == KeyCode::Down) {
        if (c >= 40 && c + 32 <= last)
            to = c + 32;
        else if (c >= 13 && c <= 39)
            to = c + 18;
        else if (c >= 2 && c <= 12)
            to = c + 8;
        else if (c == 1)
            to = 3;
    } else if (key == KeyCode::Right) {
        if (c < last)
            to = c + 1;
    } else if (key == KeyCode::Left) {
        if (c > 1)
            to = c - 1;
    }
    if (to == 0 && shown == 0)
        to = 44;
    return to;
}

} // namespace arrowkeys
