#pragma once
#include <QString>
#include <array>

#include "window/ModeRow.h"

class MainWindow;

// The modes of the window, in the order their menu items stand; each has its row in the table of
// modes (app/ModeTable.cpp), which keeps the design's names (Nazvy, Eln, OxCisla, Mr, Vl, Poz, CT)
// where the settings file and the menu use them.
namespace modes {
enum Mode : ModeId {
    Names,              // the names of the elements (Nazvy)
    Configuration,      // the electron configuration (Eln)
    Oxidation,          // the oxidation numbers (Ox)
    MolarMass,          // the molar mass calculator (Mr)
    Properties,         // the properties of the elements (Vl)
    PositionTest,       // the test of the elements' positions (Poz)
    IdentificationTest, // the identification game (CT)
    Count               // the number of modes, no mode
};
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
