#pragma once
#include "window/Modes.h"

// The names view: a clicked element's names in four languages and its three numbers, each
// copied to the clipboard by a click.
class NamesView : public ModeUnit
{
public:
    explicit NamesView(MainWindow &window);
    void setUp() override;
    void end() override;
    // The names branch of Z_Click.
    void click(int index);
};
