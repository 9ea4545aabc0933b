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

// The current element, as a lookup leaves it (the design's Prvek, NazevLat, NazevAng, NazevNem, Ar
// and Elneg).
struct CurrentElement {
    qint16 number = 0; // 0: none looked up yet
    QString latinName, englishName, germanName;
    double atomicMass = 0; // the relative atomic mass, Ar
    float electronegativity = 0;
};

// Looks element `index` of a table of `shown` elements (kDesignedElements or kKnownElements) up
// into `element`, and its configuration string into `configuration` where one is asked for (the
// design's DataPrvku). Index 0, the hidden spare cell, sets only the number; an index outside
// 0..shown is rejected (false) before anything is touched.
bool lookUp(int index, int shown, CurrentElement &element, QString *configuration = nullptr);

} // namespace catalogue
