/*
 * Serves both tests with their shared controls: the right and wrong counters, the lanthanoid and
 * actinoid check boxes and the question count box. A check box click first corrects the count,
 * then calls back whichever test registered through whenSeriesChosen; leaving the count box also
 * corrects it. pool() turns the element count and the boxes into a QuestionPool, and the count is
 * corrected against that pool's size. Every message goes through host.message, and the work after
 * it runs in the callback given for the box's closing.
 */
#include "quiz/QuizPanel.h"

#include "data/PrvkyData.h"
#include "quiz/FocusOut.h"
#include "toolkit/FormBuilder.h"
#include "window/ControlNames.h"
#include "window/ModeHost.h"
#include "window/SpokenNames.h"

QuizControls QuizControls::find(const layout::Form &form)
{
    return {.Dobre = form.get(ctl::Dobre),
            .Spatne = form.get(ctl::Spatne),
            .chbLant = form.get(ctl::chbLant),
            .chbAct = form.get(ctl::chbAct),
            .PocetPr = form.get(ctl::PocetPr)};
}

QuizPanel::QuizPanel(ModeHost &host, const QuizControls &controls) : host(host), ui(controls)
{
    // Each click corrects the count first; the test's callback runs only after that, and only if
    // one is set.
    for (CheckBox *box : {ui.chbLant, ui.chbAct})
        connect(box, &QCheckBox::clicked, this, [this] {
            checkCount([this] {
                if (m_seriesChosen)
                    m_seriesChosen();
            });
        });
    // A hidden count box is not checked when it loses focus.
    new FocusOut(ui.PocetPr, [this] {
        if (!ui.PocetPr->isHidden())
            checkCount();
    });
    nameTheLastElement();
}

void QuizPanel::nameTheLastElement()
{
    // The Czech names as the catalogue holds them, capitalised as the tooltip writes them; the
    // elements after the actinoids' row begin with rutherfordium.
    constexpr int kRutherfordium = 104;
    // trimmed() drops blanks around the catalogue names; with 118 elements the range reads from
    // rutherfordium to oganesson.
    ui.chbAct->setToolTip(tr("Vynechány jsou všechny prvky ležící za Aktiniem! (navíc tedy i %1 až %2)")
                              .arg(catalogue::czechName(kRutherfordium).trimmed(),
                                   catalogue::czechName(host.elementCount()).trimmed()));
}

void QuizPanel::showCounts(int right, int wrong)
{
    ui.Dobre->setCaption(QString::number(right));
    ui.Spatne->setCaption(QString::number(wrong));
}

QString QuizPanel::verdict(bool rightAnswer, int rightCount, int wrongCount) const
{
    // For a right answer with counts 3 and 1 this yields "Správně, správně 3, špatně 1".
    return (rightAnswer ? tr("Správně, správně %1, špatně %2") : tr("Špatně, správně %1, špatně %2"))
        .arg(rightCount)
        .arg(wrongCount);
}

QString QuizPanel::rightPlace(int number) const
{
    return tr("Správně je %1, %2").arg(spoken::elementWord(number), host.spokenPlace(number));
}

QuestionPool QuizPanel::pool() const
{
    // A box value of 1 means included; last follows the table's current element count.
    return {.last = host.elementCount(),
            .lanthanoids = ui.chbLant->value() == 1,
            .actinoids = ui.chbAct->value() == 1};
}

QString QuizPanel::correctedCount(bool &notANumber) const
{
    // The typed text is measured against the pool's size, and notANumber reports text that is no
    // number.
    return questioncount::textOnLeaving(ui.PocetPr->text(), pool().size(), &notANumber);
}

void QuizPanel::sayNoNumber(Dialogs::Closed closed)
{
    host.message(tr("Počet musí být číslo!"), tr("Upozornění"), Dialogs::Icon::Exclamation, std::move(closed));
}

// A count that is no number: the box shows "30" while the message is read, and the count
// corrected from it afterwards.
void QuizPanel::checkCount(Dialogs::Closed then)
{
    bool notANumber = false;
    const QString corrected = correctedCount(notANumber);
    // A valid count takes its corrected text and continues at once, with no message.
    if (!notANumber) {
        ui.PocetPr->setText(corrected);
        if (then)
            then();
        return;
    }
    ui.PocetPr->setText(QString::number(questioncount::kDefault));
    // After the message the box gets the focus back, and its text the corrected count.
    sayNoNumber([this, corrected, then = std::move(then)] {
        ui.PocetPr->setFocus(Qt::OtherFocusReason);
        ui.PocetPr->setText(corrected);
        if (then)
            then();
    });
}

// Unlike checkCount, this sets the corrected text straight after asking for the message, with
// nothing run when it closes.
void QuizPanel::checkCountNow()
{
    bool notANumber = false;
    const QString corrected = correctedCount(notANumber);
    if (notANumber) {
        ui.PocetPr->setText(QString::number(questioncount::kDefault));
        sayNoNumber({});
    }
    ui.PocetPr->setText(corrected);
}

void QuizPanel::countIsNoNumber()
{
    ui.PocetPr->setText(QString::number(questioncount::kDefault));
    sayNoNumber([this] { ui.PocetPr->setFocus(Qt::OtherFocusReason); });
}

// `then` runs after the Stop box has been closed.
void QuizPanel::alarm(Dialogs::Closed then)
{
    host.message(tr(" Tak tenthle to přece být nemůže! "), QString(), Dialogs::Icon::Stop, std::move(then));
}
