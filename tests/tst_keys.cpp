#include <QKeyEvent>

#include "TestKit.h"
#include "molar/MolarMode.h"

// Keys as an X server delivers them: every event carries the physical key's X keycode as its
// native scan code, the keysym as its native virtual key and the modifier state before the
// event, with the character and the toolkit key that the layout gives at the current level.
namespace {

// X modifier masks.
constexpr quint32 kShiftMask = 1;
constexpr quint32 kNumLockMask = 16; // Mod2
constexpr quint32 kLevel3Mask = 128; // Mod5, AltGr

// A key that types characters: the characters of its levels (plain, Shift, AltGr) on the
// US, Czech and German layouts, as `setxkbmap us|cz|de` lays them out on a pc105 keyboard.
struct PrintingKey {
    const char *name;
    quint32 keycode;
    const char16_t *us, *cz, *de;
};
const PrintingKey kPrinting[] = {
    {"AE02", 11, u"2@", u"ě2@", u"2\""},
    {"AE08", 17, u"8*", u"á8*", u"8("},
    {"AE09", 18, u"9(", u"í9{", u"9)"},
    {"AD12", 35, u"]}", u")(]", u"+*~"},
    {"AC01", 38, u"aA", u"aA", u"aA"},
    {"AB03", 54, u"cC", u"cC", u"cC"},
    {"AB09", 60, u".>", u".:>", u".:"},
    {"AB10", 61, u"/?", u"-_*", u"-_"},
};

// A key that types no character (or a control character), the same on every layout.
struct OtherKey {
    const char *name;
    quint32 keycode;
    quint32 keysym;
    int key;
    const char16_t *text;
    bool keypad = false;
};
const OtherKey kOther[] = {
    {"ESC", 9, 0xff1b, Qt::Key_Escape, u"\x1b"},
    {"RTRN", 36, 0xff0d, Qt::Key_Return, u"\r"},
    {"TAB", 23, 0xff09, Qt::Key_Tab, u"\t"},
    {"LFSH", 50, 0xffe1, Qt::Key_Shift, u""},
    {"FK02", 68, 0xffbf, Qt::Key_F2, u""},
    {"NMLK", 77, 0xff7f, Qt::Key_NumLock, u""},
    {"HOME", 110, 0xff50, Qt::Key_Home, u""},
    {"KPMU", 63, 0xffaa, Qt::Key_Asterisk, u"*", true},
};

// Right Alt: Alt on the US layout, AltGr (ISO_Level3_Shift) on the Czech and German ones.
constexpr quint32 kRightAlt = 108;
// The keypad's "2": KP_2 with NumLock on, KP_Down with it off.
constexpr quint32 kKeypad2 = 88;

struct Event {
    quint32 keycode = 0;
    quint32 keysym = 0;
    int key = 0;
    QString text;
    bool keypad = false;
};

class Keyboard
{
public:
    Keyboard(MainWindow &w, const QString &layout) : m_window(w), m_layout(layout) {}

    // Plays keys by their XKB names: "+KEY" presses, "-KEY" lets go, "KEY" does both, "~KEY"
    // is one auto-repeat of a held key (a release and a press, both marked as repeats).
    void play(const QString &script)
    {
        for (const QString &token : script.split(u' ', Qt::SkipEmptyParts)) {
            const QChar how = token.at(0);
            const QString name = QStringLiteral("+-~").contains(how) ? token.mid(1) : token;
            if (how == u'+') {
                send(QEvent::KeyPress, name, false);
            } else if (how == u'-') {
                send(QEvent::KeyRelease, name, false);
            } else if (how == u'~') {
                send(QEvent::KeyRelease, name, true);
                send(QEvent::KeyPress, name, true);
            } else {
                send(QEvent::KeyPress, name, false);
                send(QEvent::KeyRelease, name, false);
            }
        }
    }

private:
    quint32 state() const
    {
        return (m_shift ? kShiftMask : 0) | (m_level3 ? kLevel3Mask : 0) | (m_numLock ? kNumLockMask : 0);
    }

    Event lookUp(const QString &name) const
    {
        Event e;
        for (const PrintingKey &k : kPrinting) {
            if (name != QLatin1String(k.name))
                continue;
            const QString levels = QString::fromUtf16(m_layout == u"cz" ? k.cz : m_layout == u"de" ? k.de : k.us);
            const int level = m_level3 && levels.size() > 2 ? 2 : m_shift ? 1 : 0;
            const QChar c = levels.at(level);
            e.keycode = k.keycode;
            e.text = c;
            e.key = c.toUpper().unicode();
            e.keysym = c.unicode() < 0x100 ? c.unicode() : 0x01000000 + c.unicode(); // Unicode keysym
            return e;
        }
        for (const OtherKey &k : kOther) {
            if (name != QLatin1String(k.name))
                continue;
            return {k.keycode, k.keysym, k.key, QString::fromUtf16(k.text), k.keypad};
        }
        if (name == u"RALT") {
            if (m_layout == u"us")
                return {kRightAlt, 0xffea, Qt::Key_Alt, {}, false};
            return {kRightAlt, 0xfe03, Qt::Key_AltGr, {}, false};
        }
        if (name == u"KP2") {
            if (m_numLock != m_shift)
                return {kKeypad2, 0xffb2, Qt::Key_2, QStringLiteral("2"), true};
            return {kKeypad2, 0xff99, Qt::Key_Down, {}, true};
        }
        qFatal("no key %s in the test's keyboard", qPrintable(name));
    }

