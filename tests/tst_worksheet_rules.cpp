// What a worksheet holds, without any window: the pool, the draw for a variant code, the key's
// file name and what a teacher may ask for. Runs under QCoreApplication.
#include <QCoreApplication>
#include <QTest>
#include <set>

#include "worksheet/SheetRules.h"

using worksheet::Kind;

class WorksheetRulesTest : public QObject
{
    Q_OBJECT
private slots:
    // The position test's pool: 1..57 and 72..89 always, 58..71 with the lanthanoids, 90 to the
    // last element with the actinoids.
    void pool_data()
    {
        // Each row lists `in` numbers that must be in the pool and `out` numbers that must not be,
        // besides the pool's exact size.
        QTest::addColumn<int>("elements");
        QTest::addColumn<bool>("lanthanoids");
        QTest::addColumn<bool>("actinoids");
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("in");
        QTest::addColumn<QList<int>>("out");
        // 1..57 and 72..89 give 57 + 18 = 75 numbers; the lanthanoids add 58..71 (14, so 89), and
        // the actinoids add 90..109 (20, so 95); both boxes give all 109.
        QTest::newRow("109, neither box") << 109 << false << false << 75 << QList<int>{1, 57, 72, 89}
                                          << QList<int>{58, 71, 90, 109};
        QTest::newRow("109, lanthanoids") << 109 << true << false << 89 << QList<int>{58, 71} << QList<int>{90};
        QTest::newRow("109, actinoids") << 109 << false << true << 95 << QList<int>{90, 103, 109}
                                        << QList<int>{58, 110};
        QTest::newRow("109, both") << 109 << true << true << 109 << QList<int>{1, 109} << QList<int>{110};
        // With 118 elements the base pool is still 75. The actinoids add 90..118 (29), giving 104,
        // and both boxes give all 118.
        QTest::newRow("118, neither box") << 118 << false << false << 75 << QList<int>{89}
                                          << QList<int>{90, 110, 118};
        QTest::newRow("118, actinoids") << 118 << false << true << 104 << QList<int>{110, 118} << QList<int>{71};
        QTest::newRow("118, both") << 118 << true << true << 118 << QList<int>{118} << QList<int>{};
    }

    void pool()
    {
        QFETCH(int, elements);
        QFETCH(bool, lanthanoids);
        QFETCH(bool, actinoids);
        QFETCH(int, size);
        QFETCH(QList<int>, in);
        QFETCH(QList<int>, out);
        const std::vector<int> pool = worksheet::positionTestPool(elements, lanthanoids, actinoids);
        QCOMPARE(int(pool.size()), size);
        // Membership is checked through a set. The QVERIFY2 message names the offending number, so
        // a failure shows which one.
        const std::set<int> members(pool.begin(), pool.end());
        for (int n : in)
            QVERIFY2(members.count(n), qPrintable(QString::number(n)));
        for (int n : out)
            QVERIFY2(!members.count(n), qPrintable(QString::number(n)));
    }

    // A test sheet's elements: as many as asked, different, from the pool; the same code draws
    // the same ones in the same order, another code others; the whole pool can be asked.
    void draw_data()
    {
        QTest::addColumn<int>("elements");
        QTest::addColumn<bool>("lanthanoids");
        QTest::addColumn<bool>("actinoids");
        QTest::addColumn<int>("count");
        QTest::newRow("one") << 109 << false << false << 1;
        QTest::newRow("a class test") << 109 << true << false << 20;
        QTest::newRow("the whole pool of 75") << 109 << false << false << 75;
        QTest::newRow("the whole table of 118") << 118 << true << true << 118;
    }

