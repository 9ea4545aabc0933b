#pragma once
#include "window/Modes.h"

// The molar mass calculator.
class MolarMode : public ModeUnit
{
public:
    explicit MolarMode(MainWindow &window);
    void setUp() override;
    void end() override;
    // Start-up: the formula is empty and its first multiplier is 1.
    void reset();
    // Every cell click clears the "last input was a digit" flag first.
    void clearDigitFlag();
    // The number of groups in the formula.
    int groupCount() const;
    // The molar mass branch of Z_Click.
    void click(int index);
    // The formula part of the window's key-release handler.
    void keyUp(int keyCode);
};
