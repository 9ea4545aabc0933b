#pragma once
#include <QString>
#include <array>

#include "window/ModeRow.h"

class MainWindow;

// The modes of the window, each named by its row in the table of modes (app/ModeTable.cpp),
// in the order their menu items stand.
namespace modes {
enum Mode : ModeId { Nazvy, Eln, Ox, Mr, Vl, Poz, CT };
} // namespace modes
using modes::Mode;

inline constexpr std::array<Mode, 7> kAllModes = {Mode::Nazvy, Mode::Eln, Mode::Ox, Mode::Mr,
                                                  Mode::Vl,    Mode::Poz, Mode::CT};

// The value the settings file stores under "Stav" for each mode.
QString stavValue(Mode m);
