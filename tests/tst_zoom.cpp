#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyleOptionButton>
#include <QWindow>

#include "about/dlgAbout.h"
#include "core/SettingsFile.h"
#include "core/Zoom.h"
#include "TestKit.h"

// The window sizes of "Velikost okna". The expected pixels are the design's twips times the
// percent over 1500, worked out by hand and rounded half away from zero.
//
// The offscreen screens of this test (main below): a small one, 1024 × 768, first and so the one
// a window opens on, and a large one, 2800 × 1800, to its right; windows have no frame.

namespace {

const int kPercents[] = {100, 125, 150, 175, 200, 250, 300};

QAction *sizeItem(MainWindow &w, int percent)
{
    return w.menuBar()->findChild<QAction *>(QStringLiteral("mnuZoom%1").arg(percent));
}

// A left click where the user sees `at` in the client area, on whatever control is there.
void clickClient(MainWindow &w, QPoint at)
{
    QWidget *target = w.client()->childAt(at);
    QVERIFY2(target, "nothing under the point");
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(w.client(), at));
}

QScreen *screenNamed(const char *name)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == QLatin1String(name))
            return s;
    return nullptr;
}

} // namespace

class ZoomTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(screenNamed("small") && screenNamed("large"));
    }

    // Geometry, fonts, borders and pictures of a sample of controls at every size.
    void everythingScales_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("sodium");   // Z(11): 340, 1320, 450 × 480
        QTest::addColumn<QRect>("question"); // TestP: 2340, 240, 555 × 600
        QTest::addColumn<int>("border");
        QTest::newRow("100") << 100 << QSize(605, 346) << QRect(23, 88, 30, 32) << QRect(156, 16, 37, 40) << 1;
        QTest::newRow("125") << 125 << QSize(756, 433) << QRect(28, 110, 38, 40) << QRect(195, 20, 46, 50) << 1;
        QTest::newRow("150") << 150 << QSize(908, 519) << QRect(34, 132, 45, 48) << QRect(234, 24, 56, 60) << 2;
        QTest::newRow("175") << 175 << QSize(1059, 606) << QRect(40, 154, 53, 56) << QRect(273, 28, 65, 70) << 2;
        QTest::newRow("200") << 200 << QSize(1210, 692) << QRect(45, 176, 60, 64) << QRect(312, 32, 74, 80) << 2;
        QTest::newRow("250") << 250 << QSize(1513, 865) << QRect(57, 220, 75, 80) << QRect(390, 40, 93, 100) << 3;
        QTest::newRow("300") << 300 << QSize(1815, 1038) << QRect(68, 264, 90, 96) << QRect(468, 48, 111, 120) << 3;
    }

    void everythingScales()
    {
        QFETCH(int, percent);
        QFETCH(QSize, client);
        QFETCH(QRect, sodium);
        QFETCH(QRect, question);
        QFETCH(int, border);
        WindowFixture fx;
        MainWindow &w = fx.window();
        const QSize barAt100 = w.menuBar()->size();
        w.windowZoom().show(percent);
        QCOMPARE(w.zoom(), percent);
        QCOMPARE(w.client()->size(), client);
        QCOMPARE(ui(w).Z[11]->geometry(), sodium);
        QCOMPARE(ui(w).TestP->geometry(), question);
        // The design's twips stay as they are.
        QCOMPARE(ui(w).Z[11]->leftTw(), 340);
        QCOMPARE(ui(w).TestP->widthTw(), 555);
        // The window snaps to its new fixed size: the client area under the menu bar.
        QTRY_COMPARE(w.centralWidget()->size(), client);
        QCOMPARE(w.menuBar()->width(), client.width());
        QVERIFY(percent == 100 ? w.menuBar()->height() == barAt100.height()
                               : w.menuBar()->height() > barAt100.height());

        // Symbols at 10 points, the question 3 points larger, the period numbers at 12 points.
        QCOMPARE(ui(w).Z[11]->font().pointSizeF(), 10.0 * percent / 100);
        QCOMPARE(ui(w).TestP->font().pointSizeF(), 13.0 * percent / 100);
        QCOMPARE(ui(w).Perioda[1]->font().pointSizeF(), 12.0 * percent / 100);
        QCOMPARE(ui(w).Z[11]->designFont().pointSizeF(), 10.0);
        QCOMPARE(w.menuBar()->font().pointSizeF(), 9.0 * percent / 100);
        if (percent != 100) {
            const QFont normalMenu = QApplication::font(ui(w).mnuOptions->menu());
            QCOMPARE(ui(w).mnuOptions->menu()->font().pointSizeF(), normalMenu.pointSizeF() * percent / 100);
        }

        QCOMPARE(ui(w).Z[11]->contentsMargins(), QMargins(border, border, border, border));
        // The check box's square grows with its text: the style's 14-pixel square (Fusion) at
        // the window's size.
        QStyleOptionButton box;
        box.initFrom(ui(w).chbLant);
        const QRect square = ui(w).chbLant->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box, ui(w).chbLant);
        QCOMPARE(square.size(), QSize(qRound(14.0 * percent / 100), qRound(14.0 * percent / 100)));
        // The picture drawn afresh at the flag's new size, pixel for pixel.
        QCOMPARE(ui(w).Czech->picture().size(), ui(w).Czech->size());
        if (percent == 200)
            QCOMPARE(ui(w).Czech->geometry(), QRect(247, 66, 34, 22)); // 1850, 495, 255 × 165

        // Back to the normal size, all as designed.
        w.windowZoom().show(100);
        QCOMPARE(ui(w).Z[11]->geometry(), QRect(23, 88, 30, 32));
        QCOMPARE(ui(w).TestP->font().pointSizeF(), 13.0);
        QCOMPARE(ui(w).Czech->picture().size(), QSize(17, 11));
        QCOMPARE(ui(w).chbLant->style(), QApplication::style());
        QTRY_COMPARE(w.centralWidget()->size(), QSize(605, 346));
    }

    // The menu: exactly one size checked, the shown one; choosing one shows it at once.
    void menuChoosesTheSize()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        auto checked = [&w] {
            QList<int> out;
            for (int p : kPercents)
                if (sizeItem(w, p)->isChecked())
                    out << p;
            return out;
        };
        QCOMPARE(checked(), QList<int>({100}));
        QVERIFY(sizeItem(w, 150)->isEnabled());
        testkit::choose(sizeItem(w, 150));
        QCOMPARE(w.zoom(), 150);
        QCOMPARE(w.client()->width(), 908);
        QCOMPARE(checked(), QList<int>({150}));
        testkit::choose(sizeItem(w, 150)); // again: still checked, once
        QCOMPARE(checked(), QList<int>({150}));
        testkit::choose(sizeItem(w, 125));
        QCOMPARE(checked(), QList<int>({125}));

        // Dragged to another size, the window snaps back to the new one; maximised, it keeps
        // the table at the top left.
        const QSize fixed = w.size();
        QCOMPARE(fixed.width(), 756);
        w.resize(900, 600);
        QTRY_COMPARE(w.size(), fixed);
        w.showMaximized();
        QTRY_VERIFY(w.isMaximized());
        QTest::qWait(20);
        QVERIFY(w.isMaximized());
        QCOMPARE(w.client()->geometry(), QRect(0, 0, 756, 433));
        QCOMPARE(w.client()->mapTo(&w, QPoint(0, 0)), QPoint(0, w.menuBar()->height()));
    }

    // On the small screen a window of 175 % (1059 pixels wide) and more does not fit; on the
    // large one even 300 % (1815 × 1038 and its menu bar) does. The items follow the screen.
    // A window grown near the screen's edge moves as far as it must to stay whole on the screen;
    // one with room keeps its place.
    void grownWindowStaysOnTheScreen()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        QCOMPARE(w.screen()->name(), QStringLiteral("small"));
        const int bar = w.menuBar()->height();
        w.move(300, 250); // 605 × 346 and the bar: the window ends well inside 1024 × 768
        QTRY_COMPARE(w.frameGeometry().topLeft(), QPoint(300, 250));

        testkit::choose(sizeItem(w, 125)); // 756 wide: 300 + 756 > 1024, so 268 from the left
        QTRY_COMPARE(w.size().width(), 756);
        QTRY_COMPARE(w.frameGeometry().left(), 1024 - 756);
        QCOMPARE(w.frameGeometry().top(), 250); // 250 + 433 + the bar still ends inside 768
        QVERIFY(250 + 433 + bar <= 768);

        testkit::choose(sizeItem(w, 150)); // 908 × 519 and the bar: up and left, to fit whole
        QTRY_COMPARE(w.size().width(), 908);
        QTRY_COMPARE(w.frameGeometry().left(), 1024 - 908);
        QTRY_VERIFY(w.frameGeometry().bottom() <= 767);
        QVERIFY(w.frameGeometry().top() >= 0);

        testkit::choose(sizeItem(w, 100)); // smaller again: it stays where it is
        QTRY_COMPARE(w.size().width(), 605);
        QCOMPARE(w.frameGeometry().left(), 1024 - 908);
    }

    void sizesThatDoNotFitAreDisabled()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        auto enabled = [&w] {
            ui(w).mnuZoom->menu()->aboutToShow(); // as when the submenu opens
            QList<int> out;
            for (int p : kPercents)
                if (sizeItem(w, p)->isEnabled())
                    out << p;
            return out;
        };
        QCOMPARE(w.screen()->name(), QStringLiteral("small"));
        QCOMPARE(enabled(), QList<int>({100, 125, 150}));

        w.windowHandle()->setScreen(screenNamed("large"));
        w.move(screenNamed("large")->geometry().topLeft() + QPoint(20, 20));
        QTRY_COMPARE(w.screen()->name(), QStringLiteral("large"));
        QCOMPARE(enabled(), QList<int>({100, 125, 150, 175, 200, 250, 300}));
    }

    // The same without opening the menu: a move to another screen updates the items at once.
    void movingToAnotherScreenUpdatesTheItems()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        ui(w).mnuZoom->menu()->aboutToShow();
        QVERIFY(!sizeItem(w, 200)->isEnabled());
        w.windowHandle()->setScreen(screenNamed("large"));
        w.move(screenNamed("large")->geometry().topLeft() + QPoint(20, 20));
        QTRY_VERIFY(sizeItem(w, 200)->isEnabled());
    }

    // The font chooser asks with the design's size, and Alkemo.ini keeps it; the Zoom line
    // follows the chosen size.
    void fontSizeAndSettingsFileIgnoreTheZoom()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        w.windowZoom().choose(200);
        fx.dialogs().fontAnswers.push_back(Dialogs::FontChoice{.face = QStringLiteral("Arial"), .size = 12,
                                                               .bold = true, .italic = false, .weight = 700});
        testkit::choose(ui(w).mnuPismo);
        QCOMPARE(fx.dialogs().fontRequests.size(), size_t(1));
        QCOMPARE(fx.dialogs().fontRequests[0].size, 10.0);
        QCOMPARE(ui(w).Z[11]->font().pointSizeF(), 24.0);
        QCOMPARE(ui(w).TestP->font().pointSizeF(), 30.0);
        testkit::choose(ui(w).mnuPismo); // cancelled: asked with 12 points
        QCOMPARE(fx.dialogs().fontRequests[1].size, 12.0);
        fx.close();
        const QByteArray file = testkit::readFile(fx.path(QStringLiteral("Alkemo.ini")));
        QVERIFY2(file.contains("\r\nSize: 12\r\nBold: True\r\n"), file.constData());
        QVERIFY2(file.endsWith("\r\nSkupiny: CAS\r\nZoom: 200\r\n"), file.constData());
    }

    // At the normal size the file is the thirteen lines as ever.
    void normalSizeWritesNoZoomLine()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        w.windowZoom().choose(250);
        w.windowZoom().choose(100);
        fx.close();
        QCOMPARE(testkit::readFile(fx.path(QStringLiteral("Alkemo.ini"))),
                 QByteArray("Stav: Nazvy\r\nFont: Arial\r\nSize: 10\r\nBold: False\r\nItalic: False\r\n"
                            "BgrS: 8454143\r\nBgrA: 8421631\r\nBgrT: 12632319\r\nBgr: 16761024\r\n"
                            "FontColor: 0\r\nFontColorZn: 0\r\nLog: False\r\nSkupiny: CAS\r\n"));
    }

    void zoomLineIsRead_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("expected"); // 0: ignored
        for (int p : kPercents)
            QTest::newRow(QByteArray::number(p).constData()) << QByteArray::number(p) << p;
        QTest::newRow("blanks around") << QByteArray("  150 ") << 150;
        for (const char *bad : {"90", "110", "150.5", "150,0", "0150", "+150", "150 %", "abc", "1e3", "", "-200"})
            QTest::newRow(*bad ? bad : "empty") << QByteArray(bad) << 0;
    }

    // Only one of the listed numbers is taken; anything else leaves the size as it was.
    void zoomLineIsRead()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, expected);
        const QString line = QStringLiteral("Zoom: ") + QString::fromLatin1(value);
        // Read over the default and over an earlier line's 175: a bad value keeps what was there.
        for (int before : {100, 175}) {
            Settings s;
            s.zoom = before;
            settingsfile::readLine(line, s);
            QCOMPARE(s.zoom, expected ? expected : before);
        }
    }

    // A bad value in the file: the window opens at the normal size and writes no Zoom line.
    void badZoomInTheFileIsIgnored()
    {
        const QByteArray ini = "Stav: Nazvy\r\nZoom: 1e3\r\n";
        WindowFixture fx(&ini);
        QCOMPARE(fx.window().zoom(), 100);
        QCOMPARE(fx.window().client()->width(), 605);
        fx.close();
        QVERIFY(!testkit::readFile(fx.path(QStringLiteral("Alkemo.ini"))).contains("Zoom"));
    }

    // The saved size is applied before the window first shows.
    void startUpAppliesTheSavedSizeBeforeShowing()
    {
        WindowFixture fx(WindowFixture::StartLater{});
        testkit::writeFile(fx.path(QStringLiteral("Alkemo.ini")), "Stav: Nazvy\r\nSkupiny: CAS\r\nZoom: 150\r\n");
        std::unique_ptr<MainWindow> w = app::createWindow(fx.services().services());
        QVERIFY(!w->isVisible());
        QCOMPARE(w->zoom(), 150);
        QCOMPARE(w->client()->size(), QSize(908, 519));
        QCOMPARE(ui(*w).Z[11]->geometry(), QRect(34, 132, 45, 48));
        QCOMPARE(ui(*w).Z[11]->font().pointSizeF(), 15.0);
        // A control a mode makes for itself (the win animation on the television's screen,
        // 4350, 2380, 480 × 420 twips) at the same size, and one of the layout's own.
        auto *animation = w->findChild<QWidget *>(QStringLiteral("CT_animation"));
        QVERIFY(animation);
        QCOMPARE(animation->geometry(), QRect(435, 238, 48, 42));
        QCOMPARE(ui(*w).Popis1->font().pointSizeF(), 9.75 * 1.5);
        const QSize before = w->size();
        QCOMPARE(before, w->sizeHint());
        w->show();
        QCoreApplication::processEvents();
        QCOMPARE(w->size(), before);
        QVERIFY(sizeItem(*w, 150)->isChecked());
        w->setSaveOnClose(false);
    }

    // A size saved on a large screen that does not fit this one: the window opens at the
    // largest size that fits and checks it, and keeps the saved one unless the user chooses.
    void savedSizeTooLargeForTheScreen_data()
    {
        QTest::addColumn<int>("chosen"); // 0: nothing chosen in this run
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("kept") << 0 << QByteArray("Zoom: 300\r\n");
        QTest::newRow("chosen 125") << 125 << QByteArray("Zoom: 125\r\n");
        QTest::newRow("chosen 150") << 150 << QByteArray("Zoom: 150\r\n");
    }

    void savedSizeTooLargeForTheScreen()
    {
        QFETCH(int, chosen);
        QFETCH(QByteArray, written);
        const QByteArray ini = "Stav: Nazvy\r\nSkupiny: CAS\r\nZoom: 300\r\n";
        WindowFixture fx(&ini);
        MainWindow &w = fx.window();
        QCOMPARE(w.screen()->name(), QStringLiteral("small"));
        QCOMPARE(w.zoom(), 150); // 175 % is 1059 pixels wide, more than 1024
        QCOMPARE(w.client()->size(), QSize(908, 519));
        QVERIFY(sizeItem(w, 150)->isChecked());
        QVERIFY(!sizeItem(w, 300)->isChecked());
        if (chosen)
            testkit::choose(sizeItem(w, chosen));
        fx.close();
        QVERIFY(testkit::readFile(fx.path(QStringLiteral("Alkemo.ini"))).endsWith("Skupiny: CAS\r\n" + written));
    }

    // The window's screen changes under it (here: it goes to the small screen, as when a projector
    // is unplugged): it takes the largest size that fits, as at start-up, and keeps the chosen one,
    // which it shows again on a screen where it fits, and which is saved.
    void screenChangeFitsTheChosenSize()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        w.windowHandle()->setScreen(screenNamed("large"));
        w.move(screenNamed("large")->geometry().topLeft() + QPoint(20, 20));
        QTRY_COMPARE(w.screen()->name(), QStringLiteral("large"));
        w.windowZoom().choose(300);
        QTRY_COMPARE(w.client()->size(), QSize(1815, 1038));

        w.windowHandle()->setScreen(screenNamed("small"));
        w.move(20, 20);
        QTRY_COMPARE(w.screen()->name(), QStringLiteral("small"));
        QTRY_COMPARE(w.client()->size(), QSize(908, 519)); // 150 %: 175 % is 1059 pixels wide
        QTRY_COMPARE(w.centralWidget()->size(), QSize(908, 519));
        QVERIFY(sizeItem(w, 150)->isChecked());
        QVERIFY(!sizeItem(w, 175)->isEnabled());

        w.windowHandle()->setScreen(screenNamed("large"));
        w.move(screenNamed("large")->geometry().topLeft() + QPoint(20, 20));
        QTRY_COMPARE(w.client()->size(), QSize(1815, 1038));
        QVERIFY(sizeItem(w, 300)->isChecked());

        w.windowHandle()->setScreen(screenNamed("small"));
        w.move(20, 20);
        QTRY_COMPARE(w.client()->size(), QSize(908, 519));
        fx.close();
        QVERIFY(testkit::readFile(fx.path(QStringLiteral("Alkemo.ini"))).endsWith("Skupiny: CAS\r\nZoom: 300\r\n"));
    }

    // Nothing of the work is lost: a formula being entered, the clipboard, the focus.
    void formulaSurvivesASizeChange()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(w.modes().item(Mode::MolarMass));
        testkit::click(ui(w).Z[11]);
        testkit::click(ui(w).Z[17]);
        testkit::click(ui(w).Zn[2]);
        QCOMPARE(ui(w).Vzorec->caption(), QStringLiteral("NaCl2"));
        const QString clipboard = QGuiApplication::clipboard()->text();
        QVERIFY(!clipboard.isEmpty());
        testkit::choose(sizeItem(w, 150));
        QCOMPARE(w.zoom(), 150);
        QCOMPARE(ui(w).Vzorec->caption(), QStringLiteral("NaCl2"));
        QCOMPARE(ui(w).Vzorec->font().pointSizeF(), 9.75 * 1.5);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QVERIFY(w.modes().isActive(Mode::MolarMass));
        QCOMPARE(QApplication::focusWidget(), ui(w).Blank);
        // The entry goes on at the new size: oxygen's middle, 7540 + 225, 810 + 240 twips.
        clickClient(w, QPoint(776, 105));
        QCOMPARE(ui(w).Vzorec->caption(), QStringLiteral("NaCl2O"));
    }

    // A running position test keeps its question and counters; a click at the new size on the
    // asked cell counts as right.
    void positionTestSurvivesASizeChange()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        *fx.services().randoms = {0.0}; // hydrogen first
        testkit::choose(w.modes().item(Mode::PositionTest));
        QCOMPARE(ui(w).TestP->caption(), QStringLiteral("H"));
        testkit::click(ui(w).Z[2]); // wrong
        testkit::click(ui(w).Z[w.questions().pending]); // right
        const QString asked = ui(w).TestP->caption();
        const int otazka = w.questions().pending;
        QCOMPARE(ui(w).Dobre->caption(), QStringLiteral("1"));
        QCOMPARE(ui(w).Spatne->caption(), QStringLiteral("1"));
        const OleColor helium = ui(w).Z[2]->backColor();

        testkit::choose(sizeItem(w, 150));
        QCOMPARE(w.zoom(), 150);
        QVERIFY(w.modes().isActive(Mode::PositionTest));
        QCOMPARE(ui(w).TestP->caption(), asked);
        QCOMPARE(w.questions().pending, otazka);
        QCOMPARE(ui(w).Dobre->caption(), QStringLiteral("1"));
        QCOMPARE(ui(w).Spatne->caption(), QStringLiteral("1"));
        QCOMPARE(ui(w).Z[2]->backColor(), helium);
        QCOMPARE(ui(w).TestP->font().pointSizeF(), 13.0 * 1.5);

        // The asked element's cell, clicked in its middle where it now is.
        const QRect cell = ui(w).Z[otazka]->geometry();
        clickClient(w, cell.center());
        QCOMPARE(ui(w).Dobre->caption(), QStringLiteral("2"));
    }

    // The names view at 200 %: a click on sodium where it is shown selects it, and its Latin
    // name goes to the clipboard; the selection and the clipboard stay through another change.
    void namesViewAtTwoHundred()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        w.windowZoom().show(200);
        // Sodium: 340, 1320, 450 × 480 twips, at 200 % 45, 176, 60 × 64 pixels.
        clickClient(w, QPoint(45 + 30, 176 + 32));
        QCOMPARE(w.element().number, qint16(11));
        QCOMPARE(ui(w).Z[11]->backColor(), w.colours().BgrA);
        // Text(2): 2270, 680, 1605 × 200 twips, at 200 % 303, 91, 214 × 27 pixels.
        clickClient(w, QPoint(303 + 100, 91 + 13));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Natrium"));
        w.windowZoom().show(125);
        QCOMPARE(ui(w).Z[11]->backColor(), w.colours().BgrA);
        QCOMPARE(ui(w).Text[2]->text(), QStringLiteral("  Natrium"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Natrium"));
    }

    // The identification game keeps what was typed; the properties view keeps blinking.
    void gameAndTimerSurvive()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(w.modes().item(Mode::IdentificationTest));
        if (ui(w).CT_obr->isVisible())
            testkit::click(ui(w).CT_obr);
        ui(w).CT_nazev->setText(QStringLiteral("Sod"));
        const QString mass = ui(w).CT_Ar->caption();
        testkit::choose(sizeItem(w, 150));
        QVERIFY(w.modes().isActive(Mode::IdentificationTest));
        QCOMPARE(ui(w).CT_nazev->text(), QStringLiteral("Sod"));
        QCOMPARE(ui(w).CT_Ar->caption(), mass);
        QCOMPARE(ui(w).CT_nazev->font().pointSizeF(), 11.25 * 1.5);

        testkit::choose(w.modes().item(Mode::Properties));
        testkit::click(ui(w).btnVl[0]); // states of matter: three elements blink
        QVERIFY(ui(w).CT_Timer->isActive());
        testkit::choose(sizeItem(w, 125));
        QVERIFY(ui(w).CT_Timer->isActive());
    }

    // A message box stands where Qt puts it over the middle of its window, at any size: as far
    // from the window's middle at 200 % as at 100 %. Its text grows with the window's.
    void messageBoxFollowsTheWindowsMiddle()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        DesktopDialogs desktop;
        auto offsetOfBox = [&](QFont *font) {
            QRect box;
            const bool shown = testkit::answerShown(
                [&] { desktop.message(&w, QStringLiteral("Zkouška"), kAppTitle, Dialogs::Icon::None, {}); },
                [&](QWidget *dialog) {
                    box = dialog->frameGeometry();
                    *font = dialog->font();
                });
            return shown ? box.center() - w.frameGeometry().center() : QPoint(9999, 9999);
        };
        QFont font;
        const QPoint atNormal = offsetOfBox(&font);
        const qreal normalSize = QApplication::font("QMessageBox").pointSizeF();
        QCOMPARE(font.pointSizeF(), normalSize);
        QVERIFY(atNormal != QPoint(9999, 9999));
        w.windowHandle()->setScreen(screenNamed("large"));
        w.move(screenNamed("large")->geometry().topLeft() + QPoint(20, 20));
        QTRY_COMPARE(w.screen()->name(), QStringLiteral("large"));
        w.windowZoom().choose(200);
        QTRY_COMPARE(w.width(), 1210);
        const QPoint atDouble = offsetOfBox(&font);
        QVERIFY2((atDouble - atNormal).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1, %2 px from the middle at 200 %, %3, %4 at 100 %")
                                .arg(atDouble.x()).arg(atDouble.y()).arg(atNormal.x()).arg(atNormal.y())));
        // Its text as large as the window's: the desktop's message font at 200 %.
        QCOMPARE(font.pointSizeF(), normalSize * 2);
    }

    void menusShowWholeCaptions_data()
    {
        QTest::addColumn<int>("percent");
        for (int p : kPercents)
            QTest::newRow(QByteArray::number(p).constData()) << p;
    }

    // Every item of every menu and submenu, opened at each size on the large screen, is wide
    // enough for its whole caption in the menu's font, a check mark as wide as the item is high
    // to its left, and half that again for a submenu's arrow and the margins. (At 250 % the
    // style's own sizes cut "100 %" to "1…%" and "IUPAC starý" to "IUPA…tarý".)
    void menusShowWholeCaptions()
    {
        QFETCH(int, percent);
        WindowFixture fx;
        MainWindow &w = fx.window();
        w.windowHandle()->setScreen(screenNamed("large"));
        w.move(screenNamed("large")->geometry().topLeft() + QPoint(20, 20));
        QTRY_COMPARE(w.screen()->name(), QStringLiteral("large"));
        w.windowZoom().show(percent);
        const WindowUi &u = ui(w);
        const QList<QAction *> submenus = {u.mnuTest, u.mnuOptions, u.mnuBarvy0, u.mnuGr, u.mnuZoom};
        QStringList cut;
        for (QAction *submenu : submenus) {
            QMenu *menu = submenu->menu();
            menu->popup(w.mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QCOMPARE(menu->font().pointSizeF(), QApplication::font(menu).pointSizeF() * percent / 100);
            const QFontMetrics metrics(menu->font());
            for (QAction *item : menu->actions()) {
                const QString caption = item->text().remove(QLatin1Char('&'));
                const QRect box = menu->actionGeometry(item);
                const int needed = metrics.horizontalAdvance(caption) + box.height() * 3 / 2;
                if (box.width() < needed)
                    cut << QStringLiteral("\"%1\" %2 px wide, needs %3").arg(caption).arg(box.width()).arg(needed);
            }
            menu->hide();
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // The about window opens at the window's size.
    void aboutWindowAtTheWindowSize()
    {
        ScriptedDialogs dialogs;
        dlgAbout about(dialogs, nullptr, 200);
        QCOMPARE(about.size(), QSize(614, 336)); // 4605 × 2520 twips
        QCOMPARE(about.URL->geometry(), QRect(59, 249, 467, 26)); // 440, 1870, 3500 × 195
        QCOMPARE(about.URL->font().pointSizeF(), 16.5);
        QCOMPARE(about.Line->height(), 2);
        about.pointerOnWebPage(); // underlined under the pointer, at the same size
        QVERIFY(dlgAbout::underlined(about.URL));
        QCOMPARE(about.URL->font().pointSizeF(), 16.5);
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    testkit::writeFile(config, R"({"windowFrameMargins": false, "screens": [
        {"name": "small", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "large", "x": 1024, "y": 0, "width": 2800, "height": 1800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    testkit::initApplication();
    ZoomTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_zoom.moc"
