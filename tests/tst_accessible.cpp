#include <QAccessible>
#include <QAction>
#include <QMenuBar>
#include <QRegularExpression>

#include "TestKit.h"
#include "about/dlgAbout.h"
#include "data/PrvkyData.h"

// What a screen reader reads: the names the controls give through Qt's accessibility interface.
// A cell names its element as far as the cell shows it; while a test blanks the table, a cell
// names only its place, so that the test cannot be read out.
namespace {

Label *cell(MainWindow &w, int i)
{
    return ui(w).Z[size_t(i)];
}

QString spokenName(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QStringLiteral("(no interface)");
}

QString spokenName(MainWindow &w, const QString &control)
{
    auto *widget = w.findChild<QWidget *>(control);
    return widget ? spokenName(widget) : QStringLiteral("(no control %1)").arg(control);
}

// Everything the interface says about a widget, for a look at what it gives away.
QString everythingSaid(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    QStringList said;
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                QAccessible::Help, QAccessible::Accelerator})
        said << a->text(t);
    if (QAccessibleTextInterface *text = a->textInterface())
        said << text->text(0, text->characterCount());
    return said.join(QLatin1Char('|'));
}

// The name of a blanked cell: its place and nothing else.
const QRegularExpression kPlaceOnly(QStringLiteral(
    "^Skrytý prvek, perioda [1-7], (skupina ([1-9]|1[0-8])( [AB])?|(lanthanoidy|aktinoidy), ([1-9]|1[0-4])\\. místo)$"));

// Whether what is said about cell n gives its element away: its Czech name anywhere, its symbol
// as a word, its number as a part of its own.
QString givenAway(MainWindow &w, int n)
{
    const QString said = everythingSaid(cell(w, n));
    const catalogue::ElementRecord *e = catalogue::record(n);
    const QString name = QString::fromUtf8(e->czechName).trimmed();
    if (said.contains(name, Qt::CaseInsensitive))
        return said + QStringLiteral(" names ") + name;
    const QRegularExpression symbol(QStringLiteral("\\b%1\\b").arg(QString::fromUtf8(e->symbol)));
    if (said.contains(symbol))
        return said + QStringLiteral(" shows ") + QString::fromUtf8(e->symbol);
    for (const QString &part : said.split(QRegularExpression(QStringLiteral("[,|] *"))))
        if (part.trimmed() == QString::number(n))
            return said + QStringLiteral(" numbers ") + QString::number(n);
    return {};
}

// Every cell but those in `shown` names only its place and gives nothing away.
void checkBlanked(MainWindow &w, const QSet<int> &shown)
{
    for (int n = 1; n <= 109; ++n) {
        if (shown.contains(n))
            continue;
        const QString name = spokenName(cell(w, n));
        QVERIFY2(kPlaceOnly.match(name).hasMatch(), qPrintable(QStringLiteral("cell %1: %2").arg(n).arg(name)));
        const QString away = givenAway(w, n);
        QVERIFY2(away.isEmpty(), qPrintable(QStringLiteral("cell %1: %2").arg(n).arg(away)));
    }
}

// The names of a sample of cells as the table shows them outside the tests.
void checkShown(MainWindow &w)
{
    QCOMPARE(spokenName(cell(w, 1)), QStringLiteral("Vodík, H, 1"));
    QCOMPARE(spokenName(cell(w, 11)), QStringLiteral("Sodík, Na, 11"));
    QCOMPARE(spokenName(cell(w, 15)), QStringLiteral("Fosfor, P, 15"));
    QCOMPARE(spokenName(cell(w, 61)), QStringLiteral("Promethium, Pm, 61"));
    QCOMPARE(spokenName(cell(w, 100)), QStringLiteral("Fermium, Fm, 100"));
    QCOMPARE(spokenName(cell(w, 109)), QStringLiteral("Meitnerium, Mt, 109"));
}

void answer(MainWindow &w, const QString &name, const QString &symbol, int clicked)
{
    ui(w).CT_nazev->setText(name);
    ui(w).CT_znacka->setText(symbol);
    testkit::click(cell(w, clicked));
}

