/*
 * Tests the names view through a WindowFixture that each test builds anew. Clicking a cell fills
 * Text[1] to Text[7] with the element's names, number, mass and electronegativity. Clicking a box
 * copies its text, without the padding blanks, to the clipboard and to Text[8] inside Frame. The
 * tests also cover the arrow keys, which move the selection along the table's layout, and letters
 * typed on the keyboard, which search by symbol and show the typed text as "Najít: …". The helpers
 * send keys to whichever widget holds focus, which is what the view reads from.
 */
#include <QAction>
#include <QClipboard>

#include "TestKit.h"

namespace {

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// Sends one key with no modifiers to the focused widget, or to the window when nothing has focus.
// The text argument is not used.
void typeKey(MainWindow &w, Qt::Key key, const QString &text = {})
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget *>(&w), key,
                    Qt::NoModifier);
    Q_UNUSED(text);
}

// Letters and signs as typed on a keyboard; a character beyond ASCII arrives whole in one key
// event, as a keyboard layout or an input method delivers it.
void typeText(MainWindow &w, const QString &text)
{
    Q_UNUSED(w);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Focus is read again for each character, so every key goes to whatever widget holds focus
        // at that moment.
        QWidget *target = QApplication::focusWidget();
        if (text.at(i).unicode() < 128) {
            QTest::keyClicks(target, text.mid(i, 1));
            continue;
        }
        // A surrogate pair is two QChars but one character. Both halves travel in one event, and
        // the loop then skips the low half; for "C\U0001F600" that means two steps, C and then the
        // emoji.
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        // The event carries Key_unknown, so the view can only go by the text of the event.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, length));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text.mid(i, length));
        QApplication::sendEvent(target, &release);
        i += length - 1;
    }
}

} // namespace

// The names view, its clipboard box, the arrow keys and the keyboard search.
class NamesTest : public QObject
{
    Q_OBJECT
private slots:
    void showsTheClickedElement()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        // Before any click, the boxes show their captions instead of element data.
        QCOMPARE(ui(w).Text[1]->text(), QStringLiteral("  Český název"));
        QCOMPARE(ui(w).Text[4]->text(), QStringLiteral("  Německý název"));
        QVERIFY(ui(w).Czech->isVisible() && ui(w).German->isVisible() && ui(w).Data[3]->isVisible());
        QVERIFY(!ui(w).Frame->isVisible());

        testkit::click(ui(w).Z[11]);
        QCOMPARE(ui(w).Text[1]->text(), QStringLiteral("  Sodík  "));
        QCOMPARE(ui(w).Text[2]->text(), QStringLiteral("  Natrium"));
        QCOMPARE(ui(w).Text[3]->text(), QStringLiteral("  Sodium"));
        // The German box shows the article before the name.
        QCOMPARE(ui(w).Text[4]->text(), QStringLiteral("  r Natrium"));
        QCOMPARE(ui(w).Text[5]->text(), QStringLiteral("11"));
        QCOMPARE(ui(w).Text[6]->text(), QStringLiteral("22,98977"));
        QCOMPARE(ui(w).Text[7]->text(), QStringLiteral("0,9"));
        QCOMPARE(ui(w).Z[11]->backColor(), w.colours().BgrA);

