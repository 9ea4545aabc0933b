#include "quiz/PositionTest.h"

#include <QAction>
#include <QDir>
#include <algorithm>
#include <cmath>
#include <vector>

#include "quiz/FocusOut.h"
#include "quiz/Results.h"
#include "window/MainWindow.h"

namespace {

constexpr int kFirstLanthanoid = 58, kLastLanthanoid = 71;
constexpr int kFirstActinoid = 90, kLastActinoid = 109;
constexpr int kMinimumCount = 3;

int captionNumber(const Label *label)
{
    return label->caption().toInt();
}

void addOne(Label *label)
{
    label->setCaption(QString::number(captionNumber(label) + 1));
}

} // namespace

PositionTest::PositionTest(MainWindow &window) : w(window)
{
    QObject::connect(w.ui.chbLant, &QCheckBox::clicked, &w, [this] { chbLant_MouseUp(); });
    QObject::connect(w.ui.chbAct, &QCheckBox::clicked, &w, [this] { chbAct_MouseUp(); });
    new FocusOut(w.ui.PocetPr, [this] {
        if (!w.ui.PocetPr->isHidden())
            PocetPr_LostFocus();
    });
}

void PositionTest::prepare()
{
    Zodpovezeno = 0;
    w.ui.Dobre->setCaption(QStringLiteral("0"));
    w.ui.Spatne->setCaption(QStringLiteral("0"));
}

void PositionTest::setUp()
{
    Ui &ui = w.ui;
    ui.Dobre->setLeftTw(2280);
    ui.Spatne->setLeftTw(2620);
    ui.TestP->setBackColor(w.st.BgrS);
    ui.TestP->show();

    for (int i = 1; i <= 109; ++i) {
        Label *cell = ui.Z[size_t(i)];
        cell->setForeColor(w.st.BgrS);
        cell->setBackColor(w.st.BgrS);
        cell->setToolTip(QString());
    }
    for (QWidget *c : std::initializer_list<QWidget *>{ui.Dobre, ui.Spatne, ui.chbLant, ui.chbAct, ui.PocetPr,
                                                        ui.Pocet})
        c->show();
    chbLant_MouseUp();
    chbAct_MouseUp();

    // The question left pending when the test was last left comes first.
    if (w.st.MinulaOtazka > 0)
        w.st.Otazka = w.st.MinulaOtazka;
    else
        w.st.Otazka = qBound(1, int(w.random() * 56 + 1), 56);
    ui.TestP->setCaption(ui.Z[size_t(w.st.Otazka)]->caption());
}

void PositionTest::end()
{
    Ui &ui = w.ui;
    w.st.MinulaOtazka = qint16(w.st.Otazka);
    w.st.Otazka = 0;
    ui.TestP->hide();
    for (int i = 1; i <= 109; ++i) {
        Label *cell = ui.Z[size_t(i)];
        cell->setForeColor(w.st.FontColorZn);
        cell->setBackColor(w.st.BgrS);
        cell->setToolTip(w.st.CeskeNazvy[size_t(i)]);
    }
    for (QWidget *c : std::initializer_list<QWidget *>{ui.Dobre, ui.Spatne, ui.chbLant, ui.chbAct, ui.Pocet,
                                                        ui.PocetPr})
        c->hide();
    ui.Dobre->setCaption(QStringLiteral("0"));
    ui.Spatne->setCaption(QStringLiteral("0"));
    Zodpovezeno = 0;
    w.focusBlank();
}

int PositionTest::poolSize() const
{
    return 75 + 14 * w.ui.chbLant->value() + 20 * w.ui.chbAct->value();
}

// Unrevealed cells of a series follow its box: blank when it is checked, the window's
// background (left out) when not.
void PositionTest::seriesBox(int first, int last, bool included)
{
    const OleColor c = included ? w.st.BgrS : w.windowBackColor();
    for (int i = first; i <= last; ++i) {
        Label *cell = w.ui.Z[size_t(i)];
        if (cell->foreColor() != olecolor::kBlack) {
            cell->setForeColor(c);
            cell->setBackColor(c);
        }
    }
}

void PositionTest::chbLant_MouseUp()
{
    PocetPr_LostFocus();
    seriesBox(kFirstLanthanoid, kLastLanthanoid, w.ui.chbLant->value() == 1);
}

void PositionTest::chbAct_MouseUp()
{
    PocetPr_LostFocus();
    seriesBox(kFirstActinoid, kLastActinoid, w.ui.chbAct->value() == 1);
}

bool PositionTest::readCount(double &value) const
{
    const QString text = w.ui.PocetPr->text().trimmed();
    bool ok = false;
    value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(value);
}

void PositionTest::notANumber()
{
    w.ui.PocetPr->setText(QStringLiteral("30"));
    w.message(QStringLiteral("Počet musí být číslo!"), QStringLiteral("Upozornění"), Dialogs::Icon::Exclamation);
    w.ui.PocetPr->setFocus(Qt::OtherFocusReason);
}

void PositionTest::PocetPr_LostFocus()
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
    w.ui.PocetPr->setText(QString::number(count));
}

bool PositionTest::revealed(int index) const
{
    return w.ui.Z[size_t(index)]->foreColor() == olecolor::kBlack;
}