// Brings the window into the state a row of the names table is read in.
void prepare(WindowFixture &fx, Mode mode)
{
    MainWindow &w = fx.window();
    switch (mode) {
    case Mode::PositionTest: *fx.services().randoms = {0.0}; break;   // hydrogen first
    case Mode::IdentificationTest: *fx.services().randoms = {0.01}; break;   // sodium first
    default: break;
    }
    if (!w.modes().isActive(mode))
        testkit::choose(w.modes().item(mode));
    QVERIFY(w.modes().isActive(mode));
    switch (mode) {
    case Mode::Configuration: testkit::click(cell(w, 26)); break; // iron
    case Mode::Oxidation: testkit::click(cell(w, 2)); break;   // helium has none
    case Mode::MolarMass:
        for (int n : {1, 1, 8}) // water
            testkit::click(cell(w, n));
        break;
    case Mode::IdentificationTest: testkit::click(ui(w).CT_stop); break;
    default: break;
    }
}

} // namespace

class AccessibleTest : public QObject
{
    Q_OBJECT
private slots:
    // A sample of every mode's controls.
    void names_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        auto row = [](Mode mode, const char *control, const QString &name) {
            QTest::addRow("%s %s", qPrintable(stavValue(mode)), control) << int(mode) << control << name;
        };
        row(Mode::Names, "Blank", "Názvy prvků");
        row(Mode::PositionTest, "Blank", "Test umístění v tabulce");
        row(Mode::Names, "Z(11)", "Sodík, Na, 11");
        row(Mode::Names, "Perioda(3)", "Perioda 3");
        row(Mode::Names, "Popis1", "Lanthanoidy");
        row(Mode::Names, "Czech", "Vlajka: český název");
        row(Mode::Names, "Text(1)", "Český název");
        row(Mode::Names, "Text(2)", "Latinský název");
        row(Mode::Names, "Text(3)", "Anglický název");
        row(Mode::Names, "Text(4)", "Německý název");
        row(Mode::Names, "Data(1)", "Protonové číslo");
        row(Mode::Names, "Text(5)", "Protonové číslo");
        row(Mode::Names, "Text(6)", "Atomová relativní hmotnost");
        row(Mode::Names, "Data(3)", "Elektronegativita");
        row(Mode::Names, "Text(8)", "Schránka");
        row(Mode::Names, "Frame", "Schránka");
        row(Mode::Configuration, "Pr", "Protonové číslo 26");
        row(Mode::Configuration, "NazevCfg", "Železo:");
        row(Mode::Oxidation, "Ox(0)", "Oxidační číslo – 4");
        row(Mode::Oxidation, "Ox(11)", "Oxidační číslo + 8");
        row(Mode::Oxidation, "lblOx", "Oxidační čísla: – – –");
        row(Mode::MolarMass, "Vzorec", "Vzorec: H2O");
        row(Mode::MolarMass, "Zn(0)", "0");
        row(Mode::MolarMass, "Zn(9)", "9");
        row(Mode::MolarMass, "Zn(10)", "*");
        row(Mode::MolarMass, "Zn(11)", "(");
        row(Mode::MolarMass, "Zn(12)", ")");
        row(Mode::MolarMass, "Zn(13)", "[");
        row(Mode::MolarMass, "Zn(14)", "]");
        row(Mode::MolarMass, "MrCl", "Smazat vzorec");
        row(Mode::MolarMass, "Text(8)", "Schránka");
        row(Mode::Properties, "btnVl(0)", "Skupenství");
        row(Mode::Properties, "lblVl(1)", "kapalné");
        row(Mode::PositionTest, "TestP", "Hledaný prvek: H");
        row(Mode::PositionTest, "PocetPr", "Počet zkoušených prvků");
        row(Mode::PositionTest, "Pocet", "počet zkoušených prvků");
        row(Mode::PositionTest, "chbAct", "včetně Aktinoidů");
        row(Mode::PositionTest, "Dobre", "Správně: 0");
        row(Mode::PositionTest, "Spatne", "Špatně: 0");
        row(Mode::PositionTest, "Z(11)", "Skrytý prvek, perioda 3, skupina 1 A");
        row(Mode::PositionTest, "Z(57)", "Skrytý prvek, perioda 6, skupina 3 B");
        row(Mode::PositionTest, "Z(58)", "Skrytý prvek, perioda 6, lanthanoidy, 1. místo");
        row(Mode::PositionTest, "Z(60)", "Skrytý prvek, perioda 6, lanthanoidy, 3. místo");
        row(Mode::PositionTest, "Z(92)", "Skrytý prvek, perioda 7, aktinoidy, 3. místo");
        row(Mode::PositionTest, "Z(103)", "Skrytý prvek, perioda 7, aktinoidy, 14. místo");
        row(Mode::PositionTest, "Z(104)", "Skrytý prvek, perioda 7, skupina 4 B");
        row(Mode::IdentificationTest, "CT_nazev", "Název prvku");
        row(Mode::IdentificationTest, "CT_znacka", "Značka prvku");
        row(Mode::IdentificationTest, "CT_Ar", "Atomová relativní hmotnost: 22,98977");
        row(Mode::IdentificationTest, "CT_obr", "Pokračovat");
        row(Mode::IdentificationTest, "Dobre", "Správně: 0");
        row(Mode::IdentificationTest, "Z(11)", "Skrytý prvek, perioda 3, skupina 1 A");
    }

    void names()
    {
        QFETCH(int, mode);
        QFETCH(QString, control);
        WindowFixture fx;
        prepare(fx, Mode(mode));
        QTEST(spokenName(fx.window(), control), "name");
    }

    // A label whose name tells its caption has none while the caption is empty.
    void emptyCaptionGivesNoName()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(w.modes().item(Mode::MolarMass));
        QCOMPARE(spokenName(ui(w).Vzorec), QString());
        testkit::click(cell(w, 6));
        QCOMPARE(spokenName(ui(w).Vzorec), QStringLiteral("Vzorec: C"));
        testkit::click(ui(w).MrCl);
        QCOMPARE(spokenName(ui(w).Vzorec), QString());
    }

    // Answers reveal cells as the table shows them, the counters are read with their numbers, and
    // the end of a run and of the test give the table its names back.
    void positionTest()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        checkShown(w);
        prepare(fx, Mode::PositionTest);
        ui(w).PocetPr->setText(QStringLiteral("3"));
        checkBlanked(w, {});
        QCOMPARE(spokenName(ui(w).TestP), QStringLiteral("Hledaný prvek: H"));

        testkit::click(cell(w, 1)); // right
        QCOMPARE(spokenName(ui(w).Dobre), QStringLiteral("Správně: 1"));
        QCOMPARE(spokenName(ui(w).Spatne), QStringLiteral("Špatně: 0"));
        // The symbol shows again on the cell, its name does not (the cell has no tooltip).
        QCOMPARE(spokenName(cell(w, 1)), QStringLiteral("H, perioda 1, skupina 1 A"));
        QCOMPARE(spokenName(ui(w).TestP), QStringLiteral("Hledaný prvek: He"));

        testkit::click(cell(w, 3)); // wrong: helium was asked
        QCOMPARE(spokenName(ui(w).Dobre), QStringLiteral("Správně: 1"));
        QCOMPARE(spokenName(ui(w).Spatne), QStringLiteral("Špatně: 1"));
        QCOMPARE(spokenName(cell(w, 2)), QStringLiteral("He, perioda 1, skupina 8 A"));
        checkBlanked(w, {1, 2});

        testkit::click(cell(w, 3)); // lithium, the third answer, ends the run
        QCOMPARE(fx.dialogs().messages.size(), size_t(1)); // the result
        QCOMPARE(spokenName(ui(w).Dobre), QStringLiteral("Správně: 0"));
        checkBlanked(w, {});

        testkit::choose(w.modes().item(Mode::Names));
        checkShown(w);
    }

    // The identification test blanks the table; the asked cell shows its name after each answer.
    void identificationTest()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        prepare(fx, Mode::IdentificationTest);
        checkBlanked(w, {});

        answer(w, QStringLiteral("Sodík"), QStringLiteral("Na"), 11);
        QCOMPARE(spokenName(ui(w).Dobre), QStringLiteral("Správně: 1"));
        QCOMPARE(spokenName(cell(w, 11)), QStringLiteral("Sodík, Na, 11"));
        QCOMPARE(spokenName(ui(w).CT_Ar), QStringLiteral("Atomová relativní hmotnost: 30,973761"));
        checkBlanked(w, {11});

        answer(w, QStringLiteral("Dusík"), QStringLiteral("N"), 7); // phosphorus was asked
        QCOMPARE(spokenName(ui(w).Spatne), QStringLiteral("Špatně: 1"));
        QCOMPARE(spokenName(cell(w, 15)), QStringLiteral("Fosfor, P, 15"));
        checkBlanked(w, {11, 15});

        testkit::choose(w.modes().item(Mode::Names));
        checkShown(w);
    }

    // The group headers, and the cells a test hides, read as the chosen numbering labels the
    // columns; Roman numerals as numbers apart from their letters, as they are read aloud, and
    // the columns under "––" as the group VIII they share. The scheme may change during the test.
    void groupsAsTheHeadersShowThem_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("header");
        QTest::newRow("CAS sodium") << "mnuCAS" << 11 << "perioda 3, skupina 1 A" << "Skupina 1 A";
        QTest::newRow("CAS scandium") << "mnuCAS" << 21 << "perioda 4, skupina 3 B" << "Skupina 3 B";
        QTest::newRow("CAS vanadium") << "mnuCAS" << 23 << "perioda 4, skupina 5 B" << "Skupina 5 B";
        QTest::newRow("CAS iron") << "mnuCAS" << 26 << "perioda 4, skupina 8 B" << "Skupina 8 B";
        QTest::newRow("CAS nickel") << "mnuCAS" << 28 << "perioda 4, skupina 8 B" << "Skupina 8 B";
        QTest::newRow("CAS copper") << "mnuCAS" << 29 << "perioda 4, skupina 1 B" << "Skupina 1 B";
        QTest::newRow("CAS chlorine") << "mnuCAS" << 17 << "perioda 3, skupina 7 A" << "Skupina 7 A";
        QTest::newRow("CAS argon") << "mnuCAS" << 18 << "perioda 3, skupina 8 A" << "Skupina 8 A";
        QTest::newRow("IUPAC iron") << "mnuIUPAC" << 26 << "perioda 4, skupina 8" << "Skupina 8";
        QTest::newRow("IUPAC nickel") << "mnuIUPAC" << 28 << "perioda 4, skupina 10" << "Skupina 10";
        QTest::newRow("IUPAC argon") << "mnuIUPAC" << 18 << "perioda 3, skupina 18" << "Skupina 18";
        QTest::newRow("old IUPAC scandium") << "mnuIUPAC_old" << 21 << "perioda 4, skupina 3 A" << "Skupina 3 A";
        QTest::newRow("old IUPAC iron") << "mnuIUPAC_old" << 26 << "perioda 4, skupina 8 A" << "Skupina 8 A";
        QTest::newRow("old IUPAC copper") << "mnuIUPAC_old" << 29 << "perioda 4, skupina 1 B" << "Skupina 1 B";
        QTest::newRow("old IUPAC chlorine") << "mnuIUPAC_old" << 17 << "perioda 3, skupina 7 B" << "Skupina 7 B";
        QTest::newRow("old IUPAC cerium") << "mnuIUPAC_old" << 58 << "perioda 6, lanthanoidy, 1. místo" << "";
        QTest::newRow("IUPAC thorium") << "mnuIUPAC" << 90 << "perioda 7, aktinoidy, 1. místo" << "";
    }

    void groupsAsTheHeadersShowThem()
    {
        QFETCH(QString, scheme);
        QFETCH(int, element);
        QFETCH(QString, place);
        QFETCH(QString, header);
        WindowFixture fx;
        MainWindow &w = fx.window();
        prepare(fx, Mode::PositionTest);
        spokenName(cell(w, element)); // read once in the numbering the window starts with
        auto *item = w.menuBar()->findChild<QAction *>(scheme);
        QVERIFY(item);
        testkit::choose(item);
        QCOMPARE(spokenName(cell(w, element)), QStringLiteral("Skrytý prvek, ") + place);
        if (!header.isEmpty()) {
            const int column = w.findChild<QWidget *>(QStringLiteral("Z(%1)").arg(element))->x();
            for (Label *h : ui(w).Skupina)
                if (h && h->x() <= column && column < h->x() + h->width())
                    QCOMPARE(spokenName(h), header);
        }
    }

    // The about window's links say where they lead, in Czech.
    void aboutLinks()
    {
        WindowFixture fx;
        dlgAbout d(fx.dialogs(), &fx.window());
        QCOMPARE(spokenName(d.URL), QStringLiteral("Webová stránka programu"));
        QCOMPARE(spokenName(d.Email), QStringLiteral("E-mail autorům"));
        // The window and the links' descriptions in Czech; their tooltips stay the window's own.
        QCOMPARE(spokenName(&d), QStringLiteral("O programu Alkemo"));
        QCOMPARE(d.windowTitle(), QStringLiteral(" About Aplication"));
        auto description = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description); };
        QCOMPARE(description(d.URL), QStringLiteral("Webová stránka autora"));
        QCOMPARE(description(d.Email), QStringLiteral("Napsat autorovi"));
        QCOMPARE(d.Email->toolTip(), QStringLiteral(" Send Email to Author "));
    }
};

ALKEMO_TEST_MAIN(AccessibleTest)
#include "tst_accessible.moc"
