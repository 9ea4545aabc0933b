#pragma once
#include <QCoreApplication>
#include <array>

#include "toolkit/Controls.h"
#include "window/ModeUnit.h"

class ModeHost;
namespace layout {
class Form;
}

// The names view's own controls: the name and number boxes Text(1..7), the clipboard box Text(8)
// in its frame, the legends Data(1..3) of the numbers and the four flags.
struct NamesControls {
    std::array<TextBox *, 9> Text{};
    std::array<Label *, 4> Data{};
    Label *Czech = nullptr, *Latin = nullptr, *English = nullptr, *German = nullptr;
    FrameBox *Frame = nullptr;

    // The controls, found by their design names.
    static NamesControls find(const layout::Form &form);
};

// The names view: a clicked element's names in four languages and its three numbers. A click on
// any box copies its text to the clipboard and shows the copy in the "Schránka" box.
class NamesView : public ModeUnit
{
    Q_DECLARE_TR_FUNCTIONS(NamesView)
public:
    NamesView(ModeHost &host, const NamesControls &controls);
    void setUp() override;
    void end() override;
    // The names branch of a cell click (Z_Click).
    void click(int index, const QString &configuration) override;
    // The arrow keys move from element to element.
    void keyUp(KeyCode keyCode) override;
    // What the boxes show of element `index`, for a screen reader.
    QString cellDescription(int index) const override;
    // Copies box Text(index), 1..8, to the clipboard; a click on it does, and a double click the
    // same (the design's Text_Click).
    void copyBox(int index);
    // Legend Data(index) copies the box beside it: "Z" Text(5), "Ar" Text(6), "E" Text(7) (the
    // design's Data_Click).
    void copyBoxOfLegend(int index) { copyBox(index + 4); }

private:
    ModeHost &host;
    NamesControls ui;
};
