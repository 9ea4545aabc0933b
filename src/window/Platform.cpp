#include "window/Platform.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QValidator>
#include <QMessageBox>
#include <random>

void DesktopDialogs::message(QWidget *parent, const QString &text, const QString &title, Icon icon)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Stop: box.setIcon(QMessageBox::Critical); break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

std::optional<OleColor> DesktopDialogs::chooseColor(QWidget *parent, OleColor initial,
                                                    const std::array<OleColor, 16> &customColours)
{
    // The sixteen colours fill two rows of eight, the first row first; Qt numbers its custom
    // colour wells down the columns.
    for (int slot = 0; slot < 16; ++slot) {
        const int well = (slot % 8) * 2 + slot / 8;
        if (well < QColorDialog::customCount())
            QColorDialog::setCustomColor(well, olecolor::toQColor(customColours[size_t(slot)]));
    }
    QColorDialog dialog(olecolor::toQColor(initial), parent);
    // Qt's own chooser shows the custom colours given here; a native one may not.
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return olecolor::fromQColor(dialog.selectedColor());
}

namespace {

constexpr int kSmallestSize = 6;
constexpr int kLargestSize = 12;

// Keeps the font chooser to the sizes the element cells can hold: the size list shows only
// 6 to 12 points and the size box takes nothing else. The chooser refills its list whenever
// the family or style changes, so this runs again after every change.
void limitFontSizes(QFontDialog &dialog)
{
    for (QListView *list : dialog.findChildren<QListView *>()) {
        const QAbstractItemModel *model = list->model();
        bool sizes = model && model->rowCount() > 0;
        for (int row = 0; sizes && row < model->rowCount(); ++row) {
            bool number = false;
            model->index(row, 0).data().toString().toInt(&number);
            sizes = number;
        }
        if (!sizes)
            continue;
        for (int row = 0; row < model->rowCount(); ++row) {
            const int size = model->index(row, 0).data().toString().toInt();
            list->setRowHidden(row, size < kSmallestSize || size > kLargestSize);
        }
    }
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>())
        if (auto *validator = qobject_cast<QIntValidator *>(const_cast<QValidator *>(edit->validator())))
            validator->setRange(kSmallestSize, kLargestSize);
}

} // namespace

std::optional<Dialogs::FontChoice> DesktopDialogs::chooseFont(QWidget *parent, const FontChoice &initial)
{
    QFont font(initial.face);
    font.setPointSizeF(qBound(double(kSmallestSize), initial.size, double(kLargestSize)));
    font.setWeight(QFont::Weight(qBound(100, initial.weight, 900)));
    font.setItalic(initial.italic);
    QFontDialog dialog(parent);
    // Qt's own chooser, whose size list can be limited.
    dialog.setOption(QFontDialog::DontUseNativeDialog, true);
    dialog.setOption(QFontDialog::ScalableFonts, true);
    dialog.setCurrentFont(font);
    limitFontSizes(dialog);
    bool adjusting = false;
    QObject::connect(&dialog, &QFontDialog::currentFontChanged, &dialog, [&dialog, &adjusting](const QFont &f) {
        if (adjusting)
            return;
        adjusting = true;
        const double size = f.pointSizeF();
        if (size > 0 && (size < kSmallestSize || size > kLargestSize)) {
            QFont within = f;
            within.setPointSizeF(qBound(double(kSmallestSize), size, double(kLargestSize)));
            dialog.setCurrentFont(within);
        }
        limitFontSizes(dialog);
        adjusting = false;
    });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    FontChoice out;
    out.face = chosen.family();
    out.size = qBound(double(kSmallestSize), chosen.pointSizeF(), double(kLargestSize));
    out.weight = int(chosen.weight());
    out.bold = chosen.weight() == QFont::Bold;
    out.italic = chosen.italic();
    return out;
}

bool DesktopDialogs::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

Services Services::desktop()
{
    Services s;
    auto engine = std::make_shared<std::mt19937>(
        std::uint32_t(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFF));
    s.random = [engine]() { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
    s.now = []() { return QDateTime::currentDateTime(); };
    return s;
}
