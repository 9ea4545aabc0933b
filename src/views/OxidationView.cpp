#include "views/OxidationView.h"

#include "data/PrvkyData.h"
#include "toolkit/FormBuilder.h"
#include "window/ControlNames.h"
#include "window/ModeHost.h"
#include "window/SpokenNames.h"

namespace {

// For each button Ox(0)..Ox(11), that is -4..-1 and +1..+8, the elements for which the number
// is usual and those for which it is uncommon; {0} (no element) stands for none.
struct OxidationNumber {
    std::vector<int> usual;
    std::vector<int> uncommon;
};

const std::vector<OxidationNumber> &table()
{
    static const std::vector<OxidationNumber> kTable = {
        // -4
        {{6}, {0}},
        // -3: B, N, P, As, Sb
        {{5, 7, 15, 33, 51}, {0}},
        // -2: O, S, Se, Te
        {{8, 16, 34, 52}, {0}},
        // -1: H, F, Cl, Br, I, At; Re
        {{1, 9, 17, 35, 53, 85}, {75}},
        // +1: H, Li, N, Na, P, Cl, K, Cu, Br, Rb, Ag, In, I, Cs, Au, Hg, Tl, At, Fr
        {{1, 3, 7, 11, 15, 17, 19, 29, 35, 37, 47, 49, 53, 55, 79, 80, 81, 85, 87}, {0}},
        // +2: Be, C, N, Mg, S, Ca, Ti, Mn, Fe, Co, Ni, Cu, Zn, Sr, Pd, Cd, Sn, Ba, Sm, Eu, Yb, Os,
        // Pt, Hg, Pb, Ra; V, Cr, Ge, Se, Mo, Ru, Rh, W, Re, Ir, Po
        {{4, 6, 7, 12, 16, 20, 22, 25, 26, 27, 28, 29, 30, 38, 46, 48, 50, 56, 62, 63, 70, 76, 78, 80, 82, 88},
         {23, 24, 32, 34, 42, 44, 45, 74, 75, 77, 84}},
        // +3: B, N, Al, P, Cl, Sc, Ti, Cr, Mn, Fe, Co, Ga, As, Br, Y, Ru, Rh, In, Sb, I, La ... Lu,
        // Os, Ir, Au, Tl, Bi, Ac, Th, Pa, U, Np, Pu, Am, Cm, Bk, Cf; V, Ni, Nb, Mo, W, At
        {{5,  7,  13, 15, 17, 21, 22, 24, 25, 26, 27, 31, 33, 35, 39, 44, 45, 49, 51, 53, 57, 58, 59, 60, 61,
          62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 76, 77, 79, 81, 83, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98},
         {23, 28, 41, 42, 74, 85}},
        // +4: C, N, Si, S, Cl, Ti, Mn, Ge, Se, Zr, Ru, Rh, Pd, Sn, Te, La, Ce, Hf, Re, Os, Ir, Pt,
        // Pb, Po, Th, Pa, U, Np, Pu, Am, Bk; V, Mo, W
        {{6,  7,  14, 16, 17, 22, 25, 32, 34, 40, 44, 45, 46, 50, 52, 57,
          58, 72, 75, 76, 77, 78, 82, 84, 90, 91, 92, 93, 94, 95, 97},
         {23, 42, 74}},
        // +5: N, P, Cl, V, As, Br, Nb, Sb, I, Ta, Bi, Pa, Np, Pu, Am; Mo, W, At, U
        {{7, 15, 17, 23, 33, 35, 41, 51, 53, 73, 83, 91, 93, 94, 95}, {42, 74, 85, 92}},
        // +6: S, Cr, Se, Mo, Te, W, Re, Os, U, Np, Pu, Am; Mn, Ru, Ir
        {{16, 24, 34, 42, 52, 74, 75, 76, 92, 93, 94, 95}, {25, 44, 77}},
        // +7: Cl, Mn, Br, Tc, I, Re; At
        {{17, 25, 35, 43, 53, 75}, {85}},
        // +8: Os; Ru
        {{76}, {44}},
    };
    return kTable;
}

} // namespace

