/*
 * Stands in for the window's dialogs and services in tests and drives the window as a user would.
 * ScriptedDialogs records every request and queues its answer instead of showing anything; the
 * queue is emptied only by answerAll or testkit::answerDialogs, which each input helper here calls
 * after its event. TestServices hands the window a repeating list of random numbers and clocks
 * read through shared pointers the test moves. ui() finds controls by object name once per window
 * and caches them, and WindowFixture runs each window inside its own temporary working directory.
 */
#include "TestKit.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QStyleFactory>
#include <QTimer>
#include <map>

#include "core/Translations.h"
#include "FormulaScript.h"
#include "data/PrvkyData.h"
#include "window/ControlNames.h"

namespace {

// Every scripted dialogs object alive, for testkit::answerDialogs.
std::vector<ScriptedDialogs *> &allScriptedDialogs()
{
    // Each ScriptedDialogs adds itself here on construction and removes itself on destruction, so
    // the list holds only live objects.
    static std::vector<ScriptedDialogs *> all;
    return all;
}

} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    allScriptedDialogs().push_back(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    std::erase(allScriptedDialogs(), this);
}

void ScriptedDialogs::answerAll()
{
    // Each answer is moved out and popped before it runs, because running it may open another
    // dialog that pushes onto m_open; the loop then answers that one too, in the order asked.
    while (!m_open.empty()) {
        const std::function<void()> answer = std::move(m_open.front());
        m_open.pop_front();
        answer();
    }
}

void ScriptedDialogs::message(QWidget *, const QString &text, const QString &title, Icon icon, Closed closed)
{
    // The message is recorded and whileShown runs at once, while the callback waiting for it is
    // only queued until the test answers.
    messages.push_back({text, title, icon});
    if (whileShown)
        whileShown(messages.back());
    m_open.push_back([closed = std::move(closed)] {
        if (closed)
            closed();
    });
}

void ScriptedDialogs::chooseColor(QWidget *, OleColor, const std::array<OleColor, 16> &custom, ColourChosen chosen)
{
    customColoursSeen.push_back(custom);
    // Answers are used in order. When the list is empty the answer is nullopt, a cancel, and it is
    // fixed when the dialog is asked for, not when it is answered.
    std::optional<OleColor> answer;
    if (!colourAnswers.empty()) {
        answer = colourAnswers.front();
        colourAnswers.pop_front();
    }
    m_open.push_back([answer, chosen = std::move(chosen)] { chosen(answer); });
}

void ScriptedDialogs::chooseFont(QWidget *, const FontChoice &initial, FontChosen chosen)
{
    fontRequests.push_back(initial);
    std::optional<FontChoice> answer;
    if (!fontAnswers.empty()) {
        answer = fontAnswers.front();
        fontAnswers.pop_front();
    }
    m_open.push_back([answer, chosen = std::move(chosen)] { chosen(answer); });
}

bool ScriptedDialogs::openUrl(const QUrl &url)
{
    openedUrls.push_back(url);
    return openSucceeds;
}

Services TestServices::services() const
{
    Services s;
    s.dialogs = dialogsInstead ? dialogsInstead : dialogs;
    // The deque is shared, so numbers a test adds after services() still count. Each draw moves to
    // the back: {0.2, 0.7} gives 0.2, 0.7, 0.2, … An empty deque gives 0.5.
    auto queue = randoms;
    s.random = [queue]() {
        if (queue->empty())
            return 0.5;
        const double r = queue->front();
        queue->pop_front();
        queue->push_back(r);
        return r;
    };
    // Both clocks are read through the shared pointers on each call, so a test that sets *clock or
    // *steadyMs moves the window's time.
    auto now = clock;
    s.now = [now]() { return *now; };
    auto steady = steadyMs;
    s.steadyMs = [steady]() { return *steady; };
    return s;
}

namespace {

template <typename T>
T *named(MainWindow &w, const QString &name)
{
    T *found = w.findChild<T *>(name);
    // A missing control aborts the whole test run at once instead of leaving a null in WindowUi.
    if (!found)
        qFatal("the window has no %s", qPrintable(name));
    return found;
}

template <typename T>
T *named(MainWindow &w, const char *name, int index = -1)
{
    // Index 11 gives "Z(11)"; a negative index means the bare name.
    return named<T>(w, index >= 0 ? QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index) : QLatin1String(name));
}

// A control by its handle, found by the object name the handle gives it, as --click finds it.
template <typename T>
T *named(MainWindow &w, layout::ControlId<T> id, int index = -1)
{
    return named<T>(w, id.name, index);
}

