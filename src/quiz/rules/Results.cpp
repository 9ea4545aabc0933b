#include "quiz/rules/Results.h"

#include <QCoreApplication>
#include <QFile>
#include <cmath>

#include "core/CodePage.h"
#include "core/LocalFiles.h"

namespace results {
namespace {

// The locale's time format without its time-zone part (a record names no zone).
QString clockFormat(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        out += c;
    }
    return out.trimmed();
}

} // namespace

int elapsedSeconds(qint64 startMs, qint64 endMs)
{
    return int(endMs / 1000 - startMs / 1000);
}

double percentRight(int right, int answered)
{
    if (answered <= 0)
        return 0;
    // In whole numbers, so that Int() of an exact value never falls one short.
    const qint64 permille = qint64(right) * 1000 / answered;
    return double(permille) / 10.0;
}

double score(int seconds, int wrong, int questions)
{
    return ((seconds + 5.0 * std::pow(double(wrong), 1.5)) / std::pow(double(questions), 1.5)) * 10.0;
}

QString scoreText(double score, const QLocale &locale)
{
    return locale.toString(score, 'f', 2);
}

QString plainNumber(double value, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', QLocale::FloatingPointShortest);
}

QString numberForm(double value, const QLocale &locale)
{
    const QString sign = value < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    return sign + plainNumber(std::fabs(value), locale) + QLatin1Char(' ');
}

QString resultTitle()
{
    return QCoreApplication::translate("Results", "Výsledek");
}

QString resultText(double percent, int seconds, const QString &scoreText, const QLocale &locale)
{
    return QCoreApplication::translate("Results", "%1 % správně").arg(plainNumber(percent, locale)) + kCrLf
           + QCoreApplication::translate("Results", "%1 sec.").arg(plainNumber(seconds, locale)) + kCrLf
           + QCoreApplication::translate("Results", "Skóre: %1").arg(scoreText);
}

QString recordFailedText(const QString &path)
{
    return QCoreApplication::translate("Results", "Výsledek testu se nepodařilo zapsat do souboru „%1“.")
        .arg(localfiles::shown(path));
}

QString clearingFailedText(const QString &path)
{
    return QCoreApplication::translate("Results",
                                       "Log testu se nepodařilo vymazat: do souboru „%1“ nelze zapisovat.")
        .arg(localfiles::shown(path));
}

QString stampText(const QDateTime &when, const QLocale &locale)
{
    return locale.toString(when.date(), locale.dateFormat(QLocale::ShortFormat)) + QLatin1Char(' ')
           + locale.toString(when.time(), clockFormat(locale));
}

void tabTo(QString &text, int column)
{
    const qsizetype lineStart = text.lastIndexOf(QLatin1Char('\n')) + 1;
    const qsizetype next = text.size() - lineStart + 1; // the column the next character goes to
    if (next > column) {
        text += kCrLf;
        text += QString(column - 1, QLatin1Char(' '));
    } else {
        text += QString(column - next, QLatin1Char(' '));
    }
}

// The record's words belong to the file, which keeps them in every language; the result box
// says the same in display texts of its own.
QString recordLine(const Record &r, const QLocale &locale)
{
    QString line = r.stamp;
    tabTo(line, kScoreColumn);
    line += QStringLiteral("Skóre: ") + r.score;
    tabTo(line, kTimeColumn);
    line += QStringLiteral("čas:") + numberForm(r.seconds, locale) + QStringLiteral("sec.");
    tabTo(line, kPercentColumn);
    line += numberForm(r.percent, locale) + QStringLiteral("% správně");
    tabTo(line, kCountColumn);
    line += QStringLiteral("(Počet:") + numberForm(r.answered, locale) + QStringLiteral(", Dobře:") + r.right
            + QStringLiteral(", Špatně:") + r.wrong + QStringLiteral(")") + kCrLf;
    return line;
}

QByteArray encode(const QString &text)
{
    return codepage::encode(text);
}

QString logPath()
{
    return kLogFileName;
}

bool appendToLog(const QString &path, const QByteArray &bytes)
{
    if (!isFileOrNothing(path))
        return false;
    QFile file(path);
    // Unbuffered, so that a write that stops part way (a full disk) is seen at once and no
    // buffered rest is written out again when the file is cut back or closed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const qint64 before = file.size();
    const bool written = file.write(bytes) == bytes.size();
    if (!written)
        file.resize(before); // no half record stays behind
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

bool clearLog(const QString &path)
{
    if (!isFileOrNothing(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = encode(kHeader + kCrLf);
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

} // namespace results
