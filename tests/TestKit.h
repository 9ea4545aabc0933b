#pragma once
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "app/App.h"
#include "toolkit/TickTimer.h"
#include "window/FontsColours.h"
#include "window/GroupNumbering.h"
#include "window/HoverMarks.h"
#include "window/KeySearch.h"
#include "window/MainWindow.h"
#include "window/ModeController.h"
#include "window/WindowZoom.h"

// Answers the window's dialogs the way a test says and remembers what was asked.
class ScriptedDialogs : public Dialogs
{
public:
    struct Message {
        QString text;
        QString title;
        Icon icon;
    };
    std::vector<Message> messages;
    std::deque<std::optional<OleColor>> colourAnswers;     // empty: cancel
    std::deque<std::optional<FontChoice>> fontAnswers;     // empty: cancel
    std::vector<std::array<OleColor, 16>> customColoursSeen;
    std::vector<FontChoice> fontRequests;
    std::vector<QUrl> openedUrls;
    bool openSucceeds = true;
    // Runs while a message is shown, as whatever may happen then (a kill, the X server gone).
    std::function<void(const Message &)> whileShown;

    void message(QWidget *, const QString &text, const QString &title, Icon icon) override;
    std::optional<OleColor> chooseColor(QWidget *, OleColor initial,
                                        const std::array<OleColor, 16> &customColours) override;
    std::optional<FontChoice> chooseFont(QWidget *, const FontChoice &initial) override;
    bool openUrl(const QUrl &url) override;
};

// A fixed sequence of random numbers (repeated when used up) and clocks that tests move: the wall
// clock and the one that never goes back, in milliseconds.
struct TestServices {
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    std::shared_ptr<std::deque<double>> randoms = std::make_shared<std::deque<double>>();
    std::shared_ptr<QDateTime> clock = std::make_shared<QDateTime>(QDate(2026, 12, 12), QTime(10, 0, 0));
    std::shared_ptr<qint64> steadyMs = std::make_shared<qint64>(0);

    Services services() const;
};

// The window's controls and menu items by their design names, found by their object names as
// --click finds them ("Z(11)", "mnuLog"). Arrays are indexed as designed (Z(0..109),
// Perioda(1..7), Skupina(1..18), Text(1..8) ...); unused slots are null.
struct WindowUi {
    std::vector<Label *> Z; // Z(0) to the last element's cell when first looked up
    std::array<Label *, 8> Perioda{};
    std::array<Label *, 19> Skupina{};
    Label *Popis1 = nullptr, *Popis2 = nullptr, *AboutBox = nullptr;
    TextBox *Blank = nullptr;

    Label *Czech = nullptr, *Latin = nullptr, *English = nullptr, *German = nullptr;
    std::array<TextBox *, 9> Text{};
    std::array<Label *, 4> Data{};
    FrameBox *Frame = nullptr;

    Label *NazevCfg = nullptr, *Pr = nullptr;
    std::array<Label *, 21> Konf{};
    std::array<Label *, 11> Konfig{};

    std::array<Button *, 12> Ox{};
    Label *lblOx = nullptr;

    Label *Vzorec = nullptr;
    std::array<Button *, 15> Zn{};
    Button *MrCl = nullptr;

    std::array<Button *, 3> btnVl{};
    std::array<Label *, 10> lblVl{};

    Label *TestP = nullptr, *Pocet = nullptr, *Dobre = nullptr, *Spatne = nullptr;
    TextBox *PocetPr = nullptr;
    CheckBox *chbLant = nullptr, *chbAct = nullptr;

    TextBox *CT_nazev = nullptr, *CT_znacka = nullptr;
    Label *CT_Ar = nullptr, *CT_err = nullptr, *CT_stop = nullptr, *CT_obr = nullptr;
    std::array<Label *, 7> Atom{};

    TickTimer *CT_Timer = nullptr; // the shared timer

