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

MolarMode::MolarMode(MainWindow &window) : ModeUnit(window)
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

void MolarMode::reset()
{
    m_formula.clear();
}

void MolarMode::clearDigitFlag()
{
    m_formula.setMrCislice(false);
}

int MolarMode::groupCount() const
{
    return m_formula.MrDelka();
}

void MolarMode::MrCl_Click()
{
    setFontSize(kVzorecNormal);
    w.ui.Text[8]->setText(QStringLiteral("0"));
    w.ui.Vzorec->setCaption(QString());
    m_formula.clear();
    w.focusBlank();
}

// The nineteenth group still goes in after the warning; the twentieth is the last.
void MolarMode::click(int index)
{
    bool warned = false;
    if (m_formula.MrDelka() == Formula::kMaxGroups - 1) {
        tooLong();
        warned = true;
    }
    shrinkFontIfLong();
    if (!m_formula.addElement(w.ui.Z[size_t(index)]->caption(), w.st.Ar)) {
        if (!warned)
            tooLong();
        return;
    }
    w.ui.Vzorec->setCaption(m_formula.text());
    showMass(m_formula.mass());
}

void MolarMode::Zn_Click(int index)
{
    if (index < 0 || index > 14)
        return;
    if (index <= 9) {
        typeDigit(index, true);
    } else if (m_formula.isFull()) {
        tooLong();
    } else {
        // A bracket or "*" keyed into an empty formula leaves position 1 free, as a digit would.
        m_formula.ensureFirstPosition();
        const QString mark = w.ui.Zn[size_t(index)]->text();
        m_formula.addMark(mark);
        appendToCaption(mark);
        m_formula.setMrCislice(false);
    }
    w.focusBlank();
}

void MolarMode::keyUp(int keyCode)
{
    if (m_formula.isFull()) {
        tooLong();
        return;
    }
    if (keyCode >= 48 && keyCode <= 57)
        typeDigit(keyCode - 48, false);
    else if (keyCode >= 96 && keyCode <= 105)
        typeDigit(keyCode - 96, false);
    else if (keyCode == 8) {
        if (m_formula.MrDelka() == 0)
            return;
        m_formula.backspace();
        w.ui.Vzorec->setCaption(m_formula.text());
        showMass(m_formula.mass());
        // Once nothing is left but a leading coefficient, the result reads "0" (the clipboard
        // keeps the formatted value).
        if (m_formula.isEmpty())
            w.ui.Text[8]->setText(QStringLiteral("0"));
        m_formula.setMrCislice(false);
    } else if (keyCode == 32) {
        if (m_formula.MrZnak(m_formula.MrDelka()) != QLatin1String(" ")) {
            m_formula.addMark(QStringLiteral(" "));
            appendToCaption(QStringLiteral(" "));
            m_formula.setMrCislice(false);
        }
    } else if (keyCode == 42 || keyCode == 106) {
        m_formula.addMark(QStringLiteral("*"));
        appendToCaption(QStringLiteral("*"));
    }
}

// A digit from the keypad or either keyboard; one past the longest count is refused with the
// same warning as a group too many.
void MolarMode::typeDigit(int digit, bool keypad)
{
    if (m_formula.typeDigit(digit, keypad))
        VypocetMr();
    else
        tooLong();
}

void MolarMode::VypocetMr()
{
    shrinkFontIfLong();
    const double m = m_formula.mass();
    w.ui.Vzorec->setCaption(m_formula.typingText());
    showMass(m);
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

void MolarMode::appendToCaption(const QString &mark)
{
    w.ui.Vzorec->setCaption(w.ui.Vzorec->caption() + mark);
}