    // Each draw runs only on a request that problem() accepts. It then checks size, uniqueness,
    // membership and repeatability for code "A", and difference for code "B".
    void draw()
    {
        QFETCH(int, elements);
        QFETCH(bool, lanthanoids);
        QFETCH(bool, actinoids);
        QFETCH(int, count);
        worksheet::Request request;
        request.kind = Kind::Test;
        request.elementCount = elements;
        request.lanthanoids = lanthanoids;
        request.actinoids = actinoids;
        request.count = count;
        // An empty problem string means the request is valid; askedElements is only exercised on
        // requests that pass this check.
        QVERIFY(worksheet::problem(request).isEmpty());
        const std::vector<int> pool = worksheet::positionTestPool(elements, lanthanoids, actinoids);
        const std::set<int> members(pool.begin(), pool.end());

        request.code = QStringLiteral("A");
        const std::vector<int> a = worksheet::askedElements(request);
        QCOMPARE(int(a.size()), count);
        // A set as large as the vector proves that no element was drawn twice.
        QCOMPARE(int(std::set<int>(a.begin(), a.end()).size()), count);
        for (int n : a)
            QVERIFY(members.count(n));
        // A second draw with the same code must equal the first, order included, so the draw
        // depends only on the request.
        QCOMPARE(worksheet::askedElements(request), a);

        request.code = QStringLiteral("B");
        const std::vector<int> b = worksheet::askedElements(request);
        QCOMPARE(int(b.size()), count);
        // Only compared above one element: a single draw from two codes may land on the same
        // element.
        if (count > 1)
            QVERIFY(a != b); // with the whole pool, at least the order differs
    }

    // Twenty codes of twenty elements each: no two alike, and every element of the pool comes up.
    void codesSpreadOverThePool()
    {
        // The pool of 109 elements without either box has 75 members. drawElements gets it
        // directly, with the codes "0" to "19".
        const std::vector<int> pool = worksheet::positionTestPool(109, false, false);
        std::set<std::vector<int>> sheets;
        std::set<int> seen;
        for (int k = 0; k < 20; ++k) {
            const std::vector<int> drawn = worksheet::drawElements(pool, 20, QString::number(k));
            sheets.insert(drawn);
            seen.insert(drawn.begin(), drawn.end());
        }
        // All 20 sheets must differ as ordered vectors. Their 400 draws together must cover all 75
        // pool members.
        QCOMPARE(int(sheets.size()), 20);
        QCOMPARE(int(seen.size()), 75);
    }

    void below()
    {
        // The generator is seeded from the code "X", so the sequence of 200 values is the same on
        // every run.
        worksheet::CodeGenerator generator(QStringLiteral("X"));
        std::set<int> values;
        for (int i = 0; i < 200; ++i) {
            const int v = generator.below(7);
            QVERIFY(v >= 0 && v < 7);
            values.insert(v);
        }
        // All seven values 0..6 must occur in 200 draws. below(1) has only 0 to give.
        QCOMPARE(int(values.size()), 7);
        QCOMPARE(generator.below(1), 0);
    }

    void code_data()
    {
        // `typed` is what the user entered. Blanks around it are dropped and small letters raised,
        // for example "  b " becomes "B". Up to eight letters or digits are kept; diacritics,
        // dashes and inner blanks are refused.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code"); // null: refused
        QTest::newRow("letter") << "A" << "A";
        QTest::newRow("small letter, blanks") << "  b " << "B";
        QTest::newRow("eight characters") << "7B2020X1" << "7B2020X1";
        QTest::newRow("nine") << "ABCDEFGHI" << QString();
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("blank inside") << "A B" << QString();
        QTest::newRow("diacritics") << "Č" << QString();
        QTest::newRow("dash") << "A-1" << QString();
    }

    void code()
    {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        const std::optional<QString> normalised = worksheet::normalisedCode(typed);
        QCOMPARE(normalised.value_or(QString()), code);
        // A null expected code stands for refusal. has_value must match, so a refusal cannot pass
        // as an accepted empty string.
        QCOMPARE(normalised.has_value(), !code.isNull());
    }

