#pragma once
#include <QDateTime>
#include <QString>
#include <functional>

#include "core/OleColor.h"
#include "core/SettingsFile.h"
#include "data/PrvkyData.h"
#include "toolkit/Platform.h"
#include "window/ModeRow.h"

class Label;
class TickTimer;

// The tests' questions: the pending one (Otazka; 0 = none, and the hover marks are off while one
// is pending) and the element either test asked last (MinulaOtazka).
struct TestQuestions {
    int pending = 0;
    qint16 lastAsked = 0;
};

// What the units of the modes use of the main window, and nothing more; the window's own parts
// that act on the cells (the hover marks, the keyboard search, fonts and colours) go through it
// too. Besides it, each unit gets only its own controls.
class ModeHost
{
public:
    // Milliseconds between the two colours of a blinking cell.
    static constexpr int kBlinkInterval = 350;

    // The number of elements in the table shown, hydrogen (1) to the last one (the window's
    // setting: catalogue::kDesignedElements or kKnownElements): the cells, every loop over them
    // and every range that runs "to the last element" go by it.
    virtual int elementCount() const = 0;
    // The element cells Z(0) to Z(elementCount()); null for any other index.
    virtual Label *cell(int index) const = 0;
    virtual void setCellBack(int index, OleColor colour) = 0;
    // Selects cell `index` as the information views do: no hover cell, the cell clicked before
    // back to BgrS, this one BgrA and remembered as the clicked one.
    virtual void selectCell(int index) = 0;
    virtual const ColourRoles &colours() const = 0;
    // The colour the window's background shows now (a finished game paints it).
    virtual OleColor windowBackColor() const = 0;
    virtual void setWindowBackColor(OleColor colour) = 0;

    // The current element, which the window owns: every click on a cell and every lookUp changes it.
    virtual const catalogue::CurrentElement &element() const = 0;
    // The Czech name of element `number` as its cell's tooltip was at start-up, with its blanks
    // (the design's CeskeNazvy); empty for any other number.
    virtual QString czechName(int number) const = 0;
    // Looks element `index` up into element(); false for an index that names no cell.
    virtual bool lookUp(int index, QString *configuration = nullptr) = 0;
    // Element `number`'s names and mass into element(), its number and electronegativity left as
    // they are: what the calculator's lookups of every cell's mass leave behind.
    virtual void lookUpNamesAndMass(int number) = 0;
    // Shows element `index` as a click on its cell would (the design's Z_Click).
    virtual void showElement(int index) = 0;
    virtual TestQuestions &questions() = 0;

    // A message box; an empty title means the application's title. It opens and the call
    // returns; `closed` runs once the box has closed, where what follows the message goes on.
    virtual void message(const QString &text, const QString &title = QString(),
                         Dialogs::Icon icon = Dialogs::Icon::None, Dialogs::Closed closed = {}) = 0;
    // A uniform number in [0, 1).
    virtual double random() = 0;
    virtual QDateTime now() = 0;
    // Milliseconds on a clock that never goes back (Services::steadyMs).
    virtual qint64 steadyMs() = 0;
    // The keyboard focus to the off-screen box Blank, where typing reaches the window; a cell or
    // a button the keyboard has just used keeps it (typing reaches the window there too).
    virtual void focusBlank() = 0;
    // Says `text` to a screen reader, without moving the focus: what an action has changed where
    // the focus is not (a verdict, a result). Said once the action is over, with whatever else it
    // says.
    virtual void announce(const QString &text) = 0;
    // Where element `number` stands, as a screen reader says it in the words of the group headers
    // shown: "perioda 3, skupina 8 A".
    virtual QString spokenPlace(int number) const = 0;
    // The "Log testu" switch.
    virtual bool logEnabled() const = 0;
    // What the table does while the active mode is: its row's conduct (the defaults with no mode
    // active).
    virtual const TableConduct &activeConduct() const = 0;

    // The shared timer (CT_Timer), the phase of its current use (Faze), and one tick called
    // directly (CT_Timer_Timer): it starts the timer when it is stopped, and is one extra tick
    // while it runs.
    virtual TickTimer &timer() = 0;
    virtual int timerPhase() const = 0;
    virtual void setTimerPhase(int phase) = 0;
    virtual void tick() = 0;
    // One step of a blink between two looks on the shared timer: phase 1 shows the lit look and
    // goes on to 2, phase 2 the plain one and goes back to 1; a timer just started (phase 0)
    // shows nothing yet and sets the blink's pace for the ticks after this one.
    void blinkStep(const std::function<void(bool lit)> &show);

protected:
    ~ModeHost() = default;
};
