#include <QTest>

#include "core/ClassLink.h"
#include "core/SettingsFile.h"

// The class link: settings in a page's address read as lines of Alkemo.ini after the file's own.
class ClassLinkTest : public QObject
{
    Q_OBJECT

private slots:
    void linesOfTheQuery()
    {
        QCOMPARE(classlink::settingsLines(QStringLiteral("?Stav=Test%20Pozice&Skupiny=IUPAC&Prvky=118")),
                 QStringList({QStringLiteral("Stav: Test Pozice"), QStringLiteral("Skupiny: IUPAC"),
                              QStringLiteral("Prvky: 118")}));
        // "+" for a space, Czech letters as UTF-8, no "?" in front.
        QCOMPARE(classlink::settingsLines(QStringLiteral("Stav=Test+Pozice&Font=P%C3%ADsmo")),
                 QStringList({QStringLiteral("Stav: Test Pozice"), QStringLiteral("Font: Písmo")}));
    }

    void whatMakesNoLine()
    {
        // No value, no name, a name that would make another key, a line break.
        QCOMPARE(classlink::settingsLines(QStringLiteral("?Stav=&=Nazvy&Stav%3AX=1&Skupiny=CAS%0D%0AStav:%20Mr&Zoom")),
                 QStringList());
        QCOMPARE(classlink::settingsLines(QString()), QStringList());
    }

    void appendedToTheFile()
    {
        // Windows-1250 and CR LF; "ě" is 0xEC there. A file without a last line end gets one.
        QCOMPARE(classlink::appended(QByteArray("Stav: Nazvy"), {QStringLiteral("Font: Písmě")}),
                 QByteArray("Stav: Nazvy\r\nFont: P\xEDsm\xEC\r\n"));
        QCOMPARE(classlink::appended(QByteArray(), {QStringLiteral("Prvky: 118")}), QByteArray("Prvky: 118\r\n"));
        QCOMPARE(classlink::appended(QByteArray("Log: True\r\n"), {}), QByteArray("Log: True\r\n"));
    }

    // The link's lines win over the file's, as a later line of the file would.
    void theLinkWins()
    {
        const QByteArray file("Stav: Nazvy\r\nSkupiny: CAS\r\n");
        const settingsfile::Read read = settingsfile::read(
            classlink::appended(file, classlink::settingsLines(QStringLiteral("?Stav=Test%20Pozice&Skupiny=IUPAC&Prvky=118"))));
        QCOMPARE(read.settings.stav, QStringLiteral("Test Pozice"));
        QCOMPARE(read.settings.skupiny, QStringLiteral("IUPAC"));
        QVERIFY(read.settings.allElements);
    }
};

QTEST_GUILESS_MAIN(ClassLinkTest)
#include "tst_classlink.moc"
