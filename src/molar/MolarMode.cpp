#include "molar/MolarMode.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

#include "core/NumberText.h"
#include "data/PrvkyData.h"
#include "toolkit/FormBuilder.h"
#include "window/ControlNames.h"
#include "window/ModeHost.h"

namespace {

// Vzorec switches to the small font when its caption has reached this length.
constexpr int kLongCaption = 36;

} // namespace

MolarControls MolarControls::find(const layout::Form &form)
{
    MolarControls ui;
    ui.Vzorec = form.get(ctl::Vzorec);
    form.fill(ui.Zn, ctl::Zn, 0, 14);
    ui.MrCl = form.get(ctl::MrCl);
    ui.Text8 = form.get(ctl::Text, 8);
    ui.Frame = form.get(ctl::Frame);
    return ui;
}

MolarMode::MolarMode(ModeHost &host, const MolarControls &controls) : host(host), ui(controls)
{
    for (int k = 0; k <= 14; ++k)
        connect(ui.Zn[size_t(k)], &QPushButton::clicked, this, [this, k] { keypadClicked(k); });
    connect(ui.MrCl, &QPushButton::clicked, this, [this] { clearFormula(); });
}

void MolarMode::setUp()
{
    // Every cell's tooltip gets the element's mass. The design looks each one up for it, which
    // leaves the last element's names and mass in the current-element fields; the
    // electronegativity and the current number stay.
    const ColourRoles &colours = host.colours();
    const int last = host.elementCount();
    for (int i = 1; i <= last; ++i) {
        showMassTip(i, catalogue::record(i)->ar);
        Label *cell = host.cell(i);
        if (cell->backColor() == colours.BgrA)
            cell->setBackColor(colours.BgrS);
    }
    host.lookUpNamesAndMass(last);
    TextBox *result = ui.Text8;
    ui.Frame->show();
    result->show();
    result->setText(QStringLiteral("0"));
    result->setToolTip(QString());
    ui.MrCl->show();
    ui.Vzorec->show();
    ui.Vzorec->setCaption(QString());
    for (Button *key : ui.Zn)
        key->show();
    keypadAfterTable();
}

void MolarMode::showMassTip(int index, double mass)
{
    host.cell(index)->setToolTip(tr("%1 - %2 ").arg(host.czechName(index), numbertext::fromDouble(mass)));
}

void MolarMode::cellsAdded(int first, int last)
{
    for (int i = first; i <= last; ++i)
        showMassTip(i, catalogue::record(i)->ar);
    keypadAfterTable();
}

// The Tab key goes from the box that takes the keys into the table first, where the formula is
// put together, and then to the keypad, "C" and the mass: the keypad stands after the last cell
// in the order of the Tab key. Cells that join the table come last in that order, so the keypad
// moves after them. Qt orders only controls the Tab key may reach, and only the cell it stops at
// is one: the last cell is one for that moment.
void MolarMode::keypadAfterTable()
{
    Label *last = host.cell(host.elementCount());
    const Qt::FocusPolicy policy = last->focusPolicy();
    last->setFocusPolicy(Qt::TabFocus);
    QWidget *before = last;
    for (QWidget *next : ui.Zn) {
        QWidget::setTabOrder(before, next);
        before = next;
    }
    QWidget::setTabOrder(before, ui.MrCl);
    QWidget::setTabOrder(ui.MrCl, ui.Text8);
    last->setFocusPolicy(policy);
}

void MolarMode::end()
{
    setFontSize(kVzorecNormal);
    ui.Text8->hide();
    ui.Vzorec->hide();
    ui.Text8->clear();
    ui.MrCl->hide();
    clearFormula();
    host.focusBlank();
    ui.Frame->hide();
    for (Button *key : ui.Zn)
        key->hide();
    for (int i = 1; i <= host.elementCount(); ++i)
        host.cell(i)->setToolTip(host.czechName(i));
}

void MolarMode::clearDigitFlag()
{
    m_input.clearDigitFlag();
}

int MolarMode::groupCount() const
{
    return formula().length();
}

void MolarMode::clearFormula()
{
    setFontSize(kVzorecNormal);
    ui.Text8->setText(QStringLiteral("0"));
    ui.Vzorec->setCaption(QString());
    m_input.clear();
    speak();
    host.focusBlank();
}

void MolarMode::click(int index, const QString &)
{
    show(m_input.cellClick(host.cell(index)->caption(), host.element().atomicMass));
}

void MolarMode::keypadClicked(int index)
{
    if (index < 0 || index > 14)
        return;
    if (index <= 9)
        show(m_input.keypadDigit(index));
    else
        show(m_input.keypadMark(ui.Zn[size_t(index)]->text()));
    host.focusBlank();
}

void MolarMode::keyUp(KeyCode keyCode)
{
    show(m_input.keyUp(keyCode));
}

void MolarMode::show(const FormulaInput::Echo &echo)
{
    if (echo.warn)
        tooLong();
    if (echo.fontCheck)
        shrinkFontIfLong();
    switch (echo.caption) {
    case FormulaInput::Echo::Caption::Keep: break;
    case FormulaInput::Echo::Caption::Set: ui.Vzorec->setCaption(echo.text); break;
    case FormulaInput::Echo::Caption::Append: ui.Vzorec->setCaption(ui.Vzorec->caption() + echo.text); break;
    }
    if (echo.mass)
        showMass(*echo.mass);
    if (echo.resultZero)
        ui.Text8->setText(QStringLiteral("0"));
    if (echo.caption != FormulaInput::Echo::Caption::Keep || echo.mass || echo.resultZero)
        speak();
}

// The formula and its mass, for a screen reader, after every change.
void MolarMode::speak()
{
    if (ui.Vzorec->isHidden()) // the calculator is ending
        return;
    const QString formula = ui.Vzorec->caption().trimmed();
    host.announce(formula.isEmpty() ? tr("Vzorec prázdný, %1").arg(ui.Text8->text())
                                    : tr("Vzorec %1, %2").arg(formula, ui.Text8->text()));
}

void MolarMode::tooLong()
{
    host.message(tr(" Vzorec nemůže být delší! "));
}

void MolarMode::shrinkFontIfLong()
{
    if (ui.Vzorec->caption().size() >= kLongCaption)
        setFontSize(kVzorecSmall);
}

void MolarMode::setFontSize(double points)
{
    QFont font = ui.Vzorec->designFont();
    if (font.pointSizeF() == points)
        return;
    font.setPointSizeF(points);
    ui.Vzorec->setDesignFont(font);
}

void MolarMode::showMass(double m)
{
    TextBox *result = ui.Text8;
    result->setText(QLocale().toString(m, 'f', 6));
    QGuiApplication::clipboard()->setText(result->text());
}
