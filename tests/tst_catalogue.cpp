#include "TestKit.h"
#include "data/PrvkyData.h"

namespace {

// The outputs of one lookup in the table as designed.
struct ElementFields {
    catalogue::CurrentElement element;
    QString configuration;
};

bool lookUp(int index, ElementFields &out)
{
    return catalogue::lookUp(index, catalogue::kDesignedElements, out.element, &out.configuration);
}

// Outputs that hold something already, to see what a lookup leaves alone.
ElementFields touched()
{
    ElementFields f;
    f.element = {44, "x", "y", "z", 7, 1.5f};
    f.configuration = QStringLiteral("c");
    return f;
}

} // namespace

class CatalogueTest : public QObject
{
    Q_OBJECT
private slots:
    void records_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::addColumn<double>("ar");
        QTest::addColumn<QString>("configuration");
        QTest::addColumn<float>("electronegativity");

        QTest::newRow("hydrogen") << 1 << "Hydrogenium" << "Hydrogen" << "r Wasserstoff" << 1.00794
                                  << " : :1s:1:" << 2.15f;
        QTest::newRow("helium, blank core") << 2 << "Helium" << "Helium" << "s Helium" << 4.002602
                                            << " : :1s:2:" << 0.0f;
        QTest::newRow("nitrogen, whole E") << 7 << "Nitrogenium" << "Nitrogen" << "r Stickstoff" << 14.0067
                                           << "2:He:2s:2:2p:3:" << 3.0f;
        QTest::newRow("oxygen") << 8 << "Oxygenium" << "Oxygen" << "r Sauerstoff" << 15.9994
                                << "2:He:2s:2:2p:4:" << 3.05f;
        QTest::newRow("sodium") << 11 << "Natrium" << "Sodium" << "r Natrium" << 22.98977 << "10:Ne:3s:1:"
                                << 0.9f;
        QTest::newRow("arsenic as stored") << 33 << "Arsenicum" << "Arsenic" << "r Arsenic" << 74.9216
                                           << "18:Ar:4s:2:3d:10:4p:3:" << 2.0f;
        QTest::newRow("technetium, whole mass") << 43 << "Technetium" << "Technetium" << "s Technetium" << 98.0
                                                << "36:Kr:5s:2:4d:5:" << 2.1f;
        QTest::newRow("palladium, empty 5s") << 46 << "Palladium" << "Palladium" << "s Palladium" << 106.42
                                             << "36:Kr:5s:0:4d:10:" << 2.1f;
        QTest::newRow("neodymium English as stored") << 60 << "Neodymium" << "Neodymum" << "r Neodym" << 144.24
                                                     << "54:Xe:6s:2:4f:4:" << 1.3f;
        QTest::newRow("actinium German as stored") << 89 << "Actinium" << "Actinium" << "s Akinium" << 227.0
                                                   << "86:Rn:7s:2:6d:1:" << 1.1f;
        QTest::newRow("thorium, empty 5f") << 90 << "Thorium" << "Thorium" << "s Thorium" << 232.0381
                                           << "86:Rn:7s:2:5f:0:6d:2:" << 1.3f;
        QTest::newRow("protactinium as stored") << 91 << "Protactinium" << "Protactinium" << "s Protaktiniu"
                                                << 231.03588 << "86:Rn:7s:2:5f:2:6d:1:" << 1.3f;
        QTest::newRow("lawrencium as stored") << 103 << "Laurentium" << "Laurentium" << "s Laurentium" << 262.0
                                              << "86:Rn:7s:2:5f:14:6d:1:" << 0.0f;
        QTest::newRow("dubnium") << 105 << "Dubnium" << "Dubnium" << "s Dubnium" << 262.0 << "" << 0.0f;
        QTest::newRow("seaborgium") << 106 << "Seaborgium" << "Seaborgium" << "s Seaborgium" << 263.0 << ""
                                    << 0.0f;
        QTest::newRow("hassium") << 108 << "Hassium" << "Hassium" << "s Hassium" << 265.0 << "" << 0.0f;
        QTest::newRow("meitnerium") << 109 << "Meitnerium" << "Meitnerium" << "s Meitnerium" << 266.0 << ""
                                    << 0.0f;
    }

    void records()
    {
        QFETCH(int, index);
        ElementFields f;
        QVERIFY(lookUp(index, f));
        QCOMPARE(f.element.number, qint16(index));
        QTEST(f.element.latinName, "latin");
        QTEST(f.element.englishName, "english");
        QTEST(f.element.germanName, "german");
        QTEST(f.element.atomicMass, "ar");
        QTEST(f.configuration, "configuration");
        QTEST(f.element.electronegativity, "electronegativity");
    }

    void czechNamesKeepTheirBlanks()
    {
        QCOMPARE(catalogue::czechName(1), QStringLiteral("  Vodík  "));
        QCOMPARE(catalogue::czechName(61), QStringLiteral("Promethium  "));
        QCOMPARE(catalogue::czechName(100), QStringLiteral("  Fermium   "));
        QCOMPARE(catalogue::czechName(61).trimmed(), QStringLiteral("Promethium"));
    }

    // Every record, of the table as designed and of the nine after it, is numbered by its place,
    // carries a symbol of one or two letters with a capital first, a German article r, s or e,
    // and a configuration ending in a colon.
    void invariants()
    {
        QSet<QString> symbols;
        int wholeMasses = 0;
        for (int n = 1; n <= catalogue::kKnownElements; ++n) {
            const catalogue::ElementRecord *r = catalogue::record(n);
            QVERIFY(r);
            QCOMPARE(r->number, n);
            const QString symbol = QString::fromUtf8(r->symbol);
            QVERIFY(symbol.size() == 1 || symbol.size() == 2);
            QVERIFY(symbol.at(0).isUpper());
            QVERIFY(!symbols.contains(symbol));
            symbols.insert(symbol);
            const QString german = QString::fromUtf8(r->german);
            QVERIFY2(QStringList({"r ", "s ", "e "}).contains(german.left(2)), qPrintable(german));
            const QString cfg = QString::fromUtf8(r->configuration);
            QCOMPARE(cfg.isEmpty(), n >= 105);
            if (!cfg.isEmpty())
                QVERIFY(cfg.endsWith(QLatin1Char(':')));
            if (r->ar == std::floor(r->ar))
                ++wholeMasses;
            if (n > 1)
                QVERIFY(r->ar > 0);
        }
        QCOMPARE(wholeMasses, 25 + 9); // darmstadtium to oganesson by the mass numbers of isotopes
        QVERIFY(!catalogue::record(catalogue::kKnownElements + 1));
    }

    void indexZeroSetsOnlyTheNumber()
    {
        ElementFields f = touched();
        QVERIFY(lookUp(0, f));
        QCOMPARE(f.element.number, qint16(0));
        QCOMPARE(f.element.latinName, QStringLiteral("x"));
        QCOMPARE(f.element.atomicMass, 7.0);
        QCOMPARE(f.element.electronegativity, 1.5f);
        QCOMPARE(f.configuration, QStringLiteral("c"));
    }

    void indexOutsideTheTableTouchesNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        QTest::newRow("110") << 110;
        QTest::newRow("32768") << 32768;
    }

    void indexOutsideTheTableTouchesNothing()
    {
        QFETCH(int, index);
        ElementFields f = touched();
        QVERIFY(!lookUp(index, f));
        QCOMPARE(f.element.number, qint16(44));
        QCOMPARE(f.element.latinName, QStringLiteral("x"));
        QCOMPARE(f.configuration, QStringLiteral("c"));
    }
};

ALKEMO_TEST_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
