/*
 * Tests the settings file in both directions: settingsfile::write turns a Settings into CRLF lines
 * in fixed key order, decodeLines splits bytes into text lines after choosing their encoding, and
 * readLine applies one line to a Settings. readLine can also report a scheme through an optional
 * out-pointer and returns an Effect. Reading goes decodeLines first, then readLine on each line in
 * turn, so a later line for the same key wins. Most cases start from a default-constructed
 * Settings and compare against write(Settings{}) or against the default values in the expected
 * bytes.
 */
#include "TestKit.h"
#include "core/SettingsFile.h"

// The settings file's text, read and written without any window.
class SettingsFileTest : public QObject
{
    Q_OBJECT

    // The most of a file that is read, and the longest value of a line.
    static constexpr int kPrefix = 64 * 1024;
    // The nextStartReadsTheSame rows pin this boundary: a value of exactly kLongestValue
    // characters is taken, one more is ignored.
    static constexpr int kLongestValue = 1024;

private slots:
    // Every value but Skupiny is a Settings default; the default scheme is empty, so it is set
    // here to give that line a value.
    void defaultsAreWrittenByteForByte()
    {
        Settings s;
        s.skupiny = QStringLiteral("CAS");
        const QByteArray expected = "Stav: Nazvy\r\nFont: Arial\r\nSize: 10\r\nBold: False\r\nItalic: False\r\n"
                                    "BgrS: 8454143\r\nBgrA: 8421631\r\nBgrT: 12632319\r\nBgr: 16761024\r\n"
                                    "FontColor: 0\r\nFontColorZn: 0\r\nLog: False\r\nSkupiny: CAS\r\n";
        // This is an exact byte comparison, so key order, CRLF endings and the text of each value
        // all count.
        QCOMPARE(settingsfile::write(s), expected);
    }

    // The size is written as whole points: 9.75 gives "10" and 8.25 gives "8". "Č" is written as
    // the single Windows-1250 byte 0xC8.
    void writesWindows1250AndRoundedSize()
    {
        Settings s;
        s.stav = QStringLiteral("Test ČT");
        s.font.size = 9.75;
        s.font.bold = true;
        const QByteArray bytes = settingsfile::write(s);
        QVERIFY(bytes.startsWith("Stav: Test \xC8T\r\n"));
        QVERIFY(bytes.contains("\r\nSize: 10\r\nBold: True\r\n"));
        s.font.size = 8.25;
        QVERIFY(settingsfile::write(s).contains("\r\nSize: 8\r\n"));
        // An empty scheme still gets its own line, with nothing after the blank.
        QVERIFY(settingsfile::write(Settings{}).endsWith("\r\nSkupiny: \r\n"));
    }

    // BgrS 1 and Bgr 0xFFFFFF sit at the edges the reader accepts: 0 is refused for BgrS and
    // anything past 24 bits is refused.
    void writtenTextReadsBack()
    {
        Settings s;
        s.stav = QStringLiteral("Test ČT");
        s.font.face = QStringLiteral("Liberation Serif");
        s.font.size = 12;
        s.font.bold = s.font.italic = s.log = true;
        s.colours.BgrS = 1;
        s.colours.Bgr = 0xFFFFFF;
        s.colours.FontColor = 0x123456;
        s.colours.FontColorZn = 0;
        s.skupiny = QStringLiteral("IUPAC_old");
        Settings r;
        QString scheme;
        // The scheme comes back through the out-pointer, which is checked at the end along with
        // r's fields.
        for (const QString &line : settingsfile::decodeLines(settingsfile::write(s)))
            settingsfile::readLine(line, r, &scheme);
        QCOMPARE(r.stav, s.stav);
        QCOMPARE(r.font.face, s.font.face);
        QCOMPARE(r.font.size, 12.0);
        QVERIFY(r.font.bold && r.font.italic && r.log);
        QCOMPARE(r.colours.BgrS, OleColor(1));
        QCOMPARE(r.colours.Bgr, OleColor(0xFFFFFF));
        QCOMPARE(r.colours.FontColor, OleColor(0x123456));
        QCOMPARE(scheme, QStringLiteral("IUPAC_old"));
    }

