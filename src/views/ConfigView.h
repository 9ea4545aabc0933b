#pragma once
#include <QCoreApplication>
#include <QString>
#include <array>

#include "core/OleColor.h"
#include "toolkit/Controls.h"
#include "window/ModeUnit.h"

class ModeHost;
namespace layout {
class Form;
}

// The configuration view's own controls: the element's name and number, the labels Konfig(1..10)
// of the configuration as text and the box diagram Konf(1..20).
struct ConfigControls {
    Label *NazevCfg = nullptr, *Pr = nullptr;
    std::array<Label *, 21> Konf{};
    std::array<Label *, 11> Konfig{};

    // The controls, found by their design names.
    static ConfigControls find(const layout::Form &form);
};

// The electron configuration view: the configuration as text and as an orbital box diagram.
class ConfigView : public ModeUnit
{
    Q_DECLARE_TR_FUNCTIONS(ConfigView)
public:
    ConfigView(ModeHost &host, const ConfigControls &controls);
    void setUp() override;
    void end() override;
    // The configuration branch of a cell click (Z_Click), with the element's configuration string.
    void click(int index, const QString &configuration) override;
    // The arrow keys move from element to element.
    void keyUp(KeyCode keyCode) override;
    // The configuration of element `index` as text, for a screen reader: "[Ar] 4s2 3d6".
    QString cellDescription(int index) const override;
    // True while box-diagram label Konf(i) shows arrows, whose colour the other-text colour leaves alone.
    bool holdsArrows(int i) const;

    // The colour of the arrows, which the boxes draw themselves (orbital::paintArrows); their
    // captions hold U+2191 and U+2193 for what they show.
    static constexpr OleColor kArrowColour = 0x3333EE;

private:
    // Where a subshell of the box diagram goes: its title's label Konf(title) and its left edge
    // in twips.
    struct DiagramPlace {
        int title;
        int left;
    };
    // Draws subshell `name` of `orbitalCount` orbitals holding `electrons` electrons at `at`: its
    // title in Konf(at.title), its boxes in the labels after it. Returns where the next subshell
    // goes (the design's El_Konf).
    DiagramPlace drawSubshell(DiagramPlace at, const QString &name, int electrons, int orbitalCount);
    void setArrows(int i, const QString &caption);

    ModeHost &host;
    ConfigControls ui;
};
