#include "views/PropertiesView.h"

#include "data/PrvkyData.h"
#include "toolkit/Pictures.h"
#include "toolkit/TickTimer.h"
#include "window/ModeHost.h"
#include "window/SpokenNames.h"

#include <algorithm>
#include "toolkit/FormBuilder.h"
#include "window/ControlNames.h"

namespace {

// Elements by property, as atomic numbers. Darmstadtium to oganesson, in the table of 118
// elements, are made only in accelerators, each first between 1994 and 2010 (IUPAC's naming
// recommendations and the IUPAC/IUPAP Joint Working Party's reports of 2003 to 2016): artificial
// and found since 1950. Their state of matter has never been observed, and they keep the base
// colour of the state colouring, as rutherfordium to meitnerium do.
constexpr std::initializer_list<int> kGases = {1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
constexpr std::initializer_list<int> kLiquids = {35, 80};
// Gallium, caesium and francium melt at 28 to 30 °C: they blink between liquid and solid.
constexpr std::initializer_list<int> kMeltingNearRoomTemperature = {31, 55, 87};
constexpr int kNaturallyRadioactiveFirst = 84, kNaturallyRadioactiveLast = 92; // Po to U
constexpr std::initializer_list<int> kArtificialSingles = {43, 61};             // Tc, Pm
constexpr int kArtificialFirst = 93; // neptunium to the last element
constexpr std::initializer_list<int> kFound1800to1849 = {3,  11, 14, 19, 23, 34, 35, 41, 44, 45, 46,
                                                          48, 53, 57, 58, 60, 65, 68, 73, 76, 77, 90};
constexpr std::initializer_list<int> kFound1850to1899 = {2,  10, 18, 21, 31, 32, 36, 37, 49, 54, 55, 59,
                                                          62, 63, 64, 66, 67, 69, 70, 81, 84, 88, 89};
constexpr std::initializer_list<int> kFound1900to1949 = {43, 61, 72, 75, 85, 86, 87, 91, 93, 94, 95, 96};
constexpr int kFoundSince1950First = 97; // berkelium to the last element

// The legend labels of each colouring.
constexpr int kStateLegendFirst = 0, kStateLegendLast = 2;
constexpr int kRadioactivityLegendFirst = 3, kRadioactivityLegendLast = 4;
constexpr int kDiscoveryLegendFirst = 5, kDiscoveryLegendLast = 9;

} // namespace

PropertiesControls PropertiesControls::find(const layout::Form &form)
{
    PropertiesControls ui;
    form.fill(ui.btnVl, ctl::btnVl, 0, 2);
    form.fill(ui.lblVl, ctl::lblVl, 0, 9);
    return ui;
}

PropertiesView::PropertiesView(ModeHost &host, const PropertiesControls &controls) : host(host), ui(controls)
{
    for (int k = 0; k <= 2; ++k)
        connect(ui.btnVl[size_t(k)], &QPushButton::clicked, this, [this, k] { paintColouring(k); });
    for (int k = 0; k <= 9; ++k)
        connect(ui.lblVl[size_t(k)]->events(), &ControlEvents::clicked, this, [this, k] { highlightPeriod(k); });
    // The legend of the discovery periods is pressed like a row of buttons, by mouse or keyboard.
    for (int k = kDiscoveryLegendFirst; k <= kDiscoveryLegendLast; ++k)
        ui.lblVl[size_t(k)]->setActivatable(true);
    // A screen reader reads what a legend's colour marks: the elements, by name and symbol.
    for (int k = 0; k <= 9; ++k)
        ui.lblVl[size_t(k)]->setSpokenDescription(
            [this, k](const Label &) { return spoken::elementList(legendElements(k), true); });
}

std::vector<int> PropertiesView::legendElements(int index) const
{
    auto in = [](std::initializer_list<int> list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); };
    std::vector<int> out;
    for (int n = 1; n <= host.elementCount(); ++n) {
        const bool gas = in(kGases, n), liquid = in(kLiquids, n), melts = in(kMeltingNearRoomTemperature, n);
        const bool artificial = in(kArtificialSingles, n) || n >= kArtificialFirst;
        const bool found1800 = in(kFound1800to1849, n), found1850 = in(kFound1850to1899, n);
        const bool found1900 = in(kFound1900to1949, n), found1950 = n >= kFoundSince1950First;
        bool marked = false;
        switch (index) {
        case 0: marked = gas; break;
        case 1: marked = liquid || melts; break;
        case 2: marked = !gas && !liquid; break;
        case 3: marked = n >= kNaturallyRadioactiveFirst && n <= kNaturallyRadioactiveLast; break;
        case 4: marked = artificial; break;
        case 5: marked = !found1800 && !found1850 && !found1900 && !found1950; break;
        case 6: marked = found1800; break;
        case 7: marked = found1850; break;
        case 8: marked = found1900; break;
        case 9: marked = found1950; break;
        default: break;
        }
        if (marked)
            out.push_back(n);
    }
    return out;
}

OleColor PropertiesView::legend(int index) const
{
    return ui.lblVl[size_t(index)]->backColor();
}

void PropertiesView::paint(std::initializer_list<int> elements, OleColor colour)
{
    for (int element : elements)
        host.setCellBack(element, colour);
}

void PropertiesView::paintRange(int first, int last, OleColor colour)
{
    for (int element = first; element <= last; ++element)
        host.setCellBack(element, colour);
}

