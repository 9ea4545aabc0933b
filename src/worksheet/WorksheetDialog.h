#pragma once
#include <QDialog>
#include <QUrl>
#include <functional>

#include "worksheet/SheetPdf.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// What the window hands the worksheet dialog: the table as it shows it (numbering, number of
// elements, the position test's boxes, the current mode's colouring) and the desktop's way of
// opening a file.
struct WorksheetStart {
    worksheet::Request request;
    worksheet::Colouring colouring;
    std::function<bool(const QUrl &)> openUrl;
};

// "Pracovní list": the teacher chooses the kind of sheet and its options and saves it as PDF.
// Every dialog it opens (the file dialog, the messages) opens with open() and goes on in a slot.
class WorksheetDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WorksheetDialog(WorksheetStart start, QWidget *parent = nullptr);

    // The dialog's controls, for its own code and the tests.
    struct Controls {
        QRadioButton *blank = nullptr, *symbols = nullptr, *test = nullptr;
        QSpinBox *count = nullptr;
        QCheckBox *names = nullptr, *lanthanoids = nullptr, *actinoids = nullptr;
        QLineEdit *code = nullptr;
        QPushButton *newCode = nullptr;
        QLineEdit *title = nullptr;
        QComboBox *paper = nullptr;
        QCheckBox *colouring = nullptr;
        QPushButton *save = nullptr, *close = nullptr;
    };
    const Controls &controls() const { return ui; }

    // The sheet the controls describe.
    worksheet::Request request() const;

signals:
    // The files of a sheet have been written (or, in the browser, handed over for download).
    void saved(const QString &path);

private:
    WorksheetStart m_start;
    Controls ui;

    void updateControls();
    void askForFile();
    void write(const QString &path);
    void offerToOpen(const QString &path, bool withKey);
    void tell(const QString &text);
};

// Opens the dialog over `parent` (window-modal, deleted when closed) and returns it.
WorksheetDialog *openWorksheetDialog(WorksheetStart start, QWidget *parent);
