#pragma once
#include <QString>
#include <QtGlobal>

// The element catalogue: the 118 elements hydrogen to oganesson, numbered by proton number, of
// which the table as designed shows the 109 up to meitnerium. Texts are kept exactly as the
// catalogue has always held them ("r Arsenic", "s Akinium", "Neodymum"), because users copy them
// and tests compare them.
namespace catalogue {

// The table as designed ends at meitnerium; the setting "118 prvků" shows every known element.
inline constexpr int kDesignedElements = 109;
inline constexpr int kKnownElements = 118;

// The number of elements in the table shown, hydrogen (1) to the last one: the cells, every loop
// over them and every range that runs "to the last element" go by it.
int elementCount();
// The window sets it, to kDesignedElements or kKnownElements, as the setting says.
void setElementCount(int count);

struct ElementRecord {
    int number;
    const char *symbol;        // cell caption
    const char *czechName;     // cell tooltip, with its blanks ("  Vodík  ")
    const char *latin;
    const char *english;
    const char *german;        // article letter, blank, noun: "r Wasserstoff"
    double ar;                 // relative atomic mass
    const char *configuration; // "core number:core symbol:subshell:count:...:", empty from 105 on
    float electronegativity;   // 0 where none is known
};

// The record of element n (1..kKnownElements), in the table shown or not; nullptr for anything else.
const ElementRecord *record(int number);

QString symbol(int number);
QString czechName(int number);

} // namespace catalogue

// Looks element `index` of the table shown up and writes the outputs. Index 0 (the hidden spare
// cell) sets only the number; an index outside 0..elementCount() is rejected before any output is
// touched (returns false).
bool DataPrvku(int index, QString &latin, QString &english, QString &german, double &ar,
               QString &configuration, float &electronegativity, qint16 &number);
