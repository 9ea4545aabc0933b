// Any bytes as a run of the molar mass calculator's inputs, each handled as the window handles
// it, with the formula and the shown caption checked after every step. FormulaScript plays them;
// the tests play their rows with it too, so a kept input can be pasted into a test as it is.
//
// Input, one character at a time (anything else is skipped):
//   an element symbol (H, He, ...)  a click on that cell; a capital letter followed by a small one
//                                   is a two-letter symbol when there is one
//   0-9                             keypad digit
//   ~d                              number-row key d
//   #d                              numeric keypad key d
//   #*                              numeric keypad "*"
//   ( [ ) ] *                       keypad mark buttons
//   space  ^                        keyboard blank, keyboard "*"
//   <                               Backspace
//   ?                               a key the calculator does not handle (the letter A)
//   !                               the "C" button
// So "H2O", "Ca(OH)2" and "CuSO4*5H2O" are typed as a user enters those formulas.
#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "data/PrvkyData.h"
#include "molar/FormulaInput.h"
#include "Expect.h"
#include "FormulaScript.h"

namespace {

using Echo = FormulaInput::Echo;

// The inputs and how far they are handled, for the message.
QString g_steps;
qsizetype g_done = 0;

[[noreturn]] void fail(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "fuzz_formula: %s after \"%s\": %s\n", what, qPrintable(g_steps.left(g_done)),
                 qPrintable(detail));
    std::abort();
}

struct Element {
    QString symbol;
    double ar = 0;
};

// The cells as a click sees them: the caption is the symbol, the mass comes from the lookup.
const QHash<QString, Element> &elements()
{
    static const QHash<QString, Element> table = [] {
        QHash<QString, Element> t;
        for (int n = 1; n <= catalogue::kDesignedElements; ++n) {
            catalogue::CurrentElement element;
            if (!catalogue::lookUp(n, catalogue::kDesignedElements, element))
                fail("no catalogue entry", QString::number(n));
            t.insert(catalogue::symbol(n), Element{catalogue::symbol(n), element.atomicMass});
        }
        return t;
    }();
    return table;
}

bool isMark(const QString &t)
{
    static const QStringList marks = {"(", "[", ")", "]", "*", " "};
    return marks.contains(t);
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isDigits(const QString &count)
{
    return std::all_of(count.begin(), count.end(), isDigit);
}

// A count the formula text leaves out: "1", also typed with leading zeros.
bool isOne(const QString &count)
{
    const qsizetype last = count.size() - 1;
    if (last < 0 || count.at(last) != u'1')
        return false;
    for (qsizetype i = 0; i < last; ++i)
        if (count.at(i) != u'0')
            return false;
    return true;
}

// The formula text read back: without its digits it is the groups' texts one after the other,
// and its runs of digits are, in order, the counts it shows: every count but an empty one and
// one of exactly 1, which shows only at the last group while digits are being typed there. The
// groups' texts hold no digits and only position 1 may have none, so each run is one count.
bool textShowsTheGroups(const QString &text, const Formula &f, bool lastCountShown)
{
    QString letters, groupTexts;
    QStringList runs, shownCounts;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isDigit(text.at(i))) {
            letters += text.at(i);
            continue;
        }
        if (i == 0 || !isDigit(text.at(i - 1)))
            runs.append(QString());
        runs.last() += text.at(i);
    }
    for (int i = 1; i <= f.length(); ++i) {
        groupTexts += f.groupText(i);
        const QString &count = f.countText(i);
        if (!count.isEmpty() && (!isOne(count) || (lastCountShown && i == f.length())))
            shownCounts.append(count);
    }
    return letters == groupTexts && runs == shownCounts;
}

// The caption stays the groups' text, each count of 1 either written or not (a just-typed 1 is
// shown, and marks are appended to the caption as it stands).
bool captionFits(const QString &caption, const Formula &f)
{
    QList<qsizetype> at = {0}; // every place in the caption the groups so far can end at
    for (int i = 1; i <= f.length() && !at.isEmpty(); ++i) {
        QList<qsizetype> next;
        for (const qsizetype p : at) {
            if (!QStringView(caption).mid(p).startsWith(f.groupText(i)))
                continue;
            const qsizetype q = p + f.groupText(i).size();
            if (QStringView(caption).mid(q).startsWith(f.countText(i)) && !next.contains(q + f.countText(i).size()))
                next.append(q + f.countText(i).size());
            if (isOne(f.countText(i)) && !next.contains(q))
                next.append(q);
        }
        at = next;
    }
    return at.contains(caption.size());
}

void checkFormula(const Formula &f, const QString &caption)
{
    const int n = f.length();
    EXPECT(n >= 0 && n <= Formula::kMaxGroups, "group count out of 0..20", QString());
    for (int i = 1; i <= n; ++i) {
        const QString &t = f.groupText(i);
        const QString &count = f.countText(i);
        const auto element = elements().constFind(t);
        EXPECT(isDigits(count) && count.size() <= Formula::kMaxCountDigits, "bad count", count);
        if (element != elements().constEnd())
            EXPECT(f.groupMass(i) && *f.groupMass(i) == element->ar && !count.isEmpty(), "element group", t);
        else if (isMark(t))
            EXPECT(!f.groupMass(i), "mass on a mark", t);
        else // only position 1 may be a bare leading coefficient
            EXPECT(t.isEmpty() && i == 1 && !f.groupMass(i), "stray group", t);
    }
    for (int i = n + 1; i <= Formula::kMaxGroups; ++i)
        EXPECT(f.groupText(i).isEmpty() && f.countText(i).isEmpty() && !f.groupMass(i), "leftover past the end",
               QString::number(i));

    Formula evaluated = f;
    const double m = evaluated.mass();
    EXPECT(std::isfinite(m) && m >= 0, "mass not finite or negative", QString::number(m));

    EXPECT(textShowsTheGroups(f.text(), f, false), "text differs from the groups", f.text());
    EXPECT(textShowsTheGroups(f.typingText(), f, f.lastInputWasDigit()), "typing text differs from the groups",
           f.typingText());
    EXPECT(captionFits(caption, f), "caption differs from the groups", caption);
}

// The display as MolarMode keeps it: the caption of Vzorec.
void show(const Echo &e, const Formula &f, QString &caption)
{
    switch (e.caption) {
    case Echo::Caption::Keep: break;
    case Echo::Caption::Set: caption = e.text; break;
    case Echo::Caption::Append: caption += e.text; break;
    }
    if (e.mass) {
        Formula evaluated = f;
        EXPECT(*e.mass == evaluated.mass(), "shown mass is not the formula's", QString());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString script = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    FormulaInput input;
    QString caption;
    g_steps = script;
    for (const formulascript::Step &step : formulascript::parse(script)) {
        const Echo e = formulascript::play(input, step);
        if (step.kind == formulascript::Step::Kind::ClearButton)
            caption.clear();
        g_done = step.end;
        show(e, input.formula(), caption);
        checkFormula(input.formula(), caption);
    }
    return 0;
}
