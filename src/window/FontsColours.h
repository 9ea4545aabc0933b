#pragma once
#include <array>
#include <functional>
#include <vector>

#include "core/SettingsFile.h"

class Button;
class CheckBox;
class Control;
class Dialogs;
class FrameBox;
class Label;
class ModeHost;
class TextBox;
class QWidget;
namespace layout {
class Form;
}

// Fonts and colours: the six colour roles and the element symbols' font that the settings keep,
// what they colour at start-up, and the font and colour choosers of "Nastavení". Each colour
// item chooses one role and applies it where the role shows.
class FontsColours
{
public:
    // The colour items of "Barvy", one a role.
    enum class Role { CellBack, Selected, Marked, Background, Symbols, OtherText };

    // `dialogs` are the window's own, opened over `window`.
    FontsColours(ModeHost &host, Dialogs &dialogs, QWidget *window, const layout::Form &form);

    const ColourRoles &colours() const { return m_colours; }
    const SymbolFont &symbolFont() const { return m_font; }

    // The settings' colours and font, applied by the start-up steps below.
    void take(const Settings &settings);
    // The colours, and the font as the cells show it at the design's size.
    void store(Settings &settings) const;

    // The rest of start-up: the boxes, keys, cells and labels in their colours and the symbols
    // in their font.
    void applyAtStart();
    // The symbols' font and the cells' colours (BgrS, FontColorZn) on cells first..last: at
    // start-up, and on cells that join the table.
    void applyToCells(int first, int last);
    // The window's background (Bgr) on the window, the clipboard frame and the check boxes.
    void applyBackground();
    // The other-text colour (FontColor); at start-up the question count's legend takes it too.
    void applyTextColour(bool questionCountLegend = false);

    // "Písmo": the symbols' font from the chooser; a cancel keeps it.
    void chooseSymbolFont();
    // A colour item: the role's colour from the chooser, applied where it shows.
    void chooseColour(Role role);

private:
    // The chooser opens on `current`; `then` gets the chosen colour, or `current` when the
    // chooser is cancelled (the design's Barva).
    void askColour(OleColor current, std::function<void(OleColor)> then);
    // The font settings from the chooser; `chosen` runs unless it is cancelled (the design's
    // Pismo).
    void askSymbolFont(std::function<void()> chosen);
    // The colour the role has now.
    OleColor colourOf(Role role) const;
    void setTextBoxesBack(OleColor colour);

    ModeHost &m_host;
    Dialogs &m_dialogs;
    QWidget *m_window;
    ColourRoles m_colours;
    SymbolFont m_font;

    Label *m_question;                    // TestP, the position test's symbol
    std::array<TextBox *, 9> m_boxes{};   // Text(1..8)
    std::array<Button *, 15> m_keypad{};  // Zn(0..14)
    FrameBox *m_clipboardFrame;           // Frame
    CheckBox *m_lanthanoids, *m_actinoids; // chbLant, chbAct
    Label *m_questionCountLegend;         // Pocet
    std::vector<Control *> m_startText;   // the labels start-up gives the other-text colour
    std::vector<Control *> m_otherText;   // the controls the other-text colour reaches
    std::array<Label *, 21> m_orbitals{}; // Konf(1..20): those showing arrows keep their colour
};