    // One line against fresh defaults: which field it changes and to what.
    void readRules_data()
    {
        // "field" is a key into the map built in readRules. "value" is that field's text after the
        // line is read, with bools as "0" or "1".
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");

        QTest::newRow("mode") << "Stav: Mr" << "stav" << "Mr";
        QTest::newRow("trimmed key and value") << "  Stav :   Eln   " << "stav" << "Eln";
        QTest::newRow("key is case-sensitive") << "stav: Mr" << "stav" << "Nazvy";
        QTest::newRow("value cut at a colon") << "Font: Times: New" << "font" << "Times";
        // Only sizes from 6 to 12 are taken; 5, 13 and non-numbers leave the default of 10.
        QTest::newRow("size 6 taken") << "Size: 6" << "size" << "6";
        QTest::newRow("size 12 taken") << "Size: 12" << "size" << "12";
        QTest::newRow("size 5 ignored") << "Size: 5" << "size" << "10";
        QTest::newRow("size 13 ignored") << "Size: 13" << "size" << "10";
        QTest::newRow("size not a number") << "Size: big" << "size" << "10";
        QTest::newRow("bold True") << "Bold: True" << "bold" << "1";
        // Both "True" and "Pravda" count as true, but matching is case-sensitive: "true" leaves
        // the default.
        QTest::newRow("bold Pravda") << "Bold: Pravda" << "bold" << "1";
        QTest::newRow("bold lower-case true") << "Bold: true" << "bold" << "0";
        QTest::newRow("italic Pravda") << "Italic: Pravda" << "italic" << "1";
        // Zero is refused for BgrS, yet taken for FontColor two rows below.
        QTest::newRow("cell background 0 ignored") << "BgrS: 0" << "bgrS" << "8454143";
        QTest::newRow("cell background taken") << "BgrS: 255" << "bgrS" << "255";
        QTest::newRow("negative colour ignored") << "BgrA: -5" << "bgrA" << "8421631";
        QTest::newRow("colour beyond 24 bits ignored") << "BgrT: 4294967295" << "bgrT" << "12632319";
        QTest::newRow("fractional colour ignored") << "Bgr: 12.5" << "bgr" << "16761024";
        QTest::newRow("text colour 0 taken") << "FontColor: 0" << "fontColor" << "0";
        QTest::newRow("symbol colour taken") << "FontColorZn: 255" << "fontColorZn" << "255";
        QTest::newRow("empty value ignored") << "FontColorZn:   " << "fontColorZn" << "0";
        QTest::newRow("empty mode ignored") << "Stav:" << "stav" << "Nazvy";
        QTest::newRow("log True") << "Log: True" << "log" << "1";
        QTest::newRow("log Pravda") << "Log: Pravda" << "log" << "1";
        QTest::newRow("log Nepravda") << "Log: Nepravda" << "log" << "0";
        QTest::newRow("no colon") << "Stav Mr" << "stav" << "Nazvy";
        // Only known scheme names are taken, and "ISO" is not one of them.
        QTest::newRow("unknown scheme") << "Skupiny: ISO" << "skupiny" << "";
        QTest::newRow("scheme") << "Skupiny: IUPAC" << "skupiny" << "IUPAC";
    }

    void readRules()
    {
        QFETCH(QString, line);
        QFETCH(QString, field);
        Settings s;
        settingsfile::readLine(line, s);
        // QString::number turns a bool into "0" or "1" and the double size 10 into "10", which is
        // the form the data rows use.
        const QMap<QString, QString> fields = {
            {"stav", s.stav},
            {"font", s.font.face},
            {"size", QString::number(s.font.size)},
            {"bold", QString::number(s.font.bold)},
            {"italic", QString::number(s.font.italic)},
            {"bgrS", QString::number(s.colours.BgrS)},
            {"bgrA", QString::number(s.colours.BgrA)},
            {"bgrT", QString::number(s.colours.BgrT)},
            {"bgr", QString::number(s.colours.Bgr)},
            {"fontColor", QString::number(s.colours.FontColor)},
            {"fontColorZn", QString::number(s.colours.FontColorZn)},
            {"log", QString::number(s.log)},
            {"skupiny", s.skupiny},
        };
        // This catches a misspelt field in a data row, which would otherwise be compared as an
        // empty string.
        QVERIFY(fields.contains(field));
        QTEST(fields.value(field), "value");
    }

