/*
 * Runs the identification test on the window. The test shows an element's mass, takes its name and
 * symbol from two boxes, and then takes a click on a table cell. IdentificationGame draws
 * questions, judges answers and holds the phase. This class turns each Answer into cell colours,
 * counts on the shared QuizPanel, messages and screen-reader announcements. A television (CT_obr
 * with the caption CT_stop) shows "START!" or the end of a game. Clicking it, clicking an
 * animation frame or pressing Enter goes through continueFromTelevision, which may emit
 * newGameRequested. The host timer drives the win animation through timerTick.
 */
#include "quiz/IdentificationTest.h"

#include <QLabel>

#include "data/PrvkyData.h"
#include "quiz/FocusOut.h"
#include "quiz/QuizPanel.h"
#include "toolkit/FormBuilder.h"
#include "toolkit/TickTimer.h"
#include "window/ControlNames.h"
#include "window/ModeHost.h"

namespace {

// Pads each refusal in CT_err with a line break before and after.
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

IdentificationControls IdentificationControls::find(const layout::Form &form)
{
    IdentificationControls ui;
    ui.CT_nazev = form.get(ctl::CT_nazev);
    ui.CT_znacka = form.get(ctl::CT_znacka);
    ui.CT_Ar = form.get(ctl::CT_Ar);
    ui.CT_err = form.get(ctl::CT_err);
    ui.CT_stop = form.get(ctl::CT_stop);
    ui.CT_obr = form.get(ctl::CT_obr);
    form.fill(ui.Atom, ctl::Atom, 0, 6);
    ui.client = form.area();
    return ui;
}

IdentificationTest::IdentificationTest(ModeHost &host, const IdentificationControls &controls,
                                       std::shared_ptr<QuizPanel> quiz)
    : host(host), ui(controls), quiz(std::move(quiz)), m_game([&host] { return host.random(); })
{
    // The television, its caption and every animation frame all lead to continueFromTelevision.
    connect(ui.CT_obr->events(), &ControlEvents::clicked, this, [this] { continueFromTelevision(); });
    connect(ui.CT_stop->events(), &ControlEvents::clicked, this, [this] { continueFromTelevision(); });
    // The television is pressed like a button by the keyboard too (Enter or Space).
    ui.CT_obr->setActivatable(true);
    for (Label *frame : ui.Atom)
        connect(frame->events(), &ControlEvents::mouseReleased, this, [this] { continueFromTelevision(); });
    // The FocusOut object is a child of the symbol box and lives as long as that box does.
    new FocusOut(ui.CT_znacka, [this] { symbolBoxLeft(); });

    // The frames of the win animation are shown on the television's screen; clicks go through
    // to the television.
    m_animation = new Label(ui.client, Looks{.transparent = true});
    m_animation->setObjectName(QStringLiteral("CT_animation"));
    m_animation->setGeometryTw(4350, 2380, 480, 420);
    m_animation->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_animation->hide();
}

void IdentificationTest::prepare()
{
    host.setWindowBackColor(host.colours().Bgr); // undoes the green or red of an ended game
    quiz->showCounts(0, 0);
    quiz->controls().Dobre->setLeftTw(1860);
    quiz->controls().Spatne->setLeftTw(2200);
}

void IdentificationTest::setUp()
{
    const ColourRoles &colours = host.colours();
    ui.CT_Ar->setBackColor(colours.BgrS);
    ui.CT_Ar->setForeColor(colours.FontColorZn);
    ui.CT_err->setForeColor(colours.FontColorZn);
    // setMessage gives the instructions their own background by comparing the text.
    setMessage(instructions());

    // Cells lose their tooltips here; showCell gives a cell its name only once it has been
    // answered.
    for (int i = 1; i <= host.elementCount(); ++i)
        host.cell(i)->setToolTip(QString());
    quiz->controls().Dobre->show();
    quiz->controls().Spatne->show();
    // The series left out by the position test's boxes take the window's colour and are never
    // asked.
    quiz->checkCountNow();
    // ask records the drawn element as pending and last asked, looks it up and shows its mass.
    ask(m_game.newGame(quiz->pool(), host.questions().lastAsked));
    // The cells are painted after newGame, so they show the new game's state.
    for (int i = 1; i <= host.elementCount(); ++i)
        showCell(i);
    ui.CT_nazev->show();
    ui.CT_znacka->show();
    ui.CT_err->show();

    // The first game after choosing the test waits on the television's "START!".
    if (m_game.phase() == IdentificationGame::Phase::Start) {
        ui.CT_obr->show();
        ui.CT_stop->setForeColor(kStartColour);
        ui.CT_stop->setCaption(tr("START!"));
        ui.CT_stop->show();
    }
}

void IdentificationTest::end()
{
    const QuizControls &shared = quiz->controls();
    const ColourRoles &colours = host.colours();
    // Hides the television and the animation first. If the game reports that a new game begins,
    // newGameRequested is emitted here too.
    continueFromTelevision();
    for (QWidget *c : std::initializer_list<QWidget *>{ui.CT_Ar, ui.CT_nazev, ui.CT_znacka, ui.CT_err, shared.Dobre,
                                                        shared.Spatne})
        c->hide();
    setMessage(QString());
    ui.CT_nazev->clear();
    ui.CT_znacka->clear();
    host.setWindowBackColor(colours.Bgr);
    for (int i = 1; i <= host.elementCount(); ++i) {
        Label *cell = host.cell(i);
        cell->setForeColor(colours.FontColorZn);
        cell->setBackColor(colours.BgrS);
        cell->setToolTip(host.czechName(i));
    }
    quiz->showCounts(0, 0);
    // No question is outstanding once the test has ended.
    host.questions().pending = 0;
    m_game.left();
    host.focusBlank();
}

void IdentificationTest::cellsAdded(int first, int last)
{
    // The game's pool is refreshed, because the new cells can be asked from now on.
    m_game.setPool(quiz->pool());
    for (int i = first; i <= last; ++i) {
        host.cell(i)->setToolTip(QString());
        showCell(i);
    }
}

QString IdentificationTest::instructions()
{
    return tr(" pro uvedenou Ar doplňte název\r\n"
              "  prvku, jeho značku a klikněte\r\n"
              "  na jeho umístění v tabulce.");
}

void IdentificationTest::ask(int n)
{
    TestQuestions &q = host.questions();
    q.pending = n;
    // lastAsked is stored as qint16 and passed on to the game when the next question is drawn.
    q.lastAsked = qint16(n);
    host.lookUp(n);
    ui.CT_Ar->setCaption(IdentificationGame::massText(n));
}

double IdentificationTest::askNextQuestion()
{
    // Returns the mass of the drawn element, after the same bookkeeping that ask does.
    const int n = m_game.drawQuestion(host.questions().lastAsked);
    ask(n);
    return catalogue::record(n)->ar;
}

void IdentificationTest::showCell(int n)
{
    Label *cell = host.cell(n);
    const IdentificationGame::Cell state = m_game.cell(n);
    // An unanswered cell gets the same fore and back colour, so its symbol cannot be read.
    // Left-out cells take the window's colour, which changes at the end of a game.
    if (state == IdentificationGame::Cell::Hidden) {
        const OleColor c = m_game.pool().leftOut(n) ? host.windowBackColor() : host.colours().BgrS;
        cell->setForeColor(c);
        cell->setBackColor(c);
        return;
    }
    // An answered cell turns green or red and shows the element's name as its tooltip.
    cell->setBackColor(state == IdentificationGame::Cell::Right ? QuizPanel::kRight : QuizPanel::kWrong);
    cell->setForeColor(host.colours().FontColorZn);
    cell->setToolTip(QLatin1Char(' ') + host.czechName(n) + QLatin1Char(' '));
}

void IdentificationTest::continueFromTelevision()
{
    ui.CT_obr->hide();
    ui.CT_stop->hide();
    m_animation->hide();
    ui.CT_Ar->show();
    // When the game starts anew, the message goes away and the animation timer stops.
    if (m_game.continueFromTelevision()) {
        setMessage(QString());
        host.timer().stop();
        emit newGameRequested(); // the television stays away, as the game has begun
    }
    // The focus goes to the name box, ready for the first answer.
    ui.CT_nazev->setFocus(Qt::OtherFocusReason);
    if (!ui.CT_Ar->isHidden())
        host.announce(ui.CT_Ar->spokenName());
}

// Enter starts a game while the television shows, wherever the focus is (the name box, the box
// that takes the keys).
void IdentificationTest::keyUp(KeyCode keyCode)
{
    if (keyCode == KeyCode::Enter && !ui.CT_obr->isHidden())
        continueFromTelevision();
}

// An empty text blends into the window. Any other text gets the wrong-answer colour, except the
// instructions, which get their own.
void IdentificationTest::setMessage(const QString &text)
{
    Label *err = ui.CT_err;
    err->setCaption(text);
    err->setBackColor(text.isEmpty() ? host.windowBackColor() : QuizPanel::kWrong);
    if (text == instructions())
        err->setBackColor(kInstructionsBack);
}

void IdentificationTest::symbolBoxLeft()
{
    const QString typed = ui.CT_znacka->text();
    // Only one- or two-letter symbols have their case adjusted on leaving; empty or longer texts
    // stay as typed.
    if (typed.size() == 1 || typed.size() == 2)
        ui.CT_znacka->setText(IdentificationGame::symbolCaseOnLeaving(typed));
}

void IdentificationTest::showEndOfGame(OleColor windowColour)
{
    host.setWindowBackColor(windowColour);
    // CT_err takes the window's new colour.
    ui.CT_err->setBackColor(host.windowBackColor());
    // The check boxes' cells follow the window's new colour.
    quiz->checkCountNow();
    // Hidden left-out cells are repainted, because showCell takes their colour from the window.
    for (int i = 1; i <= host.elementCount(); ++i)
        if (m_game.cell(i) == IdentificationGame::Cell::Hidden && m_game.pool().leftOut(i))
            showCell(i);
    ui.CT_obr->show();
}

void IdentificationTest::click(int index, const QString &)
{
    const QString typedSymbol = ui.CT_znacka->text();
    // The game receives the name, the symbol, the clicked cell, whether the font colour is black,
    // and the last question.
    const IdentificationGame::Answer a =
        m_game.answer(ui.CT_nazev->text(), typedSymbol, index, host.colours().FontColorZn == olecolor::kBlack,
                      host.questions().lastAsked);
    if (a.ignored)
        return;
    setMessage(QString());
    ui.CT_err->setBackColor(host.colours().Bgr);
    // The symbol box shows the game's form of the symbol, but only when something was typed.
    if (!typedSymbol.isEmpty())
        ui.CT_znacka->setText(a.symbol);

    // A refusal shows the text padded in CT_err, announces it and puts the focus on the box at
    // fault. It returns before showAnswer, so no cell is coloured.
    auto refuse = [this](const QString &text, QWidget *focus) {
        setMessage(kCrLf + text + kCrLf);
        host.announce(text.trimmed());
        focus->setFocus(Qt::OtherFocusReason);
    };
    switch (a.refusal) {
    case IdentificationGame::Refusal::None: break;
    case IdentificationGame::Refusal::NameMissing: return refuse(tr("  musíte zadat název prvku"), ui.CT_nazev);
    case IdentificationGame::Refusal::NameTooShort: return refuse(tr("  nejkratší název má 3 písmena"), ui.CT_nazev);
    case IdentificationGame::Refusal::SymbolMissing: return refuse(tr("  musíte zadat značku"), ui.CT_znacka);
    case IdentificationGame::Refusal::SymbolTooLong: return refuse(tr("  značka má nejvýše 2 písmena"), ui.CT_znacka);
    }
    // With an alarm, showAnswer waits for the quiz's callback; the lambda holds its own copy of
    // the answer.
    if (a.alarm)
        quiz->alarm([this, a] { showAnswer(a); });
    else
        showAnswer(a);
}

void IdentificationTest::showAnswer(const IdentificationGame::Answer &a)
{
    // The asked element's cell is coloured, not the clicked one, so a wrong click marks the place
    // that was meant.
    Label *askedCell = host.cell(a.asked);
    askedCell->setBackColor(a.right() ? QuizPanel::kRight : QuizPanel::kWrong);
    quiz->showCounts(m_game.right(), m_game.wrong());
    if (!a.correction.isEmpty())
        setMessage(a.correction);
    if (m_game.phase() == IdentificationGame::Phase::Won) {
        showEndOfGame(QuizPanel::kRight);
        // A win starts the timer at the animation interval. host.tick() shows the first frame at
        // once instead of after one interval.
        host.timer().setInterval(kAnimationInterval);
        host.timer().start();
        host.tick();
    } else if (m_game.phase() == IdentificationGame::Phase::Lost) {
        showEndOfGame(QuizPanel::kWrong);
        ui.CT_stop->setForeColor(kStopColour);
        ui.CT_stop->setCaption(tr("STOP!"));
        ui.CT_stop->show();
    }
    // Once the game is over, the input boxes and the mass are hidden, and the television takes the
    // focus.
    if (m_game.over()) {
        ui.CT_nazev->hide();
        ui.CT_znacka->hide();
        ui.CT_Ar->hide();
    }

    // For a screen reader: the verdict, the correction and what comes next.
    host.announce(quiz->verdict(a.right(), m_game.right(), m_game.wrong()));
    if (!a.right())
        host.announce(quiz->rightPlace(a.asked));
    if (!ui.CT_err->caption().isEmpty())
        host.announce(ui.CT_err->caption().simplified());
    if (m_game.over())
        host.announce(m_game.phase() == IdentificationGame::Phase::Won
                          ? tr("Konec hry, vyhráli jste. Enter spustí novou hru.")
                          : tr("Konec hry, prohráli jste. Enter spustí novou hru."));
    // The asked element shows itself, and the next question is drawn even when the game is over.
    showCell(a.asked);
    // The next question is drawn even after the game ends, so CT_Ar already holds the next mass
    // when continueFromTelevision shows it.
    ask(a.next);
    ui.CT_nazev->clear();
    ui.CT_znacka->clear();
    if (!ui.CT_nazev->isHidden()) {
        ui.CT_nazev->setFocus(Qt::OtherFocusReason);
        host.announce(ui.CT_Ar->spokenName());
    } else {
        ui.CT_obr->setFocus(Qt::OtherFocusReason);
    }
}

// The win animation: frames 6, 5, ... 0 and round again, on the television's screen.
void IdentificationTest::timerTick()
{
    // Phases 1..7 step down to 0..6, and any other phase restarts at 6. From phase 1 the frame is
    // 0, and the next tick, seeing 0, shows frame 6 again.
    const int faze = host.timerPhase() >= 1 && host.timerPhase() <= 7 ? host.timerPhase() - 1 : 6;
    host.setTimerPhase(faze);
    m_animation->setPixmap(ui.Atom[size_t(faze)]->picture());
    // Frames appear only while the television shows, raised above it.
    if (!ui.CT_obr->isHidden()) {
        m_animation->raise();
        m_animation->show();
    }
}