    QAction *mnuTest = nullptr;
    QAction *mnuOptions = nullptr, *mnuPismo = nullptr, *mnuBarvy0 = nullptr;
    QAction *mnuBarvyBgr = nullptr, *mnuBarvyClick = nullptr, *mnuBarvyTemp = nullptr, *mnuBarvy = nullptr,
            *mnuBarvaZn = nullptr, *mnuBarvaP = nullptr;
    QAction *mnuLog = nullptr, *mnuLogClear = nullptr, *mnuGr = nullptr;
    QAction *mnuIUPAC = nullptr, *mnuIUPAC_old = nullptr, *mnuCAS = nullptr;
    QAction *mnuZoom = nullptr, *mnuPrvky = nullptr, *mnuList = nullptr;
    QAction *mnuAutor = nullptr;
};

// The controls of `w`, looked up when first asked for.
const WindowUi &ui(MainWindow &w);

// A window started in a temporary working directory, optionally with a given Alkemo.ini.
class WindowFixture
{
public:
    // The directory alone; start() starts the window in it once the test has prepared it.
    struct StartLater {};

    explicit WindowFixture(const QByteArray *settings = nullptr);
    explicit WindowFixture(StartLater);
    ~WindowFixture();

    MainWindow &start();
    MainWindow &window() { return *m_window; }
    ScriptedDialogs &dialogs() { return *m_services.dialogs; }
    TestServices &services() { return m_services; }
    QString dir() const { return m_dir.path(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Everything in the directory, hidden and special files included.
    QStringList entries() const;
    // Closes the window as the user would (the settings file is written).
    void close();

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
    TestServices m_services;
    std::unique_ptr<MainWindow> m_window;
};

namespace testkit {

// The version as the build declares it, written as the window caption and the about window
// write it: the major number, a dot, then the minor number and the revision run together
// (3.0.0 reads "3.00", 2.8.3 reads "2.83").
QString versionText();

// Czech number and date formats, Qt's own texts in Czech, the Fusion style and the settings every
// test expects, as the program sets them up.
void initApplication();

QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);

// The widget's centre in its own coordinates.
QPoint centre(QWidget *w);
// The element cells of the table shown whose background is `colour`, in order.
QList<int> cellsWithBack(MainWindow &w, OleColor colour);
void click(QWidget *w, Qt::MouseButton button = Qt::LeftButton);
// A quick second click, as the window system delivers it: press, release, double click, release.
void doubleClick(QWidget *w, Qt::MouseButton button = Qt::LeftButton);
void hover(QWidget *w);
// Types `text` as the keyboard does: each key goes to the widget that has the focus as it is
// pressed (a letter that finds an element moves the focus to its cell).
void type(const QString &text);
// Opens a menu item the way a user does, through the action.
void choose(QAction *item);

// Plays a formula script (fuzz/FormulaScript.h) on the window as a user does: cells and keypad
// buttons are clicked, keys pressed on the focused Blank. Returns the characters that spell no
// input, which the fuzzer skips.
QString playFormula(MainWindow &w, const QString &script);

// Runs `open`, and `answer` on the modal dialog or popup menu it shows, from inside that
// dialog's own event loop; whatever `answer` leaves open is then cancelled. False, as soon as
// `open` returns, when it showed neither.
bool answerShown(const std::function<void()> &open, const std::function<void(QWidget *)> &answer);

// Ends a wait that a fault could make endless (the program blocked on a pipe) with a message of
// its own instead of the test runner's timeout. If it still lives `seconds` after it was made, it
// runs `onTimeout` on a thread of its own; the default prints `what` and aborts the test.
// It says nothing about speed: the program it guards does not wait at all when it is right.
class Watchdog
{
public:
    Watchdog(int seconds, QString what, std::function<void()> onTimeout = {});
    ~Watchdog();
    bool fired() const { return m_fired; }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_stopping = false;
    std::atomic<bool> m_fired = false;
    std::thread m_thread;
};

} // namespace testkit

// QTEST_MAIN with the test kit's application set-up.
#define ALKEMO_TEST_MAIN(TestClass)                                                                              \
    int main(int argc, char *argv[])                                                                           \
    {                                                                                                          \
        QApplication app(argc, argv);                                                                          \
        testkit::initApplication();                                                                            \
        TestClass tc;                                                                                          \
        QTEST_SET_MAIN_SOURCE_PATH                                                                             \
        return QTest::qExec(&tc, argc, argv);                                                                  \
    }
