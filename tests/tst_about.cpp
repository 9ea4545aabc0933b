#include <QAction>
#include <QClipboard>
#include <QTimer>

#include "TestKit.h"
#include "about/dlgAbout.h"

namespace {

// The visible atom frames, by number.
QList<int> shownAtoms(const dlgAbout &d)
{
    QList<int> out;
    for (int k = 1; k <= 7; ++k)
        if (d.Atom[size_t(k)]->isVisibleTo(const_cast<dlgAbout *>(&d)))
            out << k;
    return out;
}

bool looksLikeLink(const TextBox *link, bool hover)
{
    return dlgAbout::underlined(link) == hover && link->foreColor() == (hover ? OleColor(0x000FAA) : OleColor(0xEE0000));
}

} // namespace

// The about window: its texts, the turning atom and the two links.
class AboutTest : public QObject
{
    Q_OBJECT
private slots:
    void texts()
    {
        WindowFixture fx;
        dlgAbout d(fx.dialogs(), &fx.window());
        QCOMPARE(d.windowTitle(), QStringLiteral(" About Aplication"));
        QVERIFY(d.isModal());
        QVERIFY(d.Frame->title().startsWith(QStringLiteral(" Alkemo")));
        QVERIFY(d.Frame->title().endsWith(QStringLiteral("  ") + testkit::versionText()));
        QCOMPARE(d.URL->text(), QStringLiteral("URL               https://alkemo.example.org"));
        QCOMPARE(d.Email->text(), QStringLiteral("E-mail             autori@alkemo.example.org"));
        QCOMPARE(d.URL->toolTip(), QStringLiteral(" Connect to Internet WebSite - alkemo.example.org "));
        QCOMPARE(d.Email->toolTip(), QStringLiteral(" Send Email to Author "));
        QCOMPARE(d.URL->foreColor(), OleColor(0xEE0000));
        QCOMPARE(d.URL->backColor(), OleColor(0xC0FFFF));
        QCOMPARE(d.Frame->foreColor(), OleColor(0x000080));
        QCOMPARE(d.Atom[1]->leftTw(), 3480);
        QCOMPARE(d.Atom[1]->topTw(), 300);
        QCOMPARE(d.Timer->interval(), 90);
        QVERIFY(!d.Timer->isActive());
    }

    // All frames start hidden: the first tick shows frame 2, frame 1 follows frame 7.
    void animationOrder()
    {
        WindowFixture fx;
        dlgAbout d(fx.dialogs(), &fx.window());
        QCOMPARE(shownAtoms(d), QList<int>());
        QList<QList<int>> seen;
        for (int tick = 0; tick < 9; ++tick) {
            d.nextFrame();
            seen << shownAtoms(d);
        }
        QCOMPARE(seen, (QList<QList<int>>{{2}, {3}, {4}, {5}, {6}, {7}, {1}, {2}, {3}}));
    }