template <typename T, size_t N>
void all(MainWindow &w, std::array<T *, N> &out, layout::ControlId<T> id, int first, int last)
{
    // Slots are filled by design index, so slots below `first` stay null (Perioda[0], Skupina[0]).
    for (int i = first; i <= last; ++i)
        out[size_t(i)] = named(w, id, i);
}

WindowUi lookUp(MainWindow &w)
{
    WindowUi ui;
    // Z(0) to Z(elementCount) inclusive, so Z[n] is the cell of element n; a table resized later
    // is not looked up again.
    for (int n = 0; n <= w.elementCount(); ++n)
        ui.Z.push_back(named(w, ctl::Z, n));
    all(w, ui.Perioda, ctl::Perioda, 1, 7);
    all(w, ui.Skupina, ctl::Skupina, 1, 18);
    ui.Popis1 = named(w, ctl::Popis1);
    ui.Popis2 = named(w, ctl::Popis2);
    ui.AboutBox = named(w, ctl::AboutBox);
    ui.Blank = named(w, ctl::Blank);
    ui.Czech = named(w, ctl::Czech);
    ui.Latin = named(w, ctl::Latin);
    ui.English = named(w, ctl::English);
    ui.German = named(w, ctl::German);
    all(w, ui.Text, ctl::Text, 1, 8);
    all(w, ui.Data, ctl::Data, 1, 3);
    ui.Frame = named(w, ctl::Frame);
    ui.NazevCfg = named(w, ctl::NazevCfg);
    ui.Pr = named(w, ctl::Pr);
    all(w, ui.Konf, ctl::Konf, 1, 20);
    all(w, ui.Konfig, ctl::Konfig, 1, 10);
    all(w, ui.Ox, ctl::Ox, 0, 11);
    ui.lblOx = named(w, ctl::lblOx);
    ui.Vzorec = named(w, ctl::Vzorec);
    all(w, ui.Zn, ctl::Zn, 0, 14);
    ui.MrCl = named(w, ctl::MrCl);
    all(w, ui.btnVl, ctl::btnVl, 0, 2);
    all(w, ui.lblVl, ctl::lblVl, 0, 9);
    ui.TestP = named(w, ctl::TestP);
    ui.Pocet = named(w, ctl::Pocet);
    ui.PocetPr = named(w, ctl::PocetPr);
    ui.chbLant = named(w, ctl::chbLant);
    ui.chbAct = named(w, ctl::chbAct);
    ui.Dobre = named(w, ctl::Dobre);
    ui.Spatne = named(w, ctl::Spatne);
    ui.CT_nazev = named(w, ctl::CT_nazev);
    ui.CT_znacka = named(w, ctl::CT_znacka);
    ui.CT_Ar = named(w, ctl::CT_Ar);
    ui.CT_err = named(w, ctl::CT_err);
    ui.CT_stop = named(w, ctl::CT_stop);
    ui.CT_obr = named(w, ctl::CT_obr);
    all(w, ui.Atom, ctl::Atom, 0, 6);
    // The shared timer is taken from the window directly, not found by name.
    ui.CT_Timer = &w.timer();
    for (auto [item, name] : std::initializer_list<std::pair<QAction **, ctl::MenuItemId>>{
             {&ui.mnuTest, ctl::mnuTest},         {&ui.mnuOptions, ctl::mnuOptions},   {&ui.mnuPismo, ctl::mnuPismo},
             {&ui.mnuBarvy0, ctl::mnuBarvy0},     {&ui.mnuBarvyBgr, ctl::mnuBarvyBgr}, {&ui.mnuBarvyClick, ctl::mnuBarvyClick},
             {&ui.mnuBarvyTemp, ctl::mnuBarvyTemp}, {&ui.mnuBarvy, ctl::mnuBarvy},     {&ui.mnuBarvaZn, ctl::mnuBarvaZn},
             {&ui.mnuBarvaP, ctl::mnuBarvaP},     {&ui.mnuLog, ctl::mnuLog},           {&ui.mnuLogClear, ctl::mnuLogClear},
             {&ui.mnuGr, ctl::mnuGr},             {&ui.mnuIUPAC, ctl::mnuIUPAC},       {&ui.mnuIUPAC_old, ctl::mnuIUPAC_old},
             {&ui.mnuCAS, ctl::mnuCAS},           {&ui.mnuZoom, ctl::mnuZoom},         {&ui.mnuPrvky, ctl::mnuPrvky},
             {&ui.mnuList, ctl::mnuList},         {&ui.mnuAutor, ctl::mnuAutor}})
        *item = named<QAction>(w, QLatin1String(name.name));
    return ui;
}

} // namespace