bool PositionTest::eligible(int index) const
{
    if (index >= kFirstLanthanoid && index <= kLastLanthanoid && w.ui.chbLant->value() == 0)
        return false;
    if (index >= kFirstActinoid && index <= kLastActinoid && w.ui.chbAct->value() == 0)
        return false;
    return true;
}

// One draw among the cells that may still be asked, so it always ends. While a run goes on
// there is always such a cell (fewer cells are revealed than the run has questions, and the
// run has no more questions than the pool); only when the cells' own colour is black, so that
// every hidden cell looks revealed, is the draw made from the whole pool.
int PositionTest::drawQuestion()
{
    std::vector<int> candidates;
    for (int i = 1; i <= 109; ++i)
        if (eligible(i) && !revealed(i))
            candidates.push_back(i);
    if (candidates.empty())
        for (int i = 1; i <= 109; ++i)
            if (eligible(i))
                candidates.push_back(i);
    const int n = int(candidates.size());
    const int k = qBound(0, int(w.random() * n), n - 1);
    return candidates[size_t(k)];
}

void PositionTest::click(int index, const QString &)
{
    Ui &ui = w.ui;
    double value = 0;
    if (!readCount(value)) {
        notANumber();
        return;
    }

    // Limited while still a double, so that a count far beyond any integer ("1e300", "-1e300")
    // is never converted: it ends at the pool or at the minimum like any other.
    const double whole = std::floor(value);
    qint64 count = whole > 1e9 ? qint64(1e9) : qint64(std::max(whole, 0.0));
    if (count < kMinimumCount) {
        count = kMinimumCount;
        ui.PocetPr->setText(QString::number(count));
    }
    if (count <= Zodpovezeno) {
        count = Zodpovezeno + 1;
        ui.PocetPr->setText(QString::number(count));
    }
    if (count > poolSize()) {
        count = poolSize();
        ui.PocetPr->setText(QString::number(count));
    }
    PocetOtazek = int(count);

    if (Zodpovezeno == 0)
        StartTestu = w.services().now().time();

    Label *asked = w.cell(w.st.Otazka);
    if (!asked)
        return;
    asked->setForeColor(olecolor::kBlack);
    if (index == w.st.Otazka) {
        asked->setBackColor(kRight);
        addOne(ui.Dobre);
    } else {
        const Label *clicked = w.cell(index);
        if (clicked && (clicked->backColor() == w.windowBackColor() || clicked->foreColor() == olecolor::kBlack))
            w.message(QStringLiteral(" Tak tenthle to přece být nemůže! "), QString(), Dialogs::Icon::Stop);
        asked->setBackColor(kWrong);
        addOne(ui.Spatne);
    }
    Zodpovezeno = captionNumber(ui.Dobre) + captionNumber(ui.Spatne);

    // The run is complete. (When a check box has shrunk the pool below the answers already
    // given, the count fell under them: that answer completes the run too.)
    if (Zodpovezeno >= PocetOtazek) {
        endOfRun();
        PoziceClear();
        for (int i = 1; i <= 109; ++i)
            if (revealed(i)) {
                ui.Z[size_t(i)]->setForeColor(w.st.BgrS);
                ui.Z[size_t(i)]->setBackColor(w.st.BgrS);
            }
    }

    w.st.Otazka = drawQuestion();
    ui.TestP->setCaption(ui.Z[size_t(w.st.Otazka)]->caption());
    w.focusBlank();
}

// The result box, then the record in the log when logging is on.
void PositionTest::endOfRun()
{
    const int right = captionNumber(w.ui.Dobre);
    const int wrong = captionNumber(w.ui.Spatne);
    const int seconds = results::elapsedSeconds(StartTestu, w.services().now().time());
    const QString score = results::scoreText(results::score(seconds, wrong, PocetOtazek));
    const double percent = results::percentRight(right, Zodpovezeno);
    w.message(results::resultText(percent, seconds, score), QStringLiteral("Výsledek"),
              Dialogs::Icon::Information);

    if (!w.ui.mnuLog->isChecked())
        return;
    results::Record record;
    record.stamp = results::stampText(w.services().now());
    record.score = score;
    record.seconds = seconds;
    record.percent = percent;
    record.answered = Zodpovezeno;
    record.right = w.ui.Dobre->caption();
    record.wrong = w.ui.Spatne->caption();
    const QString path = results::logPath();
    if (!results::appendToLog(path, results::encode(results::recordLine(record))))
        w.message(QStringLiteral("Výsledek testu se nepodařilo zapsat do souboru \u201E%1\u201C.")
                      .arg(QDir::toNativeSeparators(path)),
                  QString(), Dialogs::Icon::Exclamation);
}

void PositionTest::PoziceClear()
{
    auto clearSeries = [this](int first, int last, bool included) {
        const OleColor c = included ? w.st.BgrS : w.windowBackColor();
        for (int i = first; i <= last; ++i) {
            Label *cell = w.ui.Z[size_t(i)];
            if (cell->foreColor() != w.st.BgrS)
                cell->setForeColor(c);
            if (cell->backColor() != w.st.BgrS)
                cell->setBackColor(c);
        }
    };
    clearSeries(kFirstActinoid, kLastActinoid, w.ui.chbAct->value() == 1);
    clearSeries(kFirstLanthanoid, kLastLanthanoid, w.ui.chbLant->value() == 1);
    w.ui.Dobre->setCaption(QStringLiteral("0"));
    w.ui.Spatne->setCaption(QStringLiteral("0"));
    Zodpovezeno = 0;
}
