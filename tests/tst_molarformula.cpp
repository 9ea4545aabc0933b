/*
 * Drives a Formula without any window: formulascript::played turns a script of inputs into a
 * formula, and the tests read back its text and its mass. The data rows trace how closing
 * brackets, the star and the leading coefficient choose which groups a count multiplies. A second
 * test checks what clear() resets and what it keeps.
 */
#include "FormulaScript.h"
#include "TestKit.h"

class MolarFormulaTest : public QObject
{
    Q_OBJECT
private slots:
    // How brackets, the factor mark and the leading coefficient multiply the groups.
    void multipliers_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mass");

        // The unmatched ")" multiplies everything back to the start: (15,9994 + 1,00794) × 2 =
        // 34,01468.
        QTest::newRow("closing bracket without opening reaches the start") << "OH)2" << "OH)2" << "34.014680";
        QTest::newRow("nested brackets of one kind: the outer reaches the inner only")
            << "(H(OH)2)3" << "(H(OH)2)3" << "103.051980";
        QTest::newRow("closing brackets only") << ")]" << ")]" << "0.000000";
        QTest::newRow("bracket of the other kind passed over") << "[OH)2]3" << "[OH)2]3" << "102.044040";
        QTest::newRow("coefficient times bracket") << "2Ca(OH)2" << "2Ca(OH)2" << "148.185360";
        // The coefficient 2 still doubles H (2,01588), but O after the bare star counts once
        // (15,9994), giving 18,01528.
        QTest::newRow("star without count replaces coefficient by 1") << "2H*O" << "2H*O" << "18.015280";
        QTest::newRow("bracket after star") << "H*2(OH)3" << "H*2(OH)3" << "103.051980";
        // A bracket count of 0 removes the OH, so only hydrogen's 1,00794 is left.
        QTest::newRow("bracket count 0") << "H(OH)~0" << "H(OH)0" << "1.007940";
        // The typed 0 followed by 1 gives a count of 1, which the text then leaves out.
        QTest::newRow("count 01 reads as 1") << "H~0~1" << "H" << "1.007940";
        QTest::newRow("star count taken back, its factor with it") << "H*2O<<" << "H*" << "1.007940";
    }

    void multipliers()
    {
        QFETCH(QString, script);
        QString skipped;
        // Any part of the script that is not an input lands in skipped, which must stay empty.
        Formula f = formulascript::played(script, &skipped).formula();
        QVERIFY2(skipped.isEmpty(), qPrintable(skipped));
        QTEST(f.text(), "text");
        // QString::number ignores the locale, so these masses use a dot where the window shows a
        // comma.
        QTEST(QString::number(f.mass(), 'f', 6), "mass");
    }

    // Clearing keeps the digit flag (a following keypad 0 still extends) and empties every group.
    void clearKeepsTheDigitFlag()
    {
        Formula f = formulascript::played(QStringLiteral("HHO2")).formula();
        QVERIFY(f.lastInputWasDigit());
        f.clear();
        QVERIFY(f.lastInputWasDigit());
        QCOMPARE(f.length(), 0);
        QVERIFY(f.isEmpty());
        // The bound is inclusive, so slots 0 through kMaxGroups must all be empty and keep the
        // multiplier 1.
        for (int i = 0; i <= Formula::kMaxGroups; ++i) {
            QVERIFY(f.groupText(i).isEmpty() && f.countText(i).isEmpty() && !f.groupMass(i));
            QCOMPARE(f.multiplier(i), 1.0);
        }
    }
};

ALKEMO_TEST_MAIN(MolarFormulaTest)
#include "tst_molarformula.moc"