const WindowUi &ui(MainWindow &w)
{
    // Lookup runs once per window. The entry is erased when the window is destroyed, so a later
    // window at the same address is looked up afresh.
    static std::map<const MainWindow *, WindowUi> looked;
    auto it = looked.find(&w);
    if (it == looked.end()) {
        it = looked.emplace(&w, lookUp(w)).first;
        QObject::connect(&w, &QObject::destroyed, [&w] { looked.erase(&w); });
    }
    return it->second;
}

// The StartLater constructor first moves into the temporary directory, so Alkemo.ini is written
// there before start() creates the window that reads it.
WindowFixture::WindowFixture(const QByteArray *settings) : WindowFixture(StartLater{})
{
    if (settings)
        testkit::writeFile(m_dir.filePath(QStringLiteral("Alkemo.ini")), *settings);
    start();
}

WindowFixture::WindowFixture(StartLater)
{
    // Restored in the destructor after the window is gone.
    m_previousDir = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
}

WindowFixture::~WindowFixture()
{
    if (m_window)
        m_window->setSaveOnClose(false);
    m_window.reset();
    dialogs().forgetOpen(); // what waits for them went with the window
    QDir::setCurrent(m_previousDir);
    // A test may have closed the directory to writes; it is removed all the same.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

MainWindow &WindowFixture::start()
{
    m_window = app::createWindow(m_services.services());
    m_window->show();
    // Activating the window and processing events lets the show settle before the test's first
    // input.
    QApplication::setActiveWindow(m_window.get());
    QCoreApplication::processEvents();
    return *m_window;
}

QStringList WindowFixture::entries() const
{
    return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
}

void WindowFixture::close()
{
    m_window->close();
    // A message the closing shows (the settings not saved) is read; the window then closes.
    if (dialogs().openCount() > 0) {
        dialogs().answerAll();
        // Posted MetaCall events are queued slot calls; delivering them to the window lets the
        // close go on after the message is answered.
        QCoreApplication::sendPostedEvents(m_window.get(), QEvent::MetaCall);
    }
}

namespace testkit {

QString versionText()
{
    return QString::number(ALKEMO_VERSION_MAJOR) + QLatin1Char('.') + QString::number(ALKEMO_VERSION_MINOR)
           + QString::number(ALKEMO_VERSION_REVISION);
}

Watchdog::Watchdog(int seconds, QString what, std::function<void()> onTimeout)
{
    // Without a handler the timeout ends the test run with `what` as the message.
    if (!onTimeout)
        onTimeout = [what] { qFatal("watchdog: %s", qPrintable(what)); };
    m_thread = std::thread([this, seconds, onTimeout] {
        std::unique_lock lock(m_mutex);
        // The predicate catches a stop signalled before the wait began and ignores spurious
        // wake-ups. True means the destructor asked to stop within `seconds`.
        if (m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_stopping; }))
            return;
        m_fired = true;
        // This runs on the watchdog thread with m_mutex still held, so the destructor waits until
        // onTimeout returns.
        onTimeout();
    });
}

Watchdog::~Watchdog()
{
    {
        std::lock_guard lock(m_mutex);
        // The flag is set under the lock so the waiting thread cannot miss it between its check
        // and its wait.
        m_stopping = true;
    }
    m_done.notify_one();
    // Joining keeps the thread from outliving the members it uses.
    m_thread.join();
}

void initApplication()
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installQtTranslation(QLocale(QLocale::Czech)); // Qt's texts as users see them
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A file that cannot be opened is left unwritten without notice.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QList<int> cellsWithBack(MainWindow &w, OleColor colour)
{
    QList<int> out;
    // Cells run from 1, so Z(0) is never among the results.
    for (int i = 1; i <= w.elementCount(); ++i)
        if (named(w, ctl::Z, i)->backColor() == colour)
            out << i;
    return out;
}

QPoint centre(QWidget *w)
{
    return w->rect().center();
}

void answerDialogs()
{
    // An answer may open the next dialog of another object; every one is answered.
    for (bool anyOpen = true; anyOpen;) {
        anyOpen = false;
        // The registry is copied because an answer may create or destroy ScriptedDialogs objects
        // while the loop runs.
        for (ScriptedDialogs *dialogs : std::vector(allScriptedDialogs())) {
            anyOpen = anyOpen || dialogs->openCount() > 0;
            dialogs->answerAll();
        }
    }
}

void click(QWidget *w, Qt::MouseButton button)
{
    QTest::mouseClick(w, button, Qt::NoModifier, centre(w));
    answerDialogs();
}

