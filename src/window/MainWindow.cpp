#include "window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QValidator>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "Version.h"
#include "core/LocalFiles.h"
#include "core/Zoom.h"
#include "data/PrvkyData.h"
#include "toolkit/Accessible.h"
#include "toolkit/Colours.h"
#include "toolkit/Controls.h"
#include "toolkit/Pictures.h"
#include "toolkit/Twips.h"
#include "window/ControlNames.h"
#include "window/FontsColours.h"
#include "window/GroupNumbering.h"
#include "window/HoverMarks.h"
#include "window/KeySearch.h"
#include "window/Layout.h"
#include "window/Menu.h"
#include "window/ModeController.h"
#include "window/SharedTimer.h"
#include "window/SpokenNames.h"
#include "window/TableKeys.h"
#include "window/WindowZoom.h"

namespace {

// Blank takes the keys as a box typed into does but never shows them: a box that is only read
// would do, but a box without an input method loses keys on Windows (the release of the Czech
// number row's "ě", the calculator's 2, never arrives).
class KeepsItsText : public QValidator
{
public:
    KeepsItsText(QString text, QObject *parent) : QValidator(parent), m_text(std::move(text)) {}
    State validate(QString &input, int &) const override { return input == m_text ? Acceptable : Invalid; }

private:
    QString m_text;
};

// The services a test leaves out are the desktop's.
Services completed(Services services)
{
    if (!services.dialogs)
        services.dialogs = std::make_shared<DesktopDialogs>();
    if (!services.random || !services.now || !services.steadyMs) {
        const Services desktop = Services::desktop();
        if (!services.random)
            services.random = desktop.random;
        if (!services.now)
            services.now = desktop.now;
        if (!services.steadyMs)
            services.steadyMs = desktop.steadyMs;
    }
    return services;
}

} // namespace

MainWindow::MainWindow(std::vector<ModeRow> modes, Services services, QWidget *parent)
    : QMainWindow(parent), m_services(completed(std::move(services))), m_dialogs(m_services.dialogs)
{
    setObjectName(QStringLiteral("Alkemo"));
    // The design's dialog font is narrow; DejaVu Sans, fontconfig's choice for it, is not.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    setWindowIcon(pictures::windowIcon());

    // The designed client area sits in the top-left corner of the window's background, which a
    // maximised window shows beyond it.
    auto *container = new ClientArea(this);
    container->setObjectName(QStringLiteral("background"));
    container->setAutoFillBackground(true);
    m_client = new ClientArea(container);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setGeometry(0, 0, twips::toPx(twips::kClientWidth), twips::toPx(twips::kClientHeight));
    container->setMinimumSize(m_client->size());
    setCentralWidget(container);
    setWindowBackColor(m_windowBack); // the designed light blue, until the settings say otherwise

    // Alkemo.ini is read once, here: the controls are made at the size it asks for, each font set
    // once, and start() applies the rest.
    m_fileRead = settingsfile::readFile();
    const int asked = m_fileRead ? m_fileRead->settings.zoom : zoom::kNormal;
    m_form = layout::build(m_client, layout::mainWindow(), layout::kContext, asked);
    if (m_fileRead && m_fileRead->settings.allElements) {
        layout::extend(m_form, layout::cellsAfterMeitnerium(), layout::kContext, asked);
        m_elementCount = catalogue::kKnownElements;
        placeCreditLine();
    }
    for (int n = 0; n <= m_elementCount; ++n)
        adoptCell(n);
    m_blank = m_form.get(ctl::Blank);
    m_blank->setValidator(new KeepsItsText(m_blank->text(), m_blank));
    accessible::readAs(m_blank, QAccessible::Grouping);
    m_announcer = new accessible::Announcer(m_client);
    m_announcer->show();
    connect(m_form.get(ctl::AboutBox)->events(), &ControlEvents::clicked, this, [this] { askForAbout(); });

    m_timer = std::make_unique<SharedTimer>();
    m_modes = std::make_unique<ModeController>(std::move(modes), m_form);
    m_numbering = std::make_unique<GroupNumbering>(m_form);
    m_fontsColours = std::make_unique<FontsColours>(*this, m_dialogs, this, m_form);
    m_hover = std::make_unique<HoverMarks>(*this, *m_numbering, m_form,
                                           std::initializer_list<ClientArea *>{m_client, container});
    m_search = std::make_unique<KeySearch>(*this, m_form);
    m_zoom = std::make_unique<WindowZoom>(*this, m_client, menu::barFont());
    m_table = std::make_unique<TableKeys>(*this);
    connect(m_modes.get(), &ModeController::modeStarted, this, &MainWindow::modeStarted);
    // What an ended mode had still to say is not said in the next one (a game's next mass).
    connect(m_modes.get(), &ModeController::modeEnded, this, [this] { m_announcer->forget(); });
    connect(m_modes.get(), &ModeController::startRefused, this, &MainWindow::modeRefused);
    connect(m_numbering.get(), &GroupNumbering::shownChanged, this, [this] {
        for (int n = 1; n <= m_elementCount; ++n)
            m_cells[size_t(n)]->spokenTextsMayHaveChanged();
    });
    menu::build(*this);
    m_logItem = menuBar()->findChild<QAction *>(QString::fromLatin1(ctl::mnuLog.name));
    m_elementsItem = menuBar()->findChild<QAction *>(QString::fromLatin1(ctl::mnuPrvky.name));

    // A tick: the selection blink, then the active mode's step.
    connect(m_timer.get(), &SharedTimer::ticked, this, [this] {
        m_hover->blinkSelection();
        if (ModeUnit *unit = m_modes->activeUnit())
            unit->timerTick();
    });
    qApp->installEventFilter(this);
    if (asked != zoom::kNormal)
        m_zoom->show(asked); // the client area, the menus and the tooltips at that size too
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
}

