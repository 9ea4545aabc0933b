#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>

#include "TestKit.h"
#include "about/dlgAbout.h"
#include "data/PrvkyData.h"
#include "quiz/IdentificationTest.h"

// Every text the program shows goes through Qt's translation. A translator that marks each text
// of the program's own contexts ("⟦" + text + "⟧") is installed before any window is made; the
// window then goes through its menus, modes and states, and every caption, tooltip, menu item,
// window title and message must come out marked, except what is data and the same in every
// language. The values of the settings file and the log stay as they are.
namespace {

const QString kOpen = QStringLiteral("\u27E6");
const QString kClose = QStringLiteral("\u27E7");

// The program's translation contexts; Qt's own are left to Qt's translation.
const QStringList kContexts = {"Menu",      "Layout",    "MainWindow",         "KeySearch", "NamesView",
                               "OxidationView", "MolarMode", "QuizPanel", "IdentificationTest", "Results",
                               "dlgAbout",  "SpokenNames", "Modes", "ConfigView", "PropertiesView",
                               "TableKeys", "SpokenCheckItem", "Platform"};

class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (!kContexts.contains(QLatin1String(context)))
            return {};
        return kOpen + QString::fromUtf8(sourceText) + kClose;
    }
};

const QSet<QString> &catalogueSymbols()
{
    static const QSet<QString> symbols = [] {
        QSet<QString> out;
        for (int n = 1; n <= catalogue::kKnownElements; ++n)
            out.insert(QString::fromUtf8(catalogue::record(n)->symbol));
        return out;
    }();
    return symbols;
}

const QSet<QString> &catalogueNames()
{
    static const QSet<QString> names = [] {
        QSet<QString> out;
        for (int n = 1; n <= catalogue::kKnownElements; ++n) {
            const catalogue::ElementRecord *r = catalogue::record(n);
            for (const char *name : {r->czechName, r->latin, r->english, r->german})
                out.insert(QString::fromUtf8(name).trimmed());
        }
        return out;
    }();
    return names;
}

// Element symbols, digits, brackets, "*" and blanks, each letter a symbol of the catalogue.
bool isFormula(const QString &text)
{
    static const QRegularExpression token(QStringLiteral("[A-Z][a-z]?|[0-9()\\[\\]* ]"));
    qsizetype at = 0;
    for (QRegularExpressionMatchIterator it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() != at || (m.captured().at(0).isLetter() && !catalogueSymbols().contains(m.captured())))
            return false;
        at = m.capturedEnd();
    }
    return at == text.size();
}

// The exceptions: what the window shows as it stands in every language.
bool isData(const QString &text)
{
    const QString t = text.trimmed();
    // Numbers: counters, masses, proton numbers, electronegativities, oxidation numbers
    // ("+3,  (–1)"); the keypad's signs and the orbital boxes' arrows.
    static const QRegularExpression numbersAndSigns(
        QStringLiteral("^(?=.*[0-9])[0-9 ,.+\\-\u2013()\\[\\]\u00A0]*$|^[*()\\[\\]]$|^[\u2191\u2193]+$"));
    // Notation: the group numerals of CAS and the old IUPAC numbering, subshells ("3d") and the
    // quantities' symbols Z, Ar and E.
    static const QRegularExpression notation(
        QStringLiteral("^((I|II|III|IV|V|VI|VII|VIII)[AB]|\u2013\u2013|[1-7][spdf]|Z|Ar|E)$"));
    return t.isEmpty() || numbersAndSigns.match(t).hasMatch() || notation.match(t).hasMatch()
           // The catalogue's names, in the cells' tooltips and the names boxes; the configuration
           // view's title is a name with a colon.
           || catalogueNames().contains(t) || (t.endsWith(u':') && catalogueNames().contains(t.chopped(1)))
           // Symbols and formulas: the cells, the asked symbol, the calculator's formula, its clear key "C".
           || isFormula(t)
           // The program's name, the title of a message box that names no title of its own, and
           // its addresses in the about window.
           || t == QLatin1String("Alkemo") || t == about::kWebPage || t == about::kEmail;
}