    void send(QEvent::Type type, const QString &name, bool autoRepeat)
    {
        const Event e = lookUp(name);
        const quint32 before = state();
        Qt::KeyboardModifiers modifiers;
        if (before & kShiftMask)
            modifiers |= Qt::ShiftModifier;
        if (before & kLevel3Mask)
            modifiers |= Qt::GroupSwitchModifier;
        if (e.keypad)
            modifiers |= Qt::KeypadModifier;
        QKeyEvent event(type, e.key, modifiers, e.keycode, e.keysym, before, e.text, autoRepeat);
        QWidget *focus = QApplication::focusWidget();
        QApplication::sendEvent(focus ? focus : static_cast<QWidget *>(&m_window), &event);

        const bool down = type == QEvent::KeyPress;
        if (e.key == Qt::Key_Shift)
            m_shift = down;
        else if (e.key == Qt::Key_AltGr)
            m_level3 = down;
        else if (e.key == Qt::Key_NumLock && down && !autoRepeat)
            m_numLock = !m_numLock;
    }

    MainWindow &m_window;
    QString m_layout;
    bool m_shift = false;
    bool m_level3 = false;
    bool m_numLock = false; // as an X server starts
};

} // namespace

// The keyboard of the calculator and of the names view works by physical key, one result per
// keystroke, whatever the layout and whichever key is let go first.
class KeysTest : public QObject
{
    Q_OBJECT
private slots:
    void calculator_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("formula"); // after a click on H

