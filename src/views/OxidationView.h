#pragma once
#include <QCoreApplication>
#include <QString>
#include <array>
#include <vector>

#include "toolkit/Controls.h"
#include "window/ModeUnit.h"

class ModeHost;
namespace layout {
class Form;
}

// The oxidation view's own controls: the number buttons Ox(0..11) and the caption lblOx.
struct OxidationControls {
    std::array<Button *, 12> Ox{};
    Label *lblOx = nullptr;

    // The controls, found by their design names.
    static OxidationControls find(const layout::Form &form);
};

// The oxidation numbers view: the elements of a chosen oxidation number, and the oxidation
// numbers of a clicked element.
class OxidationView : public ModeUnit
{
    Q_DECLARE_TR_FUNCTIONS(OxidationView)
public:
    OxidationView(ModeHost &host, const OxidationControls &controls);
    void setUp() override;
    void end() override;
    // The oxidation branch of a cell click (Z_Click).
    void click(int index, const QString &configuration) override;
    // Paints the elements of the number of button Ox(index) (the design's Ox_Click).
    void paintNumber(int index);
    // The oxidation numbers of element `index`, for a screen reader.
    QString cellDescription(int index) const override;

    // The usual elements of the number of button `index` (0..11); the uncommon ones go to
    // OxNebezna. Any other index gives nothing and leaves OxNebezna alone.
    std::vector<int> PrvkyOx(int index);
    const std::vector<int> &OxNebezna() const { return m_nebezna; }

    // The number of button `index` as the caption of lblOx writes it: "–4", "+3".
    static QString shortText(int index);

private:
    void clearCells();
    // The numbers of element `index` as lblOx writes them, usual ones first, uncommon ones in
    // brackets; empty when it has none.
    static QString numbersOf(int index);
    // Button Ox(index)'s elements by their Czech names, which a speech synthesizer reads as
    // words where it spells symbols letter by letter, the uncommon ones last: "chlor, mangan,
    // brom, technecium, jod, rhenium; neběžně astat"; with their symbols too, as cells are read,
    // "chlor Cl, mangan Mn …".
    QString elementsText(int index, bool withSymbols) const;

    ModeHost &host;
    OxidationControls ui;
    std::vector<int> m_nebezna;
};
