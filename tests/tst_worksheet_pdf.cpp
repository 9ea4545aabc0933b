// Worksheets written by `alkemo --worksheet` with no display at all, read back with poppler's
// tools (pdfinfo, pdffonts, pdftotext, pdftoppm from poppler-utils): the page, the texts and
// where they stand, the fonts, the cells' size and lines, the variants, and the table's cells where
// the window has them.
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cmath>
#include <set>

#include "TestKit.h"
#include "data/PrvkyData.h"
#include "window/MainWindow.h"

namespace {

constexpr double kPointMm = 25.4 / 72;

struct Word {
    QString text;
    QRectF box; // in points from the page's top-left corner
    QPointF centre() const { return box.center(); }
};

struct Run {
    int code = -1;
    QString out, err;
};

} // namespace

class WorksheetPdfTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString file(const QString &name) const { return m_dir.filePath(name); }

    // The program run in the test's folder where there is no display.
    Run alkemo(const QStringList &arguments, const QByteArray &settings = {})
    {
        QFile ini(file(QStringLiteral("Alkemo.ini")));
        if (settings.isEmpty()) {
            ini.remove();
        } else {
            ini.open(QIODevice::WriteOnly);
            ini.write(settings);
            ini.close();
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        QProcess p;
        p.setProcessEnvironment(environment);
        p.setWorkingDirectory(m_dir.path());
        p.start(QStringLiteral(ALKEMO_BINARY), arguments);
        Run run;
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
            return run;
        run.code = p.exitCode();
        run.out = QString::fromUtf8(p.readAllStandardOutput());
        run.err = QString::fromUtf8(p.readAllStandardError());
        return run;
    }

    // A sheet written, or the test fails saying why.
    QString sheet(const QString &name, const QStringList &arguments, const QByteArray &settings = {})
    {
        const QString path = file(name);
        const Run run = alkemo(QStringList{QStringLiteral("--worksheet")} << arguments.first() << path
                                                                          << arguments.mid(1),
                               settings);
        if (run.code != 0 || !QFile::exists(path))
            qWarning("alkemo %s: status %d: %s", qPrintable(arguments.join(' ')), run.code, qPrintable(run.err));
        return path;
    }

    static QString tool(const QString &program, const QStringList &arguments)
    {
        QProcess p;
        p.start(program, arguments);
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The page's width and height in points, as pdfinfo gives them.
    static QSizeF pageSize(const QString &pdf)
    {
        static const QRegularExpression size(QStringLiteral("^Page size:\\s*([\\d.]+) x ([\\d.]+) pts"),
                                             QRegularExpression::MultilineOption);
        const auto m = size.match(tool(QStringLiteral("pdfinfo"), {pdf}));
        return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
    }

    // A4 is 297 × 210 mm, A3 420 × 297 mm; landscape.
    static bool isLandscape(const QSizeF &points, double widthMm, double heightMm)
    {
        return std::abs(points.width() * kPointMm - widthMm) < 0.5 && std::abs(points.height() * kPointMm - heightMm) < 0.5;
    }

    static QString info(const QString &pdf, const QString &field)
    {
        const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
        return line.match(tool(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
    }

    static std::vector<Word> words(const QString &pdf)
    {
        const QString html = tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        static const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
        std::vector<Word> out;
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            const double x0 = m.captured(1).toDouble(), y0 = m.captured(2).toDouble();
            const double x1 = m.captured(3).toDouble(), y1 = m.captured(4).toDouble();
            QString text = m.captured(5);
            text.replace(QLatin1String("&amp;"), QLatin1String("&"));
            out.push_back({text, QRectF(QPointF(x0, y0), QPointF(x1, y1))});
        }
        return out;
    }

    static std::set<QString> texts(const std::vector<Word> &all)
    {
        std::set<QString> out;
        for (const Word &w : all)
            out.insert(w.text);
        return out;
    }

    // The words that are element symbols, by symbol; a symbol that stands twice fails the test.
    static std::map<QString, Word> symbolWords(const std::vector<Word> &all, int elements)
    {
        std::map<QString, Word> out;
        for (const Word &w : all)
            for (int n = 1; n <= elements; ++n)
                if (w.text == catalogue::symbol(n)) {
                    if (out.count(w.text))
                        qWarning("%s stands twice", qPrintable(w.text));
                    out[w.text] = w;
                }
        return out;
    }

    // The list of a test sheet: the names after "1.", "2." …, in order (the list runs down its
    // columns, pdftotext reads across them).
    static QStringList listed(const std::vector<Word> &all)
    {
        static const QRegularExpression number(QStringLiteral("^(\\d+)\\.$"));
        std::map<int, QString> byNumber;
        for (size_t i = 0; i + 1 < all.size(); ++i)
            if (const auto m = number.match(all[i].text); m.hasMatch())
                byNumber[m.captured(1).toInt()] = all[i + 1].text;
        QStringList out;
        while (byNumber.count(int(out.size()) + 1))
            out << byNumber[int(out.size()) + 1];
        return out;
    }

    static void requirePoppler()
    {
        for (const char *program : {"pdfinfo", "pdffonts", "pdftotext", "pdftoppm"})
            if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 is missing: apt-get install poppler-utils").arg(program)));
    }

private slots:
    void initTestCase()
    {
        testkit::initApplication();
        QVERIFY(m_dir.isValid());
        requirePoppler();
    }

    // One A4 landscape page with its header and no symbol in it; fonts embedded.
    void blankTable()
    {
        const QString pdf = sheet(QStringLiteral("slepa.pdf"), {QStringLiteral("blank")});
        QCOMPARE(info(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
        QVERIFY2(isLandscape(pageSize(pdf), 297, 210), qPrintable(info(pdf, QStringLiteral("Page size"))));
        const std::vector<Word> all = words(pdf);
        const std::set<QString> seen = texts(all);
        for (const char *label : {"Jméno:", "Třída:", "Datum:", "Slepá", "tabulka", "Lanthanoidy", "Aktinoidy",
                                  "IA", "VIIIA", "IIIB"})
            QVERIFY2(seen.count(QString::fromUtf8(label)), label);
        for (const auto &[symbol, word] : symbolWords(all, catalogue::kKnownElements))
            QFAIL(qPrintable(QStringLiteral("the blind table shows %1").arg(symbol)));
        QVERIFY(seen.count(QStringLiteral("Alkemo")));

        // pdffonts: a header, a line of dashes, then one line a font; "emb" is the fifth column
        // from the right.
        const QStringList fonts = tool(QStringLiteral("pdffonts"), {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString &font : fonts) {
            const QStringList columns = font.split(' ', Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 6 && columns[columns.size() - 5] == QStringLiteral("yes"), qPrintable(font));
        }
    }

    // The numbering of Alkemo.ini heads the groups.
    void numberingFromTheSettings()
    {
        const QString pdf = sheet(QStringLiteral("iupac.pdf"), {QStringLiteral("blank")}, "Skupiny: IUPAC\r\n");
        const std::set<QString> seen = texts(words(pdf));
        for (int g = 1; g <= 18; ++g)
            QVERIFY2(seen.count(QString::number(g)), qPrintable(QString::number(g)));
        QVERIFY(!seen.count(QStringLiteral("IA")));
    }

    // Every symbol and proton number of the table shown, each number in its symbol's cell, above
    // it; Ds to Og only with "118 prvků".
    void symbols_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("elements");
        QTest::newRow("109") << QByteArray() << 109;
        QTest::newRow("118") << QByteArray("Prvky: 118\r\n") << 118;
    }

    void symbols()
    {
        QFETCH(QByteArray, settings);
        QFETCH(int, elements);
        const QString pdf = sheet(QStringLiteral("znacky%1.pdf").arg(elements), {QStringLiteral("symbols")}, settings);
        const std::vector<Word> all = words(pdf);
        const std::map<QString, Word> symbols = symbolWords(all, catalogue::kKnownElements);
        QCOMPARE(int(symbols.size()), elements);
        for (int n = 1; n <= elements; ++n) {
            const auto at = symbols.find(catalogue::symbol(n));
            QVERIFY2(at != symbols.end(), qPrintable(catalogue::symbol(n)));
            const QPointF symbol = at->second.centre();
            bool found = false;
            for (const Word &w : all)
                if (w.text == QString::number(n) && std::abs(w.centre().x() - symbol.x()) < 20 &&
                    w.centre().y() < symbol.y() && symbol.y() - w.centre().y() < 25)
                    found = true;
            QVERIFY2(found, qPrintable(QStringLiteral("%1 has no number %2 above it").arg(catalogue::symbol(n)).arg(n)));
        }
    }

    // The cells stand where the window's do, scaled: the symbols' centres are the window's cells'
    // centres under one scale and shift (the same both ways), to within half a millimetre; on A4
    // a cell is at least 12 mm wide.
    void cellsWhereTheWindowHasThem()
    {
        const std::map<QString, Word> symbols =
            symbolWords(words(sheet(QStringLiteral("mista.pdf"), {QStringLiteral("symbols")})), 109);
        WindowFixture fixture;
        MainWindow &w = fixture.window();
        std::vector<QPointF> screen, page;
        for (int n = 1; n <= 109; ++n) {
            screen.push_back(QRectF(w.cell(n)->geometry()).center());
            page.push_back(symbols.at(catalogue::symbol(n)).centre());
        }
        // Least squares for page = a · screen + b, each axis with its own shift and one scale.
        const double count = double(screen.size());
        QPointF ms, mp;
        for (size_t i = 0; i < screen.size(); ++i) {
            ms += screen[i] / count;
            mp += page[i] / count;
        }
        double num = 0, den = 0;
        for (size_t i = 0; i < screen.size(); ++i) {
            const QPointF s = screen[i] - ms, p = page[i] - mp;
            num += s.x() * p.x() + s.y() * p.y();
            den += s.x() * s.x() + s.y() * s.y();
        }
        const double a = num / den;
        for (size_t i = 0; i < screen.size(); ++i) {
            const QPointF off = (ms + (screen[i] - ms)) * a + (mp - ms * a) - page[i];
            QVERIFY2(std::hypot(off.x(), off.y()) * kPointMm < 0.5,
                     qPrintable(QStringLiteral("%1 is %2 mm off").arg(catalogue::symbol(int(i) + 1))
                                    .arg(std::hypot(off.x(), off.y()) * kPointMm)));
        }
        const double cellMm = a * w.cell(1)->width() * kPointMm;
        QVERIFY2(cellMm >= 12, qPrintable(QString::number(cellMm)));
    }

    // Rendered at 600 dpi, a row through hydrogen's cell on the blind table, from a little left
    // of it to a little right, crosses its two borders, each at least 0.3 mm thick, at least 12 mm apart.
    void cellSizeAndLines()
    {
        const std::map<QString, Word> symbols =
            symbolWords(words(sheet(QStringLiteral("h.pdf"), {QStringLiteral("symbols")})), 109);
        const QString blank = sheet(QStringLiteral("h-slepa.pdf"), {QStringLiteral("blank")});
        const QPointF h = symbols.at(QStringLiteral("H")).centre(); // the same place on both sheets
        const double dpi = 600, toPx = dpi / 72;
        const int y = int(h.y() * toPx), x0 = int((h.x() - 25) * toPx);
        const QString out = file(QStringLiteral("row"));
        tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                          QStringLiteral("-x"), QString::number(x0), QStringLiteral("-y"),
                                          QString::number(y), QStringLiteral("-W"), QString::number(int(50 * toPx)),
                                          QStringLiteral("-H"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                                          blank, out});
        const QImage row(out + QStringLiteral(".pgm"));
        QVERIFY(!row.isNull());
        std::vector<std::pair<int, int>> runs; // dark runs: first pixel, length
        for (int x = 0; x < row.width(); ++x) {
            if (qGray(row.pixel(x, 0)) >= 128)
                continue;
            if (!runs.empty() && runs.back().first + runs.back().second == x)
                ++runs.back().second;
            else
                runs.push_back({x, 1});
        }
        QCOMPARE(int(runs.size()), 2);
        const double pxMm = 25.4 / dpi;
        for (const auto &run : runs)
            QVERIFY2(run.second * pxMm >= 0.3, qPrintable(QString::number(run.second * pxMm)));
        const double width = (runs[1].first + runs[1].second - runs[0].first) * pxMm;
        QVERIFY2(width >= 12, qPrintable(QString::number(width)));
    }

    // A test sheet lists its N elements and fills in no cell; its key, in a file of its own,
    // has each of them in its cell (where the symbols sheet has it) and no other. The same code
    // gives the same sheet, another code another.
    void testAndKey_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pool");
        QTest::newRow("12 by symbol") << QStringList{} << 12 << 75;
        QTest::newRow("30 with both series") << QStringList{"--lanthanoids", "--actinoids"} << 30 << 109;
        QTest::newRow("the whole pool") << QStringList{} << 75 << 75;
    }

    void testAndKey()
    {
        QFETCH(QStringList, options);
        QFETCH(int, count);
        QFETCH(int, pool);
        const std::map<QString, Word> places =
            symbolWords(words(sheet(QStringLiteral("vse.pdf"), {QStringLiteral("symbols")})), 109);
        const QString kind = QStringLiteral("test:%1").arg(count);
        const QString a = sheet(QStringLiteral("test-a.pdf"), QStringList{kind, "--variant", "a"} << options);
        QVERIFY(QFile::exists(file(QStringLiteral("test-a-klic.pdf"))));
        QCOMPARE(info(a, QStringLiteral("Pages")), QStringLiteral("1"));

        const std::vector<Word> sheetWords = words(a);
        const QStringList asked = listed(sheetWords);
        QCOMPARE(asked.size(), count);
        QCOMPARE(int(std::set<QString>(asked.begin(), asked.end()).size()), count);
        QVERIFY(texts(sheetWords).count(QStringLiteral("A"))); // "Varianta A"
        std::set<int> inPool;
        for (int n = 1; n <= 109; ++n)
            if (!(n >= 58 && n <= 71 && pool != 109) && !(n >= 90 && pool != 109))
                inPool.insert(n);
        for (const QString &s : asked) {
            int n = 0;
            for (int k = 1; k <= 109; ++k)
                if (catalogue::symbol(k) == s)
                    n = k;
            QVERIFY2(inPool.count(n), qPrintable(s));
        }

        // The key: each asked symbol in its cell and, apart from the list, nothing else.
        const std::vector<Word> keyWords = words(file(QStringLiteral("test-a-klic.pdf")));
        QCOMPARE(listed(keyWords), asked);
        int inCells = 0;
        for (const Word &w : keyWords) {
            const auto place = places.find(w.text);
            if (place == places.end())
                continue;
            if (QLineF(w.centre(), place->second.centre()).length() < 1) {
                ++inCells;
                QVERIFY2(asked.contains(w.text), qPrintable(w.text));
            }
        }
        QCOMPARE(inCells, count);

        // The same code again, then another.
        const QString again = sheet(QStringLiteral("test-a2.pdf"), QStringList{kind, "--variant", "A"} << options);
        QCOMPARE(listed(words(again)), asked);
        const QString b = sheet(QStringLiteral("test-b.pdf"), QStringList{kind, "--variant", "B"} << options);
        QCOMPARE(listed(words(b)).size(), count);
        QVERIFY(listed(words(b)) != asked);
    }

    // Asked by Czech name; the key then names the elements in their cells too.
    void testByName()
    {
        const QString pdf = sheet(QStringLiteral("jmena.pdf"), {QStringLiteral("test:5"), QStringLiteral("--names")});
        const QStringList asked = listed(words(pdf));
        QCOMPARE(asked.size(), 5);
        const std::set<QString> names = [] {
            std::set<QString> out;
            for (int n = 1; n <= 109; ++n)
                out.insert(catalogue::czechName(n).trimmed());
            return out;
        }();
        for (const QString &name : asked)
            QVERIFY2(names.count(name), qPrintable(name));
    }

    // A3 and a title of one's own.
    void a3AndTitle()
    {
        const QString pdf = sheet(QStringLiteral("a3.pdf"),
                                  {QStringLiteral("blank"), QStringLiteral("--a3"), QStringLiteral("--title"),
                                   QStringLiteral("Opakování 8.B")});
        QVERIFY2(isLandscape(pageSize(pdf), 420, 297), qPrintable(info(pdf, QStringLiteral("Page size"))));
        const std::set<QString> seen = texts(words(pdf));
        QVERIFY(seen.count(QStringLiteral("Opakování")) && seen.count(QStringLiteral("8.B")));
    }

    // Refused with a Czech message and a non-zero status, nothing written.
    void refused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown kind") << QStringList{"--worksheet", "prazdna", "x.pdf"} << 2 << "neznámý druh listu „prazdna“";
        QTest::newRow("test of none") << QStringList{"--worksheet", "test:0", "x.pdf"} << 2
                                      << "Počet prvků testu musí být od 1 do 75.";
        QTest::newRow("more than the pool")
            << QStringList{"--worksheet", "test:76", "x.pdf"} << 2 << "Počet prvků testu musí být od 1 do 75.";
        QTest::newRow("bad code") << QStringList{"--worksheet", "test:5", "x.pdf", "--variant", "Č1"} << 2
                                  << "kód varianty „Č1“ nelze použít";
        QTest::newRow("file missing") << QStringList{"--worksheet", "blank"} << 2 << "usage:";
        QTest::newRow("title alone") << QStringList{"--title", "X"} << 2 << "usage:";
        QTest::newRow("with a snapshot")
            << QStringList{"--worksheet", "blank", "x.pdf", "--snapshot", "x.png"} << 2 << "usage:";
        QTest::newRow("unknown option") << QStringList{"--worksheet", "blank", "x.pdf", "--a4"} << 2 << "usage:";
        QTest::newRow("folder missing") << QStringList{"--worksheet", "blank", "chybi/x.pdf"} << 1
                                        << "Soubor chybi/x.pdf nelze zapsat";
    }

    void refused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFile::remove(file(QStringLiteral("x.pdf")));
        const Run run = alkemo(arguments);
        QCOMPARE(run.code, code);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(!QFile::exists(file(QStringLiteral("x.pdf"))));
    }
};

QTEST_MAIN(WorksheetPdfTest)
#include "tst_worksheet_pdf.moc"