void PropertiesView::setUp()
{
    // A blink left running by another view must not start on gallium, caesium and francium
    // before a colouring is chosen.
    host.timer().stop();
    for (Label *l : ui.lblVl)
        l->hide();
    for (Button *b : ui.btnVl)
        b->show();
    for (int i = 1; i <= host.elementCount(); ++i)
        host.cell(i)->setCursor(Qt::ArrowCursor);
    m_colouring = -1;
    m_period = 0;
}

// The colouring is painted again, the new cells in it (a colouring by state of matter takes one
// blink step with it, as when its button is pressed again).
void PropertiesView::cellsAdded(int first, int last)
{
    for (int i = first; i <= last; ++i)
        host.cell(i)->setCursor(Qt::ArrowCursor);
    if (m_period != 0)
        highlight(m_period);
    else if (m_colouring >= 0)
        colour(m_colouring);
}

void PropertiesView::end()
{
    for (Label *l : ui.lblVl)
        l->hide();
    for (Button *b : ui.btnVl)
        b->hide();
    const QCursor hand = pictures::handCursor();
    const OleColor plain = host.colours().BgrS;
    for (int i = 1; i <= host.elementCount(); ++i) {
        Label *cell = host.cell(i);
        if (cell->backColor() != plain)
            cell->setBackColor(plain);
        cell->setCursor(hand);
    }
    host.timer().stop();
}

void PropertiesView::paintColouring(int index)
{
    colour(index);
    // The legend shown, for a screen reader.
    QStringList legend;
    for (Label *l : ui.lblVl)
        if (!l->isHidden())
            legend << l->caption().trimmed();
    if (!legend.isEmpty())
        host.announce(tr("Legenda: %1").arg(legend.join(QStringLiteral(", "))));
}

void PropertiesView::colour(int index)
{
    m_colouring = index >= 0 && index <= 2 ? index : -1;
    m_period = 0;
    paintRange(1, host.elementCount(), legend(2));
    for (Label *l : ui.lblVl)
        l->hide();
    switch (index) {
    case 0:
        for (int k = kStateLegendFirst; k <= kStateLegendLast; ++k)
            ui.lblVl[size_t(k)]->show();
        paint(kGases, legend(0));
        paint(kLiquids, legend(1));
        host.tick(); // starts the blinking
        break;
    case 1:
        host.timer().stop();
        for (int k = kRadioactivityLegendFirst; k <= kRadioactivityLegendLast; ++k)
            ui.lblVl[size_t(k)]->show();
        paint(kArtificialSingles, legend(4));
        paintRange(kArtificialFirst, host.elementCount(), legend(4));
        paintRange(kNaturallyRadioactiveFirst, kNaturallyRadioactiveLast, legend(3));
        break;
    case 2:
        host.timer().stop();
        for (int k = kDiscoveryLegendFirst; k <= kDiscoveryLegendLast; ++k)
            ui.lblVl[size_t(k)]->show();
        paintRange(kFoundSince1950First, host.elementCount(), legend(9));
        paint(kFound1900to1949, legend(8));
        paint(kFound1850to1899, legend(7));
        paint(kFound1800to1849, legend(6));
        break;
    default:
        break;
    }
}

void PropertiesView::highlightPeriod(int index)
{
    if (index < kDiscoveryLegendFirst || index > kDiscoveryLegendLast)
        return;
    highlight(index);
    // The elements that keep their colour, by name, for a screen reader.
    host.announce(tr("%1: %2").arg(ui.lblVl[size_t(index)]->caption().trimmed(),
                                   spoken::elementList(legendElements(index))));
}

void PropertiesView::highlight(int index)
{
    colour(2);
    // Yellow "do 1800" needs the lighter shade to stand out from the pale others.
    const OleColor pale = index == 5 ? kPaleBefore1800 : kPale;
    const OleColor chosen = legend(index);
    for (int i = 1; i <= host.elementCount(); ++i)
        if (host.cell(i)->backColor() != chosen)
            host.cell(i)->setBackColor(pale);
    m_period = index;
}

// The legend label shown in the cell's colour names it. Gallium, caesium and francium blink
// between the colours of two labels; while one period of discovery is highlighted, the others
// are pale.
QString PropertiesView::cellDescription(int index) const
{
    Label *cell = host.cell(index);
    if (!cell)
        return {};
    auto shown = [this](int k) { return !ui.lblVl[size_t(k)]->isHidden(); };
    auto caption = [this](int k) { return ui.lblVl[size_t(k)]->caption().trimmed(); };
    if (shown(kStateLegendFirst))
        for (int n : kMeltingNearRoomTemperature)
            if (n == index)
                return tr("%1 nebo %2, taje kolem 30 °C").arg(caption(2), caption(1));
    for (int k = 0; k < int(ui.lblVl.size()); ++k)
        if (shown(k) && cell->backColor() == legend(k))
            return caption(k);
    if (shown(kDiscoveryLegendFirst) && (cell->backColor() == kPale || cell->backColor() == kPaleBefore1800))
        return tr("objeven v jiném období");
    if (shown(kRadioactivityLegendFirst))
        return tr("neradioaktivní");
    return {};
}

void PropertiesView::timerTick()
{
    host.blinkStep([this](bool lit) { paint(kMeltingNearRoomTemperature, lit ? legend(1) : host.colours().BgrS); });
}
