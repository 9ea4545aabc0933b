#include "views/NamesView.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "window/MainWindow.h"
#include "window/NumberText.h"

namespace {

const QString kClipboardTip = QStringLiteral(" Kliknutím zde se vymaže obsah schránky! ");

QClipboard *clipboard()
{
    return QGuiApplication::clipboard();
}

} // namespace

NamesView::NamesView(MainWindow &window) : w(window)
{
    for (int i = 1; i <= 8; ++i) {
        TextBox *box = w.ui.Text[size_t(i)];
        box->setReadOnly(true); // the boxes show; nothing is typed into them
        QObject::connect(box->events(), &ControlEvents::clicked, &w, [this, i] { Text_Click(i); });
        QObject::connect(box->events(), &ControlEvents::doubleClicked, &w, [this, i] { Text_Click(i); });
    }
    for (int i = 1; i <= 3; ++i)
        QObject::connect(w.ui.Data[size_t(i)]->events(), &ControlEvents::clicked, &w, [this, i] { Data_Click(i); });
}

void NamesView::setUp()
{
    Ui &ui = w.ui;
    w.st.Faze = 0;
    for (int i = 1; i <= 3; ++i)
        ui.Data[size_t(i)]->show();
    for (int i = 1; i <= 8; ++i) {
        ui.Text[size_t(i)]->show();
        ui.Text[size_t(i)]->deselect();
    }
    if (w.st.Prvek < 1) {
        ui.Text[1]->setText(QStringLiteral("  Český název"));
        ui.Text[2]->setText(QStringLiteral("  Latinský název"));
        ui.Text[3]->setText(QStringLiteral("  Anglický název"));
        ui.Text[4]->setText(QStringLiteral("  Německý název"));
    } else {
        w.Z_Click(w.st.Prvek);
    }
    for (Label *flag : {ui.Czech, ui.Latin, ui.English, ui.German})
        flag->show();
    clipboard()->clear();
    ui.Text[8]->clear();
    ui.Text[8]->setToolTip(kClipboardTip);
    ui.Frame->hide();
}

void NamesView::end()
{
    Ui &ui = w.ui;
    for (int i = 1; i <= 3; ++i)
        ui.Data[size_t(i)]->hide();
    for (int i = 1; i <= 8; ++i)
        ui.Text[size_t(i)]->hide();
    for (Label *flag : {ui.Czech, ui.Latin, ui.English, ui.German})
        flag->hide();
    ui.Frame->hide();
    w.focusBlank();
}

void NamesView::click(int index, const QString &)
{
    FormState &st = w.st;
    Ui &ui = w.ui;
    st.PosledniZ = 0;
    w.setCellBack(st.lastClickedCell, st.BgrS);
    w.setCellBack(index, st.BgrA);
    st.lastClickedCell = index;
    ui.Text[1]->setText(st.CeskeNazvy[size_t(index)]);
    ui.Text[2]->setText(QStringLiteral("  ") + st.NazevLat);
    ui.Text[3]->setText(QStringLiteral("  ") + st.NazevAng);
    ui.Text[4]->setText(QStringLiteral("  ") + st.NazevNem);
    ui.Text[5]->setText(QString::number(index));
    ui.Text[6]->setText(numbertext::fromDouble(st.Ar));
    ui.Text[7]->setText(numbertext::fromFloat(st.Elneg));
}

void NamesView::keyUp(KeyCode keyCode)
{
    w.arrowKeyUp(keyCode);
}

void NamesView::Text_Click(int index)
{
    if (index < 1 || index > 8)
        return;
    Ui &ui = w.ui;
    TextBox *box = ui.Text[size_t(index)];

    // The text without the blanks around it.
    const QString text = box->text();
    const QString bare = text.trimmed();
    box->setSelection(bare.isEmpty() ? 0 : int(text.indexOf(bare)), int(bare.size()));
    clipboard()->clear();
    clipboard()->setText(box->selectedText());
    box->deselect();
    box->setCursorPosition(0); // the selection scrolled to its end; the box shows its start again

    const QString copied = clipboard()->text();
    const bool empty = copied.isEmpty();
    const bool clipboardBox = index == 8;
    if (empty != clipboardBox) {
        if (!w.activeModeHas(ModeTrait::KeepsClipboardBox)) {
            clipboard()->clear();
            ui.Text[8]->clear();
            ui.Frame->hide();
        }
    } else {
        ui.Frame->show();
        ui.Text[8]->show();
        ui.Text[8]->setText(copied);
    }
    w.focusBlank();
}
