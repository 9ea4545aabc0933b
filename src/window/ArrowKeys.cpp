#include "window/MainWindow.h"

// The arrow keys move the selection from element to element, following the table: ±8 between
// periods 2 and 3, ±18 between periods 3, 4 and 5, ±32 between periods 5, 6 and 7; the
// lanthanoid row steps down onto the actinoid row but not up.
void MainWindow::arrowKeyUp(KeyCode keyCode)
{
    auto move = [this](int to) { Z_Click(to); };
    int c = st.Prvek;
    if (keyCode == KeyCode::Up) {
        if (c == 3)
            move(1);
        else if (c >= 10 && c <= 20)
            move(c - 8);
        else if (c >= 31 && c <= 57)
            move(c - 18);
        else if (c >= 72)
            move(c - 32);
    } else if (keyCode == KeyCode::Down) {
        if (c >= 40 && c <= 77)
            move(c + 32);
        else if (c >= 13 && c <= 39)
            move(c + 18);
        else if (c >= 2 && c <= 12)
            move(c + 8);
        else if (c == 1)
            move(3);
    } else if (keyCode == KeyCode::Right) {
        if (c < 109)
            move(c + 1);
    } else if (keyCode == KeyCode::Left) {
        if (c > 1)
            move(c - 1);
    }
    // Any key at all shows ruthenium while nothing has been shown yet.
    if (st.Prvek == 0)
        move(44);
}
