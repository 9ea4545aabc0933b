#include "quiz/rules/IdentificationGame.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <vector>

#include "core/NumberText.h"
#include "data/PrvkyData.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Only elements 11 to 83 are asked, and never technetium or promethium.
constexpr int kFirstAsked = 11, kLastAsked = 83;
constexpr int kNeverAsked[] = {43, 61};
// Two questions in a row lie at least this far apart.
constexpr int kMinimumDistance = 4;
// The longest name is at least this long, the longest symbol at most the other.
constexpr int kShortestName = 3;
constexpr int kLongestSymbol = 2;

QString lower(const QString &s)
{
    return QLocale().toLower(s);
}

QString upper(const QString &s)
{
    return QLocale().toUpper(s);
}

// Leading and trailing blanks off, nothing else.
QString trimBlanks(const QString &s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && s.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && s.at(to - 1) == QLatin1Char(' '))
        --to;
    return s.mid(from, to - from);
}

QString translated(const char *text)
{
    return QCoreApplication::translate("IdentificationTest", text);
}

} // namespace

IdentificationGame::IdentificationGame(RandomSource random) : m_random(std::move(random)) {}

bool IdentificationGame::everAsked(int n)
{
    if (n < kFirstAsked || n > kLastAsked)
        return false;
    for (int never : kNeverAsked)
        if (n == never)
            return false;
    return true;
}

IdentificationGame::Cell IdentificationGame::cell(int n) const
{
    return n >= 1 && n < int(m_cells.size()) ? m_cells[size_t(n)] : Cell::Hidden;
}

QString IdentificationGame::massText(int n)
{
    const catalogue::ElementRecord *element = catalogue::record(n);
    return element ? numbertext::fromDouble(element->ar) : QString();
}

int IdentificationGame::newGame(const QuestionPool &pool, int lastAsked)
{
    m_pool = pool;
    m_cells.fill(Cell::Hidden);
    m_right = m_wrong = 0;
    m_phase = m_waitsForStart ? Phase::Start : Phase::Playing;
    return drawQuestion(lastAsked);
}

bool IdentificationGame::continueFromTelevision()
{
    m_waitsForStart = false;
    if (m_right + m_wrong != 0)
        return true; // the new game sets the phase
    m_phase = Phase::Playing;
    return false;
}

// One draw among the elements that may be asked now, so it always ends: those a game asks at
// all, not yet answered in this game nor left out by a check box, and at least four away from
// the last question. Some 40 of them remain even at the end of a game; were none left, the last
// two conditions would be dropped.
int IdentificationGame::drawQuestion(int lastAsked)
{
    std::vector<int> candidates;
    for (int n = kFirstAsked; n <= kLastAsked; ++n)
        if (everAsked(n) && cell(n) == Cell::Hidden && !m_pool.leftOut(n) && qAbs(n - lastAsked) >= kMinimumDistance)
            candidates.push_back(n);
    if (candidates.empty())
        for (int n = kFirstAsked; n <= kLastAsked; ++n)
            if (everAsked(n))
                candidates.push_back(n);
    const int count = int(candidates.size());
    m_question = candidates[size_t(qBound(0, int(m_random() * count), count - 1))];
    return m_question;
}

QString IdentificationGame::symbolCaseOnLeaving(const QString &typed)
{
    if (typed.size() == 1)
        return upper(typed);
    if (typed.size() == 2)
        return upper(typed.left(1)) + lower(typed.mid(1));
    return typed;
}

IdentificationGame::Answer IdentificationGame::answer(const QString &name, const QString &typedSymbol, int clicked,
                                                      bool revealedLookBlack, int lastAsked)
{
    Answer a;
    if (m_phase != Phase::Playing) {
        a.ignored = true;
        return a;
    }
    // The symbol in a symbol's case, whatever its length.
    a.symbol = typedSymbol.isEmpty() ? typedSymbol : upper(typedSymbol.left(1)) + lower(typedSymbol.mid(1));
    if (name.isEmpty())
        a.refusal = Refusal::NameMissing;
    else if (name.size() < kShortestName)
        a.refusal = Refusal::NameTooShort;
    else if (a.symbol.isEmpty())
        a.refusal = Refusal::SymbolMissing;
    else if (a.symbol.size() > kLongestSymbol) {
        a.symbol = a.symbol.left(kLongestSymbol);
        a.refusal = Refusal::SymbolTooLong;
    }
    if (a.refusal != Refusal::None)
        return a;

    // Compared without regard to case and to blanks around; a small ó in the name stands for o
    // ("chlór" for "Chlor"), and nothing else is forgiven.
    a.asked = m_question;
    const QString storedName = catalogue::czechName(a.asked);
    const QString storedSymbol = catalogue::symbol(a.asked);
    QString typedName = name;
    typedName.replace(QStringLiteral("ó"), QStringLiteral("o"));
    a.nameRight = lower(trimBlanks(typedName)) == lower(trimBlanks(storedName));
    a.symbolRight = lower(trimBlanks(a.symbol)) == lower(trimBlanks(storedSymbol));
    a.placeRight = clicked == a.asked;

    if (a.right()) {
        m_cells[size_t(a.asked)] = Cell::Right;
        if (++m_right == kWinningCount)
            m_phase = Phase::Won;
    } else {
        a.alarm = m_pool.leftOut(clicked) || (cell(clicked) != Cell::Hidden && revealedLookBlack);
        m_cells[size_t(a.asked)] = Cell::Wrong;
        // What was typed wrong, under the correction; a wrong place alone needs no words. Each
        // argument goes in as it is, so that a "%1" typed as a name stays as typed.
        QStringList wrongAnswers;
        if (!a.nameRight)
            wrongAnswers << lower(name);
        if (!a.symbolRight)
            wrongAnswers << a.symbol;
        if (!wrongAnswers.isEmpty())
            a.correction = translated("   [%1 Ar %2 - %3]")
                               .arg(massText(a.asked), lower(trimBlanks(storedName)), trimBlanks(storedSymbol))
                           + kCrLf + translated("  nesprávně:   %1").arg(wrongAnswers.join(QStringLiteral(" - ")))
                           + kCrLf;
        if (++m_wrong == kLosingCount)
            m_phase = Phase::Lost;
    }
    a.next = drawQuestion(lastAsked);
    return a;
}