// A shown text passes when what is left of it outside its marked parts is data. A marked text
// may hold another one (a translated pattern filled with a translated caption): the innermost
// are taken away first.
bool passes(const QString &text)
{
    static const QRegularExpression innermost(kOpen + QStringLiteral("[^") + kOpen + kClose + QStringLiteral("]*")
                                              + kClose);
    QString rest = text;
    for (qsizetype before = -1; before != rest.size();) {
        before = rest.size();
        rest.remove(innermost);
    }
    return !rest.contains(kOpen) && !rest.contains(kClose) && isData(rest);
}

// A control that lies wholly outside the area it stands on (the boxes that only keep the focus)
// is never seen.
bool onWindow(QWidget *w)
{
    return w->isWindow() || w->geometry().intersects(w->parentWidget()->rect());
}

void checkActions(const QList<QAction *> &actions, const QString &where, QStringList &problems)
{
    for (QAction *a : actions) {
        if (a->isSeparator())
            continue;
        if (!passes(a->text()))
            problems << where + QLatin1Char('/') + a->objectName() + QStringLiteral(": ") + a->text();
        if (a->menu())
            checkActions(a->menu()->actions(), where + QLatin1Char('/') + a->objectName(), problems);
    }
}

// Every text a window shows or holds for showing: its title, the captions, texts and tooltips of
// its controls, hidden ones too, the names a screen reader reads for them, and the items of its
// menu bar.
QStringList problemsOf(QWidget *window)
{
    QStringList problems;
    auto check = [&](const QString &where, const QString &text) {
        if (!passes(text))
            problems << where + QStringLiteral(": \"") + text + QLatin1Char('"');
    };
    check(window->objectName() + QStringLiteral(" title"), window->windowTitle());
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const QString where = w->objectName();
        // The names the program gives, the box off the window's too: a label's is made from its
        // caption when a screen reader asks for it, any other control's is set.
        const auto *label = dynamic_cast<const Label *>(w);
        check(where + QStringLiteral(" spoken name"), label ? label->spokenName() : w->accessibleName());
        if (!onWindow(w) || qobject_cast<QMenuBar *>(w) || qobject_cast<QMenu *>(w))
            continue; // the menus are checked by their items
        if (auto *label = qobject_cast<QLabel *>(w))
            check(where, label->text());
        else if (auto *box = qobject_cast<QLineEdit *>(w))
            check(where, box->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            check(where, button->text());
        else if (auto *frame = qobject_cast<QGroupBox *>(w))
            check(where, frame->title());
        check(where + QStringLiteral(" tooltip"), w->toolTip());
    }
    if (auto *main = qobject_cast<QMainWindow *>(window))
        checkActions(main->menuBar()->actions(), QStringLiteral("menu"), problems);
    return problems;
}

QStringList problemsOf(const ScriptedDialogs &dialogs)
{
    QStringList problems;
    for (const ScriptedDialogs::Message &m : dialogs.messages)
        for (const QString &text : {m.title, m.text})
            if (!passes(text))
                problems << QStringLiteral("message: \"") + text + QLatin1Char('"');
    return problems;
}

// What the window and the messages so far show.
void look(WindowFixture &fx, QStringList &problems, const QString &state)
{
    for (const QString &p : problemsOf(&fx.window()) + problemsOf(fx.dialogs()))
        if (!problems.contains(state + QStringLiteral(": ") + p))
            problems << state + QStringLiteral(": ") + p;
}

Label *cell(MainWindow &w, int i)
{
    return ui(w).Z[size_t(i)];
}

// Letters typed on the window, where they reach the keyboard search.
void type(const QString &letters)
{
    testkit::type(letters);
}

