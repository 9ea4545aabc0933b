#pragma once
#include "window/Modes.h"

// The identification test: from the relative atomic mass to the name, the symbol and the place.
class IdentificationTest : public ModeUnit
{
public:
    explicit IdentificationTest(MainWindow &window);
    void prepare() override;
    void setUp() override;
    void end() override;
    // The identification branch of Z_Click.
    void click(int index);
    // This test's step of the shared timer's tick (the win animation).
    void timerStep();
};
