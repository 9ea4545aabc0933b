#pragma once
#include <vector>

#include "toolkit/FormBuilder.h"

// The main window's controls as designed: one row per control, positions in twips.
namespace layout {

// Every control of the main window, in creation order (later rows lie above earlier ones), with
// the table as designed: the cells Z(0) to Z(109).
const std::vector<ControlSpec> &mainWindow();

// The cells the table of all 118 elements adds, Z(110) to Z(118): period 7 goes on under
// platinum to radon.
const std::vector<ControlSpec> &cellsAfterMeitnerium();

// The credit line AboutBox in the table of `elements` elements: where designed, in period 7 beside
// meitnerium; with 118 elements, where period 7 is full, in the gap between period 7 and the
// lanthanoids, clear of every cell.
const ControlSpec &creditLine(int elements);

// The translation context of the main window's table.
inline constexpr const char *kContext = "Layout";

} // namespace layout
