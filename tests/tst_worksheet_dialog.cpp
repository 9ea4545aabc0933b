// "Pracovní list…" in the settings menu and its dialog, by real clicks and keys on the real
// window: a test sheet and its key saved through Qt's file dialog, the offer to open the sheet,
// the position test's boxes, the colouring of the properties view, and the window closing while
// the dialog is open.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "TestKit.h"
#include "worksheet/WorksheetDialog.h"

class WorksheetDialogTest : public QObject
{
    Q_OBJECT

    static WorksheetDialog *openDialog(MainWindow &w)
    {
        testkit::choose(ui(w).mnuList);
        return qobject_cast<WorksheetDialog *>(QApplication::activeModalWidget());
    }

    // A check box or radio button reacts to a click on its mark or its text, not on the rest of
    // its row: clicked on its mark.
    static void tick(QAbstractButton *box)
    {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    }

    static void replaceText(QWidget *field, const QString &text)
    {
        testkit::click(field);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }

    // Saves through the file dialog, which opens in the current folder, typing the file's name as
    // a user does, and answers the offer to open the sheet; returns the offer's text.
    static QString save(WorksheetDialog *dialog, const QString &path, QMessageBox::StandardButton answer)
    {
        if (QFileInfo(path).absolutePath() != QDir::currentPath())
            return QStringLiteral("the test saves in the current folder");
        testkit::click(dialog->controls().save);
        auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!files)
            return QStringLiteral("no file dialog");
        // The field the dialog puts its focus in, the file's name, clicked into and typed in.
        QWidget *name = files->focusWidget();
        if (!qobject_cast<QLineEdit *>(name))
            return QStringLiteral("the file dialog's focus is not on a name field");
        testkit::click(name);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, QFileInfo(path).fileName());
        QTest::keyClick(name, Qt::Key_Return);
        auto *offer = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!offer)
            return QStringLiteral("no offer to open: %1 over it, the name field reads %2")
                .arg(QString::fromLatin1(QApplication::activeModalWidget() ? QApplication::activeModalWidget()->metaObject()->className() : "nothing"),
                     qobject_cast<QLineEdit *>(name)->text());
        const QString text = offer->text();
        testkit::click(offer->button(answer));
        return text;
    }