void answer(MainWindow &w, const QString &name, const QString &symbol, int clicked)
{
    ui(w).CT_nazev->setText(name);
    ui(w).CT_znacka->setText(symbol);
    testkit::click(cell(w, clicked));
}

// The walks through the modes, each looking at the window where it shows something new.
using Walk = void (*)(WindowFixture &fx, QStringList &problems);

void names(WindowFixture &fx, QStringList &problems)
{
    MainWindow &w = fx.window();
    QVERIFY(w.modes().isActive(Mode::Names));
    look(fx, problems, "names, nothing clicked"); // the boxes name what they will show
    testkit::click(cell(w, 11));
    testkit::click(ui(w).Text[2]); // "Natrium" in the clipboard box
    look(fx, problems, "names, sodium copied");
    w.focusBlank();
    type("Ca");
    QVERIFY(ui(w).Text[8]->isVisible());
    look(fx, problems, "names, search");
}

void configuration(WindowFixture &fx, QStringList &problems)
{
    MainWindow &w = fx.window();
    testkit::choose(w.modes().item(Mode::Configuration));
    testkit::click(cell(w, 26));
    look(fx, problems, "configuration of iron");
}

void oxidation(WindowFixture &fx, QStringList &problems)
{
    MainWindow &w = fx.window();
    testkit::choose(w.modes().item(Mode::Oxidation));
    testkit::click(cell(w, 26));
    look(fx, problems, "oxidation numbers of iron");
    testkit::click(cell(w, 2)); // helium has none
    QVERIFY(!ui(w).lblOx->text().isEmpty());
    look(fx, problems, "oxidation numbers of helium");
    testkit::click(ui(w).Ox[6]);
    look(fx, problems, "elements of +3");
}

void molar(WindowFixture &fx, QStringList &problems)
{
    MainWindow &w = fx.window();
    testkit::choose(w.modes().item(Mode::MolarMass));
    look(fx, problems, "calculator"); // the cells' tooltips give the masses
    for (int group = 1; group <= 20; ++group) // H O H O ...: the twentieth group warns
        testkit::click(cell(w, group % 2 ? 1 : 8));
    QCOMPARE(fx.dialogs().messages.size(), size_t(1));
    look(fx, problems, "calculator, long formula");
}

void properties(WindowFixture &fx, QStringList &problems)
{
    MainWindow &w = fx.window();
    testkit::choose(w.modes().item(Mode::Properties));
    for (Button *b : ui(w).btnVl)
        testkit::click(b);
    testkit::click(ui(w).lblVl[6]);
    look(fx, problems, "properties");
}

void position(WindowFixture &fx, QStringList &problems)
{
    MainWindow &w = fx.window();
    QVERIFY(QDir().mkdir(fx.path("Alkemo.log"))); // neither written nor cleared
    testkit::choose(ui(w).mnuLog);
    *fx.services().randoms = {0.0}; // hydrogen, helium, lithium
    testkit::choose(w.modes().item(Mode::PositionTest));
    look(fx, problems, "position test");
    ui(w).PocetPr->setText(QStringLiteral("tři"));
    testkit::click(cell(w, 1)); // "Počet musí být číslo!"
    ui(w).PocetPr->setText(QStringLiteral("3"));
    testkit::click(cell(w, 60)); // a lanthanoid, left out: the alarm
    testkit::click(cell(w, 2));
    testkit::click(cell(w, 3)); // the result, then the log's failure
    testkit::choose(ui(w).mnuLogClear);
    QCOMPARE(fx.dialogs().messages.size(), size_t(5));
    look(fx, problems, "position test, messages");
}

