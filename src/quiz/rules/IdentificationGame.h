#pragma once
#include <QString>
#include <array>

#include "quiz/rules/QuestionPool.h"

// The rules of the identification test, without a window. From an element's relative atomic
// mass the player types its Czech name and its symbol and clicks its place; seven right answers
// win a game, two wrong ones lose it. The questions are drawn from 11 to 83 (technetium and
// promethium never), each at least four away from the one before, none twice in a game, none of
// a series its check box leaves out. Between games the television shows; the first game after
// the test is chosen waits on its "START!".
class IdentificationGame
{
public:
    // What a cell shows of its element: nothing yet, or revealed by an answer, right or wrong.
    enum class Cell { Hidden, Right, Wrong };
    // Where the game stands: the television's "START!" before the first game, a game going on,
    // or a game won or lost (the television again, until it is clicked).
    enum class Phase { Start, Playing, Won, Lost };
    // An answer refused before it is judged, for what is missing or too long in it.
    enum class Refusal { None, NameMissing, NameTooShort, SymbolMissing, SymbolTooLong };

    static constexpr int kWinningCount = 7;
    static constexpr int kLosingCount = 2;

    struct Answer {
        bool ignored = false;        // no game is going on: nothing happened
        Refusal refusal = Refusal::None;
        QString symbol;              // what the symbol box shows now: its case put right, cut to two
        int asked = 0;               // the element asked, now revealed
        bool nameRight = false, symbolRight = false, placeRight = false;
        bool alarm = false;          // the clicked cell cannot be the answer (see answer())
        QString correction;          // after a wrong name or symbol: the right ones and what was typed
        int next = 0;                // the next question, drawn even when the game is over
        bool right() const { return nameRight && symbolRight && placeRight; }
    };

    explicit IdentificationGame(RandomSource random);

    // The test is left: when it is chosen again, its first game waits on the television's
    // "START!", as at the program's start.
    void left() { m_waitsForStart = true; }
    // A new game with the elements of `pool`: every cell hidden, both counters at 0, and its first
    // question drawn after `lastAsked`. It waits on "START!" when the test has just been chosen.
    int newGame(const QuestionPool &pool, int lastAsked);
    // The television (or its caption) is clicked: the game starts. True when a game has been
    // played, so that a new one must begin.
    bool continueFromTelevision();

    Phase phase() const { return m_phase; }
    bool over() const { return m_phase == Phase::Won || m_phase == Phase::Lost; }
    int question() const { return m_question; }
    int right() const { return m_right; }
    int wrong() const { return m_wrong; }
    Cell cell(int n) const;
    const QuestionPool &pool() const { return m_pool; }
    // Cells joined or left the table.
    void setPool(const QuestionPool &pool) { m_pool = pool; }
    // Element n is one a game may ask at all.
    static bool everAsked(int n);
    // Draws the next question (the design's CT): an element a game asks, not yet answered in
    // this game nor left out by a check box, and at least four away from `lastAsked`.
    int drawQuestion(int lastAsked);

    // A click on cell `clicked` with `name` and `symbol` typed. A click on a cell left out by a
    // check box, or on one revealed while the revealed symbols show black (`revealedLookBlack`,
    // the symbols' colour), is met with the alarm: such a cell cannot be the answer. The question
    // after it is drawn at once, after `lastAsked`.
    Answer answer(const QString &name, const QString &symbol, int clicked, bool revealedLookBlack, int lastAsked);

    // The symbol typed, in a symbol's case when its box is left: one letter upper case, two
    // letters the first upper and the second lower; any other length as typed.
    static QString symbolCaseOnLeaving(const QString &typed);
    // The relative atomic mass shown for element n, in the locale's number format.
    static QString massText(int n);

private:
    RandomSource m_random;
    QuestionPool m_pool;
    std::array<Cell, 119> m_cells{}; // by element number; 0 unused
    Phase m_phase = Phase::Start;
    bool m_waitsForStart = true;
    int m_question = 0;
    int m_right = 0, m_wrong = 0;
};