        QTest::newRow("cz: the ě key is 2") << "cz" << "AE02" << "H2";
        QTest::newRow("cz: Shift+ě is 2, Shift let go last") << "cz" << "+LFSH +AE02 -AE02 -LFSH" << "H2";
        QTest::newRow("cz: Shift+ě is 2, Shift let go first") << "cz" << "+LFSH +AE02 -LFSH -AE02" << "H2";
        QTest::newRow("cz: the í key is 9") << "cz" << "AE09" << "H9";
        QTest::newRow("cz: AltGr+á is 8, not its *") << "cz" << "+RALT +AE08 -AE08 -RALT" << "H8";
        QTest::newRow("cz: AltGr+minus is *, AltGr let go last") << "cz" << "+RALT +AB10 -AB10 -RALT" << "H*";
        QTest::newRow("cz: AltGr+minus is *, AltGr let go first") << "cz" << "+RALT +AB10 -RALT -AB10" << "H*";
        QTest::newRow("us: 2") << "us" << "AE02" << "H2";
        QTest::newRow("us: Shift+8 is 8, Shift let go last") << "us" << "+LFSH +AE08 -AE08 -LFSH" << "H8";
        QTest::newRow("us: Shift+8 is 8, Shift let go first") << "us" << "+LFSH +AE08 -LFSH -AE08" << "H8";
        QTest::newRow("us: Shift+9 is 9, Shift let go last") << "us" << "+LFSH +AE09 -AE09 -LFSH" << "H9";
        QTest::newRow("us: Shift+9 is 9, Shift let go first") << "us" << "+LFSH +AE09 -LFSH -AE09" << "H9";
        QTest::newRow("de: Shift+plus is *, Shift let go last") << "de" << "+LFSH +AD12 -AD12 -LFSH" << "H*";
        QTest::newRow("de: Shift+plus is *, Shift let go first") << "de" << "+LFSH +AD12 -LFSH -AD12" << "H*";
        QTest::newRow("two digits overlapping") << "us" << "+AE02 +AE09 -AE02 -AE09" << "H29";
        QTest::newRow("a held key repeating gives one digit") << "cz" << "+AE08 ~AE08 ~AE08 ~AE08 -AE08" << "H8";
        QTest::newRow("keypad 2") << "us" << "NMLK KP2" << "H2";
        QTest::newRow("keypad 2 on the Czech layout") << "cz" << "NMLK KP2" << "H2";
        QTest::newRow("keypad 2 without NumLock is the arrow down") << "us" << "KP2" << "H";
        QTest::newRow("keypad *") << "cz" << "KPMU" << "H*";
        QTest::newRow("keypad * with Shift") << "us" << "+LFSH +KPMU -LFSH -KPMU" << "H*";
        // A key pressed while another window had the keyboard (a message box) is no keystroke here.
        QTest::newRow("a release without its press, ě key") << "cz" << "-AE02" << "H";
        QTest::newRow("a release without its press, Shift held") << "us" << "+LFSH -AE08 -LFSH" << "H";
        QTest::newRow("other keys do nothing") << "cz" << "LFSH TAB FK02 HOME AB09 ESC AC01 RALT NMLK" << "H";
    }

    void calculator()
    {
        QFETCH(QString, layout);
        QFETCH(QString, keys);
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(w.modes().item(Mode::MolarMass));
        testkit::click(ui(w).Z[1]);
        Keyboard(w, layout).play(keys);
        QTEST(ui(w).Vzorec->caption(), "formula");
        QCOMPARE(fx.dialogs().messages.size(), size_t(0));
    }

    // A full formula answers every key release with its message, Shift's too.
    void fullFormulaAnswersEveryRelease()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(w.modes().item(Mode::MolarMass));
        for (int i = 0; i < 10; ++i) {
            testkit::click(ui(w).Z[1]);
            testkit::click(ui(w).Z[8]);
        }
        QCOMPARE(app::molar(w).groupCount(), 20);
        const size_t before = fx.dialogs().messages.size();
        Keyboard(w, QStringLiteral("cz")).play(QStringLiteral("+LFSH +AE02 -LFSH -AE02"));
        QCOMPARE(fx.dialogs().messages.size(), before + 2);
        QCOMPARE(fx.dialogs().messages.back().text, QStringLiteral(" Vzorec nemůže být delší! "));

        // Enter pressed on that message closes it; its release, which comes to the window, must
        // not show the message again (a user could never get away from it with the keyboard).
        Keyboard(w, QStringLiteral("cz")).play(QStringLiteral("-RTRN"));
        QCOMPARE(fx.dialogs().messages.size(), before + 2);
    }

    // A key held when another window takes the keyboard is let go there. A release of that key
    // that reaches the window afterwards, its press gone to the other window, types nothing.
    void keyHeldWhenTheWindowIsLeft()
    {
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(w.modes().item(Mode::MolarMass));
        testkit::click(ui(w).Z[1]);
        Keyboard keyboard(w, QStringLiteral("cz"));
        keyboard.play(QStringLiteral("+AE02"));
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QTRY_VERIFY(!w.isActiveWindow());
        QApplication::setActiveWindow(&w);
        QTRY_VERIFY(w.isActiveWindow());
        keyboard.play(QStringLiteral("-AE02"));
        QCOMPARE(ui(w).Vzorec->caption(), QStringLiteral("H"));
        keyboard.play(QStringLiteral("AE02")); // pressed and let go in the window: a digit
        QCOMPARE(ui(w).Vzorec->caption(), QStringLiteral("H2"));
    }

    void anyKeyShowsRuthenium_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("key");
        for (const char *key : {"LFSH", "TAB", "FK02", "HOME", "AB09", "ESC", "KPMU", "NMLK"})
            QTest::newRow(key) << "us" << key;
        QTest::newRow("AltGr") << "cz" << "RALT";
        QTest::newRow("the ě key") << "cz" << "AE02";
    }

    // In a fresh names view (nothing shown yet) any key, once let go, shows element 44.
    void anyKeyShowsRuthenium()
    {
        QFETCH(QString, layout);
        QFETCH(QString, key);
        WindowFixture fx;
        MainWindow &w = fx.window();
        QVERIFY(w.modes().isActive(Mode::Names));
        QCOMPARE(int(w.element().number), 0);
        Keyboard keyboard(w, layout);
        keyboard.play(QLatin1Char('+') + key);
        QCOMPARE(int(w.element().number), 0);
        keyboard.play(QLatin1Char('-') + key);
        QCOMPARE(int(w.element().number), 44);
        QCOMPARE(ui(w).Text[2]->text(), QStringLiteral("  Ruthenium"));
    }

    void searchGoesByTypedCharacters_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("display");
        QTest::newRow("us: the 2 key changes nothing") << "us" << "Najít: Ca";
        QTest::newRow("cz: the ě key ends the search") << "cz" << "";
    }

    // The keyboard search reads the typed character: on the Czech layout the number row types
    // accented letters, which end the search.
    void searchGoesByTypedCharacters()
    {
        QFETCH(QString, layout);
        QFETCH(QString, display);
        WindowFixture fx;
        MainWindow &w = fx.window();
        Keyboard keyboard(w, layout);
        keyboard.play(QStringLiteral("AB03 AC01"));
        QCOMPARE(int(w.element().number), 20);
        QCOMPARE(ui(w).Text[8]->text(), QStringLiteral("Najít: Ca"));
        keyboard.play(QStringLiteral("AE02"));
        QCOMPARE(int(w.element().number), 20);
        QCOMPARE(ui(w).Frame->isVisible() ? ui(w).Text[8]->text() : QString(), display);
    }
};

ALKEMO_TEST_MAIN(KeysTest)
#include "tst_keys.moc"
