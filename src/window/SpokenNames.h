#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "core/GroupSchemes.h"
#include "toolkit/Controls.h"

// The names a screen reader reads for the window's controls. A control's fixed name is in the
// layout table (its `spoken` text); here are the rules for names that follow what a control shows.
namespace spoken {

// The translation context of the names made here.
inline constexpr const char *kContext = "SpokenNames";

// How much of its element a cell gives away to someone looking at it: its symbol when the text
// colour differs from the background, its Czech name while the cell has a tooltip.
enum class CellShows { Everything, Symbol, Nothing };

// Where element `number` stands, in the words of the table's headers as `scheme` labels them:
// "perioda 3, skupina 8 A"; the lanthanoids and actinoids by their row, counted from its first
// cell: "perioda 6, lanthanoidy, 3. místo".
QString place(int number, groups::Scheme scheme);

// The name of group header `header` (1..18) as `scheme` labels it: "Skupina 8 A".
QString groupHeader(int header, groups::Scheme scheme);

// The name of element cell `number` that tells what the cell shows, and no more: the Czech
// name, symbol and number ("Sodík, Na, 11"); the symbol and the place ("Na, perioda 3,
// skupina 1 A"); or the place alone for a cell a test has blanked ("Skrytý prvek, perioda 3,
// skupina 1 A").
QString cellName(int number, CellShows shows, groups::Scheme scheme);

// The rule that keeps cell `number`'s name up to date with its caption, tooltip and colours, and
// with the numbering the headers show, which `scheme` tells.
Label::SpokenName cellRule(int number, std::function<groups::Scheme()> scheme);

// The Czech name of element `number` as it is said in a sentence: in lower case, without blanks
// ("sodík").
QString elementWord(int number);

// Elements said by their Czech names, "chlor, mangan, brom", or with their symbols too, as a
// cell is read, "chlor Cl, mangan Mn, brom Br"; 0 stands for no element.
QString elementList(const std::vector<int> &numbers, bool withSymbols = false);

} // namespace spoken
