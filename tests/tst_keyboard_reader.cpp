#include <QAccessible>
#include <QClipboard>
#include <QMenuBar>
#include <QRegularExpression>

#include "TestKit.h"
#include "about/dlgAbout.h"
#include "data/PrvkyData.h"
#include "toolkit/Accessible.h"

// Every mode by keyboard alone, as a screen reader hears it: what takes the focus, what is said
// without moving it (the announcements), the table walked by place with Tab, the arrows, Home,
// End, Enter and Space. What a reader hears is taken from Qt's accessibility events, caught by an
// update handler as a reader's bridge would get them.
namespace {

struct Heard {
    QAccessible::Event type;
    QString object; // object name
    QString name;
    QString description;
};
std::vector<Heard> g_heard;

void hear(QAccessibleEvent *event)
{
    QAccessibleInterface *a = event->accessibleInterface();
    QObject *object = event->object();
    g_heard.push_back({event->type(), object ? object->objectName() : QString(),
                       a ? a->text(QAccessible::Name) : QString(), a ? a->text(QAccessible::Description) : QString()});
}

// What was said without moving the focus since the last call, in order.
QStringList said()
{
    QCoreApplication::processEvents(); // what an action says is said once it is over
    QStringList out;
    for (const Heard &h : g_heard)
        if (h.type == QAccessible::ObjectShow && h.object == QLatin1String("announcer"))
            out << h.name;
    g_heard.clear();
    return out;
}

// The names of the objects that were told to have the focus, in order.
QStringList focusesHeard()
{
    QCoreApplication::processEvents();
    QStringList out;
    for (const Heard &h : g_heard)
        if (h.type == QAccessible::Focus)
            out << h.name;
    return out;
}

QAccessibleInterface *reader(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w);
}

QString nameOf(QWidget *w)
{
    return w ? reader(w)->text(QAccessible::Name) : QStringLiteral("(nothing)");
}

QString descriptionOf(QWidget *w)
{
    return reader(w)->text(QAccessible::Description);
}

Label *cell(MainWindow &w, int n)
{
    return w.cell(n);
}

QWidget *focus()
{
    return QApplication::focusWidget();
}

// A key pressed and released where the focus is, as the keyboard does it.
// A key pressed on the focused widget; a message it opens is read, as the test kit's keys do.
void press(int key)
{
    QTest::keyClick(focus(), Qt::Key(key));
    testkit::answerDialogs();
}

// Tab until `reached` says so; false when it never does.
bool tabUntil(const std::function<bool(QWidget *)> &reached)
{
    for (int i = 0; i < 300; ++i) {
        press(Qt::Key_Tab);
        if (reached(focus()))
            return true;
    }
    return false;
}

int focusedCell(MainWindow &w)
{
    for (int n = 1; n <= w.elementCount(); ++n)
        if (cell(w, n) == focus())
            return n;
    return 0;
}

// The cells that show the keyboard's mark.
QList<int> marked(MainWindow &w)
{
    QList<int> out;
    for (int n = 1; n <= w.elementCount(); ++n)
        if (cell(w, n)->focusMarked())
            out << n;
    return out;
}

bool tabIntoTable(MainWindow &w)
{
    return tabUntil([&w](QWidget *) { return focusedCell(w) > 0; });
}

const QByteArray kAllElements = "Prvky: 118\r\n";

} // namespace

class KeyboardReaderTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        accessible::listenInstead(hear);
    }

    void init() { g_heard.clear(); }

    // Choosing a mode puts the focus on the box that takes the keys, read as the mode with what
    // its keys do; that box collects nothing of what is typed.
    void modeSpoken_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keys"); // a part of what the description says of the keys
        QTest::newRow("names") << int(Mode::Names) << "Názvy prvků" << "napište značku prvku nebo použijte šipky";
        QTest::newRow("configuration") << int(Mode::Configuration) << "Elektronová konfigurace" << "šipky";
        QTest::newRow("oxidation") << int(Mode::Oxidation) << "Oxidační čísla" << "tlačítkům oxidačních čísel";
        QTest::newRow("calculator") << int(Mode::MolarMass) << "Výpočet molární hmotnosti" << "Enter přidá prvek";
        QTest::newRow("properties") << int(Mode::Properties) << "Vlastnosti prvků" << "přepínačům vlastností";
        QTest::newRow("position test") << int(Mode::PositionTest) << "Test umístění v tabulce" << "hledaného prvku";
        QTest::newRow("identification test") << int(Mode::IdentificationTest) << "Hodina pravdy" << "Enter spustí hru";
    }

    void modeSpoken()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(QString, keys);
        WindowFixture fx;
        MainWindow &w = fx.window();
        // From another mode, chosen from the menu as a user does.
        testkit::choose(w.modes().item(mode == Mode::MolarMass ? Mode::Names : Mode::MolarMass));
        QCoreApplication::processEvents();
        g_heard.clear();
        testkit::choose(w.modes().item(Mode(mode)));
        QCOMPARE(focus(), ui(w).Blank);
        QCOMPARE(nameOf(ui(w).Blank), name);
        QVERIFY2(descriptionOf(ui(w).Blank).contains(keys), qPrintable(descriptionOf(ui(w).Blank)));
        QVERIFY2(focusesHeard().contains(name), qPrintable(focusesHeard().join(" | ")));

        const QString before = ui(w).Blank->text();
        testkit::type(QStringLiteral("Fe1 x"));
        QCOMPARE(ui(w).Blank->text(), before);
    }

    // In the names and configuration views the element a key or the search shows takes the
    // focus, named as its cell and described by what the view shows of it; the arrows keep
    // their own rules there and no mark is drawn.
    void selectionTakesTheFocus_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("ironSays");
        QTest::addColumn<QString>("cobaltSays");
        QTest::newRow("names") << int(Mode::Names)
                               << "latinsky Ferrum, anglicky Iron, německy s Eisen, protonové číslo 26, atomová "
                                  "relativní hmotnost 55,845, elektronegativita 1,8"
                               << "latinsky Cobaltum, anglicky Cobalt, německy r Kobalt, protonové číslo 27, atomová "
                                  "relativní hmotnost 58,9332, elektronegativita 1,8";
        QTest::newRow("configuration") << int(Mode::Configuration) << "konfigurace [Ar] 4s2 3d6" << "konfigurace [Ar] 4s2 3d7";
    }

    void selectionTakesTheFocus()
    {
        QFETCH(int, mode);
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(w.modes().item(Mode(mode)));
        g_heard.clear();
        testkit::type(QStringLiteral("Fe"));
        QCOMPARE(focus(), cell(w, 26));
        QCOMPARE(nameOf(focus()), QStringLiteral("Železo, Fe, 26"));
        QTEST(descriptionOf(focus()), "ironSays");

        press(Qt::Key_Right);
        QCOMPARE(focus(), cell(w, 27));
        QCOMPARE(nameOf(focus()), QStringLiteral("Kobalt, Co, 27"));
        QTEST(descriptionOf(focus()), "cobaltSays");
        press(Qt::Key_Down); // the design's rule: down the column, to rhodium
        QCOMPARE(focus(), cell(w, 45));
        QVERIFY(marked(w).isEmpty());

        testkit::click(cell(w, 11)); // a click selects as a key does
        QCOMPARE(focus(), cell(w, 11));
        QVERIFY(marked(w).isEmpty());
    }

    // The names view's boxes copy by keyboard too: Tab to one, Enter; the copy is said.
    void namesCopyByKeyboard()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::type(QStringLiteral("Fe"));
        QVERIFY(tabUntil([&w](QWidget *f) { return f == ui(w).Text[2]; }));
        QCOMPARE(nameOf(focus()), QStringLiteral("Latinský název"));
        said();
        press(Qt::Key_Return);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Ferrum"));
        QCOMPARE(said(), QStringList{QStringLiteral("Zkopírováno: Ferrum")});
        QCOMPARE(focus(), ui(w).Text[2]);
    }

    // The arrows, Home and End go from cell to cell by place, over empty places; the series rows
    // are the last two; new cells of period 7 join the walk and leave it.
    void walkByPlace_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("H right to He") << false << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("H up stays") << false << 1 << int(Qt::Key_Up) << 1;
        QTest::newRow("He down to Ne") << false << 2 << int(Qt::Key_Down) << 10;
        QTest::newRow("Ne home to Li") << false << 10 << int(Qt::Key_Home) << 3;
        QTest::newRow("Li end to Ne") << false << 3 << int(Qt::Key_End) << 10;
        QTest::newRow("B left to Be") << false << 5 << int(Qt::Key_Left) << 4;
        QTest::newRow("La down to Ac") << false << 57 << int(Qt::Key_Down) << 89;
        QTest::newRow("Ac down stays") << false << 89 << int(Qt::Key_Down) << 89;
        QTest::newRow("Hf down to Rf") << false << 72 << int(Qt::Key_Down) << 104;
        QTest::newRow("Rf down to Ce") << false << 104 << int(Qt::Key_Down) << 58;
        QTest::newRow("Ce down to Th") << false << 58 << int(Qt::Key_Down) << 90;
        QTest::newRow("Ce up to Rf") << false << 58 << int(Qt::Key_Up) << 104;
        QTest::newRow("Lu end stays") << false << 71 << int(Qt::Key_End) << 71;
        QTest::newRow("Pt down to Gd, 109") << false << 78 << int(Qt::Key_Down) << 64;
        QTest::newRow("Pt down to Ds, 118") << true << 78 << int(Qt::Key_Down) << 110;
        QTest::newRow("Mt right stays, 109") << false << 109 << int(Qt::Key_Right) << 109;
        QTest::newRow("Mt right to Ds, 118") << true << 109 << int(Qt::Key_Right) << 110;
        QTest::newRow("Rf end to Mt, 109") << false << 104 << int(Qt::Key_End) << 109;
        QTest::newRow("Rf end to Og, 118") << true << 104 << int(Qt::Key_End) << 118;
        QTest::newRow("Ts down to Lu, 118") << true << 117 << int(Qt::Key_Down) << 71;
        QTest::newRow("Og down stays, 118") << true << 118 << int(Qt::Key_Down) << 118;
    }

    void walkByPlace()
    {
        QFETCH(bool, all);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        WindowFixture fx(all ? &kAllElements : nullptr);
        MainWindow &w = fx.window();
        testkit::choose(w.modes().item(Mode::MolarMass));
        cell(w, from)->setFocus(Qt::TabFocusReason);
        press(key);
        QCOMPARE(focusedCell(w), to);
        QCOMPARE(marked(w), QList<int>{to});
    }

    // Water by keyboard alone: Tab into the table, Enter twice on hydrogen, down and along to
    // oxygen, Enter. The formula and its mass are said after every change; a mouse click takes
    // the mark away.
    void waterByKeyboard()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(w.modes().item(Mode::MolarMass));
        QVERIFY(marked(w).isEmpty());
        QVERIFY(tabIntoTable(w));
        QCOMPARE(focusedCell(w), 1);
        QCOMPARE(marked(w), QList<int>{1});
        said();
        press(Qt::Key_Return);
        QCOMPARE(said(), QStringList{QStringLiteral("Vzorec H, 1,007940")});
        press(Qt::Key_Enter); // the keypad's
        press(Qt::Key_Down);
        for (int i = 0; i < 5; ++i)
            press(Qt::Key_Right);
        QCOMPARE(focusedCell(w), 8);
        QCOMPARE(nameOf(focus()), QStringLiteral("Kyslík, O, 8"));
        said();
        press(Qt::Key_Space);
        QCOMPARE(ui(w).Vzorec->caption(), QStringLiteral("H2O"));
        QCOMPARE(ui(w).Text[8]->text(), QStringLiteral("18,015280"));
        QCOMPARE(said(), QStringList{QStringLiteral("Vzorec H2O, 18,015280")});
        QCOMPARE(marked(w), QList<int>{8});

        testkit::click(cell(w, 6));
        QCOMPARE(ui(w).Vzorec->caption(), QStringLiteral("H2OC"));
        QVERIFY(marked(w).isEmpty());
    }

    // The Tab key enters the table at the element the names view showed last, and the walk goes
    // on from there.
    void walkStartsAtTheLastSelection()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::type(QStringLiteral("Fe"));
        press(Qt::Key_Right);
        QCOMPARE(focusedCell(w), 27);
        testkit::choose(w.modes().item(Mode::MolarMass));
        QCOMPARE(focus(), ui(w).Blank);
        QVERIFY(tabIntoTable(w));
        QCOMPARE(focusedCell(w), 27);
        press(Qt::Key_Right);
        QCOMPARE(focusedCell(w), 28);
        QCOMPARE(marked(w), QList<int>{28});
    }

    // The keypad by keyboard: Tab to "3" and press it after oxygen. The key's release is the
    // button's, so no blank reaches the formula ("O 3" with the mass of one oxygen).
    void keypadByKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }

    void keypadByKeyboard()
    {
        QFETCH(int, key);
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(w.modes().item(Mode::MolarMass));
        testkit::click(cell(w, 8));
        QVERIFY(tabUntil([&w](QWidget *f) { return f == ui(w).Zn[3]; }));
        said();
        press(key);
        QCOMPARE(ui(w).Vzorec->caption(), QStringLiteral("O3"));
        QCOMPARE(ui(w).Text[8]->text(), QStringLiteral("47,998200"));
        QCOMPARE(said(), QStringList{QStringLiteral("Vzorec O3, 47,998200")});
        QCOMPARE(focus(), ui(w).Zn[3]);
        press(key); // again: the count 33
        QCOMPARE(ui(w).Vzorec->caption(), QStringLiteral("O33"));
    }

    // The position test by keyboard: the question is said, each answer's verdict with the
    // counters, and the result; hidden cells, walked to or not, say nothing of their element.
    void positionTestByKeyboard_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("heliumGroup"); // as the headers show it
        QTest::newRow("109 elements, CAS") << false << "mnuCAS" << "skupina 8 A";
        QTest::newRow("118 elements, IUPAC") << true << "mnuIUPAC" << "skupina 18";
    }

    void positionTestByKeyboard()
    {
        QFETCH(bool, all);
        QFETCH(QString, scheme);
        QFETCH(QString, heliumGroup);
        WindowFixture fx(all ? &kAllElements : nullptr);
        MainWindow &w = fx.window();
        *fx.services().randoms = {0.0}; // hydrogen first, then the first cell that may be asked
        testkit::choose(w.menuBar()->findChild<QAction *>(scheme));
        testkit::choose(w.modes().item(Mode::PositionTest));
        ui(w).PocetPr->setText(QStringLiteral("3"));
        QCOMPARE(said(), QStringList{QStringLiteral("Hledaný prvek: H")});
        QVERIFY(tabIntoTable(w));
        QCOMPARE(focusedCell(w), 1);
        QCOMPARE(marked(w), QList<int>{1});
        said();
        press(Qt::Key_Return);
        QCOMPARE(said(), QStringList{QStringLiteral("Správně, správně 1, špatně 0. Hledaný prvek: He")});

        press(Qt::Key_Down); // lithium, not helium
        QCOMPARE(focusedCell(w), 3);
        QVERIFY(nameOf(focus()).startsWith(QStringLiteral("Skrytý prvek")));
        press(Qt::Key_Return);
        // Where the right answer was, as the revealed cell shows it to the eye.
        QCOMPARE(said(), QStringList{QStringLiteral("Špatně, správně 1, špatně 1. Správně je helium, perioda 1, ")
                                     + heliumGroup + QStringLiteral(". Hledaný prvek: Li")});
        for (int n = 4; n <= w.elementCount(); ++n) {
            QAccessibleInterface *a = reader(cell(w, n));
            const QString symbol = catalogue::symbol(n);
            QVERIFY2(a->text(QAccessible::Description).isEmpty(), qPrintable(QString::number(n)));
            QVERIFY2(!a->text(QAccessible::Name).contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(symbol))),
                     qPrintable(a->text(QAccessible::Name)));
            QVERIFY2(a->text(QAccessible::Value).isEmpty(), qPrintable(QString::number(n)));
        }

        press(Qt::Key_Space); // lithium, the third answer, ends the run
        // The verdict and the result box's text, said as the box shows; then the next question.
        const QString result = QString(fx.dialogs().messages.back().text).replace(QStringLiteral("\r\n"), QStringLiteral(", "));
        QVERIFY2(result.startsWith(QStringLiteral("66,6 % správně, 0 sec., Skóre: ")), qPrintable(result));
        QCOMPARE(said(), QStringList{QStringLiteral("Správně, správně 2, špatně 1. ") + result
                                     + QStringLiteral(". Hledaný prvek: H")}); // a new run: every cell may be asked again
    }

    // The identification game starts by keyboard from the box that takes the keys, the name box
    // or the television itself; the mass asked is said.
    void gameStartsByKeyboard_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("key");
        QTest::newRow("Enter, mode just chosen") << "Blank" << int(Qt::Key_Return);
        QTest::newRow("Enter in the name box") << "CT_nazev" << int(Qt::Key_Return);
        QTest::newRow("Enter on the television") << "CT_obr" << int(Qt::Key_Return);
        QTest::newRow("Space on the television") << "CT_obr" << int(Qt::Key_Space);
    }

    void gameStartsByKeyboard()
    {
        QFETCH(QString, where);
        QFETCH(int, key);
        WindowFixture fx;
        MainWindow &w = fx.window();
        *fx.services().randoms = {0.01}; // sodium
        testkit::choose(w.modes().item(Mode::IdentificationTest));
        QVERIFY(ui(w).CT_obr->isVisible());
        if (where != QLatin1String("Blank"))
            QVERIFY(tabUntil([&where](QWidget *f) { return f->objectName() == where; }));
        said();
        press(key);
        QVERIFY(!ui(w).CT_obr->isVisible());
        QCOMPARE(focus(), ui(w).CT_nazev);
        QCOMPARE(said(), QStringList{QStringLiteral("Atomová relativní hmotnost: 22,98977")});
    }

    // An answer by keyboard alone: the name, Tab, the symbol, Tab into the table, the arrows to
    // argon, Enter. The verdict is said, and the next mass.
    void gameAnswerByKeyboard()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        *fx.services().randoms = {0.01}; // sodium
        testkit::choose(w.modes().item(Mode::IdentificationTest));
        press(Qt::Key_Return);
        QCOMPARE(said(), QStringList{QStringLiteral("Atomová relativní hmotnost: 22,98977")});
        QTest::keyClicks(focus(), QStringLiteral("Sod"));
        QTest::sendKeyEvent(QTest::Click, focus(), Qt::Key_Iacute, QStringLiteral("í"), Qt::NoModifier);
        QTest::keyClicks(focus(), QStringLiteral("k"));
        QCOMPARE(ui(w).CT_nazev->text(), QStringLiteral("Sodík"));
        QVERIFY(tabUntil([&w](QWidget *f) { return f == ui(w).CT_znacka; }));
        QTest::keyClicks(focus(), QStringLiteral("na"));
        QVERIFY(tabIntoTable(w));
        QCOMPARE(focusedCell(w), 1);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QCOMPARE(focusedCell(w), 11);
        said();
        press(Qt::Key_Return);
        const QStringList heard = said();
        QCOMPARE(heard.size(), 1);
        QVERIFY2(heard.value(0).startsWith(QStringLiteral("Správně, správně 1, špatně 0. Atomová relativní hmotnost: ")),
                 qPrintable(heard.join(" | ")));
        QCOMPARE(focus(), ui(w).CT_nazev);

        // A wrong one, phosphorus named nitrogen and put on hydrogen's place: the verdict, where
        // the right cell was, the correction the window shows, the next mass.
        QTest::keyClicks(focus(), QStringLiteral("Dus"));
        QTest::sendKeyEvent(QTest::Click, focus(), Qt::Key_Iacute, QStringLiteral("í"), Qt::NoModifier);
        QTest::keyClicks(focus(), QStringLiteral("k"));
        QVERIFY(tabUntil([&w](QWidget *f) { return f == ui(w).CT_znacka; }));
        QTest::keyClicks(focus(), QStringLiteral("N"));
        QVERIFY(tabIntoTable(w));
        press(Qt::Key_Up); // from sodium, where the keyboard left the table, up to hydrogen
        press(Qt::Key_Up);
        QCOMPARE(focusedCell(w), 1);
        said();
        press(Qt::Key_Return);
        const QStringList corrected = said();
        QCOMPARE(corrected.size(), 1);
        QVERIFY2(corrected.value(0).startsWith(QStringLiteral(
                     "Špatně, správně 1, špatně 1. Správně je fosfor, perioda 3, skupina 5 A. "
                     "[30,973761 Ar fosfor - P] nesprávně: dusík - N. Atomová relativní hmotnost: ")),
                 qPrintable(corrected.join(" | ")));

        // No name typed is refused, and said.
        QVERIFY(tabIntoTable(w));
        press(Qt::Key_Return);
        QCOMPARE(said(), QStringList{QStringLiteral("musíte zadat název prvku")});
    }

    // The oxidation buttons say the elements they colour, by description and when pressed; a
    // cell says its oxidation numbers.
    void oxidationNumbersByKeyboard()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(w.modes().item(Mode::Oxidation));
        // Said by their names, which a speech synthesizer reads as words, with the symbols
        // beside them in the description, as cells are read; the uncommon ones last.
        QCOMPARE(descriptionOf(ui(w).Ox[10]),
                 QStringLiteral("chlor Cl, mangan Mn, brom Br, technecium Tc, jod I, rhenium Re; neběžně astat At"));
        QCOMPARE(descriptionOf(ui(w).Ox[0]), QStringLiteral("uhlík C"));
        QCOMPARE(descriptionOf(ui(w).Ox[11]), QStringLiteral("osmium Os; neběžně ruthenium Ru"));
        QVERIFY(tabUntil([&w](QWidget *f) { return f == ui(w).Ox[10]; }));
        said();
        press(Qt::Key_Space);
        QCOMPARE(said(), QStringList{QStringLiteral("+ 7: chlor, mangan, brom, technecium, jod, rhenium; neběžně astat")});
        QCOMPARE(cell(w, 17)->backColor(), OleColor(0x80FF80));
        QCOMPARE(descriptionOf(cell(w, 26)), QStringLiteral("oxidační čísla +2, +3"));
        QCOMPARE(descriptionOf(cell(w, 2)), QStringLiteral("bez oxidačních čísel"));
        testkit::type(QStringLiteral("Fe")); // the search selects and focuses iron
        QCOMPARE(focus(), cell(w, 26));
    }

    // A cell of the properties view says what its colour stands for, as the legend shown names it.
    void propertiesDescribed_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("description");
        QTest::newRow("bromine liquid") << 0 << 35 << "kapalné";
        QTest::newRow("iron solid") << 0 << 26 << "pevné";
        QTest::newRow("hydrogen gas") << 0 << 1 << "plynné";
        QTest::newRow("gallium melts") << 0 << 31 << "pevné nebo kapalné, taje kolem 30 °C";
        QTest::newRow("uranium radioactive") << 1 << 92 << "radioaktivní";
        QTest::newRow("technetium artificial") << 1 << 43 << "umělé";
        QTest::newRow("iron not radioactive") << 1 << 26 << "neradioaktivní";
        QTest::newRow("iron before 1800") << 2 << 26 << "do 1800";
        QTest::newRow("sodium 1800-1849") << 2 << 11 << "1800-1849";
        QTest::newRow("berkelium since 1950") << 2 << 97 << "od 1950";
    }

    void propertiesDescribed()
    {
        QFETCH(int, button);
        QFETCH(int, element);
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(w.modes().item(Mode::Properties));
        QVERIFY(tabUntil([&](QWidget *f) { return f == ui(w).btnVl[size_t(button)]; }));
        press(Qt::Key_Space);
        QTEST(descriptionOf(cell(w, element)), "description");
    }

    // The legend of the discovery periods is pressed by keyboard too.
    void legendByKeyboard()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(w.modes().item(Mode::Properties));
        said();
        testkit::click(ui(w).btnVl[2]);
        QCOMPARE(said(), QStringList{QStringLiteral("Legenda: do 1800, 1800-1849, 1850-1899, 1900-1949, od 1950")});
        QVERIFY(tabUntil([&w](QWidget *f) { return f == ui(w).lblVl[8]; }));
        QCOMPARE(reader(focus())->role(), QAccessible::Button);
        QCOMPARE(nameOf(focus()), QStringLiteral("1900-1949"));
        // The elements a period's colour marks, by name and symbol; when pressed, by name.
        QCOMPARE(descriptionOf(ui(w).lblVl[9]),
                 QStringLiteral("berkelium Bk, kalifornium Cf, einsteinium Es, fermium Fm, mendelevium Md, nobelium No, "
                                "lawrencium Lr, rutherfordium Rf, dubnium Db, seaborgium Sg, bohrium Bh, hassium Hs, "
                                "meitnerium Mt"));
        QCOMPARE(descriptionOf(ui(w).lblVl[1]), QStringLiteral("gallium Ga, brom Br, cesium Cs, rtuť Hg, francium Fr"));
        said();
        press(Qt::Key_Return);
        QCOMPARE(said(), QStringList{QStringLiteral("1900-1949: technecium, promethium, hafnium, rhenium, astat, radon, "
                                                    "francium, protaktinium, neptunium, plutonium, americium, curium")});
        QCOMPARE(cell(w, 26)->backColor(), OleColor(0xB0FFFF));
        QCOMPARE(descriptionOf(cell(w, 96)), QStringLiteral("1900-1949"));
        QCOMPARE(descriptionOf(cell(w, 26)), QStringLiteral("objeven v jiném období"));
    }

    // While the television shows no other mode starts, as designed; a screen reader hears why
    // and what to do. Once a game runs, another mode starts, and nothing the game had still to
    // say (the next mass) is said in it.
    void modeChangeDuringTheGame()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        *fx.services().randoms = {0.01}; // sodium
        testkit::choose(w.modes().item(Mode::IdentificationTest));
        said();
        testkit::choose(w.modes().item(Mode::Names));
        QVERIFY(w.modes().isActive(Mode::IdentificationTest));
        QCOMPARE(said(), QStringList{QStringLiteral("Režim nelze přepnout, dokud se ukazuje televize. Nejprve spusťte "
                                                    "hru klávesou Enter, pak lze přepnout režim")});
        press(Qt::Key_Return);
        QVERIFY(!ui(w).CT_obr->isVisible());
        QVERIFY(tabIntoTable(w));
        press(Qt::Key_Return); // no name typed: refused
        QTest::keyClicks(ui(w).CT_nazev, QStringLiteral("Chlor"));
        QTest::keyClicks(ui(w).CT_znacka, QStringLiteral("Cl"));
        testkit::click(cell(w, 17)); // sodium was asked: wrong, and the game goes on
        QCOMPARE(ui(w).Spatne->caption(), QStringLiteral("1"));
        said();
        g_heard.clear();
        testkit::choose(w.modes().item(Mode::Configuration));
        QVERIFY(w.modes().isActive(Mode::Configuration));
        const QStringList afterwards = said();
        QVERIFY2(afterwards.filter(QStringLiteral("Atomová")).isEmpty(), qPrintable(afterwards.join(" | ")));
        QCOMPARE(nameOf(focus()), QStringLiteral("Elektronová konfigurace"));
    }

    // The switches, the numbering schemes and the window sizes read with their state either
    // way, and a change is said as the menu closes.
    void checkItemsWithTheirState_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("change");
        QTest::newRow("log") << "mnuLog" << "Log testu, nezaškrtnuto" << "Log testu" << "Log testu zapnuto";
        QTest::newRow("118 elements") << "mnuPrvky" << "118 prvků, nezaškrtnuto" << "118 prvků" << "118 prvků zapnuto";
        QTest::newRow("scheme") << "mnuIUPAC" << "IUPAC, nezaškrtnuto" << "IUPAC" << "Označení skupin: IUPAC";
        QTest::newRow("size") << "mnuZoom100" << "100 %" << "100 %" << "Velikost okna: 100 %";
    }

    void checkItemsWithTheirState()
    {
        QFETCH(QString, item);
        WindowFixture fx;
        MainWindow &w = fx.window();
        auto *action = w.menuBar()->findChild<QAction *>(item);
        QVERIFY(action);
        auto readItem = [action] { return QAccessible::queryAccessibleInterface(action); };
        QCOMPARE(readItem()->role(), QAccessible::MenuItem);
        QTEST(readItem()->text(QAccessible::Name), "before");
        said();
        testkit::choose(action);
        QTEST(readItem()->text(QAccessible::Name), "after");
        QVERIFY(readItem()->state().checked);
        QTEST(said().join(" | "), "change");
        if (item == QLatin1String("mnuIUPAC"))
            QCOMPARE(QAccessible::queryAccessibleInterface(ui(w).mnuCAS)->text(QAccessible::Name),
                     QStringLiteral("CAS, nezaškrtnuto"));
        if (item == QLatin1String("mnuLog")) {
            testkit::choose(action);
            QCOMPARE(readItem()->text(QAccessible::Name), QStringLiteral("Log testu, nezaškrtnuto"));
            QCOMPARE(said(), QStringList{QStringLiteral("Log testu vypnuto")});
        }
    }

    // A step off the table's edge goes nowhere, and a screen reader hears so; a key held down
    // says it once.
    void stepOffTheEdge_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("said");
        QTest::newRow("H left") << 1 << int(Qt::Key_Left) << "Vlevo už žádné políčko není";
        QTest::newRow("H up") << 1 << int(Qt::Key_Up) << "Nahoře už žádné políčko není";
        QTest::newRow("He right") << 2 << int(Qt::Key_Right) << "Vpravo už žádné políčko není";
        QTest::newRow("Th down") << 90 << int(Qt::Key_Down) << "Dole už žádné políčko není";
        QTest::newRow("Li home") << 3 << int(Qt::Key_Home) << "Toto je první políčko řádku";
        QTest::newRow("Ne end") << 10 << int(Qt::Key_End) << "Toto je poslední políčko řádku";
    }

    void stepOffTheEdge()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(w.modes().item(Mode::MolarMass));
        cell(w, from)->setFocus(Qt::TabFocusReason);
        said();
        press(key);
        QCOMPARE(focusedCell(w), from);
        QTEST(said().join(" | "), "said");
        for (int i = 0; i < 2; ++i) { // the key held down
            QKeyEvent repeated(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(focus(), &repeated);
        }
        QCOMPARE(said(), QStringList());
        press(key); // pressed again
        QTEST(said().join(" | "), "said");
    }

    // In the calculator the Tab key goes from the box that takes the keys into the table first,
    // then to the keypad, "C" and the mass; with the cells of "118 prvků" too.
    void calculatorTabOrder_data()
    {
        QTest::addColumn<bool>("all");
        QTest::newRow("109 elements") << false;
        QTest::newRow("118 elements") << true;
    }

    void calculatorTabOrder()
    {
        QFETCH(bool, all);
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(w.modes().item(Mode::MolarMass));
        if (all) // the cells join the table while the calculator is on
            testkit::choose(ui(w).mnuPrvky);
        QCOMPARE(focus(), ui(w).Blank);
        QStringList stops;
        for (int i = 0; i < 19; ++i) {
            press(Qt::Key_Tab);
            stops << focus()->objectName();
        }
        QStringList expected{QStringLiteral("Z(1)")};
        for (int k = 0; k <= 14; ++k)
            expected << QStringLiteral("Zn(%1)").arg(k);
        expected << QStringLiteral("MrCl") << QStringLiteral("Text(8)") << QStringLiteral("Blank");
        QCOMPARE(stops, expected);
    }

    // The about window's focus rests on an off-screen control, which reads as the window.
    void aboutWindowFocus()
    {
        WindowFixture fx;
        dlgAbout d(fx.dialogs(), &fx.window());
        QAccessibleInterface *a = reader(d.BlankA);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("O programu Alkemo"));
        QCOMPARE(a->role(), QAccessible::Grouping);
        QVERIFY(a->text(QAccessible::Description).contains(QStringLiteral("Esc")));
    }
};

ALKEMO_TEST_MAIN(KeyboardReaderTest)
#include "tst_keyboard_reader.moc"