    // Lines that must leave every setting as it was, not only the one they name.
    void linesThatChangeNothing_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("unknown key") << "Farbe: 255";
        QTest::newRow("key in lower case") << "bgrs: 255";
        QTest::newRow("no key") << ": 255";
        QTest::newRow("no colon") << "BgrS 255";
        QTest::newRow("empty line") << "";
        QTest::newRow("empty value") << "Size:";
        QTest::newRow("size infinite") << "Size: inf";
        QTest::newRow("size not a number") << "Size: nan";
        QTest::newRow("size beyond a double") << "Size: 1e400";
        QTest::newRow("size with a unit") << "Size: 10pt";
        QTest::newRow("colour infinite") << "BgrS: inf";
        QTest::newRow("colour in hexadecimal") << "BgrA: &H80FF";
        QTest::newRow("colour one past 24 bits") << "FontColor: 16777216";
        QTest::newRow("colour negative") << "FontColorZn: -1";
        QTest::newRow("colour with a fraction") << "FontColor: 0,5";
        QTest::newRow("bold in Czech words") << "Bold: Ano";
        QTest::newRow("log neither word nor number") << "Log: mo\u017En\u00E1";
        QTest::newRow("scheme in lower case") << "Skupiny: iupac";
        QTest::newRow("value over 1024 characters")
            << "Stav: " + QString(kLongestValue + 1, QLatin1Char('x'));
        QTest::newRow("control characters") << QStringLiteral("\u0001\u0002:\u0003");
    }

    void linesThatChangeNothing()
    {
        QFETCH(QString, line);
        Settings s;
        QString scheme;
        settingsfile::readLine(line, s, &scheme);
        // Comparing the whole written file against the defaults catches a change to any field, not
        // only the one the line names.
        QCOMPARE(settingsfile::write(s), settingsfile::write(Settings{}));
        QVERIFY(scheme.isEmpty());
    }

    // Bytes Windows-1250 has no letter for are kept as they are: what was read is written back
    // byte for byte, and the lines around them still apply.
    void bytesWithoutALetterSurvive()
    {
        const QByteArray odd = "Ar\x81\x83\x88\x90\x98ial";
        Settings s;
        for (const QString &line : settingsfile::decodeLines("Font: " + odd + "\r\nSize: 12\r\n"))
            settingsfile::readLine(line, s);
        QCOMPARE(s.font.size, 12.0);
        // Since the font value is written back unchanged, the odd bytes pass through read and
        // write intact, and the following Size line is still applied.
        QVERIFY(settingsfile::write(s).contains("\r\nFont: " + odd + "\r\nSize: 12\r\n"));
    }

    // The file as Windows' Notepad saves it, or a Linux editor: the Czech mode and font name read
    // as written, whichever of Notepad's encodings; the design's Windows-1250 as ever. Only bytes
    // that as a whole are UTF-8 are read as UTF-8.
    void fileEncodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("stav");
        QTest::addColumn<QString>("font");
        const QString czech = QStringLiteral("Písmo Čtenář");
        const QByteArray utf8 = "Stav: Test \xC4\x8CT\r\nFont: P\xC3\xADsmo \xC4\x8Cten\xC3\xA1\xC5\x99\r\n";
        QByteArray utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
        // The range-for also visits the literal's terminating zero, hence the break. Each UTF-16
        // unit is split into low and high bytes; for example "Č", U+010C, becomes 0C 01 in LE and
        // 01 0C in BE.
        for (const char16_t c : u"Stav: Test ČT\r\nFont: Písmo Čtenář\r\n") {
            if (c == 0)
                break;
            utf16le += char(c & 0xFF);
            utf16le += char(c >> 8);
            utf16be += char(c >> 8);
            utf16be += char(c & 0xFF);
        }
        QTest::newRow("Windows-1250, the program's own")
            << QByteArray("Stav: Test \xC8T\r\nFont: P\xEDsmo \xC8ten\xE1\xF8\r\n") << "Test ČT" << czech;
        QTest::newRow("UTF-8 with a byte order mark") << "\xEF\xBB\xBF" + utf8 << "Test ČT" << czech;
        QTest::newRow("UTF-8 without one (Notepad since Windows 10)") << utf8 << "Test ČT" << czech;
        QTest::newRow("ASCII after a UTF-8 byte order mark")
            << QByteArray("\xEF\xBB\xBFStav: Eln\r\nFont: Arial\r\n") << "Eln" << "Arial";
        QTest::newRow("UTF-16 LE (Notepad's Unicode)") << utf16le << "Test ČT" << czech;
        QTest::newRow("UTF-16 BE (Notepad's Unicode big endian)") << utf16be << "Test ČT" << czech;
        // One line is UTF-8 ("á" as two bytes), the file as a whole is not.
        QTest::newRow("Windows-1250 with a line that looks like UTF-8")
            << QByteArray("Stav: \xC3\xA1\r\nFont: P\xEDsmo\r\n") << "\u0102\u02C7" << "Písmo";
        QTest::newRow("a whole file ending inside a UTF-8 letter is Windows-1250")
            << QByteArray("Stav: Eln\r\nFont: \xC4\x8Cten\xC3") << "Eln" << "\u00C4\u015Aten\u0102";
        QTest::newRow("overlong UTF-8 is Windows-1250") << QByteArray("Stav: Eln\r\nFont: \xC0\xAF") << "Eln"
                                                        << "\u0154\u017B";
        QTest::newRow("a UTF-8 surrogate is Windows-1250")
            << QByteArray("Stav: Eln\r\nFont: \xED\xA0\x80") << "Eln" << "\u00ED\u00A0\u20AC";
        // Cut at 64 KiB inside the "ř" of a name: the rest of the file is not read, what was is UTF-8.
        QByteArray cut = utf8 + "Font: " + QByteArray(kPrefix, 'x');
        cut.replace(kPrefix - 1, 2, "\xC5\x99");
        QTest::newRow("UTF-8 cut at 64 KiB inside a letter") << cut << "Test ČT" << czech;
    }

    void fileEncodings()
    {
        QFETCH(QByteArray, bytes);
        // read does the decoding and line reading in one step and hands back the result in its
        // settings member.
        const settingsfile::Read read = settingsfile::read(bytes);
        QTEST(read.settings.stav, "stav");
        QTEST(read.settings.font.face, "font");
    }

    // Read from Notepad's file, written in the program's Windows-1250; a character Windows-1250
    // has no letter for becomes SUB (0x1A), as a font chosen with such a name always did.
    void notepadsFileIsWrittenInWindows1250()
    {
        const QByteArray notepad = "\xEF\xBB\xBFStav: Eln\r\nFont: P\xC3\xADsmo \xC4\x8Cten\xC3\xA1\xC5\x99 "
                                   "\xE6\x98\x8E\r\nBold: Pravda\r\n";
        // The Size line appears although the input has none, because write emits every key; "Bold:
        // Pravda" comes back as "True".
        const QByteArray written = settingsfile::write(settingsfile::read(notepad).settings);
        QVERIFY2(written.startsWith("Stav: Eln\r\nFont: P\xEDsmo \xC8ten\xE1\xF8 \x1A\r\nSize: 10\r\nBold: True\r\n"),
                 written.constData());
    }

    void linesThatActAtOnce()
    {
        Settings s;
        QString scheme;
        // "x" is not a number, yet the effect is still returned, so the Effect follows the key
        // rather than whether the value was accepted.
        QCOMPARE(settingsfile::readLine("Bgr: 0", s), settingsfile::Effect::ApplyBgr);
        QCOMPARE(settingsfile::readLine("FontColor: x", s), settingsfile::Effect::ApplyFontColor);
        QCOMPARE(settingsfile::readLine("Skupiny: IUPAC_old", s, &scheme), settingsfile::Effect::Scheme);
        QCOMPARE(scheme, QStringLiteral("IUPAC_old"));
        // A scheme name in lower case is no scheme, so this line has no effect.
        QCOMPARE(settingsfile::readLine("Skupiny: cas", s), settingsfile::Effect::None);
    }

    void badBytesNeverBreakTheGoodLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("stav");
        // QByteArrayLiteral keeps the embedded NUL bytes, whereas a QByteArray built from a plain
        // char pointer would stop at the first one.
        QTest::newRow("NUL and binary") << QByteArrayLiteral("\x00\x01\xff\xfe\r\nStav: Mr\r\n\x00Size: 12") << "Mr";
        QTest::newRow("lone CR ends a line") << QByteArray("Font: X\rStav: Eln\r") << "Eln";
        QTest::newRow("LF only") << QByteArray("Stav: OxCisla\nBold: True\n") << "OxCisla";
        QTest::newRow("bytes Windows-1250 lacks") << QByteArray("Stav: \x81\x83\x88\x90\x98\r\nStav: Mr\r\n") << "Mr";
        // This line is far longer than any value and has no colon; the line after it must still
        // apply.
        QTest::newRow("very long line") << (QByteArray(20000, 'x') + "\r\nStav: Mr\r\n") << "Mr";
        // A value of 5000 characters is over kLongestValue, so the mode keeps its default.
        QTest::newRow("long line with a key") << ("Stav: " + QByteArray(5000, 'y') + "\r\n") << "Nazvy";
    }

    void badBytesNeverBreakTheGoodLines()
    {
        QFETCH(QByteArray, bytes);
        Settings s;
        for (const QString &line : settingsfile::decodeLines(bytes))
            settingsfile::readLine(line, s);
        QTEST(s.stav, "stav");
    }

    // Of a huge file only the first 64 KiB are read: no more lines than they can hold, and not
    // the line after them.
    void onlyAPrefixOfAHugeFileIsRead()
    {
        // The kPrefix line feeds push "Stav: Eln" to just past the first 64 KiB, so only "Mr" can
        // be read.
        QByteArray bytes = "Stav: Mr\r\n";
        bytes += QByteArray(kPrefix, '\n');
        bytes += "Stav: Eln\r\n";
        bytes += QByteArray(16 * kPrefix, '\n');
        Settings s;
        const QStringList lines = settingsfile::decodeLines(bytes);
        // kPrefix bytes of line feeds split into at most kPrefix + 1 lines, so any count above
        // that means more than the prefix was read.
        QVERIFY2(lines.size() <= kPrefix + 1, qPrintable(QString::number(lines.size())));
        for (const QString &line : lines)
            settingsfile::readLine(line, s);
        QCOMPARE(s.stav, QStringLiteral("Mr"));
    }

    // What one start reads, the file written at its shut-down gives the next start again (the
    // size as whole points).
    void nextStartReadsTheSame_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("font");

        // 5.5 must be accepted on reading, since otherwise the default 10 would be written and
        // read back.
        QTest::newRow("size just above 5") << QByteArray("Size: 5.5\r\n") << 6.0 << "Arial";
        // 12.8 comes back as 12, not the 13 that plain rounding would give and that the reader
        // refuses.
        QTest::newRow("size just below 13") << QByteArray("Size: 12.8\r\n") << 12.0 << "Arial";
        QTest::newRow("size rounded to whole points") << QByteArray("Size: 9.75\r\n") << 10.0 << "Arial";
        // Exactly kLongestValue characters with no line end after them is still read as a whole
        // value.
        QTest::newRow("longest value, no blank after the colon")
            << QByteArray("Font:" + QByteArray(kLongestValue, 'x')) << 10.0
            << QString(kLongestValue, u'x');
        QTest::newRow("value too long") << QByteArray("Font: " + QByteArray(kLongestValue + 1, 'x'))
                                        << 10.0 << "Arial";
    }

    void nextStartReadsTheSame()
    {
        QFETCH(QByteArray, file);
        const auto read = [](const QByteArray &bytes) {
            Settings s;
            for (const QString &line : settingsfile::decodeLines(bytes))
                settingsfile::readLine(line, s);
            return s;
        };
        // Reading, writing and reading again mirrors one start, its shut-down and the next start.
        const Settings next = read(settingsfile::write(read(file)));
        QTEST(next.font.size, "size");
        QTEST(next.font.face, "font");
    }
};

ALKEMO_TEST_MAIN(SettingsFileTest)
#include "tst_settingsfile.moc"
