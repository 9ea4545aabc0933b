#pragma once
#include <QMainWindow>
#include <memory>
#include <optional>
#include <vector>

#include "core/SettingsFile.h"
#include "toolkit/Controls.h"
#include "toolkit/FormBuilder.h"
#include "toolkit/HeldKeys.h"
#include "toolkit/Platform.h"
#include "toolkit/SizedWindow.h"
#include "window/ModeHost.h"
#include "window/ModeRow.h"
#include "window/OwnDialogs.h"

class FontsColours;
class GroupNumbering;
class HoverMarks;
class KeySearch;
class ModeController;
class QAction;
class SharedTimer;
class TableKeys;
class WindowZoom;
namespace accessible {
class Announcer;
}

// The main window: the client area with the controls of the layout table and the menu, and the
// parts that own what the window does (the modes, the hover marks, the keyboard search, fonts and
// colours, the group numbering, the window sizes and the shared timer). The window itself holds
// what the units share through ModeHost (the current element, the tests' questions, the Czech
// names), reads the settings when it is made and writes them at the end, and hands keys, cell
// clicks and timer ticks to the parts.
class MainWindow : public QMainWindow, public ModeHost, public zoom::SizedWindow
{
    Q_OBJECT
public:
    MainWindow(std::vector<ModeRow> modes, Services services = Services::desktop(), QWidget *parent = nullptr);
    ~MainWindow() override;

    // Start-up, once the modes' units are in place (the design's Form_Load): the settings read
    // when the window was made are applied, the saved mode starts, the window takes its size.
    void start();

    // The window's parts.
    ModeController &modes() { return *m_modes; }
    HoverMarks &hover() { return *m_hover; }
    KeySearch &search() { return *m_search; }
    FontsColours &fontsColours() { return *m_fontsColours; }
    GroupNumbering &groupNumbering() { return *m_numbering; }
    WindowZoom &windowZoom() { return *m_zoom; }
    TableKeys &tableKeys() { return *m_table; }

    // The controls of the layout table by their design names, where the units find theirs.
    const layout::Form &form() const { return m_form; }
    // A control of the layout table by its design name and, in a control array, its index; null
    // when there is none of that kind.
    template <typename T>
    T *control(const char *name, int index = -1) const
    {
        return m_form.find<T>(name, index);
    }
    template <typename T>
    T *control(layout::ControlId<T> id, int index = -1) const
    {
        return m_form.find(id, index);
    }
    QWidget *client() const;

    Services &services() { return m_services; }
    // The window with its menu bar, drawn as it would show on screen.
    QImage snapshot();
    // Shut-down without writing the settings file (snapshots, measurements, tests).
    void setSaveOnClose(bool on) { m_saveOnClose = on; }

    // The end of the session (app/SessionEnd). While it goes on, nobody may be there to answer a
    // message box, and what one would say goes to stderr instead.
    // The session ends (logging off, a shutdown, a signal): the window closes as when the user
    // closes it, the settings saved once. Dialogs open over it close first, as if the user had
    // closed them, and what waits for their answer goes on.
    void endSession();
    // The session manager asks for everything to be saved before the session ends, which it may
    // still call off: the settings are written as closing the window writes them, and closing
    // it later writes them again only if they have changed since.
    void saveForTheSession();
    // The program ends without the window closing (the X server has gone): the settings are
    // saved as at a closing, if the window has not closed.
    void saveAtTheEnd();

    // "118 prvků": the table shows every known element, darmstadtium to oganesson included, or
    // the 109 of the table as designed. It changes at once; what the window holds stays (an
    // element or a question that leaves the table is dropped).
    void showAllElements(bool all);
    bool allElementsShown() const;

    // The about window is asked for: "O autorovi", the credit line (aboutRequested).
    void askForAbout() { emit aboutRequested(); }
    // "Pracovní list…" (worksheetRequested).
    void askForWorksheet() { emit worksheetRequested(); }
    // "Vymazat log" (logClearRequested).
    void askToClearLog() { emit logClearRequested(); }

