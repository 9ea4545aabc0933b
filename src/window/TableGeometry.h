#pragma once
#include <QPoint>

// Where each element stands in the table. Cells are 450 × 480 twips on a grid of 480 × 510;
// the lanthanoids and actinoids stand in two rows of their own below period 7.
namespace table {

struct Place {
    int period = 0; // 1..7; the lanthanoids count to period 6, the actinoids to period 7
    int group = 0;  // column 1..18; 0 for the lanthanoid and actinoid rows
};

// The place of element `number` (1..catalogue::kKnownElements), in the table shown or not.
Place place(int number);

// Top-left corner of cell `number` in twips; cell 0 is the hidden spare in period 7, group 10.
QPoint cellTopLeft(int number);

// The cell standing in `period` and column `group` of the main block of a table of `shown`
// elements, or 0 if that place is empty.
int cellAt(int period, int group, int shown);

// The ways to move from a cell to another by place, as the table stands on the screen.
enum class Step { Left, Right, Up, Down, RowStart, RowEnd };

// The cell one step from cell `number`: the next one along its row to the left or right, the next
// one up or down its column (over the rows that have none there; the series rows are the last
// two), the first or last of its row, in a table of `shown` elements. 0 where there is none.
int neighbour(int number, Step step, int shown);

} // namespace table
