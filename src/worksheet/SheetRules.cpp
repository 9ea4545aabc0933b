#include "worksheet/SheetRules.h"

#include <QFileInfo>
#include <algorithm>
#include <numeric>

#include "data/PrvkyData.h"
#include "quiz/rules/QuestionPool.h"

namespace worksheet {
namespace {

constexpr int kMaxCodeLength = 8;

} // namespace

std::vector<int> positionTestPool(int elementCount, bool lanthanoids, bool actinoids)
{
    // The position test's own pool, so that a sheet asks what the test on screen would.
    const QuestionPool rule{.last = elementCount, .lanthanoids = lanthanoids, .actinoids = actinoids};
    std::vector<int> pool;
    for (int n = 1; n <= elementCount; ++n)
        if (!rule.leftOut(n))
            pool.push_back(n);
    return pool;
}

CodeGenerator::CodeGenerator(const QString &seed)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL; // FNV-1a, 64 bits
    for (const char byte : seed.toUtf8()) {
        hash ^= std::uint8_t(byte);
        hash *= 0x100000001b3ULL;
    }
    m_state = hash;
}

std::uint64_t CodeGenerator::next()
{
    std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL); // SplitMix64
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int CodeGenerator::below(int bound)
{
    const std::uint64_t range = std::uint64_t(bound);
    // The largest multiple of the range that fits: numbers above it would favour the small ones.
    const std::uint64_t limit = ~std::uint64_t(0) - (~std::uint64_t(0) % range);
    std::uint64_t x;
    do
        x = next();
    while (x >= limit);
    return int(x % range);
}

std::vector<int> drawElements(const std::vector<int> &pool, int count, const QString &code)
{
    std::vector<int> left = pool;
    count = std::clamp(count, 0, int(left.size()));
    CodeGenerator generator(code);
    // The first `count` steps of a Fisher–Yates shuffle.
    for (int i = 0; i < count; ++i) {
        const int j = i + generator.below(int(left.size()) - i);
        std::swap(left[size_t(i)], left[size_t(j)]);
    }
    left.resize(size_t(count));
    return left;
}

std::vector<int> askedElements(const Request &request)
{
    if (request.kind != Kind::Test)
        return {};
    return drawElements(positionTestPool(request.elementCount, request.lanthanoids, request.actinoids),
                        request.count, request.code);
}

std::optional<QString> normalisedCode(const QString &text)
{
    const QString code = text.trimmed().toUpper();
    if (code.isEmpty() || code.size() > kMaxCodeLength)
        return std::nullopt;
    for (const QChar c : code)
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return std::nullopt;
    return code;
}

QString nextCode(const QString &code)
{
    const QString start = QStringLiteral("A");
    if (code.isEmpty())
        return start;
    QString next = code;
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    const bool letters = std::none_of(code.begin(), code.end(), isDigit);
    if (letters) {
        int i = int(next.size()) - 1;
        for (; i >= 0 && next[i] == QLatin1Char('Z'); --i)
            next[i] = QLatin1Char('A');
        if (i >= 0)
            next[i] = QChar(next[i].unicode() + 1);
        else
            next.prepend(QLatin1Char('A'));
    } else if (isDigit(code.back())) {
        int i = int(next.size()) - 1;
        for (; i >= 0 && isDigit(next[i]) && next[i] == QLatin1Char('9'); --i)
            next[i] = QLatin1Char('0');
        if (i >= 0 && isDigit(next[i]))
            next[i] = QChar(next[i].unicode() + 1);
        else
            next.insert(i + 1, QLatin1Char('1'));
    } else {
        next += QLatin1Char('2');
    }
    return next.size() > kMaxCodeLength ? start : next;
}

std::optional<Kind> kindFromWord(const QString &word, int *count)
{
    if (word == QLatin1String("blank"))
        return Kind::Blank;
    if (word == QLatin1String("symbols"))
        return Kind::Symbols;
    if (!word.startsWith(QLatin1String("test:")))
        return std::nullopt;
    const QString digits = word.mid(5);
    if (digits.isEmpty() || digits.size() > 3 ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return std::nullopt;
    if (count)
        *count = digits.toInt();
    return Kind::Test;
}

QString keyPath(const QString &sheetPath)
{
    if (sheetPath.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return sheetPath.left(sheetPath.size() - 4) + QLatin1String("-klic") + sheetPath.right(4);
    return sheetPath + QLatin1String("-klic.pdf");
}

QString defaultTitle(Kind kind)
{
    switch (kind) {
    case Kind::Blank: return QCoreApplication::translate("Worksheet", "Slepá tabulka");
    case Kind::Symbols: return QCoreApplication::translate("Worksheet", "Periodická soustava prvků");
    case Kind::Test: return QCoreApplication::translate("Worksheet", "Test polohy prvků");
    }
    return {};
}

QString problem(const Request &request)
{
    if (!normalisedCode(request.code))
        return QCoreApplication::translate("Worksheet",
                                           "Kód varianty musí mít 1 až 8 písmen bez diakritiky nebo číslic.");
    if (request.kind == Kind::Test) {
        const int pool = int(positionTestPool(request.elementCount, request.lanthanoids, request.actinoids).size());
        if (request.count < 1 || request.count > pool)
            return QCoreApplication::translate("Worksheet", "Počet prvků testu musí být od 1 do %1.").arg(pool);
    }
    return {};
}

QString askedName(int element, bool names)
{
    return names ? catalogue::czechName(element).trimmed() : catalogue::symbol(element);
}

} // namespace worksheet