    // What the units use (ModeHost).
    int elementCount() const override { return m_elementCount; }
    Label *cell(int index) const override;
    void setCellBack(int index, OleColor colour) override;
    void selectCell(int index) override;
    const ColourRoles &colours() const override;
    OleColor windowBackColor() const override { return m_windowBack; }
    void setWindowBackColor(OleColor colour) override;
    const catalogue::CurrentElement &element() const override { return m_element; }
    QString czechName(int number) const override;
    bool lookUp(int index, QString *configuration = nullptr) override;
    void lookUpNamesAndMass(int number) override;
    void showElement(int index) override;
    TestQuestions &questions() override { return m_questions; }
    void message(const QString &text, const QString &title = QString(),
                 Dialogs::Icon icon = Dialogs::Icon::None, Dialogs::Closed closed = {}) override;
    double random() override { return m_services.random(); }
    QDateTime now() override { return m_services.now(); }
    qint64 steadyMs() override { return m_services.steadyMs(); }
    void focusBlank() override;
    void announce(const QString &text) override;
    QString spokenPlace(int number) const override;
    bool logEnabled() const override;
    const TableConduct &activeConduct() const override;
    TickTimer &timer() override;
    int timerPhase() const override;
    void setTimerPhase(int phase) override;
    void tick() override;

    // The size shown, in percent of the design (SizedWindow).
    int zoom() const override;

signals:
    // A cell click's prologue has looked the element up; the active mode's branch follows.
    void cellClicked(int index);
    void aboutRequested();
    void logClearRequested();
    void worksheetRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Cell Z(n) of the form joins the window's cells: its clicks, its name for a screen reader.
    void adoptCell(int n);
    // The credit line where the table shown leaves room for it.
    void placeCreditLine();
    // A quick second click on a cell.
    void cellDoubleClicked(int index);
    // The numbering the group headers show.
    groups::Scheme groupsShown() const;
    // A mode has started: the box where the keys go says which, and takes the focus.
    void modeStarted(int mode, bool again);
    // A mode was refused while the guard of mode `guarding` shows.
    void modeRefused(int guarding);
    // The keys part of the event filter: true when the event ends there.
    bool keyEvent(QWidget *watched, QKeyEvent *event);
    // The focus to Blank, wherever it is (the design's Blank.SetFocus).
    void putFocusOnBlank();
    // Writes the settings file (the design's Form_Unload); unchanged settings are not written
    // again. A file that cannot be written is said in a message: false while it is open, and
    // `afterMessage` runs once it has closed.
    bool saveSettings(Dialogs::Closed afterMessage = {});
    // Saves as the window's closing does, once; false while a message says it failed.
    bool saveOnce(Dialogs::Closed afterMessage = {});

    Services m_services;
    OwnDialogs m_dialogs;
    ClientArea *m_client = nullptr;
    layout::Form m_form;
    std::vector<Label *> m_cells; // Z(0) to the last element's cell
    TextBox *m_blank = nullptr;
    QAction *m_logItem = nullptr;      // "Log testu"
    QAction *m_elementsItem = nullptr; // "118 prvků"

    int m_elementCount = catalogue::kDesignedElements; // the table shown: 109, or 118 with "118 prvků"
    catalogue::CurrentElement m_element;
    TestQuestions m_questions;
    std::vector<QString> m_czechNames; // the cells' tooltips at start-up, by number
    OleColor m_windowBack = 0xFFC0C0;

    std::optional<settingsfile::Read> m_fileRead; // Alkemo.ini as read when the window was made
    std::optional<QByteArray> m_savedSettings;    // what this run last wrote to Alkemo.ini
    bool m_saveOnClose = true;
    bool m_unloaded = false;
    bool m_messagesToStderr = false; // the session is ending
    HeldKeys m_heldKeys;
    // Keys whose press the control with the focus acted on itself (Space on a button): their
    // release is not the window's either.
    std::vector<int> m_takenKeys;
    bool m_lastInputWasKey = false; // the keyboard was used after the mouse
    accessible::Announcer *m_announcer = nullptr;
    bool m_leftForOwnDialog = false; // the window lost the activation to one of its own dialogs
    bool m_placed = false;           // centred on the screen when first shown

    std::unique_ptr<SharedTimer> m_timer;
    std::unique_ptr<ModeController> m_modes;
    std::unique_ptr<GroupNumbering> m_numbering;
    std::unique_ptr<FontsColours> m_fontsColours;
    std::unique_ptr<HoverMarks> m_hover;
    std::unique_ptr<KeySearch> m_search;
    std::unique_ptr<WindowZoom> m_zoom;
    std::unique_ptr<TableKeys> m_table;
};