void doubleClick(QWidget *w, Qt::MouseButton button)
{
    // The first press and release is the first click. mouseDClick sends only a press of type
    // double click, so a release follows it.
    QTest::mousePress(w, button, Qt::NoModifier, centre(w));
    QTest::mouseRelease(w, button, Qt::NoModifier, centre(w));
    QTest::mouseDClick(w, button, Qt::NoModifier, centre(w));
    QTest::mouseRelease(w, button, Qt::NoModifier, centre(w));
    answerDialogs();
}

void hover(QWidget *w)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(centre(w)), w->mapToGlobal(QPointF(centre(w))), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // The move is delivered at once, with no button held.
    QApplication::sendEvent(w, &move);
}

void type(const QString &text)
{
    for (const QChar c : text) {
        // The focus widget is read again for each character, since a key may move the focus.
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        answerDialogs();
    }
}

void choose(QAction *item)
{
    // A disabled item is not triggered, but dialogs are answered all the same.
    if (item->isEnabled())
        item->trigger();
    answerDialogs();
}

QString playFormula(MainWindow &w, const QString &script)
{
    using formulascript::Step;
    // The key a user presses for each key code of the window.
    // The key a user presses for each of the window's key codes the format spells.
    const auto keyOf = [](KeyCode code) -> std::pair<Qt::Key, Qt::KeyboardModifiers> {
        if (keycode::isDigit(code))
            return {Qt::Key(Qt::Key_0 + keycode::digitOf(code)), Qt::NoModifier};
        // Numpad digits are the same keys sent with KeypadModifier; Multiply below is likewise the
        // keypad's asterisk.
        if (keycode::isNumpadDigit(code))
            return {Qt::Key(Qt::Key_0 + keycode::digitOf(code)), Qt::KeypadModifier};
        switch (code) {
        case KeyCode::Backspace: return {Qt::Key_Backspace, Qt::NoModifier};
        case KeyCode::Space: return {Qt::Key_Space, Qt::NoModifier};
        case KeyCode::Asterisk: return {Qt::Key_Asterisk, Qt::NoModifier};
        case KeyCode::Multiply: return {Qt::Key_Asterisk, Qt::KeypadModifier};
        case KeyCode::A: return {Qt::Key_A, Qt::NoModifier};
        // A key code with no mapping here is sent as Qt::Key_unknown.
        default: return {Qt::Key_unknown, Qt::NoModifier};
        }
    };
    QString skipped;
    for (const Step &step : formulascript::parse(script, &skipped)) {
        switch (step.kind) {
        // Z is indexed by element number, so the step's element is the cell clicked.
        case Step::Kind::Cell: click(ui(w).Z[size_t(step.element)]); break;
        case Step::Kind::KeypadDigit: click(ui(w).Zn[size_t(step.digit)]); break;
        case Step::Kind::KeypadMark:
            // Marks sit on Zn(10) to Zn(14) and are found by button text; each button showing the
            // mark is clicked.
            for (size_t k = 10; k <= 14; ++k)
                if (ui(w).Zn[k]->text() == step.mark)
                    click(ui(w).Zn[k]);
            break;
        case Step::Kind::Key: {
            const auto [key, modifiers] = keyOf(step.key);
            // Keys always go to Blank, wherever the focus is.
            QTest::keyClick(ui(w).Blank, key, modifiers);
            break;
        }
        case Step::Kind::ClearButton: click(ui(w).MrCl); break;
        }
    }
    return skipped;
}

bool answerShown(const std::function<void()> &open, const std::function<void(QWidget *)> &answer)
{
    const auto shownNow = [] {
        // A popup menu is preferred to a modal dialog when both are shown.
        QWidget *w = QApplication::activePopupWidget();
        return w ? w : QApplication::activeModalWidget();
    };
    // A widget already shown before `open` does not count as the one it opened.
    QPointer<QWidget> before = shownNow();
    open();
    // A dialog is shown as it opens, and the call returns.
    QPointer<QWidget> w = shownNow();
    // A dialog not yet shown when `open` returns gets one round of event processing to appear.
    if (!w || w == before) {
        QCoreApplication::processEvents();
        w = shownNow();
    }
    if (!w || w == before)
        return false;
    answer(w);
    // `answer` may have closed the widget or deleted it, hence the check through QPointer. A
    // dialog is rejected and any other widget is closed.
    if (w && w->isVisible()) {
        if (auto *dialog = qobject_cast<QDialog *>(w.data()))
            dialog->reject();
        else
            w->close();
    }
    // What waits for the answer goes on, and a dialog that goes when closed is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return true;
}

} // namespace testkit