void MainWindow::start()
{
    setWindowTitle(tr("Alkemo   verze %1").arg(version::text()));
    const std::optional<settingsfile::Read> read = std::exchange(m_fileRead, std::nullopt);
    const Settings settings = read ? read->settings : Settings{};
    m_fontsColours->take(settings);
    m_logItem->setChecked(settings.log);
    m_elementsItem->setChecked(allElementsShown());
    if (read) {
        if (read->background)
            m_fontsColours->applyBackground();
        if (read->textColour)
            m_fontsColours->applyTextColour(true);
        if (read->scheme)
            m_numbering->choose(*read->scheme);
    } else {
        m_numbering->check(groups::Scheme::CAS);
    }
    // Before the fonts below: they are then set once, at the window's size.
    m_zoom->setChosen(settings.zoom);
    m_zoom->fitChosen();
    m_fontsColours->applyAtStart();
    m_czechNames.assign(m_cells.size(), QString()); // the spare cell 0 names no element
    for (int n = 1; n <= m_elementCount; ++n)
        m_czechNames[size_t(n)] = m_cells[size_t(n)]->toolTip();
    m_questions.pending = 0;
    m_modes->restore(settings.stav);
    resize(sizeHint());
}

QWidget *MainWindow::client() const
{
    return m_client;
}

void MainWindow::adoptCell(int n)
{
    Label *cell = m_form.get(ctl::Z, n);
    m_cells.push_back(cell);
    if (n > 0) {
        // A cell of the table, which the keyboard reaches; what the active mode shows of its
        // element is its description.
        cell->setSpokenName(spoken::cellRule(n, [this] { return groupsShown(); }));
        cell->setSpokenRole(QAccessible::Cell);
        cell->setKeyboardReaches(true);
        cell->setSpokenDescription([this, n](const Label &) {
            const ModeUnit *unit = m_modes ? m_modes->activeUnit() : nullptr;
            return unit ? unit->cellDescription(n) : QString();
        });
    }
    connect(cell->events(), &ControlEvents::clicked, this, [this, n] { showElement(n); });
    connect(cell->events(), &ControlEvents::doubleClicked, this, [this, n] { cellDoubleClicked(n); });
}

bool MainWindow::allElementsShown() const
{
    return m_elementCount == catalogue::kKnownElements;
}

void MainWindow::placeCreditLine()
{
    const layout::ControlSpec &row = layout::creditLine(m_elementCount);
    m_form.get(ctl::AboutBox)->setGeometryTw(row.left, row.top, row.width, row.height);
}

