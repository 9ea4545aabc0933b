#include <QKeyEvent>

#include "TestKit.h"

// Keys from a keyboard that uploads a keymap of its own (an on-screen keyboard on a wlroots
// desktop, an input tool such as wtype): its keys sit on keycodes of its own choosing, those of
// the number row among them, and what they type is what counts. Events as an X server or a
// Wayland compositor delivers them: the X keycode as the native scan code, the keysym as the
// native virtual key.
namespace {

struct Key {
    quint32 keycode;
    quint32 keysym;
    int key;
    QString text;
    bool keypad = false;
};

// Keys by name: "3@10" is a key typing "3" on keycode 10, "space@12" a blank on keycode 12.
Key parse(const QString &token)
{
    const QStringList parts = token.split(u'@');
    const QString what = parts[0];
    const quint32 keycode = parts[1].toUInt();
    if (what == u"space")
        return {keycode, 0x20, Qt::Key_Space, QStringLiteral(" ")};
    if (what == u"BackSpace")
        return {keycode, 0xff08, Qt::Key_Backspace, QStringLiteral("\b")};
    if (what.startsWith(u"KP_")) { // the numeric keypad, NumLock on
        const int digit = what.back().digitValue();
        return {keycode, quint32(0xffb0 + digit), Qt::Key_0 + digit, what.right(1), true};
    }
    const QChar c = what.at(0);
    return {keycode, c.unicode(), c.toUpper().unicode(), what};
}

void play(MainWindow &w, const QString &keys)
{
    for (const QString &token : keys.split(u' ', Qt::SkipEmptyParts)) {
        const Key k = parse(token);
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, k.key, k.keypad ? Qt::KeypadModifier : Qt::NoModifier, k.keycode, k.keysym, 0,
                            k.text);
            QWidget *focus = QApplication::focusWidget();
            QApplication::sendEvent(focus ? focus : static_cast<QWidget *>(&w), &event);
        }
    }
}

} // namespace

class OwnKeymapTest : public QObject
{
    Q_OBJECT
private slots:
    void calculator_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("formula"); // after a click on H
        // Keycodes 10 to 19 are the number row's "1" to "0" on a physical keyboard.
        QTest::newRow("3 on the key of 1") << "3@10" << "H3";
        QTest::newRow("3 and 7 on the keys of 1 and 2") << "3@10 7@11" << "H37";
        QTest::newRow("0 on the key of 5") << "0@14" << "H0";
        QTest::newRow("5 on a spare keycode") << "5@200" << "H5";
        QTest::newRow("a blank on the key of 3") << "space@12" << "H ";
        QTest::newRow("Backspace on the key of 0") << "3@10 BackSpace@19" << "H";
        QTest::newRow("the keypad's 5 on the key of 4") << "KP_5@13" << "H5";
        // A letter on the number row's keycode is still the row's digit: nothing tells such a
        // keymap from a layout that types letters there (the Czech one types "ě" on the key of 2).
        QTest::newRow("a letter on the key of 2") << "x@11" << "H2";
    }

    void calculator()
    {
        QFETCH(QString, keys);
        WindowFixture fx;
        MainWindow &w = fx.window();
        testkit::choose(w.modes().item(Mode::MolarMass));
        testkit::click(ui(w).Z[1]);
        play(w, keys);
        QTEST(ui(w).Vzorec->caption(), "formula");
        QCOMPARE(fx.dialogs().messages.size(), size_t(0));
    }
};

ALKEMO_TEST_MAIN(OwnKeymapTest)
#include "tst_keys_ownkeymap.moc"
