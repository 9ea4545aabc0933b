#include "quiz/IdentificationTest.h"

#include <QLabel>
#include <QLocale>
#include <QStringList>
#include <vector>

#include "core/NumberText.h"
#include "data/PrvkyData.h"
#include "quiz/FocusOut.h"
#include "quiz/QuizPanel.h"
#include "toolkit/TickTimer.h"
#include "window/ModeHost.h"
#include "toolkit/FormBuilder.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Only elements 11 to 83 are asked, and never technetium or promethium.
constexpr int kFirstAsked = 11, kLastAsked = 83;
constexpr int kNeverAsked[] = {43, 61};
// Two questions in a row lie at least this far apart.
constexpr int kMinimumDistance = 4;

QString lower(const QString &s)
{
    return QLocale().toLower(s);
}

QString upper(const QString &s)
{
    return QLocale().toUpper(s);
}

// Leading and trailing blanks off, nothing else.
QString trimBlanks(const QString &s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && s.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && s.at(to - 1) == QLatin1Char(' '))
        --to;
    return s.mid(from, to - from);
}

bool neverAsked(int n)
{
    for (int k : kNeverAsked)
        if (n == k)
            return true;
    return false;
}

} // namespace

IdentificationControls IdentificationControls::find(const layout::Form &form)
{
    IdentificationControls ui;
    ui.CT_nazev = form.get<TextBox>("CT_nazev");
    ui.CT_znacka = form.get<TextBox>("CT_znacka");
    ui.CT_Ar = form.get<Label>("CT_Ar");
    ui.CT_err = form.get<Label>("CT_err");
    ui.CT_stop = form.get<Label>("CT_stop");
    ui.CT_obr = form.get<Label>("CT_obr");
    form.fill(ui.Atom, "Atom", 0, 6);
    ui.client = form.area();
    return ui;
}

IdentificationTest::IdentificationTest(ModeHost &host, const IdentificationControls &controls,
                                       std::shared_ptr<QuizPanel> quiz)
    : host(host), ui(controls), quiz(std::move(quiz))
{
    connect(ui.CT_obr->events(), &ControlEvents::clicked, this, [this] { CT_obr_Click(); });
    connect(ui.CT_stop->events(), &ControlEvents::clicked, this, [this] { CT_stop_Click(); });
    // The television is pressed like a button by the keyboard too (Enter or Space).
    ui.CT_obr->setActivatable(true);
    for (int k = 0; k < 7; ++k)
        connect(ui.Atom[size_t(k)]->events(), &ControlEvents::mouseReleased, this, [this, k] { Atom_MouseUp(k); });
    new FocusOut(ui.CT_znacka, [this] { CT_znacka_LostFocus(); });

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
    quiz->resetCounters();
    quiz->controls().Dobre->setLeftTw(1860);
    quiz->controls().Spatne->setLeftTw(2200);
}

