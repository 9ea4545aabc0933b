#include <QClipboard>

#include "TestKit.h"
#include "data/PrvkyData.h"
#include "molar/MolarMode.h"

namespace {

const QString kTooLong = QStringLiteral(" Vzorec nemůže být delší! ");

// The cell of the table as designed whose symbol is `symbol`, or 0.
int cellOf(const QString &symbol)
{
    for (int n = 1; n <= catalogue::kDesignedElements; ++n)
        if (catalogue::symbol(n) == symbol)
            return n;
    return 0;
}

// Plays a formula script (fuzz/FormulaScript.h) on the window the way a user would.
void play(MainWindow &w, const QString &script)
{
    const QString skipped = testkit::playFormula(w, script);
    QVERIFY2(skipped.isEmpty(), qPrintable(QStringLiteral("not an input: ") + skipped));
}

// Eighteen groups H O H O ... ; the next group is the nineteenth.
const QString kEighteen = QStringLiteral("HOHOHOHOHOHOHOHOHO");

} // namespace

class MolarTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx;
    MainWindow &w() { return fx->window(); }
    QString formula() { return ui(w()).Vzorec->caption(); }
    QString result() { return ui(w()).Text[8]->text(); }
    size_t messages() { return fx->dialogs().messages.size(); }

private slots:
    void init()
    {
        fx = std::make_unique<WindowFixture>();
        testkit::choose(w().modes().item(Mode::MolarMass));
        QVERIFY(w().modes().isActive(Mode::MolarMass));
    }
    void cleanup() { fx.reset(); }

    void formulas_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("mass");

        QTest::newRow("water") << "HHO" << "H2O" << "18,015280";
        QTest::newRow("water, count keyed") << "H2O" << "H2O" << "18,015280";
        QTest::newRow("water, count typed") << "H~2O" << "H2O" << "18,015280";
        QTest::newRow("water, numeric keypad") << "H#2O" << "H2O" << "18,015280";
        QTest::newRow("leading coefficient") << "2HHO" << "2H2O" << "36,030560";
        QTest::newRow("leading coefficient typed") << "~2HHO" << "2H2O" << "36,030560";
        QTest::newRow("coefficient keyed then typed") << "2~3H" << "23H" << "23,182620";
        QTest::newRow("calcium hydroxide") << "Ca(OH)2" << "Ca(OH)2" << "74,092680";
        QTest::newRow("bracket count of two digits") << "(OH)23" << "(OH)23" << "391,168820";
        QTest::newRow("bracket count typed") << "(OH)~2~3" << "(OH)23" << "391,168820";
        QTest::newRow("ferricyanide") << "K3[Fe(CN)6]" << "K3[Fe(CN)6]" << "329,244300";
        QTest::newRow("square bracket counted") << "[Fe(CN)6]3" << "[Fe(CN)6]3" << "635,848200";
        QTest::newRow("hydrate") << "CuSO4*5HHO" << "CuSO4*5H2O" << "249,685000";
        QTest::newRow("hydrate, star typed") << "CuSO4^5HHO" << "CuSO4*5H2O" << "249,685000";
        QTest::newRow("hydrate, keypad star") << "CuSO4#*5HHO" << "CuSO4*5H2O" << "249,685000";
        QTest::newRow("star replaces coefficient") << "2CuSO4*5HHO" << "2CuSO4*5H2O" << "409,293600";
        QTest::newRow("blank starts a new group") << "HH H" << "H2 H" << "3,023820";
        QTest::newRow("twentieth group after star") << kEighteen + "*2H" << kEighteen + "*2H" << "155,081940";
        QTest::newRow("count typed as 0") << "H~0" << "H0" << "0,000000";
        QTest::newRow("grouped thousands") << "H1000" << "H1000" << "1\u00A0007,940000";
    }

    // Every formula shows what was entered, and Text(8) and the clipboard carry its mass.
    void formulas()
    {
        QFETCH(QString, script);
        play(w(), script);
        QTEST(formula(), "shown");
        QTEST(result(), "mass");
        QCOMPARE(QGuiApplication::clipboard()->text(), result());
    }

    // A quick second click arrives as a double click: press, release, double click, release.
    // On a cell it is the second click all the same, as on the keypad; the right button is no
    // click at all.
    void doubleClicks_data()
    {
        QTest::addColumn<QString>("clicked");        // clicked once first: a symbol or a digit
        QTest::addColumn<QString>("doubleClicked");  // then double-clicked
        QTest::addColumn<bool>("rightButton");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("mass");
        QTest::newRow("H twice quickly") << "" << "H" << false << "H2" << "2,015880";
        QTest::newRow("H, then twice quickly") << "H" << "H" << false << "H3" << "3,023820";
        QTest::newRow("O twice quickly after H") << "H" << "O" << false << "HO2" << "33,006740";
        QTest::newRow("keypad 2 twice quickly after H") << "H" << "2" << false << "H22" << "22,174680";
        QTest::newRow("right button twice quickly") << "H" << "H" << true << "H" << "1,007940";
    }

    void doubleClicks()
    {
        QFETCH(QString, clicked);
        QFETCH(QString, doubleClicked);
        QFETCH(bool, rightButton);
        play(w(), clicked);
        QWidget *target = doubleClicked.at(0).isDigit() ? static_cast<QWidget *>(ui(w()).Zn[size_t(doubleClicked.toInt())])
                                                        : ui(w()).Z[size_t(cellOf(doubleClicked))];
        testkit::doubleClick(target, rightButton ? Qt::RightButton : Qt::LeftButton);
        QTEST(formula(), "shown");
        QTEST(result(), "mass");
    }

    // A result longer than its box shows its start, where the number begins, both when it is
    // computed and after a click on the box has copied it again; the clipboard has all of it.
    void longResultShowsItsStart()
    {
        const QString whole = QStringLiteral("1\u00A0190\u00A0144,550000"); // U5000: 5000 × 238,02891
        const QString start = whole.left(5);
        TextBox *box = ui(w()).Text[8];
        play(w(), "U~5~0~0~0");
        QCOMPARE(result(), whole);
        QCOMPARE(QGuiApplication::clipboard()->text(), whole);
        QVERIFY(box->fontMetrics().horizontalAdvance(whole) > box->contentsRect().width());
        const QImage computed = box->grab().toImage();
        testkit::click(box);
        QCOMPARE(QGuiApplication::clipboard()->text(), whole);
        const QImage copied = box->grab().toImage();

        // The same box with the start of the number alone, which fits: the left part must match.
        box->setText(start);
        const QImage expected = box->grab().toImage();
        const int columns = box->fontMetrics().horizontalAdvance(start) + 4;
        const QRect left(0, 0, columns, expected.height());
        QCOMPARE(computed.copy(left), expected.copy(left));
        QCOMPARE(copied.copy(left), expected.copy(left));
    }

    void displayTexts_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("mass");

        QTest::newRow("a typed 1 stays shown") << "H1" << "H1" << "1,007940";
        QTest::newRow("until the next click") << "H1O" << "HO" << "17,007340";
        QTest::newRow("keypad 0 after an element keeps 1") << "H0" << "H1" << "1,007940";
        QTest::newRow("and a following 2 makes 12") << "H02" << "H12" << "12,095280";
        QTest::newRow("keyboard 0 sets 0") << "H~0" << "H0" << "0,000000";
        QTest::newRow("blank and star evaluate nothing") << "HH *" << "H2 *" << "2,015880";
        QTest::newRow("bracket appended as keyed") << "H1(" << "H1(" << "1,007940";
    }

    void displayTexts()
    {
        QFETCH(QString, script);
        play(w(), script);
        QTEST(formula(), "shown");
        QTEST(result(), "mass");
    }

    void backspace_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("clipboard");

        QTest::newRow("count drops to 1") << "H12<" << "H" << "1,007940" << "1,007940";
        QTest::newRow("then the element goes") << "H12<<" << "" << "0" << "0,000000";
        QTest::newRow("bracket count drops, factor goes") << "Ca(OH)2<" << "Ca(OH)" << "57,085340" << "57,085340";
        QTest::newRow("closing bracket goes") << "Ca(OH)2<<" << "Ca(OH" << "57,085340" << "57,085340";
        QTest::newRow("opening bracket goes") << "Ca(<" << "Ca" << "40,078000" << "40,078000";
        QTest::newRow("star factor goes") << "CuSO4*5HHO<<<<" << "CuSO4*" << "159,608600" << "159,608600";
        QTest::newRow("star goes, coefficient back") << "2H*<" << "2H" << "2,015880" << "2,015880";
        QTest::newRow("blank goes") << "H <H" << "H2" << "2,015880" << "2,015880";
        QTest::newRow("keypad bracket first") << "(OH)2<" << "(OH)" << "17,007340" << "17,007340";
        QTest::newRow("coefficient alone stays") << "2H<<" << "2" << "0" << "0,000000";
        QTest::newRow("empty formula ignores it") << "<" << "" << "0" << "";
    }

    // Inputs the fuzzer starts from (fuzz/corpus/formula), pasted as they are.
    void fuzzInputs_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<int>("messages");

        QTest::newRow("water") << "H2O" << "H2O" << "18,015280" << 0;
        QTest::newRow("water-by-clicks") << "HHO" << "H2O" << "18,015280" << 0;
        QTest::newRow("leading-coefficient") << "2H2O" << "2H2O" << "36,030560" << 0;
        QTest::newRow("calcium-hydroxide") << "Ca(OH)2" << "Ca(OH)2" << "74,092680" << 0;
        QTest::newRow("copper-sulfate-hydrate") << "CuSO4*5H2O" << "CuSO4*5H2O" << "249,685000" << 0;
        QTest::newRow("ferricyanide") << "K3[Fe(CN)6]" << "K3[Fe(CN)6]" << "329,244300" << 0;
        // Cu + 4 × (N + 3 H) + S + 4 O = 63,546 + 68,12208 + 32,065 + 63,9976
        QTest::newRow("tetraammine") << "[Cu(NH3)4]SO4" << "[Cu(NH3)4]SO4" << "227,730680" << 0;
        // H102, back to H, gone; O with a typed 1, a blank, O again, "*" counted 2 then 23:
        // the factor has nothing after it, so two oxygens remain.
        QTest::newRow("digits-backspace-blank") << "H102<<O~1 O^2#3" << "O O*23" << "31,998800" << 0;
        // Nine nines are the longest count: the two clicks and the keypad 0 after them are
        // refused with the message; the keyboard's 0 replaces the count, its 1 follows.
        QTest::newRow("long-counts") << "H999999999HH0~0~1" << "H01" << "1,007940" << 3;
        // Calcium is the twentieth group (announced), scandium is ignored, Backspace is refused
        // with the message; the keypad 2 still counts calcium; "C" clears and CO follows.
        QTest::newRow("full-then-clear") << "HHeLiBeBCNOFNeNaMgAlSiPSClArKCaSc<2!CO" << "CO" << "28,010100" << 2;
    }

    void fuzzInputs()
    {
        QFETCH(QString, script);
        play(w(), script);
        QTEST(formula(), "shown");
        QTEST(result(), "mass");
        QTEST(int(messages()), "messages");
    }

    // Backspace takes a count back to 1, then the group; the result is "0" once nothing is left.
    void backspace()
    {
        QFETCH(QString, script);
        QGuiApplication::clipboard()->clear();
        play(w(), script);
        QTEST(formula(), "shown");
        QTEST(result(), "mass");
        QTEST(QGuiApplication::clipboard()->text(), "clipboard");
        // The flag is down: a digit now replaces the count instead of extending it.
        QCOMPARE(app::molar(w()).formula().lastInputWasDigit(), false);
    }

    // A nineteenth group is announced and accepted; at twenty, clicks change nothing and every key
    // (Backspace included) is answered with the message; "C" still clears.
    void groupLimit()
    {
        play(w(), kEighteen);
        QCOMPARE(messages(), size_t(0));
        play(w(), QStringLiteral("H"));
        QCOMPARE(messages(), size_t(0));
        play(w(), QStringLiteral("O"));
        QCOMPARE(messages(), size_t(1));
        const ScriptedDialogs::Message &m = fx->dialogs().messages.back();
        QCOMPARE(m.text, kTooLong);
        QCOMPARE(m.title, QStringLiteral("Alkemo"));
        QCOMPARE(m.icon, Dialogs::Icon::None);
        QCOMPARE(app::molar(w()).groupCount(), 20);
        const QString full = formula();
        const QString mass = result();

        play(w(), QStringLiteral("C"));
        QCOMPARE(messages(), size_t(1));
        play(w(), QStringLiteral("<~2 ^?"));
        QCOMPARE(messages(), size_t(6));
        play(w(), QStringLiteral("*()[]"));
        QCOMPARE(messages(), size_t(11));
        QCOMPARE(app::molar(w()).groupCount(), 20);
        QCOMPARE(formula(), full);
        QCOMPARE(result(), mass);

        // Keypad digits still count the last group.
        play(w(), QStringLiteral("3"));
        QCOMPARE(formula(), full + QStringLiteral("3"));

        testkit::click(ui(w()).MrCl);
        QCOMPARE(formula(), QString());
        QCOMPARE(result(), QStringLiteral("0"));
        QCOMPARE(app::molar(w()).groupCount(), 0);
        play(w(), QStringLiteral("HHO"));
        QCOMPARE(result(), QStringLiteral("18,015280"));
    }

    // A count holds nine digits; the tenth is refused with the message, from any source, so the
    // mass never wraps into a wrong or negative number.
    void countCap_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("shown");
        QTest::newRow("keypad") << "H9999999999" << "H999999999";
        QTest::newRow("keyboard") << "H~9~9~9~9~9~9~9~9~9~9" << "H999999999";
        QTest::newRow("click past the cap") << "H999999999H" << "H999999999";
        QTest::newRow("bracket count") << "(OH)9999999999" << "(OH)999999999";
        QTest::newRow("leading zeros count as digits") << "H~0000000000" << "H000000000";
    }

    void countCap()
    {
        QFETCH(QString, script);
        play(w(), script);
        QTEST(formula(), "shown");
        QCOMPARE(messages(), size_t(1));
        QCOMPARE(fx->dialogs().messages.back().text, kTooLong);
        QVERIFY(!result().startsWith(u'-'));
        if (script.startsWith(u'H') && !script.contains(u'0'))
            QCOMPARE(result(), QStringLiteral("1\u00A0007\u00A0939\u00A0998,992060"));
    }

    // Long formulas switch Vzorec to the small font; "C" and the end of the mode switch it back.
    void fontSize()
    {
        const auto size = [this] { return ui(w()).Vzorec->font().pointSizeF(); };
        // 10 and 8 points as the form stores them.
        constexpr double kNormal = 9.75, kSmall = 8.25;
        QCOMPARE(size(), kNormal);
        for (int i = 0; i < 6; ++i)
            play(w(), QStringLiteral("H12O12"));
        QCOMPARE(formula().size(), 36);
        QCOMPARE(size(), kNormal);
        play(w(), QStringLiteral("H"));
        QCOMPARE(size(), kSmall);
        testkit::click(ui(w()).MrCl);
        QCOMPARE(size(), kNormal);

        for (int i = 0; i < 6; ++i)
            play(w(), QStringLiteral("H12O12"));
        play(w(), QStringLiteral("3"));
        QCOMPARE(size(), kSmall);
        testkit::choose(w().modes().item(Mode::Names));
        QCOMPARE(size(), kNormal);
    }

    // The mode puts each element's mass into its cell's tooltip and takes it out again; the
    // formula does not outlive the mode.
    void modeComesAndGoes()
    {
        QCOMPARE(ui(w()).Z[1]->toolTip(), QStringLiteral("  Vodík   - 1,00794 "));
        QCOMPARE(ui(w()).Z[43]->toolTip(), QStringLiteral("  Technecium   - 98 "));
        QCOMPARE(w().element().latinName, QStringLiteral("Meitnerium"));
        QCOMPARE(w().element().atomicMass, 266.0);
        QCOMPARE(w().element().number, qint16(0)); // the current number is not the lookups' to change
        QVERIFY(ui(w()).Frame->isVisible() && ui(w()).Text[8]->isVisible() && ui(w()).MrCl->isVisible());
        QCOMPARE(result(), QStringLiteral("0"));
        for (Button *key : ui(w()).Zn)
            QVERIFY(key->isVisible());

        testkit::hover(ui(w()).Zn[3]);
        QCOMPARE(ui(w()).Zn[3]->backColor(), w().colours().BgrT);
        testkit::hover(ui(w()).Zn[4]);
        QCOMPARE(ui(w()).Zn[3]->backColor(), w().colours().BgrS);

        play(w(), QStringLiteral("Ca(OH)2"));
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        testkit::choose(w().modes().item(Mode::Properties));
        QVERIFY(!w().modes().isActive(Mode::MolarMass));
        QCOMPARE(ui(w()).Z[1]->toolTip(), QStringLiteral("  Vodík  "));
        QCOMPARE(ui(w()).Z[109]->toolTip(), QStringLiteral("  Meitnerium  "));
        QVERIFY(!ui(w()).Vzorec->isVisible() && !ui(w()).MrCl->isVisible() && !ui(w()).Zn[0]->isVisible());
        QCOMPARE(app::molar(w()).groupCount(), 0);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

        testkit::choose(w().modes().item(Mode::MolarMass));
        QCOMPARE(formula(), QString());
        QCOMPARE(result(), QStringLiteral("0"));
        play(w(), QStringLiteral("HHO"));
        QCOMPARE(formula(), QStringLiteral("H2O"));
    }

    // Start-up restores the calculator from the settings file.
    void restoredAtStartUp()
    {
        const QByteArray ini("Stav: Mr\r\n");
        WindowFixture again(&ini);
        QVERIFY(again.window().modes().isActive(Mode::MolarMass));
        play(again.window(), QStringLiteral("Ca(OH)2"));
        QCOMPARE(ui(again.window()).Text[8]->text(), QStringLiteral("74,092680"));
    }
};

ALKEMO_TEST_MAIN(MolarTest)
#include "tst_molar.moc"
