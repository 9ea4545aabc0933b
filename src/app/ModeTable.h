#pragma once
#include <array>
#include <memory>

#include "app/Modes.h"
#include "window/ModeRow.h"
#include "window/ModeUnit.h"

class MainWindow;
class PositionTest;

namespace app {

// What the units' factories draw on: the window, and the pieces units share.
struct UnitParts {
    MainWindow &window;
    PositionTest *positionTest = nullptr; // made before the identification test, which uses it
};

// One mode: everything the window needs to know of it, and how its unit is made.
struct ModeTableRow {
    ModeRow row;
    std::unique_ptr<ModeUnit> (*make)(UnitParts &parts);
};

// The table of modes, one row per mode in the order of enum Mode.
const std::array<ModeTableRow, kAllModes.size()> &modeTable();

} // namespace app
