#include "toolkit/Platform.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <chrono>
#include <cstdlib>
#include <random>
#include <tuple>

#include "core/Zoom.h"
#include "toolkit/Colours.h"
#include "toolkit/NativeMessage.h"
#include "toolkit/SizedWindow.h"
#include "toolkit/Twips.h"

namespace {

// Opens `dialog` over its parent, blocking the input to it, and calls `answered` with the
// dialog's result once it has closed; the dialog then goes.
template <typename Answered>
void openThen(QDialog *dialog, Answered answered)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, dialog, answered);
    dialog->open();
}

} // namespace

void DesktopDialogs::message(QWidget *parent, const QString &text, const QString &title, Icon icon, Closed closed)
{
    const auto *sized = dynamic_cast<const zoom::SizedWindow *>(parent ? parent->window() : nullptr);
    const bool enlarged = sized && sized->zoom() != zoom::kNormal;
    // The desktop's own message box where it has one (Windows); it cannot show its text larger,
    // so over a window shown larger Qt's box is shown instead.
    if (!enlarged && nativeMessage(parent, text, title, icon)) {
        if (closed)
            closed();
        return;
    }
    auto *box = new QMessageBox(parent);
    // Over a window shown larger (on a projector), the message is as large as the window's texts.
    if (enlarged)
        box->setFont(twips::font(QApplication::font("QMessageBox"), sized->zoom()));
    box->setWindowTitle(title);
    box->setText(text);
    switch (icon) {
    case Icon::None: box->setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box->setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case Icon::Stop: box->setIcon(QMessageBox::Critical); break;
    }
    box->setStandardButtons(QMessageBox::Ok);
    openThen(box, [closed](int) {
        if (closed)
            closed();
    });
}

void DesktopDialogs::chooseColor(QWidget *parent, OleColor initial, const std::array<OleColor, 16> &customColours,
                                 ColourChosen chosen)
{
    // The sixteen colours fill two rows of eight, the first row first; Qt numbers its custom
    // colour wells down the columns.
    for (int slot = 0; slot < 16; ++slot) {
        const int well = (slot % 8) * 2 + slot / 8;
        if (well < QColorDialog::customCount())
            QColorDialog::setCustomColor(well, olecolor::toQColor(customColours[size_t(slot)]));
    }
    auto *dialog = new QColorDialog(olecolor::toQColor(initial), parent);
    // Qt's own chooser shows the custom colours given here and speaks Czech; a native one may not.
    dialog->setOption(QColorDialog::DontUseNativeDialog, true);
    openThen(dialog, [dialog, chosen](int result) {
        if (result != QDialog::Accepted)
            return chosen(std::nullopt);
        chosen(olecolor::fromQColor(dialog->selectedColor()));
    });
}

