#pragma once
#include <QString>
#include <array>
#include <memory>

#include "core/OleColor.h"
#include "quiz/rules/IdentificationGame.h"
#include "toolkit/Controls.h"
#include "window/ModeUnit.h"

class ModeHost;
class QLabel;
class QuizPanel;
namespace layout {
class Form;
}

// The identification test's own controls: the mass CT_Ar, the boxes for the name and the
// symbol, the message CT_err, the television CT_obr with its caption CT_stop, the frames
// Atom(0..6) of the win animation, and the area the animation is shown on.
struct IdentificationControls {
    TextBox *CT_nazev = nullptr, *CT_znacka = nullptr;
    Label *CT_Ar = nullptr, *CT_err = nullptr, *CT_stop = nullptr, *CT_obr = nullptr;
    std::array<Label *, 7> Atom{};
    QWidget *client = nullptr;

    // The controls, found by their design names.
    static IdentificationControls find(const layout::Form &form);
};

// The identification test: from the relative atomic mass to the name, the symbol and the place.
// The rules are IdentificationGame's; this shows what they decide: the mass asked, the cells,
// the counters, the messages and corrections, the television between games and the win
// animation.
class IdentificationTest : public ModeUnit
{
    Q_OBJECT
public:
    IdentificationTest(ModeHost &host, const IdentificationControls &controls, std::shared_ptr<QuizPanel> quiz);
    void prepare() override;
    void setUp() override;
    void end() override;
    // The identification branch of a cell click (Z_Click).
    void click(int index, const QString &configuration) override;
    // This test's step of the shared timer's tick (the win animation).
    void timerTick() override;
    // Enter starts a game while the television shows.
    void keyUp(KeyCode keyCode) override;
    // Cells that join the table are hidden as the others (they are never asked).
    void cellsAdded(int first, int last) override;

    // The television, its caption or an animation frame is clicked (the design's CT_obr_Click,
    // CT_stop_Click and Atom_MouseUp): the game starts, or a new one after a game has ended.
    void continueFromTelevision();
    // Draws the next question and shows its mass (the design's CT); the relative atomic mass.
    double askNextQuestion();
    // What the message label says when a game is about to begin.
    static QString instructions();

    // The label that shows the current frame of the win animation on the television screen.
    QLabel *animation() const { return m_animation; }

    static constexpr OleColor kInstructionsBack = 0x80FFFF;
    static constexpr OleColor kStartColour = 0xA00000;
    static constexpr OleColor kStopColour = 0x0000FF;
    static constexpr int kAnimationInterval = 70; // ms between two frames

signals:
    // A new game begins as the test itself begins: through the test's start handler.
    void newGameRequested();

private:
    // Element n is asked: its mass on screen, and the window's current element (the design's
    // CT, which looks the asked element up).
    void ask(int n);
    // Cell n as the game has it: blank, in the window's colour when a check box leaves it out,
    // or revealed on the answer's colour.
    void showCell(int n);
    // The message label's text, and its colour, which follows the text (the design's CT_err
    // with its change handler CT_err_Change).
    void setMessage(const QString &text);
    // The typed symbol in its usual case when its box loses the focus (CT_znacka_LostFocus).
    void symbolBoxLeft();
    // What a judged answer shows, once the alarm has been read when there is one.
    void showAnswer(const IdentificationGame::Answer &a);
    // A won or lost game: the window takes the game's colour and the television comes back.
    void showEndOfGame(OleColor windowColour);

    ModeHost &host;
    IdentificationControls ui;
    std::shared_ptr<QuizPanel> quiz;
    IdentificationGame m_game;
    Label *m_animation = nullptr; // a control, so that it grows with the window
};
