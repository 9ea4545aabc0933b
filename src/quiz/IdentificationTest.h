#pragma once
#include <QString>

#include "window/ModeUnit.h"

class MainWindow;
class PositionTest;
#include "window/OleColor.h"

class QLabel;

// The identification test: from the relative atomic mass to the name, the symbol and the place.
// Seven right answers win a game, two wrong ones lose it; between games the television shows.
class IdentificationTest : public ModeUnit
{
    Q_OBJECT
public:
    IdentificationTest(MainWindow &window, PositionTest &positionTest);
    void prepare() override;
    void setUp() override;
    void end() override;
    // The identification branch of Z_Click.
    void click(int index, const QString &configuration) override;
    // This test's step of the shared timer's tick (the win animation).
    void timerTick() override;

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
    // Puts the typed symbol into its usual case when the box loses the focus.
    void CT_znacka_LostFocus();

    // The label that shows the current frame of the win animation on the television screen.
    QLabel *animation() const { return m_animation; }

    static constexpr OleColor kRight = 0xAAFFAA;
    static constexpr OleColor kWrong = 0xAAAAFF;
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
    MainWindow &w;
    PositionTest &m_positionTest;
    bool gameOver() const;
    void showAr();
    void endOfGame(OleColor windowColour);

    QLabel *m_animation = nullptr;
};