// The cells darmstadtium to oganesson are made when they join the table and deleted when they
// leave it, so that the table as designed has no trace of them. New cells are made at the size
// shown, in the symbols' font and colours, with the names of their tooltips, and the active mode
// gives them its looks; cells that leave take the current element, the question last asked, the
// selection and the mode's pending question with them.
void MainWindow::showAllElements(bool all)
{
    const int count = all ? catalogue::kKnownElements : catalogue::kDesignedElements;
    const int before = m_elementCount;
    m_elementsItem->setChecked(all);
    if (count == before)
        return;
    ModeUnit *unit = m_modes->activeUnit();
    if (count > before) {
        layout::extend(m_form, layout::cellsAfterMeitnerium(), layout::kContext, m_zoom->shown());
        m_elementCount = count;
        for (int n = before + 1; n <= count; ++n) {
            adoptCell(n);
            m_czechNames.push_back(m_cells[size_t(n)]->toolTip());
        }
        m_fontsColours->applyToCells(before + 1, count);
        placeCreditLine();
        if (unit)
            unit->cellsAdded(before + 1, count);
        return;
    }
    m_elementCount = count;
    if (m_element.number > count)
        m_element.number = 0;
    if (m_questions.lastAsked > count)
        m_questions.lastAsked = 0;
    m_hover->forgetCellsAfter(count);
    m_table->cellsLeaving(count);
    if (unit)
        unit->cellsLeaving(count);
    for (int n = count + 1; n <= before; ++n) {
        m_form.remove(QString::fromLatin1(ctl::Z.name), n);
        delete m_cells[size_t(n)];
    }
    m_cells.resize(size_t(count) + 1);
    m_czechNames.resize(size_t(count) + 1);
    placeCreditLine();
}

// The window opens in the middle of the screen's free area (without its panels). It is placed
// when it first shows, before it is on the screen: by then its frame is known where the
// platform knows it before the window is mapped. A screen too small for the window shows its
// top-left part, where the menu is.
void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    m_zoom->watchScreen();
    const QScreen *s = screen();
    if (!s)
        return;
    const QRect free = s->availableGeometry();
    const QSize outer = frameGeometry().size();
    move(qMax(free.left(), free.left() + (free.width() - outer.width()) / 2),
         qMax(free.top(), free.top() + (free.height() - outer.height()) / 2));
}

Label *MainWindow::cell(int index) const
{
    return index >= 0 && index < int(m_cells.size()) ? m_cells[size_t(index)] : nullptr;
}

void MainWindow::setCellBack(int index, OleColor colour)
{
    if (Label *c = cell(index))
        c->setBackColor(colour);
}

void MainWindow::selectCell(int index)
{
    m_hover->select(index);
}

const ColourRoles &MainWindow::colours() const
{
    return m_fontsColours->colours();
}

void MainWindow::setWindowBackColor(OleColor c)
{
    m_windowBack = c;
    QWidget *container = centralWidget();
    QPalette p = container->palette();
    p.setColor(QPalette::Window, olecolor::toQColor(c));
    container->setPalette(p);
}

QString MainWindow::czechName(int number) const
{
    return number >= 0 && number < int(m_czechNames.size()) ? m_czechNames[size_t(number)] : QString();
}

bool MainWindow::lookUp(int index, QString *configuration)
{
    QString cfg;
    const bool found = catalogue::lookUp(index, m_elementCount, m_element, &cfg);
    if (configuration)
        *configuration = cfg;
    return found;
}

void MainWindow::lookUpNamesAndMass(int number)
{
    catalogue::CurrentElement looked = m_element;
    if (!catalogue::lookUp(number, m_elementCount, looked))
        return;
    m_element.latinName = looked.latinName;
    m_element.englishName = looked.englishName;
    m_element.germanName = looked.germanName;
    m_element.atomicMass = looked.atomicMass;
}

// The prologue looks the element up for every mode; then the active mode's branch takes the click.
void MainWindow::showElement(int index)
{
    QString configuration;
    if (!lookUp(index, &configuration))
        return;
    emit cellClicked(index);
    if (ModeUnit *unit = m_modes->activeUnit())
        unit->click(index, configuration);
    m_table->selected(index);
}

// A quick second click on a cell arrives as a double click. Where every click counts (in the
// calculator H clicked twice gives H2, however fast) it is the second click; the other modes
// take no double clicks on cells.
void MainWindow::cellDoubleClicked(int index)
{
    if (activeConduct().doubleClickIsClick)
        showElement(index);
}

// While the session ends nobody may be there to read a message: it goes to stderr, and what
// follows it goes on at once, as after an answer.
void MainWindow::message(const QString &text, const QString &title, Dialogs::Icon icon, Dialogs::Closed closed)
{
    if (m_messagesToStderr) {
        const QString line = QString(text).replace(QLatin1String("\r\n"), QLatin1String(" "));
        std::fprintf(stderr, "alkemo: %s\n", qPrintable(line));
        if (closed)
            closed();
        return;
    }
    m_dialogs.message(this, text, title.isEmpty() ? kAppTitle : title, icon, std::move(closed));
}

