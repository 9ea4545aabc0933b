#pragma once
#include "window/Modes.h"

// The oxidation numbers view.
class OxidationView : public ModeUnit
{
public:
    explicit OxidationView(MainWindow &window);
    void setUp() override;
    void end() override;
    // The oxidation branch of Z_Click.
    void click(int index);
};