private slots:
    void initTestCase() { testkit::initApplication(); }

    // The last item of "Na&stavení", after a separator.
    void menuItem()
    {
        WindowFixture f;
        QAction *item = ui(f.window()).mnuList;
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("&Pracovní list…"));
        const QList<QAction *> items = ui(f.window()).mnuOptions->menu()->actions();
        QCOMPARE(items.last(), item);
        QVERIFY(items[items.size() - 2]->isSeparator());
    }

    // A test of 8 elements by name, variant B, saved by clicks and keys: the sheet and its key
    // beside it, the sheet listing 8 names under "Varianta B"; the offer declined opens nothing.
    void testSheetByClicks()
    {
        WindowFixture f;
        WorksheetDialog *dialog = openDialog(f.window());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Pracovní list"));
        const WorksheetDialog::Controls &c = dialog->controls();
        QVERIFY(!c.count->isEnabled());
        tick(c.test);
        QVERIFY(c.test->isChecked() && c.count->isEnabled());
        replaceText(c.count, QStringLiteral("8"));
        tick(c.names);
        replaceText(c.code, QStringLiteral("b"));

        const QString path = f.path(QStringLiteral("test.pdf"));
        const QString offer = save(dialog, path, QMessageBox::No);
        QVERIFY2(offer.contains(QDir::toNativeSeparators(path)) &&
                     offer.contains(QDir::toNativeSeparators(f.path(QStringLiteral("test-klic.pdf")))),
                 qPrintable(offer));
        QVERIFY(f.dialogs().openedUrls.empty());
        QCOMPARE(QApplication::activeModalWidget(), dialog); // it stays for the next variant
        QVERIFY(testkit::readFile(path).startsWith("%PDF"));
        QVERIFY(testkit::readFile(f.path(QStringLiteral("test-klic.pdf"))).startsWith("%PDF"));

        QProcess text;
        text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(words.contains(QStringLiteral("Varianta B")), qPrintable(words));
        QVERIFY2(words.contains(QStringLiteral("8. ")) && !words.contains(QStringLiteral("9. ")), qPrintable(words));

        // The next variant, by its button.
        testkit::click(c.newCode);
        QCOMPARE(c.code->text(), QStringLiteral("C"));
        testkit::click(c.close);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Accepted, the offer opens the sheet in the desktop's viewer.
    void openAfterSaving()
    {
        WindowFixture f;
        WorksheetDialog *dialog = openDialog(f.window());
        QVERIFY(dialog);
        const QString path = f.path(QStringLiteral("slepa.pdf"));
        const QString offer = save(dialog, path, QMessageBox::Yes);
        QVERIFY2(offer.contains(QDir::toNativeSeparators(path)) && !offer.contains(QStringLiteral("klic")),
                 qPrintable(offer));
        QCOMPARE(f.dialogs().openedUrls.size(), size_t(1));
        QCOMPARE(f.dialogs().openedUrls[0], QUrl::fromLocalFile(path));
        QVERIFY(!QFile::exists(f.path(QStringLiteral("slepa-klic.pdf"))));
    }

    // The count runs to the pool's size, which the two boxes change; the boxes start as the
    // position test has them.
    void poolBoxes()
    {
        WindowFixture f;
        MainWindow &w = f.window();
        QVERIFY(!ui(w).chbLant->isChecked());
        WorksheetDialog *dialog = openDialog(w);
        QVERIFY(dialog);
        const WorksheetDialog::Controls &c = dialog->controls();
        tick(c.test);
        QVERIFY(!c.lanthanoids->isChecked() && !c.actinoids->isChecked());
        QCOMPARE(c.count->maximum(), 75);
        tick(c.lanthanoids);
        QCOMPARE(c.count->maximum(), 89);
        tick(c.actinoids);
        QCOMPARE(c.count->maximum(), 109);
    }

    // In the properties view coloured by state of matter, the sheet may take the colouring with
    // its legend; elsewhere the box is off.
    void colouring()
    {
        WindowFixture f;
        MainWindow &w = f.window();
        WorksheetDialog *plain = openDialog(w);
        QVERIFY(plain && !plain->controls().colouring->isEnabled());
        testkit::click(plain->controls().close);

        const QByteArray settings = "Stav: Vlastnosti\r\n";
        WindowFixture coloured(&settings);
        testkit::click(ui(coloured.window()).btnVl[0]);
        WorksheetDialog *dialog = openDialog(coloured.window());
        QVERIFY(dialog && dialog->controls().colouring->isEnabled());
        tick(dialog->controls().colouring);
        const QString path = coloured.path(QStringLiteral("barvy.pdf"));
        save(dialog, path, QMessageBox::No);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        for (const char *legend : {"plynné", "kapalné", "pevné"})
            QVERIFY2(words.contains(QString::fromUtf8(legend)), legend);

        // Rendered in grey, the coloured sheet holds far more grey (the fills and their hatching)
        // than the same sheet without the colouring.
        tick(dialog->controls().colouring);
        const QString plainPath = coloured.path(QStringLiteral("bez.pdf"));
        save(dialog, plainPath, QMessageBox::No);
        auto greys = [&](const QString &pdf) {
            QProcess render;
            render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"),
                                                      QStringLiteral("-singlefile"), pdf, pdf});
            render.waitForFinished(30000);
            const QImage image(pdf + QStringLiteral(".pgm"));
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += qGray(image.pixel(x, y)) < 245 ? 1 : 0;
            return count;
        };
        const int withColours = greys(path), without = greys(plainPath);
        QVERIFY2(without > 0 && withColours > 3 * without,
                 qPrintable(QStringLiteral("%1 against %2").arg(withColours).arg(without)));
    }

    // With the dialog open, or the file dialog over it, the desktop's close request changes
    // nothing, as with any dialog of the window, and the session's end saves the settings.
    void closingWithTheDialogOpen_data()
    {
        QTest::addColumn<bool>("fileDialog");
        QTest::newRow("the dialog") << false;
        QTest::newRow("the file dialog over it") << true;
    }

    void closingWithTheDialogOpen()
    {
        QFETCH(bool, fileDialog);
        WindowFixture f;
        MainWindow &w = f.window();
        QPointer<WorksheetDialog> dialog = openDialog(w);
        QVERIFY(dialog);
        QPointer<QWidget> top = dialog.data();
        if (fileDialog) {
            testkit::click(dialog->controls().save);
            top = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(top);
        }
        f.close();
        QVERIFY(w.isVisible());
        QVERIFY(!QFile::exists(f.path(QStringLiteral("Alkemo.ini"))));
        QCOMPARE(QApplication::activeModalWidget(), top.data());

        // The session's end saves at once; the program then ends (app/SessionEnd).
        w.endSession();
        QVERIFY(QFile::exists(f.path(QStringLiteral("Alkemo.ini"))));
    }
};

QTEST_MAIN(WorksheetDialogTest)
#include "tst_worksheet_dialog.moc"
