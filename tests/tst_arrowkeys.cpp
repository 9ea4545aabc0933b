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
        QTest::addColumn<int>("last");     // the table's last element
        const int up = int(KeyCode::Up), down = int(KeyCode::Down);
        const int left = int(KeyCode::Left), right = int(KeyCode::Right);
        // Nothing shown yet: Right starts at hydrogen, any other key shows ruthenium.
        QTest::newRow("nothing shown, right") << 0 << right << 1 << 109;
        QTest::newRow("nothing shown, left") << 0 << left << 44 << 109;
        QTest::newRow("nothing shown, up") << 0 << up << 44 << 109;
        QTest::newRow("nothing shown, down") << 0 << down << 44 << 109;
        QTest::newRow("nothing shown, a letter") << 0 << int(keycode::letter(0)) << 44 << 109;
        // Once something is shown, a key that does not move shows nothing anew.
        QTest::newRow("sodium, a letter") << 11 << int(keycode::letter(0)) << 0 << 109;
        QTest::newRow("hydrogen, left") << 1 << left << 0 << 109;
        QTest::newRow("meitnerium, right") << 109 << right << 0 << 109;
        QTest::newRow("beryllium, up") << 4 << up << 0 << 109;
        QTest::newRow("cerium, up") << 58 << up << 0 << 109;
        // The steps of the table: 3 and 1, ±8, ±18, ±32.
        QTest::newRow("lithium, up") << 3 << up << 1 << 109;
        QTest::newRow("hydrogen, down") << 1 << down << 3 << 109;
        QTest::newRow("magnesium, up") << 12 << up << 4 << 109;
        QTest::newRow("boron, down") << 5 << down << 13 << 109;
        QTest::newRow("potassium, up") << 19 << up << 11 << 109;
        QTest::newRow("iron, up (no cell above)") << 26 << up << 0 << 109;
        QTest::newRow("chlorine, down") << 17 << down << 35 << 109;
        QTest::newRow("gold, up") << 79 << up << 47 << 109;
        QTest::newRow("cerium, down") << 58 << down << 90 << 109;
        QTest::newRow("sodium, right") << 11 << right << 12 << 109;
        QTest::newRow("sodium, left") << 11 << left << 10 << 109;
        // The table of 118 elements: platinum down onto darmstadtium, meitnerium right onto it,
        // oganesson the last.
        QTest::newRow("118: platinum, down") << 78 << down << 110 << 118;
        QTest::newRow("109: platinum, down") << 78 << down << 0 << 109;
        QTest::newRow("118: meitnerium, right") << 109 << right << 110 << 118;
        QTest::newRow("118: oganesson, right") << 118 << right << 0 << 118;
        QTest::newRow("118: radon, down") << 86 << down << 118 << 118;
    }

    void elementAfter()
    {
        QFETCH(int, shown);
        QFETCH(int, key);
        QFETCH(int, expected);
        QFETCH(int, last);
        QCOMPARE(arrowkeys::elementAfter(shown, KeyCode(key), last), expected);
    }
};

ALKEMO_TEST_MAIN(ArrowKeysTest)
#include "tst_arrowkeys.moc"