    void nextCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("next");
        // Letter-only codes count on like Z→AA and AZ→BA. Trailing digits are raised as a number
        // (B9→B10, 99→100), and "7B" gets "2" appended. An empty code starts at "A", and after
        // eight Z it wraps to "A", since nine characters would be too long.
        QTest::newRow("A") << "A" << "B";
        QTest::newRow("Z") << "Z" << "AA";
        QTest::newRow("AZ") << "AZ" << "BA";
        QTest::newRow("ZZ") << "ZZ" << "AAA";
        QTest::newRow("7B1") << "7B1" << "7B2";
        QTest::newRow("B9") << "B9" << "B10";
        QTest::newRow("19") << "19" << "20";
        QTest::newRow("99") << "99" << "100";
        QTest::newRow("7B") << "7B" << "7B2";
        QTest::newRow("none") << "" << "A";
        QTest::newRow("eight Z") << "ZZZZZZZZ" << "A";
    }

    void nextCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, next);
        QCOMPARE(worksheet::nextCode(code), next);
    }

    void kindWord_data()
    {
        // Words are case-sensitive: "Blank" is refused. "test" needs a colon and a plain count;
        // "test:99999", "test:-3" and "test:1x" are refused, while the range of an accepted count
        // is left to problem().
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("kind"); // -1: refused
        QTest::addColumn<int>("count");
        QTest::newRow("blank") << "blank" << int(Kind::Blank) << 0;
        QTest::newRow("symbols") << "symbols" << int(Kind::Symbols) << 0;
        QTest::newRow("test:12") << "test:12" << int(Kind::Test) << 12;
        QTest::newRow("test:0 is read, the count is checked later") << "test:0" << int(Kind::Test) << 0;
        QTest::newRow("test: without a count") << "test:" << -1 << 0;
        QTest::newRow("test:-3") << "test:-3" << -1 << 0;
        QTest::newRow("test:1x") << "test:1x" << -1 << 0;
        QTest::newRow("test:99999") << "test:99999" << -1 << 0;
        QTest::newRow("capitals") << "Blank" << -1 << 0;
        QTest::newRow("test") << "test" << -1 << 0;
    }

    void kindWord()
    {
        QFETCH(QString, word);
        QFETCH(int, kind);
        QFETCH(int, count);
        // The count comes back through the pointer. The refused rows expect `read` still 0
        // afterwards.
        int read = 0;
        const std::optional<Kind> k = worksheet::kindFromWord(word, &read);
        QCOMPARE(k ? int(*k) : -1, kind);
        QCOMPARE(read, count);
    }

    void keyPath_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("key");
        // "-klic" goes in before a ".pdf" ending, of either case, and that ending keeps its case.
        // A name without that ending gets "-klic.pdf" appended to the whole name, as "test.txt"
        // shows.
        QTest::newRow("plain") << "test.pdf" << "test-klic.pdf";
        QTest::newRow("folder") << "/tmp/8.A/test.pdf" << "/tmp/8.A/test-klic.pdf";
        QTest::newRow("capital ending kept") << "TEST.PDF" << "TEST-klic.PDF";
        QTest::newRow("no ending") << "test" << "test-klic.pdf";
        QTest::newRow("another ending") << "test.txt" << "test.txt-klic.pdf";
    }

    void keyPath()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, key);
        QCOMPARE(worksheet::keyPath(sheet), key);
    }

    // A test's count runs from 1 to the pool's size; other kinds have none.
    void problems_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("elements");
        QTest::addColumn<bool>("actinoids");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("problem");
        QTest::newRow("test of 75 of 75") << int(Kind::Test) << 109 << false << 75 << "A" << "";
        // Above the pool's 75 and at 0, the message states the allowed range with the pool size.
        QTest::newRow("test of 76 of 75") << int(Kind::Test) << 109 << false << 76 << "A"
                                          << "Počet prvků testu musí být od 1 do 75.";
        QTest::newRow("test of 0") << int(Kind::Test) << 109 << false << 0 << "A"
                                   << "Počet prvků testu musí být od 1 do 75.";
        // 104 matches the pool of 118 elements with actinoids only, 75 + 29. lanthanoids is left
        // at Request's default here.
        QTest::newRow("test of 104 of 118 with actinoids") << int(Kind::Test) << 118 << true << 104 << "A" << "";
        QTest::newRow("blank, count unused") << int(Kind::Blank) << 109 << false << 0 << "A" << "";
        // The code is checked even for a blank sheet. "A B" is refused for its inner blank.
        QTest::newRow("bad code") << int(Kind::Blank) << 109 << false << 0 << "A B"
                                  << "Kód varianty musí mít 1 až 8 písmen bez diakritiky nebo číslic.";
    }

    void problems()
    {
        QFETCH(int, kind);
        QFETCH(int, elements);
        QFETCH(bool, actinoids);
        QFETCH(int, count);
        QFETCH(QString, code);
        QFETCH(QString, problem);
        worksheet::Request request;
        request.kind = Kind(kind);
        request.elementCount = elements;
        // lanthanoids is never set in this slot. Each row relies on the Request default.
        request.actinoids = actinoids;
        request.count = count;
        request.code = code;
        QCOMPARE(worksheet::problem(request), problem);
    }
};

// Runs the slots under a QCoreApplication with no GUI, as the worksheet rules need no widgets.
QTEST_GUILESS_MAIN(WorksheetRulesTest)
#include "tst_worksheet_rules.moc"
