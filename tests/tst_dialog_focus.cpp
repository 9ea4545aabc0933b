#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include "TestKit.h"

// Where the keyboard focus ends after a window of the program's own has been in front: a message
// box, a chooser, the about window. A window manager gives the activation to such a window and
// back to the main window when it has gone, which is after the code that opened it has moved the
// focus on. The stand-in here does just that in the offscreen platform's one process.
namespace {

// Another window takes the activation, as a window manager gives it to a window that opens.
class StandIn
{
public:
    StandIn()
    {
        m_window.resize(100, 100);
        m_window.show();
        QApplication::setActiveWindow(&m_window);
        QCoreApplication::processEvents();
    }
    // It goes, and the main window gets the activation back only when the program is idle again.
    ~StandIn()
    {
        m_window.hide();
        if (QWidget *main = m_main)
            QTimer::singleShot(0, main, [main] { QApplication::setActiveWindow(main); });
    }
    void giveBackTo(QWidget *main) { m_main = main; }

private:
    QWidget m_window;
    QPointer<QWidget> m_main;
};

// The window's dialogs, each shown as a window of its own that the window manager activates
// while it is open; it goes as it is answered, before the caller goes on.
class WindowManagedDialogs : public ScriptedDialogs
{
public:
    void message(QWidget *parent, const QString &text, const QString &title, Icon icon, Closed closed) override
    {
        auto box = shownOver(parent);
        ScriptedDialogs::message(parent, text, title, icon, [box, closed]() mutable {
            box.reset();
            if (closed)
                closed();
        });
    }
    void chooseFont(QWidget *parent, const FontChoice &initial, FontChosen chosen) override
    {
        auto chooser = shownOver(parent);
        ScriptedDialogs::chooseFont(parent, initial, [chooser, chosen](std::optional<FontChoice> font) mutable {
            chooser.reset();
            chosen(font);
        });
    }
    void chooseColor(QWidget *parent, OleColor initial, const std::array<OleColor, 16> &custom,
                     ColourChosen chosen) override
    {
        auto chooser = shownOver(parent);
        ScriptedDialogs::chooseColor(parent, initial, custom,
                                     [chooser, chosen](std::optional<OleColor> colour) mutable {
                                         chooser.reset();
                                         chosen(colour);
                                     });
    }

private:
    static std::shared_ptr<StandIn> shownOver(QWidget *parent)
    {
        auto window = std::make_shared<StandIn>();
        window->giveBackTo(parent->window());
        return window;
    }
};

enum Case { AlarmInTheIdentificationTest, CountThatIsNoNumber, FontChooser, AboutWindow, OtherWindow };

} // namespace

class DialogFocusTest : public QObject
{
    Q_OBJECT
private slots:
    void focusAfterwards_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<QString>("focus");
        // A wrong answer on a cell the test leaves out: the alarm, then the name box for the
        // next name.
        QTest::newRow("the alarm of the identification test") << int(AlarmInTheIdentificationTest) << "CT_nazev";
        // "Počet musí být číslo!": the count box again, to be put right.
        QTest::newRow("a count that is no number") << int(CountThatIsNoNumber) << "PocetPr";
        // The choosers leave the focus where it was: the name being typed.
        QTest::newRow("the font chooser during a game") << int(FontChooser) << "CT_nazev";
        // The about window and any other window are windows of their own: coming back from them
        // is the window's activation, which puts the focus on Blank.
        QTest::newRow("the about window during a game") << int(AboutWindow) << "Blank";
        QTest::newRow("another program's window during a game") << int(OtherWindow) << "Blank";
    }

    void focusAfterwards()
    {
        QFETCH(int, what);
        QFETCH(QString, focus);
        WindowFixture fx(WindowFixture::StartLater{});
        auto dialogs = std::make_shared<WindowManagedDialogs>();
        fx.services().dialogs = dialogs;
        MainWindow &w = fx.start();
        QVERIFY(w.isActiveWindow());
        *fx.services().randoms = {0.01}; // sodium first, in either test

        switch (Case(what)) {
        case AlarmInTheIdentificationTest:
            testkit::choose(w.modes().item(Mode::IdentificationTest));
            testkit::click(ui(w).CT_stop);
            ui(w).CT_nazev->setText(QStringLiteral("Sodík"));
            ui(w).CT_znacka->setText(QStringLiteral("Na"));
            testkit::click(ui(w).Z[60]); // the lanthanoids are left out
            QCOMPARE(dialogs->messages.size(), size_t(1));
            break;
        case CountThatIsNoNumber:
            testkit::choose(w.modes().item(Mode::PositionTest));
            ui(w).PocetPr->setText(QStringLiteral("x"));
            testkit::click(ui(w).Z[1]);
            QCOMPARE(dialogs->messages.size(), size_t(1));
            break;
        case FontChooser:
            testkit::choose(w.modes().item(Mode::IdentificationTest));
            testkit::click(ui(w).CT_stop);
            testkit::choose(ui(w).mnuPismo);
            QCOMPARE(dialogs->fontRequests.size(), size_t(1));
            break;
        case AboutWindow: {
            testkit::choose(w.modes().item(Mode::IdentificationTest));
            testkit::click(ui(w).CT_stop);
            const bool shown = testkit::answerShown([&] { testkit::choose(ui(w).mnuAutor); }, [](QWidget *about) {
                if (auto *dialog = qobject_cast<QDialog *>(about))
                    dialog->reject();
            });
            QVERIFY2(shown, "the about window did not open");
            QTimer::singleShot(0, &w, [&w] { QApplication::setActiveWindow(&w); });
            break;
        }
        case OtherWindow: {
            testkit::choose(w.modes().item(Mode::IdentificationTest));
            testkit::click(ui(w).CT_stop);
            StandIn other;
            other.giveBackTo(&w);
            break;
        }
        }
        QTRY_VERIFY(w.isActiveWindow());
        QCoreApplication::processEvents();
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }
};

ALKEMO_TEST_MAIN(DialogFocusTest)
#include "tst_dialog_focus.moc"
