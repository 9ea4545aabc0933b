#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QTimer>

#include "TestKit.h"

namespace {

enum Item { CellBack, Clicked, Meanwhile, Background, Symbols, OtherText };

QAction *itemAction(MainWindow &w, int item)
{
    switch (Item(item)) {
    case CellBack: return ui(w).mnuBarvyBgr;
    case Clicked: return ui(w).mnuBarvyClick;
    case Meanwhile: return ui(w).mnuBarvyTemp;
    case Background: return ui(w).mnuBarvy;
    case Symbols: return ui(w).mnuBarvaZn;
    case OtherText: return ui(w).mnuBarvaP;
    }
    return nullptr;
}

OleColor itemField(MainWindow &w, int item)
{
    switch (Item(item)) {
    case CellBack: return w.colours().BgrS;
    case Clicked: return w.colours().BgrA;
    case Meanwhile: return w.colours().BgrT;
    case Background: return w.colours().Bgr;
    case Symbols: return w.colours().FontColorZn;
    case OtherText: return w.colours().FontColor;
    }
    return w.colours().Bgr;
}

Dialogs::FontChoice font(const QString &face, double size, int weight, bool italic)
{
    Dialogs::FontChoice f;
    f.face = face;
    f.size = size;
    f.weight = weight;
    f.bold = weight >= 600; // what a chooser might call bold; the window must judge by the weight
    f.italic = italic;
    return f;
}

} // namespace

