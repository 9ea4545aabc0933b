#include <QAction>
#include <QColorDialog>
#include <QDialog>
#include <QFile>
#include <QFontDialog>
#include <QMessageBox>
#include <QPointer>

#include "TestKit.h"
#include "about/dlgAbout.h"

// The desktop's own dialogs over the window: each opens and the code that opened it returns, and
// what follows the answer waits for it. The window cannot be closed while one is open; the end of
// the session closes them as if the user had, what follows them goes on, and the window closes.
namespace {

enum class Opened { Message, ColourChooser, FontChooser, AboutWindow };
enum class Ending { WindowClosed, SessionEnds };

// Opens the dialog through the window as a user does.
void open(MainWindow &w, Opened what)
{
    switch (what) {
    case Opened::Message:
        // The position test asks something of 1 to 56; neodymium is left out: the alarm.
        testkit::choose(w.modes().item(Mode::PositionTest));
        testkit::click(ui(w).Z[60]);
        break;
    case Opened::ColourChooser: testkit::choose(ui(w).mnuBarvyBgr); break;
    case Opened::FontChooser: testkit::choose(ui(w).mnuPismo); break;
    case Opened::AboutWindow: testkit::choose(ui(w).mnuAutor); break;
    }
}

bool isThe(QWidget *dialog, Opened what)
{
    switch (what) {
    case Opened::Message: return qobject_cast<QMessageBox *>(dialog);
    case Opened::ColourChooser: return qobject_cast<QColorDialog *>(dialog);
    case Opened::FontChooser: return qobject_cast<QFontDialog *>(dialog);
    case Opened::AboutWindow: return dynamic_cast<dlgAbout *>(dialog);
    }
    return false;
}

// What follows the answer: after the alarm the wrong answer is counted; a chooser closed without
// a choice leaves the colours and the font as they were.
bool answerHandled(MainWindow &w, Opened what, OleColor backBefore, const QFont &fontBefore)
{
    switch (what) {
    case Opened::Message: return ui(w).Spatne->caption() == QStringLiteral("1");
    case Opened::ColourChooser: return w.colours().BgrS == backBefore;
    case Opened::FontChooser: return ui(w).Z[1]->font() == fontBefore;
    case Opened::AboutWindow: return true;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Opened)
Q_DECLARE_METATYPE(Ending)

class DialogsOpenTest : public QObject
{
    Q_OBJECT
private slots:
    void endingWithADialogOpen_data()
    {
        QTest::addColumn<Opened>("what");
        QTest::addColumn<Ending>("ending");
        const std::pair<Opened, const char *> dialogs[] = {{Opened::Message, "a message box"},
                                                           {Opened::ColourChooser, "the colour chooser"},
                                                           {Opened::FontChooser, "the font chooser"},
                                                           {Opened::AboutWindow, "the about window"}};
        for (const auto &[what, name] : dialogs) {
            QTest::addRow("window closed, %s open", name) << what << Ending::WindowClosed;
            QTest::addRow("session ends, %s open", name) << what << Ending::SessionEnds;
        }
    }

    void endingWithADialogOpen()
    {
        QFETCH(Opened, what);
        QFETCH(Ending, ending);
        WindowFixture fx(WindowFixture::StartLater{});
        fx.services().dialogsInstead = std::make_shared<DesktopDialogs>();
        MainWindow &w = fx.start();
        *fx.services().randoms = {0.5};
        const OleColor backBefore = w.colours().BgrS;
        const QFont fontBefore = ui(w).Z[1]->font();

        open(w, what);
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        QVERIFY2(dialog && isThe(dialog, what), "the dialog did not open");
        QVERIFY(dialog->isVisible());
        if (what == Opened::Message)
            QCOMPARE(ui(w).Spatne->caption(), QStringLiteral("0")); // not yet: the box is being read

        switch (ending) {
        case Ending::WindowClosed:
            // The window waits for the dialog; once it has been answered, the window closes.
            QVERIFY(!w.close());
            QVERIFY(w.isVisible());
            QVERIFY(dialog->isVisible());
            QVERIFY(!QFile::exists(fx.path(QStringLiteral("Alkemo.ini"))));
            qobject_cast<QDialog *>(dialog.data())->reject();
            QVERIFY(answerHandled(w, what, backBefore, fontBefore));
            QVERIFY(w.close());
            break;
        case Ending::SessionEnds:
            w.endSession();
            QVERIFY(!dialog || !dialog->isVisible());
            QVERIFY(answerHandled(w, what, backBefore, fontBefore));
            QVERIFY(!w.isVisible());
            break;
        }
        QVERIFY(!w.isVisible());
        QVERIFY(QFile::exists(fx.path(QStringLiteral("Alkemo.ini"))));
        // A dialog that goes when it closes is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void programEndsWithADialogOpen_data()
    {
        QTest::addColumn<Opened>("what");
        QTest::newRow("a message box") << Opened::Message;
        QTest::newRow("the colour chooser") << Opened::ColourChooser;
        QTest::newRow("the font chooser") << Opened::FontChooser;
        QTest::newRow("the about window") << Opened::AboutWindow;
    }

    // The event loop ends with a dialog open (the session manager ends the program, Qt quits):
    // the window saves as the program ends and goes, its dialog with it. What waited for the
    // answer never runs and touches nothing of the window gone.
    void programEndsWithADialogOpen()
    {
        QFETCH(Opened, what);
        WindowFixture fx(WindowFixture::StartLater{});
        fx.services().dialogsInstead = std::make_shared<DesktopDialogs>();
        *fx.services().randoms = {0.5};
        std::unique_ptr<MainWindow> window = app::createWindow(fx.services().services());
        window->show();
        QCoreApplication::processEvents();

        open(*window, what);
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        QVERIFY2(dialog && isThe(dialog, what), "the dialog did not open");
        window->saveAtTheEnd(); // as the program's end does
        window.reset();
        QVERIFY(!dialog);
        QVERIFY(QFile::exists(fx.path(QStringLiteral("Alkemo.ini"))));
        QCoreApplication::processEvents();
    }
};

ALKEMO_TEST_MAIN(DialogsOpenTest)
#include "tst_dialogs_open.moc"