OxidationControls OxidationControls::find(const layout::Form &form)
{
    OxidationControls ui;
    form.fill(ui.Ox, ctl::Ox, 0, 11);
    ui.lblOx = form.get(ctl::lblOx);
    return ui;
}

OxidationView::OxidationView(ModeHost &host, const OxidationControls &controls) : host(host), ui(controls)
{
    for (int k = 0; k <= 11; ++k)
        connect(ui.Ox[size_t(k)], &QPushButton::clicked, this, [this, k] { paintNumber(k); });
    // A screen reader reads what the colours show: the elements of each number.
    for (int k = 0; k <= 11; ++k)
        ui.Ox[size_t(k)]->setAccessibleDescription(elementsText(k, true));
}

std::vector<int> OxidationView::PrvkyOx(int index)
{
    if (index < 0 || index > 11)
        return {};
    const OxidationNumber &number = table()[size_t(index)];
    m_nebezna = number.uncommon;
    return number.usual;
}

QString OxidationView::shortText(int index)
{
    return index < 4 ? QStringLiteral("\u2013") + QString::number(4 - index)
                     : QStringLiteral("+") + QString::number(index - 3);
}

void OxidationView::setUp()
{
    for (Button *b : ui.Ox)
        b->show();
    ui.lblOx->show();
}

void OxidationView::end()
{
    for (Button *b : ui.Ox)
        b->hide();
    ui.lblOx->hide();
    clearCells();
}

// Every cell not on its plain background goes back to it.
void OxidationView::clearCells()
{
    const OleColor plain = host.colours().BgrS;
    for (int i = 1; i <= host.elementCount(); ++i)
        if (host.cell(i)->backColor() != plain)
            host.cell(i)->setBackColor(plain);
}

void OxidationView::paintNumber(int index)
{
    if (index < 0 || index > 11)
        return;
    for (int i = 1; i <= host.elementCount(); ++i)
        host.cell(i)->setBackColor(host.colours().BgrS);
    const OleColor colour = ui.Ox[size_t(index)]->backColor();
    for (int element : PrvkyOx(index))
        if (element > 0) // 0 stands for no element
            host.setCellBack(element, colour);
    ui.lblOx->setCaption(QString());
    host.announce(ui.Ox[size_t(index)]->text() + QStringLiteral(": ") + elementsText(index, false));
}

QString OxidationView::numbersOf(int index)
{
    // Usual numbers first, from -4 up; the uncommon ones follow in brackets.
    QString caption, uncommon;
    for (int i = 0; i <= 11; ++i) {
        const OxidationNumber &number = table()[size_t(i)];
        for (int element : number.usual)
            if (element == index)
                caption += QStringLiteral(", ") + shortText(i);
        for (int element : number.uncommon)
            if (element == index)
                uncommon += QStringLiteral(", ") + shortText(i);
    }
    if (!uncommon.isEmpty())
        uncommon = QStringLiteral("  (") + uncommon.mid(2) + QLatin1Char(')');
    return caption.mid(1) + uncommon;
}

void OxidationView::click(int index, const QString &)
{
    clearCells();
    host.setCellBack(index, host.colours().BgrA);
    // The uncommon numbers of the last button pressed stay as they were.
    QString caption = numbersOf(index);
    if (caption.isEmpty())
        caption = tr("– – –");
    ui.lblOx->setCaption(caption);
}

QString OxidationView::cellDescription(int index) const
{
    const QString numbers = numbersOf(index).trimmed();
    return numbers.isEmpty() ? tr("bez oxidačních čísel") : tr("oxidační čísla %1").arg(numbers);
}

QString OxidationView::elementsText(int index, bool withSymbols) const
{
    const OxidationNumber &number = table()[size_t(index)];
    QString text = spoken::elementList(number.usual, withSymbols);
    const QString uncommon = spoken::elementList(number.uncommon, withSymbols);
    if (!uncommon.isEmpty())
        text += tr("; neběžně %1").arg(uncommon);
    return text;
}