    // The atom turns only while the about window is the active window.
    void animatesOnlyWhileActive()
    {
        WindowFixture fx;
        dlgAbout d(fx.dialogs(), &fx.window());
        d.show();
        QApplication::setActiveWindow(&d);
        QCoreApplication::processEvents();
        QVERIFY(d.isActiveWindow());
        QVERIFY(d.Timer->isActive());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d.BlankA));
        QApplication::setActiveWindow(&fx.window());
        QCoreApplication::processEvents();
        QVERIFY(!d.Timer->isActive());
    }

    // The menu item and the credit label open a fresh modal window each time.
    void opensFreshEachTime()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        QList<QList<int>> firstTicks;
        const auto inspect = [&](QWidget *shown) {
            auto *d = dynamic_cast<dlgAbout *>(shown);
            if (!d)
                return; // left for the comparison below, which then fails
            firstTicks << shownAtoms(*d);
            d->nextFrame();
            firstTicks << shownAtoms(*d);
            d->nextFrame();
            d->reject();
        };
        QVERIFY2(testkit::answerShown([&] { testkit::choose(ui(w).mnuAutor); }, inspect),
                 "the menu item opened no modal window");
        QVERIFY2(testkit::answerShown([&] { testkit::click(ui(w).AboutBox); }, inspect),
                 "the credit label opened no modal window");
        QCOMPARE(firstTicks, (QList<QList<int>>{{}, {2}, {}, {2}}));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(w.findChildren<dlgAbout *>().isEmpty());
    }

    // Asked to close while the about window is open, the main window waits: it stays, with the
    // about window over it, and saves nothing; once the about window is closed it closes as
    // usual. The request comes as a Wayland desktop's does, through the window's own close,
    // which Qt does not hold back for a window a modal one blocks.
    void mainWindowWaitsForTheAboutWindow()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        bool mainShown = false, aboutShown = false;
        QVERIFY(testkit::answerShown([&] { testkit::choose(ui(w).mnuAutor); },
                                     [&](QWidget *about) {
                                         w.windowHandle()->close();
                                         QCoreApplication::processEvents();
                                         mainShown = w.isVisible();
                                         aboutShown = about->isVisible();
                                     }));
        QVERIFY(mainShown);
        QVERIFY(aboutShown);
        QVERIFY(!QFile::exists(fx.path(QStringLiteral("Alkemo.ini"))));
        QVERIFY(w.windowHandle()->close());
        QVERIFY(!w.isVisible());
        QVERIFY(QFile::exists(fx.path(QStringLiteral("Alkemo.ini"))));
    }

    // The link under the pointer is underlined and reddish; the other one and the rest are plain.
    void linkHover()
    {
        WindowFixture fx;
        dlgAbout d(fx.dialogs(), &fx.window());
        d.show();
        QVERIFY(looksLikeLink(d.URL, false) && looksLikeLink(d.Email, false));
        testkit::hover(d.URL);
        QVERIFY(looksLikeLink(d.URL, true) && looksLikeLink(d.Email, false));
        testkit::hover(d.Email);
        QVERIFY(looksLikeLink(d.URL, false) && looksLikeLink(d.Email, true));
        testkit::hover(d.URL);
        QVERIFY(looksLikeLink(d.URL, true) && looksLikeLink(d.Email, false));
        d.Email->setSelection(2, 3);
        testkit::hover(d.Info);
        QVERIFY(looksLikeLink(d.URL, false) && looksLikeLink(d.Email, false));
        QVERIFY(!d.Email->hasSelectedText());
        testkit::hover(d.Email);
        testkit::hover(d.Frame);
        QVERIFY(looksLikeLink(d.Email, false));
    }

    // A click on a link opens the web page or a new e-mail through the desktop.
    void openingLinks()
    {
        WindowFixture fx;
        dlgAbout d(fx.dialogs(), &fx.window());
        d.show();
        testkit::click(d.URL);
        testkit::click(d.Email);
        QCOMPARE(fx.dialogs().openedUrls.size(), size_t(2));
        QCOMPARE(fx.dialogs().openedUrls[0].toString(), QStringLiteral("https://alkemo.example.org/"));
        const QUrl mail = fx.dialogs().openedUrls[1];
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.path(), QStringLiteral("autori@alkemo.example.org"));
        QCOMPARE(mail.query(QUrl::FullyDecoded), QStringLiteral("subject=Alkemo vz. ") + testkit::versionText()
                                                     + QStringLiteral("&body=https://alkemo.example.org/"));
        QCOMPARE(mail, QUrl(QStringLiteral("mailto:autori@alkemo.example.org?subject=Alkemo vz. ")
                            + testkit::versionText() + QStringLiteral("&body=https://alkemo.example.org/")));
        QVERIFY(d.openWebPage());
    }

    // A desktop that cannot open the address: nothing is shown, and the click is no success.
    void unopenableLinkFailsQuietly()
    {
        WindowFixture fx;
        fx.dialogs().openSucceeds = false;
        dlgAbout d(fx.dialogs(), &fx.window());
        QVERIFY(!d.openWebPage());
        QVERIFY(!d.writeEmail());
        QCOMPARE(fx.dialogs().openedUrls.size(), size_t(2));
        QVERIFY(fx.dialogs().messages.empty());
    }

    void rightButtonSelectsTheAddress_data()
    {
        QTest::addColumn<bool>("email");
        QTest::addColumn<QString>("address");
        QTest::newRow("web") << false << QStringLiteral("https://alkemo.example.org");
        QTest::newRow("e-mail") << true << QStringLiteral("autori@alkemo.example.org");
    }

    // A right-button press on a link with nothing selected empties the clipboard and selects the
    // address, ready to copy; with a selection already there it changes nothing.
    void rightButtonSelectsTheAddress()
    {
        QFETCH(bool, email);
        QFETCH(QString, address);
        WindowFixture fx;
        dlgAbout d(fx.dialogs(), &fx.window());
        d.show();
        TextBox *link = email ? d.Email : d.URL;
        QClipboard *clipboard = QGuiApplication::clipboard();

        clipboard->setText(QStringLiteral("kept"));
        link->setSelection(0, 2);
        QTest::mousePress(link, Qt::RightButton, Qt::NoModifier, testkit::centre(link));
        QCOMPARE(clipboard->text(), QStringLiteral("kept"));
        QCOMPARE(link->selectionStart(), 0);
        QTest::mouseRelease(link, Qt::RightButton, Qt::NoModifier, testkit::centre(link));
        QVERIFY(!link->hasSelectedText());

        QTest::mousePress(link, Qt::RightButton, Qt::NoModifier, testkit::centre(link));
        QCOMPARE(clipboard->text(), QString());
        QCOMPARE(link->selectionStart(), link->text().indexOf(address));
        QCOMPARE(link->selectedText(), address);
        QVERIFY(link->text().endsWith(address));
        QTest::mouseRelease(link, Qt::RightButton, Qt::NoModifier, testkit::centre(link));
        QVERIFY(!link->hasSelectedText());
        QVERIFY(fx.dialogs().openedUrls.empty());
    }
};

ALKEMO_TEST_MAIN(AboutTest)
#include "tst_about.moc"