namespace {

// The element cells and the settings hold symbol sizes from 6 to 12 points only.
constexpr double kSmallestSize = 6;
constexpr double kLargestSize = 12;

double withinCellSizes(double points)
{
    return qBound(kSmallestSize, points, kLargestSize);
}

// The font database's own name of the family's style nearest to this weight and slant: the same
// slant first, then the nearest weight, then the plainest (shortest) name ("Bold Italic" rather
// than "Condensed Bold Italic"); nothing for a family the database does not list. Qt's chooser
// looks its style up by name, and the names it makes up itself from a weight are translated
// ("Tučné") while the fonts' own are not ("Bold").
QString styleName(const QString &family, int weight, bool italic)
{
    QString nearest;
    std::tuple<bool, int, qsizetype> nearestDistance;
    for (const QString &style : QFontDatabase::styles(family)) {
        const QFont font = QFontDatabase::font(family, style, 10);
        const std::tuple distance(font.italic() != italic, std::abs(font.weight() - weight), style.size());
        if (nearest.isEmpty() || distance < nearestDistance) {
            nearest = style;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void showSample(const QFontDialog &dialog, QLineEdit *sample);

// Qt's chooser as the symbols' font is chosen: the sizes of its list are 6 to 12 points only, and
// there is no choice of writing system or of effects (underline, strike-out), which the symbols
// do not take. Qt names none of its parts, so they are found by kind: the one list of whole
// numbers is the sizes, the one combo box the writing systems (with the label that names it), the
// group box of check boxes the effects.
void limitToSymbolChoices(QFontDialog &dialog)
{
    for (QListView *list : dialog.findChildren<QListView *>()) {
        QAbstractItemModel *model = list->model();
        auto isSizeList = [model] {
            bool any = false;
            for (int row = 0; row < model->rowCount(); ++row) {
                bool number = false;
                model->index(row, 0).data().toString().toInt(&number);
                if (!number)
                    return false;
                any = true;
            }
            return any;
        };
        if (!model || !isSizeList())
            continue;
        // The chooser fills the list again for every face and style.
        auto hideOtherSizes = [list, model] {
            for (int row = 0; row < model->rowCount(); ++row) {
                const int points = model->index(row, 0).data().toString().toInt();
                list->setRowHidden(row, points < kSmallestSize || points > kLargestSize);
            }
        };
        hideOtherSizes();
        QObject::connect(model, &QAbstractItemModel::modelReset, list, hideOtherSizes);
        QObject::connect(model, &QAbstractItemModel::rowsInserted, list, hideOtherSizes);
    }
    // The typed size too: whole points from 6 to 12.
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>())
        if (qobject_cast<const QIntValidator *>(edit->validator()))
            edit->setValidator(new QIntValidator(int(kSmallestSize), int(kLargestSize), edit));
    for (QComboBox *writingSystems : dialog.findChildren<QComboBox *>()) {
        writingSystems->hide();
        for (QLabel *label : dialog.findChildren<QLabel *>())
            if (label->buddy() == writingSystems)
                label->hide();
    }
    for (QGroupBox *group : dialog.findChildren<QGroupBox *>()) {
        if (!group->findChildren<QCheckBox *>().isEmpty()) { // the effects; the other shows the sample
            group->hide();
            continue;
        }
        if (QLineEdit *sample = group->findChild<QLineEdit *>())
            showSample(dialog, sample);
    }
}

// The sample shares its rows with the effects and the writing systems, which gave it its height;
// with both gone it shrinks to nothing. It gets room for its text at the largest size, and a text
// of the symbols and of the letters the program writes (the chooser would show its writing
// system's, which is gone).
void showSample(const QFontDialog &dialog, QLineEdit *sample)
{
    sample->setText(QCoreApplication::translate("Platform", "H He Li Na Fe Au  ČčŘřŽž"));
    QFont largest = dialog.currentFont();
    largest.setPointSizeF(kLargestSize);
    largest.setBold(true);
    const QFontMetrics metrics(largest, sample);
    sample->setMinimumHeight(metrics.height() * 2);
    // Wide enough for the text in bold at that size, and a little more for a wider face chosen.
    sample->setMinimumWidth(metrics.horizontalAdvance(sample->text()) * 6 / 5);
}

} // namespace

void DesktopDialogs::chooseFont(QWidget *parent, const FontChoice &initial, FontChosen chosen)
{
    // A face the font database does not list (Arial) opens as the face that stands in for it.
    const QString family = QFontDatabase::families().contains(initial.face) ? initial.face
                                                                            : QFontInfo(QFont(initial.face)).family();
    const int weight = qBound(100, initial.weight, 900);
    QFont font(family);
    font.setPointSizeF(withinCellSizes(initial.size));
    font.setWeight(QFont::Weight(weight));
    font.setItalic(initial.italic);
    font.setStyleName(styleName(family, weight, initial.italic));
    auto *dialog = new QFontDialog(parent);
    // Qt's own chooser, whose texts come with Qt's Czech translation; a native one may not speak
    // Czech.
    dialog->setOption(QFontDialog::DontUseNativeDialog, true);
    dialog->setOption(QFontDialog::ScalableFonts, true);
    dialog->setCurrentFont(font);
    limitToSymbolChoices(*dialog);
    openThen(dialog, [dialog, chosen, initial, family](int result) {
        if (result != QDialog::Accepted)
            return chosen(std::nullopt);
        const QFont selected = dialog->selectedFont();
        FontChoice out;
        // A face kept as it opened keeps its name, "Arial" say, though another face stood in for
        // it here: a machine that has the named one shows it.
        out.face = selected.family() == family ? initial.face : selected.family();
        // The chooser offers any size; a size the cells cannot hold becomes the nearest they can.
        out.size = withinCellSizes(selected.pointSizeF());
        out.weight = int(selected.weight());
        out.bold = selected.weight() == QFont::Bold;
        out.italic = selected.italic();
        chosen(out);
    });
}

bool DesktopDialogs::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

// Qt's font chooser opens on the family of the application's font. On Windows that font is the
// system's dialog font, named "MS Shell Dlg", which Windows resolves to another face; Wine's font
// list names that family without a single style, and Qt 6.4's chooser then reads the first style
// of a family that has none and crashes (QFontDatabase::font). Named by the face it resolves to,
// which draws the same, the font opens the chooser there. Where the family has styles (Linux,
// where it is "Sans Serif") nothing changes. The chooser offers scalable families only, and a
// family without styles is none, so it cannot be chosen either.
void settleApplicationFont()
{
    QFont font = QApplication::font();
    if (!QFontDatabase::styles(font.family()).isEmpty() || !QFontDatabase::families().contains(font.family()))
        return;
    font.setFamily(QFontInfo(font).family());
    QApplication::setFont(font);
}

Services Services::desktop()
{
    return desktop(std::uint32_t(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFF));
}

Services Services::desktop(std::uint32_t seed)
{
    Services s;
    auto engine = std::make_shared<std::mt19937>(seed);
    s.random = [engine]() { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
    s.now = []() { return QDateTime::currentDateTime(); };
    s.steadyMs = []() {
        using namespace std::chrono;
        return qint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
    return s;
}
