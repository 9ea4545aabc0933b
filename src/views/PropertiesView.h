#pragma once
#include "window/ModeUnit.h"

class MainWindow;
#include "window/OleColor.h"

// The properties view: the table coloured by state of matter, radioactivity or discovery.
class PropertiesView : public ModeUnit
{
public:
    explicit PropertiesView(MainWindow &window);
    void setUp() override;
    void end() override;
    // This view's step of the shared timer's tick: gallium, caesium and francium blink.
    void timerTick() override;

    // Paints the colouring of button btnVl(index): 0 state of matter, 1 radioactivity, 2 discovery.
    void btnVl_Click(int index);
    // Highlights the discovery period of legend label lblVl(index), 5 to 9.
    void lblVl_Click(int index);

    static constexpr OleColor kPaleBefore1800 = 0xD0FFFF; // the others when "do 1800" is highlighted
    static constexpr OleColor kPale = 0xB0FFFF;           // the others when a later period is

private:
    MainWindow &w;
    // The category colour, held by the legend label alone.
    OleColor legend(int index) const;
    void paint(std::initializer_list<int> elements, OleColor colour);
    void paintRange(int first, int last, OleColor colour);
};
