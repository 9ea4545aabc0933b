#pragma once
#include <QCoreApplication>
#include <array>
#include <vector>

#include "core/OleColor.h"
#include "toolkit/Controls.h"
#include "window/ModeUnit.h"

class ModeHost;
namespace layout {
class Form;
}

// The properties view's own controls: the colouring buttons btnVl(0..2) and the legend lblVl(0..9).
struct PropertiesControls {
    std::array<Button *, 3> btnVl{};
    std::array<Label *, 10> lblVl{};

    // The controls, found by their design names.
    static PropertiesControls find(const layout::Form &form);
};

// The properties view: the table coloured by state of matter, radioactivity or discovery.
class PropertiesView : public ModeUnit
{
    Q_DECLARE_TR_FUNCTIONS(PropertiesView)
public:
    PropertiesView(ModeHost &host, const PropertiesControls &controls);
    void setUp() override;
    void end() override;
    // This view's step of the shared timer's tick: gallium, caesium and francium blink.
    void timerTick() override;
    // What the colour of cell `index` stands for, read off the legend shown.
    QString cellDescription(int index) const override;
    // Cells that join the table take the arrow pointer and the colouring shown.
    void cellsAdded(int first, int last) override;

    // Paints the colouring of button btnVl(index): 0 state of matter, 1 radioactivity, 2 discovery
    // (the design's btnVl_Click).
    void paintColouring(int index);
    // Highlights the discovery period of legend label lblVl(index), 5 to 9 (the design's
    // lblVl_Click).
    void highlightPeriod(int index);

    static constexpr OleColor kPaleBefore1800 = 0xD0FFFF; // the others when "do 1800" is highlighted
    static constexpr OleColor kPale = 0xB0FFFF;           // the others when a later period is

private:
    ModeHost &host;
    PropertiesControls ui;
    int m_colouring = -1; // the button whose colouring is shown; -1 none
    int m_period = 0;     // the discovery period highlighted, 5 to 9; 0 none

    // The category colour, held by the legend label alone.
    OleColor legend(int index) const;
    // The colouring of button btnVl(index), without a word to a screen reader.
    void colour(int index);
    // The discovery period of lblVl(index) highlighted, without a word to a screen reader.
    void highlight(int index);
    // The elements legend label lblVl(index) stands for, by the lists of the properties: what its
    // colour marks in the table (gallium, caesium and francium are both liquid and solid).
    std::vector<int> legendElements(int index) const;
    void paint(std::initializer_list<int> elements, OleColor colour);
    void paintRange(int first, int last, OleColor colour);
};
