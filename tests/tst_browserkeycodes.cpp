#include <QKeyEvent>
#include <QSet>
#include <QTest>

#include "toolkit/BrowserKeyCodes.h"
#include "toolkit/HeldKeys.h"

// The browser build's keys: KeyboardEvent.code given the codes a Windows keyboard gives that key
// (virtual-key codes of a US layout, set-1 scan codes), then read as Windows' keys are.
class BrowserKeyCodesTest : public QObject
{
    Q_OBJECT

private slots:
    void codes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<uint>("virtualKey");
        QTest::addColumn<uint>("scanCode");
        QTest::newRow("Digit2") << QStringLiteral("Digit2") << uint('2') << 0x03u;
        QTest::newRow("Digit0") << QStringLiteral("Digit0") << uint('0') << 0x0Bu;
        QTest::newRow("KeyF") << QStringLiteral("KeyF") << uint('F') << 0x21u;
        QTest::newRow("Numpad7") << QStringLiteral("Numpad7") << 0x67u << 0x47u;
        QTest::newRow("NumpadMultiply") << QStringLiteral("NumpadMultiply") << 0x6Au << 0x37u;
        QTest::newRow("ArrowLeft") << QStringLiteral("ArrowLeft") << 0x25u << 0x14Bu;
        QTest::newRow("Enter") << QStringLiteral("Enter") << 0x0Du << 0x1Cu;
        QTest::newRow("NumpadEnter") << QStringLiteral("NumpadEnter") << 0x0Du << 0x11Cu;
        QTest::newRow("Tab") << QStringLiteral("Tab") << 0x09u << 0x0Fu;
    }

    void codes()
    {
        QFETCH(QString, code);
        QFETCH(uint, virtualKey);
        QFETCH(uint, scanCode);
        const std::optional<BrowserKey> key = browserKey(code);
        QVERIFY(key);
        QCOMPARE(key->virtualKey, virtualKey);
        QCOMPARE(key->scanCode, scanCode);
    }

    void unknownCodes()
    {
        QVERIFY(!browserKey(u""));
        QVERIFY(!browserKey(u"Digit"));
        QVERIFY(!browserKey(u"digit2"));
        QVERIFY(!browserKey(u"Lang1"));
        QVERIFY(!browserKey(u"KeyŽ"));
        QVERIFY(!browserKey(u"AVeryLongNameOfNoKeyAtAll"));
    }

    // Each key's release is told from another's by the scan code.
    void everyKeyHasItsOwnScanCode()
    {
        QSet<quint32> seen;
        for (const char *code : {"Digit1", "Digit2", "KeyQ", "KeyW", "Numpad1", "Numpad2", "ShiftLeft", "ShiftRight",
                                 "ControlLeft", "ControlRight", "Enter", "NumpadEnter", "ArrowUp", "Numpad8"}) {
            const std::optional<BrowserKey> key = browserKey(QString::fromLatin1(code));
            QVERIFY2(key, code);
            QVERIFY2(!seen.contains(key->scanCode), code);
            seen.insert(key->scanCode);
        }
    }

    // The Czech number row's second key types "ě" and gives the calculator its 2, as on Windows.
    void theCzechNumberRowGivesDigits()
    {
        const BrowserKey key = *browserKey(u"Digit2");
        const QKeyEvent press(QEvent::KeyPress, 0x11A /* Ě */, Qt::NoModifier, key.scanCode, key.virtualKey, 0,
                              QStringLiteral("ě"));
        QCOMPARE(keyCodeOf(press, NativeKeys::WindowsVirtualKey), KeyCode(int('2')));
        HeldKeys held(NativeKeys::WindowsVirtualKey);
        held.pressed(press);
        const QKeyEvent release(QEvent::KeyRelease, 0x11A, Qt::NoModifier, key.scanCode, key.virtualKey, 0,
                                QStringLiteral("ě"));
        QCOMPARE(held.released(release), std::optional<KeyCode>(KeyCode(int('2'))));
    }
};

QTEST_MAIN(BrowserKeyCodesTest)
#include "tst_browserkeycodes.moc"