        testkit::click(ui(w).Z[43]);
        // Choosing another cell returns the previous one to the plain BgrS background.
        QCOMPARE(ui(w).Z[11]->backColor(), w.colours().BgrS);
        QCOMPARE(ui(w).Text[6]->text(), QStringLiteral("98"));
        QCOMPARE(ui(w).Text[7]->text(), QStringLiteral("2,1"));
        testkit::click(ui(w).Z[2]);
        // Helium's electronegativity shows as "0".
        QCOMPARE(ui(w).Text[7]->text(), QStringLiteral("0"));
        QCOMPARE(ui(w).Text[6]->text(), QStringLiteral("4,002602"));
    }

    void copiesWithoutTheBlanks_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("copied");
        QTest::newRow("Latin of sodium") << 11 << 2 << "Natrium";
        QTest::newRow("Czech of hydrogen") << 1 << 1 << "Vodík";
        QTest::newRow("Czech of promethium") << 61 << 1 << "Promethium";
        // The article stays in the copy; only the padding blanks go.
        QTest::newRow("German of iron") << 26 << 4 << "s Eisen";
        QTest::newRow("number") << 79 << 5 << "79";
        QTest::newRow("mass") << 79 << 6 << "196,96655";
    }

    void copiesWithoutTheBlanks()
    {
        QFETCH(int, element);
        QFETCH(int, box);
        QFETCH(QString, copied);
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::click(ui(w).Z[size_t(element)]);
        testkit::click(ui(w).Text[size_t(box)]);
        QCOMPARE(clipboardText(), copied);
        QVERIFY(ui(w).Frame->isVisible());
        QCOMPARE(ui(w).Text[8]->text(), copied);
        // After a copy, focus moves to Blank.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ui(w).Blank));
    }

    // The boxes show their texts from the start: the cursor, which the view follows, stands before
    // the first character after every text the view puts in, the same texts put in again by a
    // second click and the copy in the clipboard box too.
    void boxesShowTheirTextsFromTheStart()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        // The second round selects the same cell again, so the same texts are put in a second time
        // and must still start with the cursor at 0.
        for (int click = 1; click <= 2; ++click) {
            testkit::click(ui(w).Z[59]); // praseodymium
            for (size_t i = 1; i <= 7; ++i)
                QCOMPARE(ui(w).Text[i]->cursorPosition(), 0);
        }
        testkit::click(ui(w).Text[2]);
        QCOMPARE(ui(w).Text[8]->text(), QStringLiteral("Praseodymium"));
        QCOMPARE(ui(w).Text[8]->cursorPosition(), 0);
        QCOMPARE(ui(w).Text[2]->cursorPosition(), 0);
    }

    void theClipboardBox()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::click(ui(w).Z[9]);
        // A legend label copies the matching value of the current element, here fluorine's
        // electronegativity.
        testkit::click(ui(w).Data[3]); // the legend "E" copies the electronegativity
        QCOMPARE(clipboardText(), QStringLiteral("4"));
        QCOMPARE(ui(w).Text[8]->text(), QStringLiteral("4"));
        testkit::click(ui(w).Text[8]); // clicking the box itself empties the clipboard
        QCOMPARE(clipboardText(), QString());
        QVERIFY(!ui(w).Frame->isVisible());
        QCOMPARE(ui(w).Text[8]->text(), QString());

        testkit::click(ui(w).Text[3]);
        QVERIFY(ui(w).Frame->isVisible());
        // The box is emptied by hand so that clicking it copies an empty text.
        ui(w).Text[5]->clear();
        testkit::click(ui(w).Text[5]); // an empty box empties it too
        QCOMPARE(clipboardText(), QString());
        QVERIFY(!ui(w).Frame->isVisible());

        // Entering the view always empties the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("something"));
        testkit::choose(w.modes().item(Mode::Oxidation));
        testkit::choose(w.modes().item(Mode::Names));
        QCOMPARE(clipboardText(), QString());
        // Fluorine, chosen before the mode switch, is still the current element.
        QCOMPARE(ui(w).Text[2]->text(), QStringLiteral("  Fluorum")); // the current element shows at once
    }

    void arrowKeys_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // Up and Down follow the table's layout. Li 3 goes to H 1, while Be 4 has no cell above it
        // and stays.
        QTest::newRow("up from lithium") << 3 << int(Qt::Key_Up) << 1;
        QTest::newRow("up from beryllium stays") << 4 << int(Qt::Key_Up) << 4;
        QTest::newRow("up from neon") << 10 << int(Qt::Key_Up) << 2;
        QTest::newRow("up from calcium") << 20 << int(Qt::Key_Up) << 12;
        QTest::newRow("up from scandium stays") << 21 << int(Qt::Key_Up) << 21;
        // Gallium goes up to aluminium 13 across the gap of the transition metals.
        QTest::newRow("up from gallium") << 31 << int(Qt::Key_Up) << 13;
        QTest::newRow("up from lanthanum") << 57 << int(Qt::Key_Up) << 39;
        // Cerium heads the separate row, which has nothing above it. Down from cerium reaches
        // thorium 90.
        QTest::newRow("up from cerium stays") << 58 << int(Qt::Key_Up) << 58;
        QTest::newRow("up from hafnium") << 72 << int(Qt::Key_Up) << 40;
        QTest::newRow("up from thorium") << 90 << int(Qt::Key_Up) << 58;
        QTest::newRow("down from hydrogen") << 1 << int(Qt::Key_Down) << 3;
        QTest::newRow("down from helium") << 2 << int(Qt::Key_Down) << 10;
        QTest::newRow("down from magnesium") << 12 << int(Qt::Key_Down) << 20;
        QTest::newRow("down from aluminium") << 13 << int(Qt::Key_Down) << 31;
        QTest::newRow("down from yttrium") << 39 << int(Qt::Key_Down) << 57;
        QTest::newRow("down from cerium") << 58 << int(Qt::Key_Down) << 90;
        QTest::newRow("down from iridium") << 77 << int(Qt::Key_Down) << 109;
        // Platinum has no cell below it in this table, so it stays.
        QTest::newRow("down from platinum stays") << 78 << int(Qt::Key_Down) << 78;
        QTest::newRow("right from meitnerium stays") << 109 << int(Qt::Key_Right) << 109;
        QTest::newRow("right from helium") << 2 << int(Qt::Key_Right) << 3;
        QTest::newRow("left from hydrogen stays") << 1 << int(Qt::Key_Left) << 1;
        QTest::newRow("left from cerium") << 58 << int(Qt::Key_Left) << 57;
        // With nothing selected, Up and a digit key select 44, while Right selects 1.
        QTest::newRow("nothing shown, up") << 0 << int(Qt::Key_Up) << 44;
        QTest::newRow("nothing shown, right") << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("nothing shown, a digit") << 0 << int(Qt::Key_7) << 44;
    }

    void arrowKeys()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        WindowFixture fx;
        MainWindow &w = fx.window();
        // A from of 0 means no cell is clicked, so the key acts on the starting state.
        if (from > 0)
            testkit::click(ui(w).Z[size_t(from)]);
        typeKey(w, Qt::Key(key));
        // The number, the number box and the highlighted cell must all agree on the new element.
        QCOMPARE(int(w.element().number), to);
        QCOMPARE(ui(w).Text[5]->text(), QString::number(to));
        QCOMPARE(ui(w).Z[size_t(to)]->backColor(), w.colours().BgrA);
    }

    void search_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("selected"); // 0: nothing selected
        QTest::addColumn<QString>("display"); // empty: hidden
        // The first letter is shown in upper case and the second in lower case, whatever was
        // typed.
        QTest::newRow("c selects carbon") << "c" << 6 << "Najít: C";
        QTest::newRow("c then A selects calcium") << "cA" << 20 << "Najít: Ca";
        // Mercury, selected before the search, loses its highlight even when the text names
        // nothing.
        QTest::newRow("X selects nothing") << "X" << 0 << "Najít: X";
        QTest::newRow("X then e selects xenon") << "Xe" << 54 << "Najít: Xe";
        // A third letter starts a new search with itself alone: "n" selects nitrogen 7.
        QTest::newRow("a third letter starts over") << "Can" << 7 << "Najít: N";
        QTest::newRow("a digit changes nothing") << "Ca5" << 20 << "Najít: Ca";
        // A blank, Enter, an accented letter, a brace or an emoji ends the search. The display
        // hides and the selection found so far stays.
        QTest::newRow("a blank ends the search") << "Ca " << 20 << "";
        QTest::newRow("after a blank a new search") << "Ca h" << 1 << "Najít: H";
        QTest::newRow("H after a selection") << "FeH" << 1 << "Najít: H";
        QTest::newRow("Enter ends the search") << "Ca\r" << 20 << "";
        QTest::newRow("an accented letter ends the search") << "Ca\u00E1" << 20 << "";
        QTest::newRow("a brace ends the search") << "C{" << 6 << "";
        QTest::newRow("a character beyond the alphabet ends it") << "C\U0001F600" << 6 << "";
        // "[" and "^" fall between the ASCII capitals and small letters and count as letters, so
        // "C[" names nothing and clears the selection.
        QTest::newRow("the signs between the letters count as letters") << "C[" << 0 << "Najít: C[";
        QTest::newRow("a sign first") << "^" << 0 << "Najít: ^";
    }

    void search()
    {
        QFETCH(QString, typed);
        QFETCH(int, selected);
        QFETCH(QString, display);
        WindowFixture fx;
        MainWindow &w = fx.window();
        // The test starts from a selected mercury and a hovered period label, so it can see the
        // search clear both kinds of marks.
        testkit::click(ui(w).Z[80]);
        testkit::hover(ui(w).Perioda[2]); // hover marks too go with a new search
        typeText(w, typed);
        const QList<int> withBgrA = testkit::cellsWithBack(w, w.colours().BgrA);
        const QList<int> withBgrT = testkit::cellsWithBack(w, w.colours().BgrT);
        QCOMPARE(withBgrA, selected ? QList<int>{selected} : QList<int>{});
        // The hover marks are checked only when a letter was typed. A sign alone, as "^", is not
        // checked here.
        if (typed.contains(QRegularExpression("[a-zA-Z]")))
            QVERIFY(withBgrT.isEmpty());
        // Frame shows exactly when a search text is expected.
        QCOMPARE(ui(w).Frame->isVisible(), !display.isEmpty());
        if (!display.isEmpty())
            QCOMPARE(ui(w).Text[8]->text(), display);
    }

    // The search clears the marks only while it has not found its element, after each cell it
    // passes: hydrogen, the first cell, is found before any clearing, so the marks of a hovered
    // period stay; carbon is found after five clearings; a text that names nothing clears all.
    void searchKeepsMarksOnlyForHydrogen_data()
    {
        QTest::addColumn<int>("period");   // the period label hovered before typing
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("marked");   // BgrT afterwards
        QTest::addColumn<QList<int>>("selected"); // BgrA afterwards
        const QList<int> period2 = {3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("h keeps the marks of period 2") << 2 << "h" << period2 << QList<int>{1};
        // With period 1 hovered, hydrogen turns to the selection colour and helium keeps its BgrT
        // mark.
        QTest::newRow("h keeps the rest of period 1") << 1 << "h" << QList<int>{2} << QList<int>{1};
        QTest::newRow("c clears them") << 2 << "c" << QList<int>{} << QList<int>{6};
        QTest::newRow("he clears them on the second letter") << 2 << "he" << QList<int>{} << QList<int>{2};
        // Meitnerium, the last cell, is reached only after every cell has been passed, so all
        // marks are cleared.
        QTest::newRow("mt, the last cell, clears them") << 2 << "mt" << QList<int>{} << QList<int>{109};
        QTest::newRow("x, no element, clears all") << 2 << "x" << QList<int>{} << QList<int>{};
    }

    void searchKeepsMarksOnlyForHydrogen()
    {
        QFETCH(int, period);
        QFETCH(QString, typed);
        QFETCH(QList<int>, marked);
        QFETCH(QList<int>, selected);
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::click(ui(w).Z[80]);
        testkit::hover(ui(w).Perioda[size_t(period)]);
        typeText(w, typed);
        const QList<int> withBgrA = testkit::cellsWithBack(w, w.colours().BgrA);
        const QList<int> withBgrT = testkit::cellsWithBack(w, w.colours().BgrT);
        QCOMPARE(withBgrT, marked);
        QCOMPARE(withBgrA, selected);
    }

    void noSearchInTheCalculatorOrDuringAQuestion()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        // In the molar-mass mode, typed letters go to the calculator and start no search.
        testkit::choose(w.modes().item(Mode::MolarMass));
        typeText(w, "N");
        QVERIFY(w.search().text().isEmpty());
        testkit::choose(w.modes().item(Mode::Names));
        // While pending is set to 12, typing starts no search either.
        w.questions().pending = 12;
        typeText(w, "N");
        QVERIFY(w.search().text().isEmpty());
        w.questions().pending = 0;
        typeText(w, "N");
        // Once pending is back to 0, typing "N" selects nitrogen.
        QCOMPARE(w.element().number, qint16(7));
    }
};

ALKEMO_TEST_MAIN(NamesTest)
#include "tst_names.moc"