void IdentificationTest::setUp()
{
    const ColourRoles &colours = host.colours();
    ui.CT_Ar->setBackColor(colours.BgrS);
    ui.CT_Ar->setForeColor(colours.FontColorZn);
    ui.CT_err->setForeColor(colours.FontColorZn);
    setErr(instructions());

    for (int i = 1; i <= host.elementCount(); ++i) {
        Label *cell = host.cell(i);
        cell->setForeColor(colours.BgrS);
        cell->setBackColor(colours.BgrS);
        cell->setToolTip(QString());
    }
    quiz->controls().Dobre->show();
    quiz->controls().Spatne->show();
    // The series left out by the position test's boxes take the window's colour and so are
    // never asked.
    quiz->chbLant_MouseUp();
    quiz->chbAct_MouseUp();

    showAr();
    ui.CT_nazev->show();
    ui.CT_znacka->show();
    ui.CT_err->show();

    // The first game after choosing the test waits on the television's "START!".
    if (ui.CT_Ar->isHidden()) {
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
    CT_obr_Click();
    for (QWidget *c : std::initializer_list<QWidget *>{ui.CT_Ar, ui.CT_nazev, ui.CT_znacka, ui.CT_err, shared.Dobre,
                                                        shared.Spatne})
        c->hide();
    setErr(QString());
    ui.CT_nazev->clear();
    ui.CT_znacka->clear();
    host.setWindowBackColor(colours.Bgr);
    for (int i = 1; i <= host.elementCount(); ++i) {
        Label *cell = host.cell(i);
        cell->setForeColor(colours.FontColorZn);
        cell->setBackColor(colours.BgrS);
        cell->setToolTip(host.czechName(i));
    }
    quiz->resetCounters();
    host.questions().pending = 0;
    host.focusBlank();
}

void IdentificationTest::cellsAdded(int first, int last)
{
    quiz->hideNewCells(first, last);
}

QString IdentificationTest::instructions()
{
    return tr(" pro uvedenou Ar doplňte název\r\n"
              "  prvku, jeho značku a klikněte\r\n"
              "  na jeho umístění v tabulce.");
}

void IdentificationTest::showAr()
{
    ui.CT_Ar->setCaption(numbertext::fromDouble(CT()));
}

// One draw among the elements that may be asked now, so it always ends: 11 to 83 but 43 and
// 61, not yet answered in this game nor left out by a check box (their cells no longer show the
// plain background), and at least four away from the last question. Should none remain, the
// last two conditions are dropped.
double IdentificationTest::CT()
{
    TestQuestions &q = host.questions();
    q.pending = 0;
    std::vector<int> candidates;
    for (int n = kFirstAsked; n <= kLastAsked; ++n)
        if (!neverAsked(n) && host.cell(n)->backColor() == host.colours().BgrS
            && qAbs(n - q.lastAsked) >= kMinimumDistance)
            candidates.push_back(n);
    if (candidates.empty())
        for (int n = kFirstAsked; n <= kLastAsked; ++n)
            if (!neverAsked(n))
                candidates.push_back(n);
    const int count = int(candidates.size());
    q.pending = candidates[size_t(qBound(0, int(host.random() * count), count - 1))];
    q.lastAsked = qint16(q.pending);

    host.lookUp(q.pending);
    return host.element().atomicMass;
}

void IdentificationTest::CT_obr_Click()
{
    ui.CT_obr->hide();
    ui.CT_stop->hide();
    m_animation->hide();
    ui.CT_Ar->show();
    if (quiz->right() + quiz->wrong() != 0) {
        setErr(QString());
        host.timer().stop();
        emit newGameRequested(); // the television stays away, as CT_Ar is shown
    }
    ui.CT_nazev->setFocus(Qt::OtherFocusReason);
    if (!ui.CT_Ar->isHidden())
        host.announce(ui.CT_Ar->spokenName());
}

// Enter starts a game while the television shows, wherever the focus is (the name box, the box
// that takes the keys).
void IdentificationTest::keyUp(KeyCode keyCode)
{
    if (keyCode == KeyCode::Enter && !ui.CT_obr->isHidden())
        CT_obr_Click();
}

void IdentificationTest::setErr(const QString &text)
{
    ui.CT_err->setCaption(text);
    CT_err_Change();
}

void IdentificationTest::CT_err_Change()
{
    Label *err = ui.CT_err;
    err->setBackColor(err->caption().isEmpty() ? host.windowBackColor() : QuizPanel::kWrong);
    if (err->caption() == instructions())
        err->setBackColor(kInstructionsBack);
}

void IdentificationTest::CT_znacka_LostFocus()
{
    TextBox *box = ui.CT_znacka;
    const QString t = box->text();
    if (t.size() == 1)
        box->setText(upper(t));
    else if (t.size() == 2)
        box->setText(upper(t.left(1)) + lower(t.mid(1)));
}

bool IdentificationTest::gameOver() const
{
    return quiz->wrong() == kLosingCount || quiz->right() == kWinningCount;
}

// A won or lost game: the window takes the game's colour and the television comes back.
void IdentificationTest::endOfGame(OleColor windowColour)
{
    host.setWindowBackColor(windowColour);
    ui.CT_err->setBackColor(host.windowBackColor());
    quiz->chbLant_MouseUp();
    quiz->chbAct_MouseUp();
    ui.CT_obr->show();
}

void IdentificationTest::click(int index, const QString &)
{
    if (!ui.CT_obr->isHidden() || gameOver())
        return;
    setErr(QString());
    ui.CT_err->setBackColor(host.colours().Bgr);

    const QString typedSymbol = ui.CT_znacka->text();
    if (!typedSymbol.isEmpty())
        ui.CT_znacka->setText(upper(typedSymbol.left(1)) + lower(typedSymbol.mid(1)));

    auto refuse = [this](const QString &text, QWidget *focus) {
        setErr(kCrLf + text + kCrLf);
        host.announce(text.trimmed());
        focus->setFocus(Qt::OtherFocusReason);
    };
    const QString name = ui.CT_nazev->text();
    if (name.isEmpty())
        return refuse(tr("  musíte zadat název prvku"), ui.CT_nazev);
    if (name.size() < 3)
        return refuse(tr("  nejkratší název má 3 písmena"), ui.CT_nazev);
    if (ui.CT_znacka->text().isEmpty())
        return refuse(tr("  musíte zadat značku"), ui.CT_znacka);
    if (ui.CT_znacka->text().size() >= 3) {
        ui.CT_znacka->setText(ui.CT_znacka->text().left(2));
        return refuse(tr("  značka má nejvýše 2 písmena"), ui.CT_znacka);
    }
    const QString symbol = ui.CT_znacka->text();

    const int asked = host.questions().pending;
    Label *askedCell = host.cell(asked);
    const QString storedName = host.czechName(asked);
    QString typedName = name;
    typedName.replace(QStringLiteral("ó"), QStringLiteral("o"));
    const bool nameRight = lower(trimBlanks(typedName)) == lower(trimBlanks(storedName));
    const bool symbolRight = lower(trimBlanks(symbol)) == lower(trimBlanks(askedCell->caption()));
    const bool placeRight = index == asked;

    if (nameRight && symbolRight && placeRight) {
        askedCell->setBackColor(QuizPanel::kRight);
        quiz->addRight();
        if (quiz->right() == kWinningCount) {
            endOfGame(QuizPanel::kRight);
            host.timer().setInterval(kAnimationInterval);
            host.timer().start();
            host.tick();
            ui.CT_nazev->hide();
            ui.CT_znacka->hide();
            ui.CT_Ar->hide();
        }
    } else {
        quiz->alarmIfImpossible(index);
        askedCell->setBackColor(QuizPanel::kWrong);
        quiz->addWrong();
        // What was typed wrong, under the correction; a wrong place alone needs no words. Each
        // argument goes in as it is, so that a "%1" typed as a name stays as typed.
        QStringList wrongAnswers;
        if (!nameRight)
            wrongAnswers << lower(name);
        if (!symbolRight)
            wrongAnswers << symbol;
        if (!wrongAnswers.isEmpty())
            setErr(tr("   [%1 Ar %2 - %3]")
                       .arg(ui.CT_Ar->caption(), lower(trimBlanks(storedName)), trimBlanks(askedCell->caption()))
                   + kCrLf + tr("  nesprávně:   %1").arg(wrongAnswers.join(QStringLiteral(" - "))) + kCrLf);
        if (quiz->wrong() == kLosingCount) {
            endOfGame(QuizPanel::kWrong);
            ui.CT_stop->setForeColor(kStopColour);
            ui.CT_stop->setCaption(tr("STOP!"));
            ui.CT_stop->show();
            ui.CT_nazev->hide();
            ui.CT_znacka->hide();
            ui.CT_Ar->hide();
        }
    }

    // For a screen reader: the verdict, the correction and what comes next.
    host.announce(quiz->verdict(placeRight && nameRight && symbolRight));
    if (!(placeRight && nameRight && symbolRight))
        host.announce(quiz->rightPlace(asked));
    if (!ui.CT_err->caption().isEmpty())
        host.announce(ui.CT_err->caption().simplified());
    if (gameOver())
        host.announce(quiz->right() == kWinningCount ? tr("Konec hry, vyhráli jste. Enter spustí novou hru.")
                                                     : tr("Konec hry, prohráli jste. Enter spustí novou hru."));
    // The asked element shows itself, and the next question is drawn even when the game is over.
    askedCell->setForeColor(host.colours().FontColorZn);
    askedCell->setToolTip(QLatin1Char(' ') + storedName + QLatin1Char(' '));
    showAr();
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
    const int faze = host.timerPhase() >= 1 && host.timerPhase() <= 7 ? host.timerPhase() - 1 : 6;
    host.setTimerPhase(faze);
    m_animation->setPixmap(ui.Atom[size_t(faze)]->picture());
    if (!ui.CT_obr->isHidden()) {
        m_animation->raise();
        m_animation->show();
    }
}
