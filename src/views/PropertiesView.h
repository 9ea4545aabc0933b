#pragma once
#include "window/Modes.h"

// The properties view: the table coloured by state of matter, radioactivity or discovery.
class PropertiesView : public ModeUnit
{
public:
    explicit PropertiesView(MainWindow &window);
    void setUp() override;
    void end() override;
    // This view's step of the shared timer's tick.
    void timerStep();
};
