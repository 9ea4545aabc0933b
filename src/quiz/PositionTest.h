#pragma once
#include "window/Modes.h"

// The position test: the user clicks where the asked element stands.
class PositionTest : public ModeUnit
{
public:
    explicit PositionTest(MainWindow &window);
    void prepare() override;
    void setUp() override;
    void end() override;
    // The position test branch of Z_Click; false when the click must end Z_Click at once.
    bool click(int index);
};
