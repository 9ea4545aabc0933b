#include "views/NamesView.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/NumberText.h"
#include "data/PrvkyData.h"
#include "toolkit/Clipboard.h"
#include "toolkit/FormBuilder.h"
#include "views/ArrowKeys.h"
#include "window/ControlNames.h"
#include "window/ModeHost.h"

namespace {

QClipboard *systemClipboard()
{
    return QGuiApplication::clipboard();
}

} // namespace

NamesControls NamesControls::find(const layout::Form &form)
{
    NamesControls ui;
    form.fill(ui.Text, ctl::Text, 1, 8);
    form.fill(ui.Data, ctl::Data, 1, 3);
    ui.Czech = form.get(ctl::Czech);
    ui.Latin = form.get(ctl::Latin);
    ui.English = form.get(ctl::English);
    ui.German = form.get(ctl::German);
    ui.Frame = form.get(ctl::Frame);
    return ui;
}

NamesView::NamesView(ModeHost &host, const NamesControls &controls) : host(host), ui(controls)
{
    for (int i = 1; i <= 8; ++i) {
        TextBox *box = ui.Text[size_t(i)];
        box->setReadOnly(true); // the boxes show; nothing is typed into them
        box->setActivatable(true); // Enter or Space copies, as a click does
        connect(box->events(), &ControlEvents::clicked, this, [this, i] { copyBox(i); });
        connect(box->events(), &ControlEvents::doubleClicked, this, [this, i] { copyBox(i); });
    }
    for (int i = 1; i <= 3; ++i)
        connect(ui.Data[size_t(i)]->events(), &ControlEvents::clicked, this, [this, i] { copyBoxOfLegend(i); });
}

void NamesView::setUp()
{
    host.setTimerPhase(0);
    for (int i = 1; i <= 3; ++i)
        ui.Data[size_t(i)]->show();
    for (int i = 1; i <= 8; ++i) {
        ui.Text[size_t(i)]->show();
        ui.Text[size_t(i)]->deselect();
    }
    if (host.element().number < 1) {
        ui.Text[1]->setText(tr("  Český název"));
        ui.Text[2]->setText(tr("  Latinský název"));
        ui.Text[3]->setText(tr("  Anglický název"));
        ui.Text[4]->setText(tr("  Německý název"));
    } else {
        host.showElement(host.element().number);
    }
    for (Label *flag : {ui.Czech, ui.Latin, ui.English, ui.German})
        flag->show();
    clipboard::empty();
    ui.Text[8]->clear();
    ui.Text[8]->setToolTip(ui.Frame->toolTip()); // the clipboard box says what its frame says
    ui.Frame->hide();
}

void NamesView::end()
{
    for (int i = 1; i <= 3; ++i)
        ui.Data[size_t(i)]->hide();
    for (int i = 1; i <= 8; ++i)
        ui.Text[size_t(i)]->hide();
    for (Label *flag : {ui.Czech, ui.Latin, ui.English, ui.German})
        flag->hide();
    ui.Frame->hide();
    host.focusBlank();
}

void NamesView::click(int index, const QString &)
{
    host.selectCell(index);
    const catalogue::CurrentElement &st = host.element();
    ui.Text[1]->setText(host.czechName(index));
    ui.Text[2]->setText(QStringLiteral("  ") + st.latinName);
    ui.Text[3]->setText(QStringLiteral("  ") + st.englishName);
    ui.Text[4]->setText(QStringLiteral("  ") + st.germanName);
    ui.Text[5]->setText(QString::number(index));
    ui.Text[6]->setText(numbertext::fromDouble(st.atomicMass));
    ui.Text[7]->setText(numbertext::fromFloat(st.electronegativity));
}

void NamesView::keyUp(KeyCode keyCode)
{
    if (const int to = arrowkeys::elementAfter(host.element().number, keyCode, host.elementCount()))
        host.showElement(to);
}

QString NamesView::cellDescription(int index) const
{
    const catalogue::ElementRecord *r = catalogue::record(index);
    if (!r)
        return {};
    return tr("latinsky %1, anglicky %2, německy %3, protonové číslo %4, atomová relativní hmotnost %5, "
              "elektronegativita %6")
        .arg(QString::fromUtf8(r->latin), QString::fromUtf8(r->english), QString::fromUtf8(r->german),
             QString::number(index), numbertext::fromDouble(r->ar), numbertext::fromFloat(r->electronegativity));
}

void NamesView::copyBox(int index)
{
    if (index < 1 || index > 8)
        return;
    TextBox *box = ui.Text[size_t(index)];

    // The text without the blanks around it.
    const QString text = box->text();
    const QString bare = text.trimmed();
    box->setSelection(bare.isEmpty() ? 0 : int(text.indexOf(bare)), int(bare.size()));
    systemClipboard()->clear();
    systemClipboard()->setText(box->selectedText());
    box->deselect();
    box->setCursorPosition(0); // the selection scrolled to its end; the box shows its start again

    const QString copied = systemClipboard()->text();
    const bool empty = copied.isEmpty();
    const bool clipboardBox = index == 8;
    if (empty != clipboardBox) {
        if (!host.activeConduct().keepsClipboardBox) {
            systemClipboard()->clear();
            ui.Text[8]->clear();
            ui.Frame->hide();
        }
    } else {
        ui.Frame->show();
        ui.Text[8]->show();
        ui.Text[8]->setText(copied);
        host.announce(tr("Zkopírováno: %1").arg(copied));
    }
    host.focusBlank();
}
