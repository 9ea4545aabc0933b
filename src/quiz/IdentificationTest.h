#pragma once
#include <QString>
#include <array>
#include <memory>

#include "core/OleColor.h"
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
// Seven right answers win a game, two wrong ones lose it; between games the television shows.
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

    // Draws the next question and returns its relative atomic mass.
    double CT();
    // Continues from the television: starts the game, or a new one after a game has ended.
    void CT_obr_Click();
    void CT_stop_Click() { CT_obr_Click(); }
    void Atom_MouseUp(int) { CT_obr_Click(); }
    // Recolours the message label after its text changed.
    void CT_err_Change();
    // Sets the message label's text; its change handler follows.
    void setErr(const QString &text);
    // What the message label says when a game is about to begin.
    static QString instructions();
    // Puts the typed symbol into its usual case when the box loses the focus.
    void CT_znacka_LostFocus();

    // The label that shows the current frame of the win animation on the television screen.
    QLabel *animation() const { return m_animation; }

    static constexpr OleColor kInstructionsBack = 0x80FFFF;
    static constexpr OleColor kStartColour = 0xA00000;
    static constexpr OleColor kStopColour = 0x0000FF;
    static constexpr int kAnimationInterval = 70; // ms between two frames
    static constexpr int kWinningCount = 7;
    static constexpr int kLosingCount = 2;

signals:
    // A new game begins as the test itself begins: through the test's start handler.
    void newGameRequested();

private:
    bool gameOver() const;
    void showAr();
    void endOfGame(OleColor windowColour);

    ModeHost &host;
    IdentificationControls ui;
    std::shared_ptr<QuizPanel> quiz;
    Label *m_animation = nullptr; // a control, so that it grows with the window
};