void identification(WindowFixture &fx, QStringList &problems)
{
    MainWindow &w = fx.window();
    *fx.services().randoms = {0.01}; // sodium first
    testkit::choose(w.modes().item(Mode::IdentificationTest));
    look(fx, problems, "identification test, before a game");
    testkit::click(ui(w).CT_stop);
    look(fx, problems, "identification test, a game");
    // Each refusal says why; the click does not count.
    answer(w, QString(), QString(), 11);
    look(fx, problems, "identification test, no name");
    answer(w, QStringLiteral("Na"), QString(), 11);
    look(fx, problems, "identification test, a short name");
    answer(w, QStringLiteral("Sodík"), QString(), 11);
    look(fx, problems, "identification test, no symbol");
    answer(w, QStringLiteral("Sodík"), QStringLiteral("Nax"), 11);
    look(fx, problems, "identification test, a long symbol");
    QCOMPARE(ui(w).Spatne->caption(), QStringLiteral("0"));
    answer(w, QStringLiteral("Draslík"), QStringLiteral("K"), 11);
    look(fx, problems, "identification test, a wrong answer");
    answer(w, QStringLiteral("Fosfor"), QStringLiteral("P"), 11);
    QVERIFY(ui(w).CT_stop->isVisible()); // two wrong answers lose the game
    look(fx, problems, "identification test, lost");
}

const QList<std::pair<const char *, Walk>> kWalks = {
    {"names view", names},         {"configuration view", configuration}, {"oxidation numbers view", oxidation},
    {"calculator", molar},         {"properties view", properties},       {"position test", position},
    {"identification test", identification},
};

} // namespace

class TranslationTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Installed after Qt's own translation, so asked first.
        QVERIFY(QCoreApplication::installTranslator(&m_marking));
    }

    // The checker itself: a text that is not marked passes only as data.
    void checker_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("a word") << "Upozornění" << false;
        QTest::newRow("a caption with its blanks") << "  Český název" << false;
        QTest::newRow("the window caption") << "Alkemo   verze 3.00" << false;
        QTest::newRow("a word after a marked text") << "\u27E6Skóre: 3,65\u27E7 sec." << false;
        QTest::newRow("a word before a marked text") << "nesprávně: \u27E6Na\u27E7" << false;
        QTest::newRow("a result") << "66,6 % správně" << false;
        QTest::newRow("marked") << "\u27E6Najít: Ca\u27E7" << true;
        QTest::newRow("marked inside marked") << "\u27E6Oxidační čísla: \u27E6– – –\u27E7\u27E7" << true;
        QTest::newRow("a word beside marked inside marked") << "\u27E6Vzorec: \u27E6–\u27E7\u27E7 a" << false;
        QTest::newRow("a mark left open") << "\u27E6Vzorec: \u27E6H2O\u27E7" << false;
        QTest::newRow("marked lines") << "\r\n\u27E6  musíte zadat značku\u27E7\r\n" << true;
        QTest::newRow("a name of the catalogue") << "  Sodík  " << true;
        QTest::newRow("a formula") << "Ca(OH)2" << true;
        QTest::newRow("a mass") << "22,98977" << true;
        QTest::newRow("oxidation numbers") << " +1, +3  (\u20131)" << true;
        QTest::newRow("signs without a number") << "\u2013 \u2013 \u2013" << false;
        QTest::newRow("a group numeral") << "VIIIB" << true;
        QTest::newRow("nothing") << "" << true;
    }

    void checker()
    {
        QFETCH(QString, text);
        QTEST(passes(text), "passes");
    }

    // The window as it starts: every control's caption and tooltip, the menus, the caption.
    void start()
    {
        WindowFixture fx;
        QStringList problems;
        look(fx, problems, "start");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QVERIFY(fx.window().windowTitle().startsWith(kOpen));
        QVERIFY(ui(fx.window()).mnuPismo->text().startsWith(kOpen));
        QVERIFY(fx.window().modes().item(Mode::IdentificationTest)->text().startsWith(kOpen));
    }

    void modes_data()
    {
        QTest::addColumn<int>("walk");
        for (int k = 0; k < kWalks.size(); ++k)
            QTest::newRow(kWalks[k].first) << k;
    }

    void modes()
    {
        QFETCH(int, walk);
        WindowFixture fx;
        QStringList problems;
        kWalks[walk].second(fx, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void settingsThatCannotBeSaved()
    {
        WindowFixture fx;
        QVERIFY(QDir().mkdir(fx.path("Alkemo.ini")));
        fx.close();
        QCOMPARE(fx.dialogs().messages.size(), size_t(1));
        const QStringList problems = problemsOf(fx.dialogs());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void aboutWindow()
    {
        WindowFixture fx;
        dlgAbout d(fx.dialogs(), &fx.window());
        const QStringList problems = problemsOf(&d);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QVERIFY(d.windowTitle().startsWith(kOpen));
        // The right button still selects the address alone, after the translated lead.
        QTest::mousePress(d.Email, Qt::RightButton, {}, testkit::centre(d.Email));
        QCOMPARE(d.Email->selectedText(), about::kEmail);
    }

    // What the program compares or stores stays as it is under a translation: the symbols the
    // keyboard search compares, the names the identification test compares, the instructions'
    // colour, the group numerals, the settings file and the log.
    void dataStaysData()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        QCOMPARE(w.czechName(11), QStringLiteral("  Sodík  "));
        w.focusBlank();
        type("Na");
        QCOMPARE(cell(w, 11)->backColor(), w.colours().BgrA);
        QCOMPARE(ui(w).Text[8]->text(), kOpen + QStringLiteral("Najít: Na") + kClose);

        testkit::choose(ui(w).mnuIUPAC_old);
        QCOMPARE(ui(w).Skupina[3]->text(), QStringLiteral("IIIA"));
        testkit::choose(ui(w).mnuIUPAC);
        QCOMPARE(ui(w).Skupina[3]->text(), QStringLiteral("3"));

        testkit::choose(ui(w).mnuLog);
        *fx.services().randoms = {0.0};
        testkit::choose(w.modes().item(Mode::PositionTest));
        ui(w).PocetPr->setText(QStringLiteral("3"));
        for (int i = 1; i <= 3; ++i)
            testkit::click(cell(w, i));
        QCOMPARE(fx.dialogs().messages.size(), size_t(1));
        QVERIFY(fx.dialogs().messages[0].text.startsWith(kOpen));
        const QByteArray record = testkit::readFile(fx.path("Alkemo.log"));
        QVERIFY2(record.contains("Sk\xF3re: ") && record.contains("sec.") && record.contains("% spr\xE1vn\xEC")
                     && record.contains("(Po\xE8" "et: 3 , Dob\xF8" "e:3, \x8Apatn\xEC:0)\r\n"),
                 record.constData());
        testkit::choose(ui(w).mnuLogClear);
        QCOMPARE(testkit::readFile(fx.path("Alkemo.log")),
                 QByteArray("V\xFDsledky testov\xE1n\xED znalosti um\xEDst\xECn\xED prvk\xF9 v periodick\xE9 "
                            "tabulce prvk\xF9\r\n"));

        *fx.services().randoms = {0.01}; // sodium first
        testkit::choose(w.modes().item(Mode::IdentificationTest));
        QCOMPARE(ui(w).CT_err->backColor(), IdentificationTest::kInstructionsBack);
        testkit::click(ui(w).CT_stop);
        answer(w, QStringLiteral("Sodík"), QStringLiteral("Na"), 11);
        QCOMPARE(ui(w).Dobre->caption(), QStringLiteral("1"));
        testkit::choose(w.modes().item(Mode::PositionTest));

        fx.close();
        const QByteArray settings = testkit::readFile(fx.path("Alkemo.ini"));
        for (const char *line : {"Stav: Test Pozice\r\n", "Bold: False\r\n", "Log: True\r\n", "Skupiny: IUPAC\r\n"})
            QVERIFY2(settings.contains(line), settings.constData());

        // The saved mode starts again.
        const QByteArray saved = "Stav: Test Pozice\r\n";
        WindowFixture again(&saved);
        QVERIFY(again.window().modes().isActive(Mode::PositionTest));
    }

    // The program speaks the first of the user's languages it has a translation for, unless Czech
    // comes first, and Qt's own texts follow it. A copy of the program finds a German translation
    // of one menu caption in share/alkemo/translations beside its folder; Qt's translations are
    // pointed to an empty folder, so that the program says which of Qt's files it looked for.
    void ownTranslation_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("languages"); // the user's list of languages (LANGUAGE)
        QTest::addColumn<bool>("german");
        QTest::newRow("Czech") << "cs_CZ.UTF-8" << "" << false;
        QTest::newRow("German") << "de_DE.UTF-8" << "" << true;
        QTest::newRow("Austrian German") << "de_AT.UTF-8" << "" << true;
        QTest::newRow("French, without a translation") << "fr_FR.UTF-8" << "" << false;
        QTest::newRow("French, then German") << "fr_FR.UTF-8" << "fr:de" << true;
        QTest::newRow("Czech, then German") << "de_DE.UTF-8" << "cs:de" << false;
    }

    void ownTranslation()
    {
#ifndef ALKEMO_TEST_TRANSLATION
        QSKIP("Qt's lrelease (package qt6-l10n-tools) is not installed");
#else
        QFETCH(QString, locale);
        QFETCH(QString, languages);
        QFETCH(bool, german);
        QTemporaryDir dir;
        const QDir root(dir.path());
        QVERIFY(root.mkpath("bin") && root.mkpath("share/alkemo/translations") && root.mkpath("qt-translations"));
        const QString program = dir.filePath("bin/alkemo");
        QVERIFY(QFile::copy(QStringLiteral(ALKEMO_BINARY), program));
        QVERIFY(QFile::copy(QStringLiteral(ALKEMO_TEST_TRANSLATION),
                            dir.filePath("share/alkemo/translations/alkemo_de.qm")));
        const QString conf = QStringLiteral("[Paths]\nPrefix=%1\nPlugins=%2\nTranslations=%3\n")
                                 .arg(QLibraryInfo::path(QLibraryInfo::PrefixPath),
                                      QLibraryInfo::path(QLibraryInfo::PluginsPath), dir.filePath("qt-translations"));
        testkit::writeFile(dir.filePath("bin/qt.conf"), conf.toUtf8());

        // The window drawn by the copy under a locale and a list of languages, and what it said.
        auto snapshot = [&](const QString &name, const QString &lang, const QString &list) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("LC_ALL", lang);
            env.insert("LANG", lang);
            if (list.isEmpty())
                env.remove("LANGUAGE");
            else
                env.insert("LANGUAGE", list);
            QProcess p;
            p.setProcessEnvironment(env);
            p.setWorkingDirectory(dir.path());
            p.start(program, {"-platform", "offscreen", "--snapshot", dir.filePath(name)});
            const bool finished = p.waitForFinished(30000);
            const QByteArray errors = p.readAllStandardError();
            return std::make_tuple(finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, errors,
                                   QImage(dir.filePath(name)));
        };
        const auto [czechRan, czechErrors, czech] = snapshot("czech.png", "cs_CZ.UTF-8", {});
        QVERIFY2(czechRan && !czech.isNull(), czechErrors.constData());
        const auto [ran, errors, shown] = snapshot("shown.png", locale, languages);
        QVERIFY2(ran && !shown.isNull(), errors.constData());
        QVERIFY2(errors.contains("Qt's Czech translation (qtbase_cs.qm") == !german, errors.constData());
        QVERIFY2(errors.contains("Qt's translation qtbase_de") == german, errors.constData());
        QCOMPARE(shown != czech, german); // the menu bar says "Elementnamen"
#endif
    }

private:
    MarkingTranslator m_marking;
};

ALKEMO_TEST_MAIN(TranslationTest)
#include "tst_translation.moc"
