#pragma once
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "window/ModeRow.h"
#include "window/ModeUnit.h"

class QAction;
class QMenuBar;
class QWidget;
namespace layout {
class Form;
}

// The modes of the window (the design's mode controller). It knows each mode only by its row of
// the table of modes and drives the mode's unit through ModeUnit. A mode is active exactly while
// its menu item is disabled; it owns the modes' items, markers and units, and the saved mode.
class ModeController : public QObject
{
    Q_OBJECT
public:
    // `form` holds the marker and guard controls the rows name by their design names.
    ModeController(std::vector<ModeRow> rows, const layout::Form &form, QObject *parent = nullptr);
    ~ModeController() override;

    int count() const { return int(m_modes.size()); }
    const ModeRow &row(ModeId m) const { return m_modes[size_t(m)].row; }
    void setUnit(ModeId m, std::unique_ptr<ModeUnit> unit);
    ModeUnit &unit(ModeId m) const { return *m_modes[size_t(m)].unit; }
    // The unit of the active mode, or null.
    ModeUnit *activeUnit() const;

    // Makes the items of the modes that stand in `menu` (the submenu of object name `name`; null
    // for the menu bar), in table order.
    void addItems(QWidget *menu, const char *name);
    // Finds the further items the rows disable, once `bar` holds the whole menu.
    void findDisabledItems(const QMenuBar *bar);
    QAction *item(ModeId m) const { return m_modes[size_t(m)].item; }
    QWidget *marker(ModeId m) const { return m_modes[size_t(m)].marker; }

    bool isActive(ModeId m) const;
    // What the table does while the active mode is (its row's conduct); with no mode active, the
    // defaults.
    const TableConduct &activeConduct() const;

    // A start handler (mnuNazvy_Click ...): the guard, ending the others, the mode's set-up, its
    // menu items, its marker.
    void start(ModeId m);
    // An ending routine (KonecNazvy ...).
    void end(ModeId m);

    // The saved mode (StavText): the Stav value read at start-up starts its mode, compared
    // exactly; a value that names no mode starts none and is kept.
    void restore(const QString &stav);
    // The Stav value to save: the active mode's, or with none active the one restored.
    QString savedMode() const;

    // What a screen reader says of a mode (ModeRow::spokenName, spokenKeys), translated.
    QString spokenName(ModeId m) const;
    QString spokenKeys(ModeId m) const;
    // Why a mode cannot start while `guarding`'s guard shows, and what to do (ModeRow::guardSpoken).
    QString spokenGuard(ModeId guarding) const;
    // The active mode, or -1.
    ModeId active() const;

signals:
    // A start was refused: the guard of mode `guarding` shows.
    void startRefused(ModeId guarding);
    // A mode's ending routine has run.
    void modeEnded(ModeId mode);
    // A mode's start handler has run to its end; `again` when the mode was active before (the
    // identification test's new game).
    void modeStarted(ModeId mode, bool again);

private:
    // One mode: its row, what the row names in the window, and its unit.
    struct Slot {
        ModeRow row;
        QAction *item = nullptr;
        QWidget *marker = nullptr;
        QWidget *guard = nullptr;
        std::vector<QAction *> disables;
        std::unique_ptr<ModeUnit> unit;
    };
    std::vector<Slot> m_modes;
    const TableConduct m_noMode;
    QString m_restored;
};
