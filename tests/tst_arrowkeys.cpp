#include "TestKit.h"
#include "views/ArrowKeys.h"

// The arrow-key steps alone, without a window: the element shown after a key is let go.
class ArrowKeysTest : public QObject
{
    Q_OBJECT
private slots:
    void elementAfter_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected"); // 0: nothing is shown anew
        const int up = int(KeyCode::Up), down = int(KeyCode::Down);
        const int left = int(KeyCode::Left), right = int(KeyCode::Right);
        // Nothing shown yet: Right starts at hydrogen, any other key shows ruthenium.
        QTest::newRow("nothing shown, right") << 0 << right << 1;
        QTest::newRow("nothing shown, left") << 0 << left << 44;
        QTest::newRow("nothing shown, up") << 0 << up << 44;
        QTest::newRow("nothing shown, down") << 0 << down << 44;
        QTest::newRow("nothing shown, a letter") << 0 << int(keycode::letter(0)) << 44;
        // Once something is shown, a key that does not move shows nothing anew.
        QTest::newRow("sodium, a letter") << 11 << int(keycode::letter(0)) << 0;
        QTest::newRow("hydrogen, left") << 1 << left << 0;
        QTest::newRow("meitnerium, right") << 109 << right << 0;
        QTest::newRow("beryllium, up") << 4 << up << 0;
        QTest::newRow("cerium, up") << 58 << up << 0;
        // The steps of the table: 3 and 1, ±8, ±18, ±32.
        QTest::newRow("lithium, up") << 3 << up << 1;
        QTest::newRow("hydrogen, down") << 1 << down << 3;
        QTest::newRow("magnesium, up") << 12 << up << 4;
        QTest::newRow("boron, down") << 5 << down << 13;
        QTest::newRow("potassium, up") << 19 << up << 11;
        QTest::newRow("iron, up (no cell above)") << 26 << up << 0;
        QTest::newRow("chlorine, down") << 17 << down << 35;
        QTest::newRow("gold, up") << 79 << up << 47;
        QTest::newRow("cerium, down") << 58 << down << 90;
        QTest::newRow("sodium, right") << 11 << right << 12;
        QTest::newRow("sodium, left") << 11 << left << 10;
    }

    void elementAfter()
    {
        QFETCH(int, shown);
        QFETCH(int, key);
        QFETCH(int, expected);
        QCOMPARE(arrowkeys::elementAfter(shown, KeyCode(key)), expected);
    }
};

ALKEMO_TEST_MAIN(ArrowKeysTest)
#include "tst_arrowkeys.moc"