// After a key on a cell, a button, a check box or a box that is only read, the focus stays where
// the keyboard put it: typing reaches the window's handlers from there as from Blank, and the
// user keeps their place. After the mouse, and from a box that is typed into, it goes to Blank,
// as it always did.
void MainWindow::focusBlank()
{
    QWidget *focus = QApplication::focusWidget();
    const auto *box = qobject_cast<QLineEdit *>(focus);
    if (m_lastInputWasKey && focus && focus->window() == this && focus->isVisible()
        && dynamic_cast<Control *>(focus) && !(box && !box->isReadOnly()))
        return;
    putFocusOnBlank();
}

void MainWindow::putFocusOnBlank()
{
    m_blank->setFocus(Qt::OtherFocusReason);
}

void MainWindow::announce(const QString &text)
{
    m_announcer->say(text);
}

// A screen reader hears which mode is on and what its keys do: the box where the keys go is
// named after the mode and takes the focus, and is read as the focus, also when it had it
// already (the mode was chosen from the menu, which had the reader's attention). A new game of
// the identification test starts its mode again and changes none of this.
void MainWindow::modeStarted(int mode, bool again)
{
    if (again)
        return;
    m_blank->setAccessibleName(m_modes->spokenName(mode));
    m_blank->setAccessibleDescription(m_modes->spokenKeys(mode));
    accessible::renew(m_blank); // read with its new name, not the one a reader kept
    for (int n = 1; n <= m_elementCount; ++n)
        m_cells[size_t(n)]->spokenTextsMayHaveChanged();
    m_table->modeStarted();
    putFocusOnBlank();
    m_announcer->tellFocusFirst(m_blank);
}

groups::Scheme MainWindow::groupsShown() const
{
    return m_numbering ? m_numbering->shown() : groups::Scheme::CAS;
}

QString MainWindow::spokenPlace(int number) const
{
    return spoken::place(number, groupsShown());
}

// A mode chosen from the menu does not start while another's guard shows: a screen reader hears
// why, after the focus it comes back to.
void MainWindow::modeRefused(int guarding)
{
    if (QWidget *focus = focusWidget()) // the window's, while a menu still has the keyboard
        m_announcer->tellFocusFirst(focus);
    announce(m_modes->spokenGuard(guarding));
}

bool MainWindow::logEnabled() const
{
    return m_logItem->isChecked();
}

const TableConduct &MainWindow::activeConduct() const
{
    return m_modes->activeConduct();
}

TickTimer &MainWindow::timer()
{
    return m_timer->timer();
}

int MainWindow::timerPhase() const
{
    return m_timer->phase();
}

void MainWindow::setTimerPhase(int phase)
{
    m_timer->setPhase(phase);
}

void MainWindow::tick()
{
    m_timer->tick();
}

int MainWindow::zoom() const
{
    return m_zoom->shown();
}

// Keys reach the window's handlers before the control that has the focus gets them: a typed
// character goes to the keyboard search, every key's release to the active mode. The filter also
// follows the focus on the table's cells and whether the mouse or the keyboard was used last.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != this)
            return false;
        return keyEvent(widget, static_cast<QKeyEvent *>(event));
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (auto *widget = qobject_cast<QWidget *>(watched); widget && widget->window() == this) {
            m_lastInputWasKey = false;
            m_table->mouseUsed();
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (const int cell = m_table->cellOf(watched)) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (type == QEvent::FocusIn)
                m_table->focusEntered(cell, reason);
            else
                m_table->focusLeft(cell, reason);
        }
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::keyEvent(QWidget *widget, QKeyEvent *ke)
{
    // A key event travels from the focus widget up to its parents; handle it once, at the start.
    QWidget *focus = QApplication::focusWidget();
    if (focus ? widget != focus : widget != this)
        return false;
    m_lastInputWasKey = true;
    const int key = ke->key();
    const auto taken = std::find(m_takenKeys.begin(), m_takenKeys.end(), key);
    if (ke->type() == QEvent::KeyPress) {
        // A key the table or the control with the focus acts on itself (an arrow key or Enter
        // on a cell walked to, Space on a button) is theirs, its release too.
        const int cell = m_table->cellOf(focus);
        const bool byTable = cell > 0 && m_table->keyPressed(cell, *ke);
        const auto *control = dynamic_cast<const Control *>(focus);
        if (byTable || (control && control->takesKey(*ke))) {
            if (taken == m_takenKeys.end())
                m_takenKeys.push_back(key);
            return byTable;
        }
        if (taken != m_takenKeys.end()) // a new keystroke of that key is the window's again
            m_takenKeys.erase(taken);
        if (!ke->isAutoRepeat())
            m_heldKeys.pressed(*ke);
        const QString text = ke->text();
        if (!text.isEmpty())
            m_search->typed(text.at(0));
    } else if (!ke->isAutoRepeat()) {
        if (taken != m_takenKeys.end()) {
            m_takenKeys.erase(taken);
            return false;
        }
        if (const std::optional<KeyCode> code = m_heldKeys.released(*ke))
            if (ModeUnit *unit = m_modes->activeUnit())
                unit->keyUp(*code);
    }
    return false;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // While a modal window is open over it (the about window, a message, a chooser), the main
    // window waits for it and the desktop's close request changes nothing. Qt drops the request
    // itself on X11; on Wayland it reaches the window.
    if (const QWidget *modal = QApplication::activeModalWidget(); modal && modal != this) {
        event->ignore();
        return;
    }
    // A settings file that cannot be written is said before the window goes: it closes once the
    // message has been read.
    event->setAccepted(
        saveOnce([this] { QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection); }));
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    m_zoom->keepDesignedSize();
}

