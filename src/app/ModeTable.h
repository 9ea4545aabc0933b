#pragma once
#include <array>
#include <memory>

#include "app/Modes.h"
#include "window/ModeRow.h"
#include "window/ModeUnit.h"

class MainWindow;
class QuizPanel;

namespace app {

// What the units' factories draw on: the window, and the pieces units share.
struct UnitParts {
    explicit UnitParts(MainWindow &w) : window(w) {}

    MainWindow &window;
    // What the two tests share, made for the first of them.
    std::shared_ptr<QuizPanel> quizPanel();

private:
    std::shared_ptr<QuizPanel> m_quizPanel;
};

// One mode: everything the window needs to know of it, and how its unit is made.
struct ModeTableRow {
    Mode mode; // the row's own place in the table
    ModeRow row;
    std::unique_ptr<ModeUnit> (*make)(UnitParts &parts);
};

// The table of modes, one row per mode in the order of enum Mode.
const std::array<ModeTableRow, kAllModes.size()> &modeTable();

} // namespace app
