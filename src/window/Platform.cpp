#include "window/Platform.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFontDialog>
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
    for (int i = 0; i < 16 && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, olecolor::toQColor(customColours[size_t(i)]));
    QColorDialog dialog(olecolor::toQColor(initial), parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return olecolor::fromQColor(dialog.selectedColor());
}

std::optional<Dialogs::FontChoice> DesktopDialogs::chooseFont(QWidget *parent, const FontChoice &initial)
{
    QFont font(initial.face);
    font.setPointSizeF(initial.size);
    font.setWeight(initial.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(initial.italic);
    QFontDialog dialog(font, parent);
    dialog.setOption(QFontDialog::ScalableFonts, true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    FontChoice out;
    out.face = chosen.family();
    out.size = qBound(6.0, chosen.pointSizeF(), 12.0);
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
