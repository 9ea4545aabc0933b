#include "molar/MolarMode.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

#include "data/PrvkyData.h"
#include "window/MainWindow.h"
#include "window/NumberText.h"

namespace {

const QString kTooLong = QStringLiteral(" Vzorec nemůže být delší! ");
// Vzorec switches to the small font when its caption has reached this length.
constexpr int kLongCaption = 36;

} // namespace

MolarMode::MolarMode(MainWindow &window) : w(window)
{
    for (int k = 0; k <= 14; ++k)
        QObject::connect(w.ui.Zn[size_t(k)], &QPushButton::clicked, w.ui.Zn[size_t(k)], [this, k] { Zn_Click(k); });
    QObject::connect(w.ui.MrCl, &QPushButton::clicked, w.ui.MrCl, [this] { MrCl_Click(); });
}

void MolarMode::setUp()
{
    // Every cell's tooltip gets the element's mass. The lookups leave meitnerium's names and mass
    // in the current-element fields; the electronegativity and the current number stay.
    for (int i = 1; i <= 109; ++i) {
        QString configuration;
        float electronegativity = 0;
        qint16 number = 0;
        DataPrvku(i, w.st.NazevLat, w.st.NazevAng, w.st.NazevNem, w.st.Ar, configuration, electronegativity,
                  number);
        Label *cell = w.ui.Z[size_t(i)];
        cell->setToolTip(w.st.CeskeNazvy[size_t(i)] + QStringLiteral(" - ")
                         + numbertext::fromDouble(w.st.Ar) + QStringLiteral(" "));
        if (cell->backColor() == w.st.BgrA)
            cell->setBackColor(w.st.BgrS);
    }
    TextBox *result = w.ui.Text[8];
    w.ui.Frame->show();
    result->show();
    result->setText(QStringLiteral("0"));
    result->setToolTip(QString());
    w.ui.MrCl->show();
    w.ui.Vzorec->show();
    w.ui.Vzorec->setCaption(QString());
    for (Button *key : w.ui.Zn)
        key->show();
}

void MolarMode::end()
{
    setFontSize(kVzorecNormal);
    w.ui.Text[8]->hide();
    w.ui.Vzorec->hide();
    w.ui.Text[8]->clear();
    w.ui.MrCl->hide();
    MrCl_Click();
    w.focusBlank();
    w.ui.Frame->hide();
    for (Button *key : w.ui.Zn)
        key->hide();
    for (int i = 1; i <= 109; ++i)
        w.ui.Z[size_t(i)]->setToolTip(w.st.CeskeNazvy[size_t(i)]);
}

void MolarMode::clearDigitFlag()
{
    m_input.clearDigitFlag();
}

int MolarMode::groupCount() const
{
    return formula().MrDelka();
}

void MolarMode::MrCl_Click()
{
    setFontSize(kVzorecNormal);
    w.ui.Text[8]->setText(QStringLiteral("0"));
    w.ui.Vzorec->setCaption(QString());
    m_input.clear();
    w.focusBlank();
}

void MolarMode::click(int index, const QString &)
{
    show(m_input.cellClick(w.ui.Z[size_t(index)]->caption(), w.st.Ar));
}

void MolarMode::Zn_Click(int index)
{
    if (index < 0 || index > 14)
        return;
    if (index <= 9)
        show(m_input.keypadDigit(index));
    else
        show(m_input.keypadMark(w.ui.Zn[size_t(index)]->text()));
    w.focusBlank();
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
    case FormulaInput::Echo::Caption::Set: w.ui.Vzorec->setCaption(echo.text); break;
    case FormulaInput::Echo::Caption::Append: w.ui.Vzorec->setCaption(w.ui.Vzorec->caption() + echo.text); break;
    }
    if (echo.mass)
        showMass(*echo.mass);
    if (echo.resultZero)
        w.ui.Text[8]->setText(QStringLiteral("0"));
}

void MolarMode::tooLong()
{
    w.message(kTooLong);
}

void MolarMode::shrinkFontIfLong()
{
    if (w.ui.Vzorec->caption().size() >= kLongCaption)
        setFontSize(kVzorecSmall);
}

void MolarMode::setFontSize(double points)
{
    QFont font = w.ui.Vzorec->font();
    if (font.pointSizeF() == points)
        return;
    font.setPointSizeF(points);
    w.ui.Vzorec->setFont(font);
}

void MolarMode::showMass(double m)
{
    TextBox *result = w.ui.Text[8];
    result->setText(QLocale().toString(m, 'f', 6));
    QGuiApplication::clipboard()->setText(result->text());
}
