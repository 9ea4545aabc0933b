#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

// The result of a position-test run and its record in Alkemo.log, as plain functions: the
// window only collects the numbers, shows the box and hands the bytes to the file.
namespace results {

inline const QString kLogFileName = QStringLiteral("Alkemo.log");
// The log's header line: the file's text, the same in every language.
inline const QString kHeader =
    QStringLiteral("Výsledky testování znalosti umístění prvků v periodické tabulce prvků");
inline const QString kCrLf = QStringLiteral("\r\n");

// Column stops of a record line, counted from 1.
inline constexpr int kScoreColumn = 22;
inline constexpr int kTimeColumn = 37;
inline constexpr int kPercentColumn = 51;
inline constexpr int kCountColumn = 70;

// Whole seconds from `startMs` to `endMs`, two readings of a clock that never goes back, as
// the difference of the clock's whole seconds (parts of a second do not count).
int elapsedSeconds(qint64 startMs, qint64 endMs);

// Int(right / answered × 1000) / 10: the percentage right with at most one decimal.
double percentRight(int right, int answered);

// ((T + 5 × W^1.5) / N^1.5) × 10: grows with the time and the wrong answers, falls as the run
// gets longer.
double score(int seconds, int wrong, int questions);

// The score with two decimals, grouped, in the locale's format.
QString scoreText(double score, const QLocale &locale = QLocale());

// A number written plainly: no blanks, the locale's decimal symbol, no grouping, no trailing zeros.
QString plainNumber(double value, const QLocale &locale = QLocale());

// A number in a record: a blank for the sign (or "-"), the plain digits, one trailing blank.
QString numberForm(double value, const QLocale &locale = QLocale());

// The title and the text of the "Výsledek" box (display texts, translated in the context "Results").
QString resultTitle();
QString resultText(double percent, int seconds, const QString &scoreText, const QLocale &locale = QLocale());

// The messages when a record cannot be appended to the log at `path`, or the log cannot be cleared;
// a relative `path` is named within the current directory.
QString recordFailedText(const QString &path);
QString clearingFailedText(const QString &path);

// The date and time of a record: the locale's short date, a blank, the clock time with seconds.
QString stampText(const QDateTime &when, const QLocale &locale = QLocale());

// Appends blanks to `text` until its next character falls in `column` of the current line; a
// line already past the column is ended and the next one filled up to the column.
void tabTo(QString &text, int column);

struct Record {
    QString stamp;        // date and time
    QString score;        // score text
    int seconds = 0;      // T
    double percent = 0;   // P
    int answered = 0;     // Q
    QString right, wrong; // the captions of the two counters
};

// One record of the log, ended by CR LF.
QString recordLine(const Record &r, const QLocale &locale = QLocale());

// Text as the log holds it: Windows-1250.
QByteArray encode(const QString &text);

// The log's name, relative to the current directory, where it is opened.
QString logPath();

// Appends `bytes` to the file at `path` (creating it), opened and closed here. On failure the
// file is left as it was, as far as it can be, and false is returned.
bool appendToLog(const QString &path, const QByteArray &bytes);

// Creates or truncates the file at `path` and writes the header line; false on failure.
bool clearLog(const QString &path);

} // namespace results
