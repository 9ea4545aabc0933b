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
    // Draws one subshell of N orbitals: its title in Konf(K), its boxes in Konf(K+1)..Konf(K+N).
    // K is the title's label, J the Konfig label before the subshell's pair, X the position in
    // twips where the subshell starts, E the electrons still to place.
    void El_Konf(int &K, int &J, int &X, int &E, int N);
    void setArrows(int i, const QString &caption);

    ModeHost &host;
    ConfigControls ui;
};
