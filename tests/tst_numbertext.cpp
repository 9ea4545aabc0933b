#include <QLocale>
#include <QTest>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/NumberText.h"

// The numbers of the names view in Czech notation. A float prints as the shortest text that reads
// back as it, the nearest such text where several are as short: what std::to_chars gives, which
// this build's library has and the browser build's has not.
class NumberTextTest : public QObject
{
    Q_OBJECT

    static QString reference(float value)
    {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return QLocale().toString(QLocale::c().toDouble(QLatin1String(buffer, int(result.ptr - buffer))), 'g',
                                  QLocale::FloatingPointShortest);
    }

    static float fromBits(quint32 bits)
    {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void byHand_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        // Electronegativities of the data (sodium, hydrogen, fluorine, caesium) and other figures.
        QTest::newRow("0.93") << 0.93f << QStringLiteral("0,93");
        QTest::newRow("2.2") << 2.2f << QStringLiteral("2,2");
        QTest::newRow("3.98") << 3.98f << QStringLiteral("3,98");
        QTest::newRow("0.79") << 0.79f << QStringLiteral("0,79");
        QTest::newRow("0.9") << 0.9f << QStringLiteral("0,9");
        QTest::newRow("whole") << 98.0f << QStringLiteral("98");
        QTest::newRow("zero") << 0.0f << QStringLiteral("0");
        QTest::newRow("negative") << -1.5f << QStringLiteral("-1,5");
        // 2^-24 is 5,9604644775390625e-08; eight digits are the fewest that read back.
        QTest::newRow("2^-24") << std::ldexp(1.0f, -24) << QStringLiteral("5,9604645E-08");
        // The largest float below 1 is 0,99999994; "1" would read back as 1.
        QTest::newRow("below one") << std::nextafter(1.0f, 0.0f) << QStringLiteral("0,99999994");
        // The smallest float above 1: 1,00000012 (2^-23 = 1,19e-7), shortest "1,0000001".
        QTest::newRow("above one") << std::nextafter(1.0f, 2.0f) << QStringLiteral("1,0000001");
    }

    void byHand()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(numbertext::fromFloat(value), text);
    }

    void doubles()
    {
        QCOMPARE(numbertext::fromDouble(22.98977), QStringLiteral("22,98977"));
        QCOMPARE(numbertext::fromDouble(18.01528), QStringLiteral("18,01528"));
    }

    // Next to every power of two, where a float's interval is narrower below than above, and
    // floats spread over the whole range.
    void asTheStandardLibraryWritesIt()
    {
        for (int exponent = -149; exponent <= 127; ++exponent) {
            const float power = std::ldexp(1.0f, exponent);
            float value = power;
            for (int step = 0; step < 20; ++step)
                value = std::nextafter(value, 0.0f);
            for (int step = 0; step < 40 && std::isfinite(value); ++step, value = std::nextafter(value, 2 * power))
                QCOMPARE(numbertext::fromFloat(value), reference(value));
        }
        for (quint32 bits = 1; bits < 0x7F800000u; bits += 49999) {
            const float value = fromBits(bits);
            if (numbertext::fromFloat(value) != reference(value))
                QFAIL(qPrintable(QStringLiteral("%1: %2, not %3")
                                     .arg(bits, 8, 16, QLatin1Char('0'))
                                     .arg(numbertext::fromFloat(value), reference(value))));
        }
    }
};

QTEST_GUILESS_MAIN(NumberTextTest)
#include "tst_numbertext.moc"
