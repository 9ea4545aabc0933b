#include "worksheet/WorksheetDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using worksheet::Kind;

WorksheetDialog::WorksheetDialog(WorksheetStart start, QWidget *parent) : QDialog(parent), m_start(std::move(start))
{
    setWindowTitle(tr("Pracovní list"));
    auto *layout = new QVBoxLayout(this);

    auto *kinds = new QGroupBox(tr("Druh listu"), this);
    auto *kindsLayout = new QVBoxLayout(kinds);
    ui.blank = new QRadioButton(tr("Slepá tabulka"), kinds);
    ui.symbols = new QRadioButton(tr("Tabulka se značkami"), kinds);
    ui.test = new QRadioButton(tr("Test polohy"), kinds);
    ui.blank->setChecked(true);
    for (QRadioButton *b : {ui.blank, ui.symbols, ui.test})
        kindsLayout->addWidget(b);
    layout->addWidget(kinds);

    auto *testBox = new QGroupBox(tr("Test polohy"), this);
    auto *testLayout = new QFormLayout(testBox);
    ui.count = new QSpinBox(testBox);
    ui.count->setValue(10);
    testLayout->addRow(tr("Počet prvků:"), ui.count);
    ui.names = new QCheckBox(tr("Ptát se českými názvy místo značek"), testBox);
    testLayout->addRow(ui.names);
    // The position test's two boxes, as the window has them checked.
    ui.lanthanoids = new QCheckBox(tr("včetně Lanthanoidů"), testBox);
    ui.lanthanoids->setChecked(m_start.request.lanthanoids);
    ui.actinoids = new QCheckBox(tr("včetně Aktinoidů"), testBox);
    ui.actinoids->setChecked(m_start.request.actinoids);
    testLayout->addRow(ui.lanthanoids);
    testLayout->addRow(ui.actinoids);
    auto *codeRow = new QHBoxLayout;
    ui.code = new QLineEdit(m_start.request.code, testBox);
    ui.code->setMaxLength(8);
    ui.newCode = new QPushButton(tr("Další varianta"), testBox);
    codeRow->addWidget(ui.code);
    codeRow->addWidget(ui.newCode);
    testLayout->addRow(tr("Kód varianty:"), codeRow);
    layout->addWidget(testBox);

    auto *sheetLayout = new QFormLayout;
    ui.title = new QLineEdit(this);
    sheetLayout->addRow(tr("Nadpis:"), ui.title);
    ui.paper = new QComboBox(this);
    ui.paper->addItems({tr("A4 na šířku"), tr("A3 na šířku")});
    sheetLayout->addRow(tr("Formát:"), ui.paper);
    ui.colouring = new QCheckBox(tr("Barvy tabulky s legendou, jak je okno právě ukazuje"), this);
    ui.colouring->setEnabled(!m_start.colouring.cells.empty());
    sheetLayout->addRow(ui.colouring);
    layout->addLayout(sheetLayout);

    auto *buttons = new QDialogButtonBox(this);
    ui.save = buttons->addButton(tr("Uložit…"), QDialogButtonBox::AcceptRole);
    ui.close = buttons->addButton(tr("Zavřít"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    for (QRadioButton *b : {ui.blank, ui.symbols, ui.test})
        connect(b, &QRadioButton::toggled, this, &WorksheetDialog::updateControls);
    for (QCheckBox *c : {ui.lanthanoids, ui.actinoids})
        connect(c, &QCheckBox::toggled, this, &WorksheetDialog::updateControls);
    connect(ui.newCode, &QPushButton::clicked, this, [this] {
        ui.code->setText(worksheet::nextCode(worksheet::normalisedCode(ui.code->text()).value_or(QString())));
    });
    // The buttons act through the box's signals, so that Enter saves and Escape closes too.
    connect(buttons, &QDialogButtonBox::accepted, this, &WorksheetDialog::askForFile);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    updateControls();
}

worksheet::Request WorksheetDialog::request() const
{
    worksheet::Request r = m_start.request;
    r.kind = ui.test->isChecked() ? Kind::Test : ui.symbols->isChecked() ? Kind::Symbols : Kind::Blank;
    r.count = ui.count->value();
    r.names = ui.names->isChecked();
    r.lanthanoids = ui.lanthanoids->isChecked();
    r.actinoids = ui.actinoids->isChecked();
    r.code = worksheet::normalisedCode(ui.code->text()).value_or(ui.code->text());
    r.title = ui.title->text().trimmed();
    r.a3 = ui.paper->currentIndex() == 1;
    return r;
}

void WorksheetDialog::updateControls()
{
    const bool test = ui.test->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{ui.count, ui.names, ui.lanthanoids, ui.actinoids, ui.code,
                                                       ui.newCode})
        w->setEnabled(test);
    const int pool = int(worksheet::positionTestPool(m_start.request.elementCount, ui.lanthanoids->isChecked(),
                                                     ui.actinoids->isChecked())
                             .size());
    ui.count->setRange(1, pool);
    ui.title->setPlaceholderText(worksheet::defaultTitle(request().kind));
}

void WorksheetDialog::askForFile()
{
    if (const QString problem = worksheet::problem(request()); !problem.isEmpty()) {
        tell(problem);
        return;
    }
#ifdef Q_OS_WASM
    // The browser downloads the files; there is no folder to choose.
    write(QStringLiteral("pracovni-list.pdf"));
#else
    auto *files = new QFileDialog(this, tr("Uložit pracovní list"), QDir::current().filePath(QStringLiteral("pracovni-list.pdf")),
                                  tr("Dokumenty PDF (*.pdf)"));
    // Qt's own dialog, in Czech like the rest, on every desktop.
    files->setOption(QFileDialog::DontUseNativeDialog);
    files->setAcceptMode(QFileDialog::AcceptSave);
    files->setDefaultSuffix(QStringLiteral("pdf"));
    files->setAttribute(Qt::WA_DeleteOnClose);
    connect(files, &QFileDialog::fileSelected, this, &WorksheetDialog::write);
    files->open();
#endif
}

void WorksheetDialog::write(const QString &path)
{
    const worksheet::Request r = request();
    const std::vector<worksheet::Output> files =
        worksheet::drawFiles(r, path, ui.colouring->isChecked() ? m_start.colouring : worksheet::Colouring{});
#ifdef Q_OS_WASM
    for (const worksheet::Output &file : files)
        QFileDialog::saveFileContent(file.bytes, QFileInfo(file.path).fileName());
    emit saved(path);
#else
    if (const QString problem = worksheet::writeFiles(files); !problem.isEmpty()) {
        tell(problem);
        return;
    }
    emit saved(path);
    offerToOpen(path, files.size() > 1);
#endif
}

void WorksheetDialog::offerToOpen(const QString &path, bool withKey)
{
    const QString name = QDir::toNativeSeparators(path);
    const QString text = withKey ? tr("Pracovní list je uložen v souboru %1, klíč v souboru %2.\n\nOtevřít list v "
                                      "prohlížeči PDF?")
                                       .arg(name, QDir::toNativeSeparators(worksheet::keyPath(path)))
                                 : tr("Pracovní list je uložen v souboru %1.\n\nOtevřít ho v prohlížeči PDF?").arg(name);
    auto *box = new QMessageBox(QMessageBox::Question, tr("Pracovní list"), text, QMessageBox::Yes | QMessageBox::No, this);
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this, path](int answer) {
        if (answer == QMessageBox::Yes && m_start.openUrl)
            m_start.openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    });
    box->open();
}

void WorksheetDialog::tell(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Pracovní list"), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

WorksheetDialog *openWorksheetDialog(WorksheetStart start, QWidget *parent)
{
    auto *dialog = new WorksheetDialog(std::move(start), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}
