/*
 * Checks that the dialogs and menus Qt builds for the program show Czech texts and none of their
 * English ones: the font and colour choosers opened from the menu, a message box, and the context
 * menu of a text box. Each test builds a DesktopWindow, which keeps the test services except for
 * the dialogs and runs in a temporary folder. It then triggers the dialog through
 * testkit::answerShown, whose callback only records titles and texts, and makes its checks after
 * that call returns. textsOf and itemsOf turn a dialog or menu into plain strings, and menuItem
 * turns a data row's int back into a menu action.
 */
#include <QAbstractButton>
#include <QAction>
#include <QColorDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>

#include "TestKit.h"

// The dialogs and menus Qt draws for the program speak Czech like the rest of it. The Czech
// texts are those of Qt's translation file qtbase_cs.qm.
namespace {

// The real window with the desktop's own dialogs, started in a folder of its own.
class DesktopWindow
{
public:
    DesktopWindow()
    {
        // The working folder is switched before the window is created, so anything the window
        // reads or writes in its current folder lands in m_dir; the old path is kept for the
        // destructor.
        m_previousDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        Services services = TestServices().services();
        // Only the dialogs service is replaced; every other service stays as TestServices provides
        // it, so the choosers and message boxes are the ones these tests inspect.
        services.dialogs = std::make_shared<DesktopDialogs>();
        m_window = app::createWindow(services);
        // Destroying the window in the destructor then saves nothing into the temporary folder.
        m_window->setSaveOnClose(false);
        m_window->show();
        // Activating the window and processing events lets it show and take focus before a test
        // clicks or right-clicks into it.
        QApplication::setActiveWindow(m_window.get());
        QCoreApplication::processEvents();
    }
    ~DesktopWindow()
    {
        // The window goes first, before the folder is set back; m_dir, declared first, is
        // destroyed last of the members, after m_window.
        m_window.reset();
        QDir::setCurrent(m_previousDir);
    }
    MainWindow &window() { return *m_window; }

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
    std::unique_ptr<MainWindow> m_window;
};

// Every text a dialog shows in its labels, buttons and group titles.
QStringList textsOf(QWidget *dialog)
{
    QStringList texts;
    // Label texts, button texts and group titles are gathered in that order, with their mnemonic
    // ampersands kept, which is why the expected lists hold entries such as "&Velikost".
    for (QLabel *label : dialog->findChildren<QLabel *>())
        texts << label->text();
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        texts << button->text();
    for (QGroupBox *group : dialog->findChildren<QGroupBox *>())
        texts << group->title();
    return texts;
}

// A menu's items without their shortcuts.
QStringList itemsOf(QWidget *menu)
{
    QStringList items;
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            items << action->text().section(QLatin1Char('\t'), 0, 0);
    return items;
}

// The data rows store these as int, and menuItem casts them back.
enum Item { FontItem, CellBackItem, SymbolTextItem };

QAction *menuItem(MainWindow &w, int item)
{
    switch (Item(item)) {
    case FontItem: return ui(w).mnuPismo;
    case CellBackItem: return ui(w).mnuBarvyBgr;
    case SymbolTextItem: return ui(w).mnuBarvaZn;
    }
    // An int that matches no Item falls through to nullptr.
    return nullptr;
}

} // namespace

