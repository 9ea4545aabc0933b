#pragma once
#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/GroupSchemes.h"

// What a worksheet holds, decided without any drawing: the kinds of sheet, the elements a test
// sheet asks for (drawn from the position test's pool by the sheet's variant code, the same on
// every platform), the answer key's file name and the checks on what a teacher asks for.
namespace worksheet {

enum class Kind {
    Blank,   // the cells' borders and the headers, nothing in the cells
    Symbols, // every symbol with its proton number
    Test,    // a blind table and a list of elements to write into it; the key is a second file
};

// A sheet as the teacher asks for it.
struct Request {
    Kind kind = Kind::Blank;
    int count = 10;          // the elements a test sheet asks for
    bool names = false;      // a test asks by Czech name instead of by symbol
    bool lanthanoids = false; // the position test's boxes: cerium to lutetium take part
    bool actinoids = false;   // thorium to the last element take part
    QString code = QStringLiteral("A"); // the variant code
    QString title;           // empty: the kind's own title
    bool a3 = false;         // A3 instead of A4, landscape either way
    int elementCount = 109;  // the table shown: 109 or 118 elements
    groups::Scheme scheme = groups::Scheme::CAS;
};

// The position test's pool in a table of `elementCount` elements: hydrogen to lanthanum and
// hafnium to actinium always, cerium to lutetium with the lanthanoid box, thorium to the last
// element with the actinoid box; in proton-number order.
std::vector<int> positionTestPool(int elementCount, bool lanthanoids, bool actinoids);

// A generator of whole numbers that depends on nothing but the text it is seeded with: the
// FNV-1a hash of the text's UTF-8 bytes seeds SplitMix64, both fixed in 64-bit unsigned
// arithmetic, so that a code gives the same numbers on every system and Qt version.
class CodeGenerator
{
public:
    explicit CodeGenerator(const QString &seed);
    std::uint64_t next();
    // A number in [0, bound), bound > 0, without the bias of a plain remainder.
    int below(int bound);

private:
    std::uint64_t m_state;
};

// `count` different elements of `pool`, in the order the sheet lists them, drawn for `code`.
std::vector<int> drawElements(const std::vector<int> &pool, int count, const QString &code);

// The elements a test sheet of `request` asks for, in the sheet's order; empty for other kinds.
std::vector<int> askedElements(const Request &request);

// A variant code as it is printed: one to eight letters A to Z or digits, capitals; blanks around
// are dropped and small letters become capitals. Nothing for anything else.
std::optional<QString> normalisedCode(const QString &text);

// The code of the next variant: letters count on as a spreadsheet's columns do (A, B … Z, AA),
// a number at the end counts up (7B1, 7B2); a code without either gets a 2. An unusable code
// (empty) gives A, and one that would grow past eight characters starts again at A.
QString nextCode(const QString &code);

// The kind a command-line word names: "blank", "symbols", "test:N" (N written in decimal digits);
// the count of "test:N" into `count`.
std::optional<Kind> kindFromWord(const QString &word, int *count);

// The answer key's file beside the sheet's: "NAME.pdf" gives "NAME-klic.pdf"; a name without
// the ending gets "-klic.pdf".
QString keyPath(const QString &sheetPath);

// The title a sheet of that kind has when the teacher gives none.
QString defaultTitle(Kind kind);

// What is wrong with `request`, in Czech for the teacher; empty when it can be drawn.
QString problem(const Request &request);

// The name an element is asked by on a test sheet: its symbol, or its Czech name.
QString askedName(int element, bool names);

} // namespace worksheet