// The window's activation puts the focus on Blank (the design's Form_Activate), except when it
// comes back from a message box or a chooser the window itself opened: the code that opened it
// has already put the focus where it belongs ("Počet musí být číslo!" on PocetPr, a wrong answer
// on CT_nazev), and a window manager activates the window again only after the dialog has gone.
// The about window is a window of its own, and coming back from it moves the focus as from any
// other window.
void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow()) {
        const bool backFromOwnDialog = std::exchange(m_leftForOwnDialog, false);
        if (!backFromOwnDialog && !m_dialogs.anyOpen())
            putFocusOnBlank();
    } else {
        m_heldKeys.clear();
        m_takenKeys.clear();
        m_leftForOwnDialog = m_dialogs.anyOpen();
    }
}

QImage MainWindow::snapshot()
{
    ensurePolished();
    if (QLayout *l = layout())
        l->activate();
    return grab().toImage();
}

bool MainWindow::saveSettings(Dialogs::Closed afterMessage)
{
    Settings s;
    s.stav = m_modes->savedMode();
    m_fontsColours->store(s);
    s.log = m_logItem->isChecked();
    if (const std::optional<groups::Scheme> scheme = m_numbering->chosen())
        s.skupiny = groups::settingsValue(*scheme);
    s.zoom = m_zoom->chosen();
    s.allElements = allElementsShown();

    const QByteArray bytes = settingsfile::write(s);
    if (bytes == m_savedSettings) // saved for the session manager, and unchanged since
        return true;
    if (settingsfile::saveFile(bytes)) {
        m_savedSettings = bytes;
        return true;
    }
    const QString path = localfiles::shown(settingsfile::kFileName);
    auto read = std::make_shared<bool>(false);
    message(tr("Nastavení se nepodařilo uložit do souboru „%1“.").arg(path), QString(), Dialogs::Icon::Exclamation,
            [read, afterMessage = std::move(afterMessage)] {
                *read = true;
                if (afterMessage)
                    afterMessage();
            });
    return *read; // said on stderr, or in Windows' own box, which has closed again
}

bool MainWindow::saveOnce(Dialogs::Closed afterMessage)
{
    if (!m_saveOnClose || m_unloaded)
        return true;
    m_unloaded = true;
    return saveSettings(std::move(afterMessage));
}

void MainWindow::endSession()
{
    // Saved here, not by closeEvent: a modal dialog open over the window makes it ignore the close.
    saveAtTheEnd();
    // The dialogs open over the window close as if the user had closed them, and what waits for
    // their answer goes on as after it (a message now goes to stderr); then the window closes.
    std::vector<const QWidget *> closed;
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (modal == this || std::find(closed.begin(), closed.end(), modal) != closed.end())
            break;
        closed.push_back(modal);
        modal->close();
    }
    close();
}

void MainWindow::saveForTheSession()
{
    if (!m_saveOnClose || m_unloaded)
        return;
    const bool toStderr = std::exchange(m_messagesToStderr, true);
    saveSettings();
    m_messagesToStderr = toStderr; // the session manager may call the end off
}

void MainWindow::saveAtTheEnd()
{
    m_messagesToStderr = true;
    saveOnce();
}