// The symbol font and the six colours, chosen in the desktop's choosers.
class FontsTest : public QObject
{
    Q_OBJECT
private slots:
    void colourItem_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("cancel");
        const char *const names[] = {"cell background", "clicked cell", "cell meanwhile",
                                     "background", "symbol text", "other text"};
        for (int item = CellBack; item <= OtherText; ++item) {
            QTest::addRow("%s chosen", names[item]) << item << false;
            QTest::addRow("%s cancelled", names[item]) << item << true;
        }
    }

    // Each item stores the chosen colour (or keeps the old one) and repaints exactly its set.
    void colourItem()
    {
        QFETCH(int, item);
        QFETCH(bool, cancel);
        WindowFixture fx;
        MainWindow &w = fx.window();
        const OleColor chosen = 0x123456;
        const OleColor before = itemField(w, item);
        const OleColor expected = cancel ? before : chosen;
        // Sodium carries the selection mark, magnesium a hover mark.
        w.showElement(11);
        w.setCellBack(12, w.colours().BgrT);
        QCOMPARE(ui(w).Z[11]->backColor(), w.colours().BgrA);
        const std::vector<Control *> others = {ui(w).Data[1], ui(w).Konfig[10], ui(w).Perioda[7], ui(w).Skupina[1],
                                               ui(w).Skupina[17], ui(w).Skupina[18], ui(w).Text[4], ui(w).AboutBox,
                                               ui(w).Frame, ui(w).NazevCfg, ui(w).Pr, ui(w).Popis1, ui(w).Popis2,
                                               ui(w).chbLant, ui(w).chbAct};
        std::vector<OleColor> othersBefore;
        for (Control *c : others)
            othersBefore.push_back(c->foreColor());
        const OleColor pocetBefore = ui(w).Pocet->foreColor();
        const OleColor oldBgrS = w.colours().BgrS, oldBgrA = w.colours().BgrA, oldBgrT = w.colours().BgrT, oldBgr = w.colours().Bgr;
        if (!cancel)
            fx.dialogs().colourAnswers.push_back(chosen);

        testkit::choose(itemAction(w, item));

        QCOMPARE(fx.dialogs().customColoursSeen.size(), size_t(1));
        QCOMPARE(itemField(w, item), expected);
        // The cells' backgrounds: every cell, marked ones too, only for the cell background.
        if (item == CellBack) {
            for (int i = 1; i <= 109; ++i)
                QCOMPARE(ui(w).Z[size_t(i)]->backColor(), expected);
            for (Button *key : ui(w).Zn)
                QCOMPARE(key->backColor(), expected);
        } else {
            QCOMPARE(ui(w).Z[11]->backColor(), oldBgrA);
            QCOMPARE(ui(w).Z[12]->backColor(), oldBgrT);
            QCOMPARE(ui(w).Z[13]->backColor(), oldBgrS);
            QCOMPARE(ui(w).Zn[0]->backColor(), oldBgrS);
        }
        // The window and what sits on it.
        const OleColor back = item == Background ? expected : oldBgr;
        QCOMPARE(w.windowBackColor(), back);
        for (Control *c : std::initializer_list<Control *>{ui(w).Text[1], ui(w).Text[8], ui(w).Frame, ui(w).chbLant,
                                                           ui(w).chbAct})
            QCOMPARE(c->backColor(), back);
        // The symbols and the question of the position test.
        const OleColor symbols = item == Symbols ? expected : OleColor(0);
        QCOMPARE(ui(w).Z[1]->foreColor(), symbols);
        QCOMPARE(ui(w).Z[109]->foreColor(), symbols);
        QCOMPARE(ui(w).TestP->foreColor(), symbols);
        // The other texts, all eighteen group labels among them; not the question count's legend.
        for (size_t k = 0; k < others.size(); ++k)
            QCOMPARE(others[k]->foreColor(), item == OtherText ? expected : othersBefore[k]);
        QCOMPARE(ui(w).Pocet->foreColor(), pocetBefore);
    }

    // The custom colours are the current colours and a fixed palette, rebuilt on every call.
    void customColourSlots()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        fx.dialogs().colourAnswers = {OleColor(0x010203), OleColor(0x040506)};
        testkit::choose(ui(w).mnuBarvyClick); // BgrA becomes 0x010203
        testkit::choose(ui(w).mnuBarvaP);     // FontColor becomes 0x040506
        testkit::choose(ui(w).mnuBarvy);      // cancelled
        const std::array<OleColor, 16> expected = {
            0xFFC0C0, 0x80FFFF, 0x000000, 0xC6F9C8, 0xFDC2BD, 0xFFF9C8, 0xD2D56C, 0xC6FFFF,
            0x010203, 0xC0C0FF, 0x040506, 0xC6DEFF, 0xCECEFF, 0xFFC6FF, 0xFFD5AA, 0xF1F1F1};
        QCOMPARE(fx.dialogs().customColoursSeen.size(), size_t(3));
        QCOMPARE(fx.dialogs().customColoursSeen[2], expected);
        QCOMPARE(fx.dialogs().customColoursSeen[0][8], OleColor(0x8080FF));
        QCOMPARE(fx.dialogs().customColoursSeen[1][8], OleColor(0x010203));
    }

    void fontWeight_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("bold");
        QTest::newRow("normal") << 400 << false;
        QTest::newRow("semi-bold") << 600 << false;
        QTest::newRow("bold") << 700 << true;
        QTest::newRow("black") << 900 << false;
    }

    // Only the weight 700 is bold; the cells take the font and the question 3 points more.
    void fontWeight()
    {
        QFETCH(int, weight);
        QFETCH(bool, bold);
        WindowFixture fx;
        MainWindow &w = fx.window();
        fx.dialogs().fontAnswers.push_back(font(QStringLiteral("DejaVu Serif"), 8, weight, true));

        testkit::choose(ui(w).mnuPismo);

        QCOMPARE(fx.dialogs().fontRequests.size(), size_t(1));
        const Dialogs::FontChoice &asked = fx.dialogs().fontRequests[0];
        QCOMPARE(asked.face, QStringLiteral("Arial"));
        QCOMPARE(asked.size, 10.0);
        QCOMPARE(asked.weight, 400);
        QVERIFY(!asked.italic);
        QCOMPARE(w.fontsColours().symbolFont().bold, bold);
        for (int i : {1, 60, 109}) {
            const QFont f = ui(w).Z[size_t(i)]->font();
            QCOMPARE(f.family(), QStringLiteral("DejaVu Serif"));
            QCOMPARE(f.pointSizeF(), 8.0);
            QCOMPARE(f.bold(), bold);
            QVERIFY(f.italic());
        }
        const QFont question = ui(w).TestP->font();
        QCOMPARE(question.family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(question.pointSizeF(), 11.0);
        QCOMPARE(question.bold(), bold);
        QVERIFY(question.italic());
    }

    void fontCancelled()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(ui(w).mnuPismo);
        QCOMPARE(fx.dialogs().fontRequests.size(), size_t(1));
        QCOMPARE(w.fontsColours().symbolFont().face, QStringLiteral("Arial"));
        QCOMPARE(ui(w).Z[1]->font().family(), QStringLiteral("Arial"));
        QCOMPARE(ui(w).Z[1]->font().pointSizeF(), 10.0);
        QCOMPARE(ui(w).TestP->font().pointSizeF(), 13.0);
    }

    // Everything chosen is written at shut-down and comes back at the next start.
    void survivesARestart()
    {
        QByteArray ini;
        {
            WindowFixture fx;
            MainWindow &w = fx.window();
            fx.dialogs().colourAnswers = {OleColor(0x0000FF), OleColor(0x00FF00), OleColor(0xFF0000),
                                          OleColor(0x112233), OleColor(0x445566), OleColor(0x778899)};
            for (QAction *item : {ui(w).mnuBarvyBgr, ui(w).mnuBarvyClick, ui(w).mnuBarvyTemp, ui(w).mnuBarvy,
                                  ui(w).mnuBarvaZn, ui(w).mnuBarvaP})
                testkit::choose(item);
            fx.dialogs().fontAnswers.push_back(font(QStringLiteral("Liberation Serif"), 12, 700, true));
            testkit::choose(ui(w).mnuPismo);
            fx.close();
            ini = testkit::readFile(fx.path("Alkemo.ini"));
        }
        QVERIFY(ini.contains("Font: Liberation Serif\r\nSize: 12\r\nBold: True\r\nItalic: True\r\n"
                             "BgrS: 255\r\nBgrA: 65280\r\nBgrT: 16711680\r\nBgr: 1122867\r\n"
                             "FontColor: 7833753\r\nFontColorZn: 4478310\r\n"));

        WindowFixture again(&ini);
        MainWindow &w = again.window();
        QCOMPARE(w.colours().BgrS, OleColor(0x0000FF));
        QCOMPARE(w.colours().BgrA, OleColor(0x00FF00));
        QCOMPARE(w.colours().BgrT, OleColor(0xFF0000));
        QCOMPARE(w.windowBackColor(), OleColor(0x112233));
        QCOMPARE(ui(w).Z[50]->backColor(), OleColor(0x0000FF));
        QCOMPARE(ui(w).Z[50]->foreColor(), OleColor(0x445566));
        QCOMPARE(ui(w).Perioda[3]->foreColor(), OleColor(0x778899));
        QCOMPARE(ui(w).Z[50]->font().family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(ui(w).Z[50]->font().pointSizeF(), 12.0);
        QVERIFY(ui(w).Z[50]->font().bold() && ui(w).Z[50]->font().italic());
        QCOMPARE(ui(w).TestP->font().pointSizeF(), 15.0);
    }

    // The tests paint the cells themselves and the properties view colours them by property:
    // the colour items they switch off stay without effect however they are reached.
    void switchedOffDuringTestsAndProperties_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("available");
        QTest::newRow("position test, cell background") << int(Mode::PositionTest) << int(CellBack) << false;
        QTest::newRow("position test, symbols") << int(Mode::PositionTest) << int(Symbols) << false;
        QTest::newRow("identification test, background") << int(Mode::IdentificationTest) << int(Background) << false;
        QTest::newRow("properties, cell background") << int(Mode::Properties) << int(CellBack) << false;
        QTest::newRow("properties, other text") << int(Mode::Properties) << int(OtherText) << true;
    }

    void switchedOffDuringTestsAndProperties()
    {
        QFETCH(int, mode);
        QFETCH(int, item);
        QFETCH(bool, available);
        WindowFixture fx;
        MainWindow &w = fx.window();
        w.modes().start(Mode(mode));
        QCOMPARE(ui(w).mnuBarvy0->isEnabled(), Mode(mode) == Mode::Properties);
        QCOMPARE(ui(w).mnuBarvyBgr->isEnabled(), Mode(mode) != Mode::Properties);
        QCOMPARE(ui(w).mnuPismo->isEnabled(), true);
        const OleColor before = itemField(w, item);
        const OleColor cell = ui(w).Z[20]->backColor();
        fx.dialogs().colourAnswers.push_back(OleColor(0x123456));

        itemAction(w, item)->trigger(); // straight to the handler, past the switched-off menu
        testkit::answerDialogs();

        QCOMPARE(fx.dialogs().customColoursSeen.size(), size_t(available ? 1 : 0));
        QCOMPARE(itemField(w, item), available ? OleColor(0x123456) : before);
        QCOMPARE(ui(w).Z[20]->backColor(), cell);
    }

    // The desktop's colour chooser shows the sixteen colours in two rows of eight, row by row.
    void desktopColourChooserRows()
    {
        DesktopDialogs desktop;
        std::array<OleColor, 16> offered{};
        for (int i = 0; i < 16; ++i)
            offered[size_t(i)] = olecolor::fromRgb(i, 0, 0);
        QList<int> firstRow;
        std::optional<OleColor> chosen = 0; // the cancel, once the chooser has closed, makes it empty
        const bool shown = testkit::answerShown(
            [&] { desktop.chooseColor(nullptr, 0x123456, offered, [&](std::optional<OleColor> c) { chosen = c; }); },
            [&](QWidget *) {
                for (int column = 0; column < 8; ++column) // Qt counts down the columns
                    firstRow << QColorDialog::customColor(column * 2).red();
            });
        QVERIFY2(shown, "the colour chooser did not open");
        QVERIFY(!chosen.has_value());
        QCOMPARE(firstRow, QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(QColorDialog::customColor(1).red(), 8);
    }

    void desktopFontChooserClampsTheSize_data()
    {
        QTest::addColumn<int>("picked");
        QTest::addColumn<double>("returned");
        QTest::newRow("1 point") << 1 << 6.0;
        QTest::newRow("5 points") << 5 << 6.0;
        QTest::newRow("6 points") << 6 << 6.0;
        QTest::newRow("9 points") << 9 << 9.0;
        QTest::newRow("12 points") << 12 << 12.0;
        QTest::newRow("13 points") << 13 << 12.0;
        QTest::newRow("72 points") << 72 << 12.0;
    }

    // The desktop's font chooser offers any size; what it returns is a size the cells can hold,
    // with the face, weight and slant as chosen.
    void desktopFontChooserClampsTheSize()
    {
        QFETCH(int, picked);
        QFETCH(double, returned);
        DesktopDialogs desktop;
        std::optional<Dialogs::FontChoice> chosen;
        const bool shown = testkit::answerShown(
            [&] {
                desktop.chooseFont(nullptr, font(QStringLiteral("Liberation Sans"), 10, 400, false),
                                   [&](std::optional<Dialogs::FontChoice> c) { chosen = c; });
            },
            [&](QWidget *w) {
                auto *dialog = qobject_cast<QFontDialog *>(w);
                if (!dialog)
                    return;
                // The face, style and size as the user picks them in the lists.
                QFont f(QStringLiteral("DejaVu Serif"));
                f.setStyleName(QStringLiteral("Bold Italic"));
                f.setPointSize(picked);
                dialog->setCurrentFont(f);
                dialog->accept();
            });
        QVERIFY2(shown, "the font chooser did not open");
        QVERIFY(chosen.has_value());
        QCOMPARE(chosen->size, returned);
        QCOMPARE(chosen->face, QStringLiteral("DejaVu Serif"));
        QCOMPARE(chosen->weight, 700);
        QVERIFY(chosen->bold);
        QVERIFY(chosen->italic);
    }

    void desktopFontChooserOpensWithTheGivenFont_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("faceBack");
        QTest::addColumn<double>("sizeBack");
        QTest::newRow("regular") << "Liberation Sans" << 10.0 << 400 << false << "Liberation Sans" << 10.0;
        QTest::newRow("bold italic") << "Liberation Sans" << 8.0 << 700 << true << "Liberation Sans" << 8.0;
        // DejaVu Serif's normal style is called Book and comes with condensed styles besides.
        QTest::newRow("Book, not Condensed") << "DejaVu Serif" << 12.0 << 400 << false << "DejaVu Serif" << 12.0;
        QTest::newRow("Bold, not Condensed Bold") << "DejaVu Serif" << 9.0 << 700 << false << "DejaVu Serif" << 9.0;
        // Arial is not installed; fontconfig draws it with Liberation Sans, and the name the
        // settings gave comes back, for a machine that has Arial.
        QTest::newRow("Arial") << "Arial" << 10.0 << 400 << false << "Arial" << 10.0;
        // The settings file may hold a size the chooser does not give.
        QTest::newRow("too large a size") << "Liberation Sans" << 20.0 << 400 << false << "Liberation Sans" << 12.0;
        QTest::newRow("too small a size") << "Liberation Sans" << 4.0 << 700 << false << "Liberation Sans" << 6.0;
    }

    // Confirmed as it opened, the chooser gives back the font it was given, within 6..12 points:
    // its style is found by the font's own name, not by Qt's translated one ("Tučné").
    void desktopFontChooserOpensWithTheGivenFont()
    {
        QFETCH(QString, face);
        QFETCH(double, size);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        QFETCH(QString, faceBack);
        QFETCH(double, sizeBack);
        DesktopDialogs desktop;
        std::optional<Dialogs::FontChoice> chosen;
        const bool shown = testkit::answerShown(
            [&] {
                desktop.chooseFont(nullptr, font(face, size, weight, italic),
                                   [&](std::optional<Dialogs::FontChoice> c) { chosen = c; });
            },
            [](QWidget *w) {
                if (auto *dialog = qobject_cast<QDialog *>(w))
                    dialog->accept();
            });
        QVERIFY2(shown, "the font chooser did not open");
        QVERIFY(chosen.has_value());
        QCOMPARE(chosen->face, faceBack);
        QCOMPARE(chosen->size, sizeBack);
        QCOMPARE(chosen->weight, weight);
        QCOMPARE(chosen->bold, weight == 700);
        QCOMPARE(chosen->italic, italic);
    }

    // The chooser's list offers the sizes the symbols take, 6 to 12 points, for the face it opens
    // with and for another one chosen in it; it offers no writing system and no effects. A face
    // chosen other than the one that stood in for Arial comes back by its own name.
    void desktopFontChooserOffersTheSymbolsChoices()
    {
        DesktopDialogs desktop;
        std::optional<Dialogs::FontChoice> chosen;
        QList<QList<int>> sizesSeen;
        QStringList otherChoicesShown;
        const bool shown = testkit::answerShown(
            [&] {
                desktop.chooseFont(nullptr, font(QStringLiteral("Arial"), 10, 400, false),
                                   [&](std::optional<Dialogs::FontChoice> c) { chosen = c; });
            },
            [&](QWidget *w) {
                auto *dialog = qobject_cast<QFontDialog *>(w);
                if (!dialog)
                    return;
                auto offeredSizes = [dialog] {
                    QList<int> sizes;
                    for (QListView *list : dialog->findChildren<QListView *>())
                        for (int row = 0; row < list->model()->rowCount(); ++row) {
                            bool number = false;
                            const int points = list->model()->index(row, 0).data().toString().toInt(&number);
                            if (number && !list->isRowHidden(row))
                                sizes << points;
                        }
                    return sizes;
                };
                sizesSeen << offeredSizes();
                dialog->setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 10));
                sizesSeen << offeredSizes();
                for (QWidget *choice : dialog->findChildren<QWidget *>())
                    if ((qobject_cast<QComboBox *>(choice) || qobject_cast<QCheckBox *>(choice))
                        && choice->isVisibleTo(dialog))
                        otherChoicesShown << choice->metaObject()->className();
                dialog->accept();
            });
        QVERIFY2(shown, "the font chooser did not open");
        const QList<int> designSizes{6, 7, 8, 9, 10, 11, 12};
        QCOMPARE(sizesSeen, (QList<QList<int>>{designSizes, designSizes}));
        QCOMPARE(otherChoicesShown, QStringList());
        QVERIFY(chosen.has_value());
        QCOMPARE(chosen->face, QStringLiteral("DejaVu Serif"));
    }

    // The chooser's sample shows the symbols and the Czech letters in the face, size and style
    // chosen, whole: the rows it shared with the writing systems and the effects, which gave it
    // its height, are gone, and it has room of its own for the largest size.
    void desktopFontChooserShowsASample_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        QTest::newRow("6 points") << 6.0 << 400 << false;
        QTest::newRow("12 points, bold italic") << 12.0 << 700 << true;
    }

    void desktopFontChooserShowsASample()
    {
        QFETCH(double, size);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        DesktopDialogs desktop;
        QString text;
        QFont shownIn;
        QImage drawn;
        const bool shown = testkit::answerShown(
            [&] {
                desktop.chooseFont(nullptr, font(QStringLiteral("Liberation Sans"), size, weight, italic),
                                   [](std::optional<Dialogs::FontChoice>) {});
            },
            [&](QWidget *w) {
                auto *dialog = qobject_cast<QFontDialog *>(w);
                if (!dialog)
                    return;
                for (QGroupBox *group : dialog->findChildren<QGroupBox *>())
                    if (QLineEdit *sample = group->findChild<QLineEdit *>(); sample && group->isVisibleTo(dialog)) {
                        text = sample->text();
                        shownIn = sample->font();
                        drawn = sample->grab().toImage();
                        if (const QByteArray keep = qgetenv("ALKEMO_FONT_CHOOSER_PICTURE"); !keep.isEmpty())
                            dialog->grab().save(QString::fromLocal8Bit(keep));
                    }
                dialog->reject();
            });
        QVERIFY2(shown, "the font chooser did not open");
        QCOMPARE(text, QStringLiteral("H He Li Na Fe Au  ČčŘřŽž"));
        QCOMPARE(QFontInfo(shownIn).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(shownIn.pointSizeF(), size);
        QCOMPARE(shownIn.weight(), QFont::Weight(weight));
        QCOMPARE(shownIn.italic(), italic);
        // The letters are drawn, from their tops (the háček over Č) to their feet, inside the box.
        int firstInk = -1, lastInk = -1;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 4; x < drawn.width() - 4; ++x)
                if (qGray(drawn.pixel(x, y)) < 160 && y > 1 && y < drawn.height() - 2) {
                    if (firstInk < 0)
                        firstInk = y;
                    lastInk = y;
                    break;
                }
        const int letters = QFontMetrics(shownIn).capHeight();
        QVERIFY2(firstInk > 1 && lastInk - firstInk + 1 >= letters,
                 qPrintable(QStringLiteral("ink from row %1 to %2 of %3, the capitals %4 high")
                                .arg(firstInk).arg(lastInk).arg(drawn.height()).arg(letters)));
    }

    // A cancelled chooser changes nothing.
    void desktopFontChooserCancelled()
    {
        DesktopDialogs desktop;
        std::optional<Dialogs::FontChoice> chosen;
        const bool shown = testkit::answerShown(
            [&] {
                desktop.chooseFont(nullptr, font(QStringLiteral("Liberation Sans"), 10, 400, false),
                                   [&](std::optional<Dialogs::FontChoice> c) { chosen = c; });
            },
            [](QWidget *w) {
                if (auto *dialog = qobject_cast<QDialog *>(w))
                    dialog->reject();
            });
        QVERIFY2(shown, "the font chooser did not open");
        QVERIFY(!chosen.has_value());
    }
};

ALKEMO_TEST_MAIN(FontsTest)
#include "tst_fonts.moc"