class QtCzechTest : public QObject
{
    Q_OBJECT
private slots:
    void chooserFromTheMenu_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("fontChooser");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("czech");
        QTest::addColumn<QStringList>("english");
        // OK is in the Czech list but not the English one, because Czech uses the same word and
        // its absence could never be required.
        QTest::newRow("font") << int(FontItem) << "Písmo" << true << "Vybrat písmo"
                              << QStringList{"&Sada písma", "Řez pís&ma", "&Velikost", "Efekty", "Vzorek", "OK",
                                             "Zrušit"}
                              << QStringList{"&Font", "Font st&yle", "&Size", "Effects", "Sample", "Cancel"};
        // Both colour items open the same chooser, so their two rows share these lists.
        const QStringList colourCzech{"Základní &barvy", "&Uživatelem stanovené barvy",
                                      "&Přidat k uživatelem stanoveným barvám", "OK", "Zrušit"};
        const QStringList colourEnglish{"&Basic colors", "&Custom colors", "&Add to Custom Colors", "Cancel"};
        QTest::newRow("cell background") << int(CellBackItem) << "Políčko pozadí" << false << "Vybrat barvu"
                                         << colourCzech << colourEnglish;
        QTest::newRow("symbol text") << int(SymbolTextItem) << "Písmo značky" << false << "Vybrat barvu"
                                     << colourCzech << colourEnglish;
    }

    // The font item and the colour items open Qt's own choosers with Czech titles and labels.
    void chooserFromTheMenu()
    {
        QFETCH(int, item);
        QFETCH(QString, caption);
        QFETCH(bool, fontChooser);
        QFETCH(QString, title);
        QFETCH(QStringList, czech);
        QFETCH(QStringList, english);
        DesktopWindow fx;
        QAction *action = menuItem(fx.window(), item);
        // The caption is checked first, so a wrong item from menuItem shows up as a caption
        // mismatch rather than as a wrong dialog.
        QCOMPARE(action->text(), caption);
        QString shownTitle;
        QStringList shownTexts;
        bool rightKind = false;
        const bool shown = testkit::answerShown([&] { testkit::choose(action); },
                                                [&](QWidget *dialog) {
                                                    rightKind = fontChooser ? bool(qobject_cast<QFontDialog *>(dialog))
                                                                            : bool(qobject_cast<QColorDialog *>(dialog));
                                                    shownTitle = dialog->windowTitle();
                                                    shownTexts = textsOf(dialog);
                                                });
        // shown is asserted before the recorded kind, title and texts are trusted, since the
        // callback fills them only when it is called.
        QVERIFY2(shown, "no chooser opened");
        QVERIFY2(rightKind, "another dialog opened");
        QCOMPARE(shownTitle, title);
        for (const QString &text : czech)
            QVERIFY2(shownTexts.contains(text), qPrintable(text + " is not among: " + shownTexts.join(" | ")));
        // The English check catches a dialog that is only partly translated, even when every Czech
        // text is present.
        for (const QString &text : english)
            QVERIFY2(!shownTexts.contains(text), qPrintable(text + " is among: " + shownTexts.join(" | ")));
    }

    // A message box: its one button reads "OK", the word Czech uses too.
    void messageBoxButton()
    {
        DesktopWindow fx;
        // A separate DesktopDialogs is called directly, with fx's window as parent, so no menu is
        // involved in raising the box.
        DesktopDialogs desktop;
        QStringList buttons;
        QString title;
        const bool shown = testkit::answerShown(
            [&] {
                desktop.message(&fx.window(), QStringLiteral("Počet musí být číslo!"), QStringLiteral("Upozornění"),
                                Dialogs::Icon::Exclamation, {});
            },
            [&](QWidget *w) {
                // A widget that is not a QMessageBox leaves title and buttons empty, and the
                // comparisons below then fail.
                if (auto *box = qobject_cast<QMessageBox *>(w)) {
                    title = box->windowTitle();
                    for (QAbstractButton *button : box->buttons())
                        buttons << button->text();
                }
            });
        QVERIFY2(shown, "no message box opened");
        QCOMPARE(title, QStringLiteral("Upozornění"));
        // A second button, or an English caption on the one button, fails this list comparison.
        QCOMPARE(buttons, QStringList{"OK"});
    }

    void textBoxMenu_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QStringList>("czech");
        QTest::addColumn<QStringList>("english");
        // The Latin name box of the names view is read-only and offers only copy and select-all;
        // the question count box is editable and offers the full edit menu.
        QTest::newRow("names view, Latin name") << int(Mode::Names) << false
                                                << QStringList{"&Kopírovat", "Vybrat vše"}
                                                << QStringList{"&Copy", "Select All"};
        QTest::newRow("position test, question count")
            << int(Mode::PositionTest) << true
            << QStringList{"&Zpět", "&Znovu", "&Vyjmout", "&Kopírovat", "&Vložit", "Smazat", "Vybrat vše"}
            << QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};
    }

    // A right click on a text box opens its context menu in Czech.
    void textBoxMenu()
    {
        QFETCH(int, mode);
        QFETCH(bool, editable);
        QFETCH(QStringList, czech);
        QFETCH(QStringList, english);
        DesktopWindow fx;
        MainWindow &w = fx.window();
        w.modes().start(Mode(mode));
        QLineEdit *box = editable ? static_cast<QLineEdit *>(ui(w).PocetPr) : ui(w).Text[2];
        QVERIFY(box->isVisible());
        // The row's editable flag must match the box, so a read-only box is never checked against
        // the full edit menu.
        QCOMPARE(box->isReadOnly(), !editable);
        // The press goes to the window's handle, so the box centre is mapped into window
        // coordinates.
        const QPoint at = box->mapTo(&w, box->rect().center());
        QStringList items;
        const bool shown = testkit::answerShown([&] { QTest::mousePress(w.windowHandle(), Qt::RightButton, {}, at); },
                                                [&](QWidget *menu) {
                                                    if (qobject_cast<QMenu *>(menu))
                                                        items = itemsOf(menu);
                                                });
        // The release pairs the press after answerShown returns, so no button stays held.
        QTest::mouseRelease(w.windowHandle(), Qt::RightButton, {}, at);
        QVERIFY2(shown, "no context menu opened");
        for (const QString &text : czech)
            QVERIFY2(items.contains(text), qPrintable(text + " is not among: " + items.join(" | ")));
        for (const QString &text : english)
            QVERIFY2(!items.contains(text), qPrintable(text + " is among: " + items.join(" | ")));
    }
};

ALKEMO_TEST_MAIN(QtCzechTest)
#include "tst_qt_czech.moc"
