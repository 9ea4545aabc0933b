#pragma once
#include <QString>
#include <array>

#include "window/ModeRow.h"

class MainWindow;

// The modes of the window, each named by its row in the table of modes (app/ModeTable.cpp),
// in the order their menu items stand.
namespace modes {
enum Mode : ModeId { Nazvy, Eln, Ox, Mr, Vl, Poz, CT, Count /* the number of modes, no mode */ };
} // namespace modes
using modes::Mode;

inline constexpr std::array<Mode, Mode::Count> kAllModes = [] {
    std::array<Mode, Mode::Count> all{};
    for (int m = 0; m < Mode::Count; ++m)
        all[size_t(m)] = Mode(m);
    return all;
}();

// The value the settings file stores under "Stav" for each mode.
QString stavValue(Mode m);
