#include <sys/resource.h>
#include <unistd.h>

#include "TestKit.h"
#include "quiz/rules/Results.h"

namespace {

// Why a file of `bytes` cannot be made in `dir`, or nothing: the file system's largest file (FAT
// holds 4 GiB) or the user's file size limit.
QString tooLargeHere(const QString &dir, qint64 bytes)
{
    const long bits = pathconf(QFile::encodeName(dir).constData(), _PC_FILESIZEBITS);
    if (bits > 0 && bits < 64 && bytes > (qint64(1) << (bits - 1)) - 1)
        return QStringLiteral("the file system here holds files of up to %1 bits of size").arg(bits);
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && rlim_t(bytes) > limit.rlim_cur)
        return QStringLiteral("files may grow to %1 bytes only (ulimit -f)").arg(limit.rlim_cur);
    return {};
}

} // namespace

// The result of a position-test run and its log record, without a window.
class ResultsTest : public QObject
{
    Q_OBJECT
private slots:
    void scoring_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("score");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("box");

        QTest::newRow("30 of 30 in a minute") << 60 << 30 << 0 << "3,65" << 100.0
                                              << "100 % správně\r\n60 sec.\r\nSkóre: 3,65";
        QTest::newRow("20 right, 10 wrong") << 60 << 20 << 10 << "13,27" << 66.6
                                            << "66,6 % správně\r\n60 sec.\r\nSkóre: 13,27";
        QTest::newRow("26 right, 4 wrong, 123 s") << 123 << 26 << 4 << "9,92" << 86.6
                                                  << "86,6 % správně\r\n123 sec.\r\nSkóre: 9,92";
        QTest::newRow("29 of 30") << 0 << 29 << 1 << "0,30" << 96.6 << "96,6 % správně\r\n0 sec.\r\nSkóre: 0,30";
        // A very slow run: the score is grouped, the seconds in the box are not.
        QTest::newRow("slow") << 86399 << 3 << 0 << "166 274,95" << 100.0
                              << "100 % správně\r\n86399 sec.\r\nSkóre: 166\u00A0274,95";
    }

    void scoring()
    {
        QFETCH(int, seconds);
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(QString, score);
        const int questions = right + wrong;
        const QString text = results::scoreText(results::score(seconds, wrong, questions));
        QCOMPARE(text, QString(score).replace(QLatin1Char(' '), QChar(0x00A0)));
        QTEST(results::percentRight(right, questions), "percent");
        QTEST(results::resultText(results::percentRight(right, questions), seconds, text), "box");
    }

    // Readings of the clock that never goes back, in milliseconds.
    void elapsed_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<int>("seconds");
        QTest::newRow("a minute") << qint64(36000000) << qint64(36060000) << 60;
        // The clock's whole seconds, as a clock's second hand counts them: 0.9 s to 5.1 s is 5 s.
        QTest::newRow("parts of a second do not count") << qint64(900) << qint64(5100) << 5;
        QTest::newRow("within one second") << qint64(1100) << qint64(1900) << 0;
        QTest::newRow("just across a second") << qint64(1900) << qint64(2100) << 1;
        QTest::newRow("more than a day") << qint64(0) << qint64(90000000) << 90000;
        QTest::newRow("no time") << qint64(8000) << qint64(8000) << 0;
    }

    void elapsed()
    {
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QTEST(results::elapsedSeconds(start, end), "seconds");
    }

    void numberForms_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("form");
        QTest::newRow("whole") << 123.0 << " 123 ";
        QTest::newRow("decimal comma") << 86.6 << " 86,6 ";
        QTest::newRow("no grouping") << 1234567.0 << " 1234567 ";
        QTest::newRow("negative") << -5.0 << "-5 ";
    }

    void numberForms()
    {
        QFETCH(double, value);
        QTEST(results::numberForm(value), "form");
    }

    // The example record of a 30-question run, byte for byte as the log holds it.
    void recordLine()
    {
        results::Record r;
        r.stamp = results::stampText(QDateTime(QDate(2026, 12, 12), QTime(10, 2, 3)));
        QCOMPARE(r.stamp, QStringLiteral("12.12.26 10:02:03"));
        r.score = QStringLiteral("9,92");
        r.seconds = 123;
        r.percent = 86.6;
        r.answered = 30;
        r.right = QStringLiteral("26");
        r.wrong = QStringLiteral("4");
        const QByteArray expected = "12.12.26 10:02:03    "                  // columns 1-21
                                    "Sk\xF3re: 9,92    "                    // from column 22
                                    "\xE8" "as: 123 sec. "                  // from column 37
                                    " 86,6 % spr\xE1vn\xEC    "             // from column 51
                                    "(Po\xE8" "et: 30 , Dob\xF8" "e:26, \x8Apatn\xEC:4)\r\n"; // from 70
        const QByteArray bytes = results::encode(results::recordLine(r));
        QCOMPARE(bytes, expected);
        QCOMPARE(bytes.indexOf("Sk"), 21);
        QCOMPARE(bytes.indexOf("\xE8" "as"), 36);
        QCOMPARE(bytes.indexOf(" 86,6"), 50);
        QCOMPARE(bytes.indexOf("(Po"), 69);
    }

    // A long run pushes the columns after the score: in 3 questions none wrong the score is the
    // seconds / 3^1.5 × 10 (3^1.5 = 5.19615...), which reaches five digits and, with its group
    // separator, nine characters at 5197 s. From column 29 it then passes the stop at column 37,
    // so the line ends there and the time starts a new one at that column.
    void longRunPushesTheColumns_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("afterScore");
        QTest::newRow("5196 s: 9 999,71 ends in column 36") << 5196 << QStringLiteral("9\u00A0999,71") << QString();
        QTest::newRow("5197 s: 10 001,63 runs past column 36")
            << 5197 << QStringLiteral("10\u00A0001,63") << QStringLiteral("\r\n") + QString(36, QLatin1Char(' '));
    }

    void longRunPushesTheColumns()
    {
        QFETCH(int, seconds);
        QFETCH(QString, score);
        QFETCH(QString, afterScore);
        results::Record r;
        r.stamp = QStringLiteral("12.12.26 10:02:03");
        r.score = results::scoreText(results::score(seconds, 0, 3));
        QCOMPARE(r.score, score);
        r.seconds = seconds;
        r.percent = 100;
        r.answered = 3;
        r.right = QStringLiteral("3");
        r.wrong = QStringLiteral("0");
        const QString line = results::recordLine(r);
        const QString expected = QStringLiteral("12.12.26 10:02:03    Skóre: ") + score + afterScore
                                 + QStringLiteral("čas: %1 sec.").arg(seconds);
        QVERIFY2(line.startsWith(expected), qPrintable(line));
    }

    void columnStops_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("after");
        QTest::newRow("before the stop") << 18 << QString(3, QLatin1Char(' '));
        QTest::newRow("at the stop") << 21 << QString();
        QTest::newRow("past the stop: next line") << 22 << QStringLiteral("\r\n") + QString(21, QLatin1Char(' '));
    }

    void columnStops()
    {
        QFETCH(int, length);
        QString line(length, QLatin1Char('x'));
        results::tabTo(line, results::kScoreColumn);
        QFETCH(QString, after);
        QCOMPARE(line, QString(length, QLatin1Char('x')) + after);
    }

    void logFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Alkemo.log"));
        QVERIFY(results::appendToLog(path, "a\r\n"));
        QVERIFY(results::appendToLog(path, "b\r\n"));
        QCOMPARE(testkit::readFile(path), QByteArray("a\r\nb\r\n"));
        QVERIFY(results::clearLog(path));
        QCOMPARE(testkit::readFile(path),
                 QByteArray("V\xFDsledky testov\xE1n\xED znalosti um\xEDst\xECn\xED prvk\xF9 v periodick\xE9 "
                            "tabulce prvk\xF9\r\n"));

        // A directory in the file's place: nothing can be written, and nothing is claimed.
        const QString blocked = dir.filePath(QStringLiteral("blocked"));
        QVERIFY(QDir().mkdir(blocked));
        QVERIFY(!results::appendToLog(blocked, "a\r\n"));
        QVERIFY(!results::clearLog(blocked));
    }

    // The log is only ever appended to, never read: whatever it holds stays byte for byte and
    // the record follows it, even past 4 GiB.
    void appendKeepsWhatIsThere_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<qint64>("hole"); // zero bytes before `old`, a sparse file
        QTest::newRow("empty file") << QByteArray() << qint64(0);
        QTest::newRow("binary without a line end") << QByteArray("\x00\xff\x1a\r garbage", 11) << qint64(0);
        QTest::newRow("beyond 4 GiB") << QByteArray("last line\r\n") << (qint64(9) << 29);
    }

    void appendKeepsWhatIsThere()
    {
        QFETCH(QByteArray, old);
        QFETCH(qint64, hole);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Alkemo.log"));
        const qint64 needed = hole + old.size() + 8;
        if (const QString why = tooLargeHere(dir.path(), needed); !why.isEmpty())
            QSKIP(qPrintable(why));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (!f.resize(hole))
                QSKIP(qPrintable(QStringLiteral("the file system cannot make a file of %1 bytes here: %2")
                                     .arg(hole)
                                     .arg(f.errorString())));
            QVERIFY(f.seek(hole));
            QCOMPARE(f.write(old), old.size());
        }
        QVERIFY(results::appendToLog(path, "record\r\n"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.size(), hole + old.size() + 8);
        QVERIFY(f.seek(hole));
        QCOMPARE(f.readAll(), old + "record\r\n");
    }
};

ALKEMO_TEST_MAIN(ResultsTest)
#include "tst_results.moc"
