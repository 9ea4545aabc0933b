#pragma once
#include <memory>

#include "app/Modes.h"
#include "window/Platform.h"

class MainWindow;
class NamesView;
class ConfigView;
class OxidationView;
class PropertiesView;
class MolarMode;
class PositionTest;
class IdentificationTest;

namespace app {

// The main window with the units of its modes, wired to it, started: Alkemo.ini read and the
// saved mode restored.
std::unique_ptr<MainWindow> createWindow(Services services = Services::desktop());

// The units of a window made by createWindow.
NamesView &names(MainWindow &w);
ConfigView &config(MainWindow &w);
OxidationView &oxidation(MainWindow &w);
PropertiesView &properties(MainWindow &w);
MolarMode &molar(MainWindow &w);
PositionTest &positionTest(MainWindow &w);
IdentificationTest &identification(MainWindow &w);

} // namespace app

// The design's start handlers and ending routines.
void mnuNazvy_Click(MainWindow &w);
void mnuEln_Click(MainWindow &w);
void mnuOx_Click(MainWindow &w);
void mnuMr_Click(MainWindow &w);
void mnuVl_Click(MainWindow &w);
void mnuPoz_Click(MainWindow &w);
void mnuCT_Click(MainWindow &w);
void KonecNazvy(MainWindow &w);
void KonecEln(MainWindow &w);
void KonecOx(MainWindow &w);
void KonecMr(MainWindow &w);
void KonecVl(MainWindow &w);
void KonecPozice(MainWindow &w);
void KonecCT(MainWindow &w);
