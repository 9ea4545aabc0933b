#pragma once
#include <QObject>
#include <QString>
#include <array>
#include <initializer_list>

class Button;
class ClientArea;
class GroupNumbering;
class ModeHost;
namespace layout {
class Form;
}

// The hover marks: pointing at a period or group header marks its cells with BgrT, a series label
// marks its series and sets lanthanum or actinium blinking, and the window's background takes
// every mark off. It owns the hover cell, on which the selection blink acts (the design's
// PosledniZ), what the headers have marked (Oznaceni), and the selected cell, which carries BgrA.
class HoverMarks : public QObject
{
    Q_OBJECT
public:
    // Watches the headers, series labels, keypad and credit line of `form`, and `backgrounds`.
    HoverMarks(ModeHost &host, const GroupNumbering &numbering, const layout::Form &form,
               std::initializer_list<ClientArea *> backgrounds, QObject *parent = nullptr);

    int hoverCell() const { return m_hoverCell; }
    // The cell the selection blink acts on next; a period or group header leaves its number here.
    void setHoverCell(int index) { m_hoverCell = index; }
    // What the headers have marked: "Perioda 3", "Skupina 12", "Lanthanoidy"; " " after the
    // background.
    QString markedHeader() const { return m_marked; }

    // Selects cell `index` as the information views do: no hover cell, the cell selected before
    // back to BgrS, this one BgrA.
    void select(int index);
    // The selection blink's step on a tick of the shared timer, in the modes that blink.
    void blinkSelection();

    // The design's TempClear: the marks off the cells, and off the keypad in the modes that ask
    // for it; the shared timer stops unless the mode keeps it.
    void clear();

    // The table ends at `last` now: a hover or selected cell beyond it is none.
    void forgetCellsAfter(int last);

private:
    void periodHovered(int period);
    void groupHovered(int header);
    void seriesHovered(const QString &name, int leader, int first, int last);
    void keyHovered(int key);
    void backgroundHovered();
    void backgroundClicked();
    void creditHovered();

    bool headerMarksAllowed() const;
    // Marks a cell that shows the plain background BgrS with BgrT.
    void mark(int index);
    // Takes a mark (or the lit phase of the blink) off a cell: BgrT goes back to BgrS; a selected
    // cell, or one a view has coloured, keeps its colour.
    void unmark(int index);

    ModeHost &m_host;
    const GroupNumbering &m_numbering;
    std::array<Button *, 15> m_keypad{}; // Zn(0..14)
    int m_hoverCell = 0;
    QString m_marked;
    int m_selected = 0;
};
