#include "quiz/QuizPanel.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "data/PrvkyData.h"
#include "quiz/FocusOut.h"
#include "window/ModeHost.h"
#include "window/SpokenNames.h"
#include "toolkit/FormBuilder.h"

namespace {

int captionNumber(const Label *label)
{
    return label->caption().toInt();
}

void addOne(Label *label)
{
    label->setCaption(QString::number(captionNumber(label) + 1));
}

} // namespace

QuizControls QuizControls::find(const layout::Form &form)
{
    return {.Dobre = form.get<Label>("Dobre"),
            .Spatne = form.get<Label>("Spatne"),
            .chbLant = form.get<CheckBox>("chbLant"),
            .chbAct = form.get<CheckBox>("chbAct"),
            .PocetPr = form.get<TextBox>("PocetPr")};
}

QuizPanel::QuizPanel(ModeHost &host, const QuizControls &controls) : host(host), ui(controls)
{
    connect(ui.chbLant, &QCheckBox::clicked, this, [this] { chbLant_MouseUp(); });
    connect(ui.chbAct, &QCheckBox::clicked, this, [this] { chbAct_MouseUp(); });
    new FocusOut(ui.PocetPr, [this] {
        if (!ui.PocetPr->isHidden())
            PocetPr_LostFocus();
    });
    nameTheLastElement();
}

void QuizPanel::nameTheLastElement()
{
    // The Czech names as the catalogue holds them, capitalised as the tooltip writes them; the
    // elements after the actinoids' row begin with rutherfordium.
    constexpr int kRutherfordium = 104;
    ui.chbAct->setToolTip(tr("Vynechány jsou všechny prvky ležící za Aktiniem! (navíc tedy i %1 až %2)")
                              .arg(catalogue::czechName(kRutherfordium).trimmed(),
                                   catalogue::czechName(host.elementCount()).trimmed()));
}

int QuizPanel::right() const
{
    return captionNumber(ui.Dobre);
}

int QuizPanel::wrong() const
{
    return captionNumber(ui.Spatne);
}

void QuizPanel::addRight()
{
    addOne(ui.Dobre);
}

void QuizPanel::addWrong()
{
    addOne(ui.Spatne);
}

QString QuizPanel::verdict(bool rightAnswer) const
{
    return (rightAnswer ? tr("Správně, správně %1, špatně %2") : tr("Špatně, správně %1, špatně %2"))
        .arg(right())
        .arg(wrong());
}

QString QuizPanel::rightPlace(int number) const
{
    return tr("Správně je %1, %2").arg(spoken::elementWord(number), host.spokenPlace(number));
}

void QuizPanel::resetCounters()
{
    ui.Dobre->setCaption(QStringLiteral("0"));
    ui.Spatne->setCaption(QStringLiteral("0"));
}

int QuizPanel::poolSize() const
{
    const int last = host.elementCount();
    return last - (lanthanoidsIncluded() ? 0 : kLastLanthanoid - kFirstLanthanoid + 1)
           - (actinoidsIncluded() ? 0 : last - kFirstActinoid + 1);
}

// Unrevealed cells of a series follow its box: blank when it is checked, the window's
// background (left out) when not.
void QuizPanel::seriesBox(int first, int last, bool included)
{
    const OleColor c = included ? host.colours().BgrS : host.windowBackColor();
    for (int i = first; i <= last; ++i) {
        Label *cell = host.cell(i);
        if (cell->foreColor() != olecolor::kBlack) {
            cell->setForeColor(c);
            cell->setBackColor(c);
        }
    }
}

void QuizPanel::hideNewCells(int first, int last)
{
    const OleColor plain = host.colours().BgrS;
    for (int i = first; i <= last; ++i) {
        Label *cell = host.cell(i);
        cell->setForeColor(plain);
        cell->setBackColor(plain);
        cell->setToolTip(QString());
    }
    seriesBox(std::max(first, kFirstLanthanoid), std::min(last, kLastLanthanoid), lanthanoidsIncluded());
    seriesBox(std::max(first, kFirstActinoid), last, actinoidsIncluded());
}

void QuizPanel::chbLant_MouseUp()
{
    PocetPr_LostFocus();
    seriesBox(kFirstLanthanoid, kLastLanthanoid, lanthanoidsIncluded());
}

void QuizPanel::chbAct_MouseUp()
{
    PocetPr_LostFocus();
    seriesBox(kFirstActinoid, host.elementCount(), actinoidsIncluded());
}

bool QuizPanel::readCount(double &value) const
{
    const QString text = ui.PocetPr->text().trimmed();
    bool ok = false;
    value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(value);
}

void QuizPanel::notANumber()
{
    ui.PocetPr->setText(QStringLiteral("30"));
    host.message(tr("Počet musí být číslo!"), tr("Upozornění"), Dialogs::Icon::Exclamation);
    ui.PocetPr->setFocus(Qt::OtherFocusReason);
}

void QuizPanel::PocetPr_LostFocus()
{
    double value = 0;
    if (!readCount(value)) {
        notANumber();
        readCount(value);
    }
    // Whole questions, at least three, and no more than there are elements to ask.
    const double whole = std::floor(value);
    const int pool = poolSize();
    int count = whole < kMinimumCount ? kMinimumCount : whole > pool ? pool : int(whole);
    ui.PocetPr->setText(QString::number(count));
}

void QuizPanel::alarmIfImpossible(int index)
{
    const Label *clicked = host.cell(index);
    if (clicked && (clicked->backColor() == host.windowBackColor() || clicked->foreColor() == olecolor::kBlack))
        host.message(tr(" Tak tenthle to přece být nemůže! "), QString(), Dialogs::Icon::Stop);
}
