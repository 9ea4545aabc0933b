#include "core/ClassLink.h"

#include <QUrl>

#include "core/CodePage.h"

namespace classlink {
namespace {

QString decoded(QString part)
{
    part.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrl::fromPercentEncoding(part.toUtf8());
}

bool breaksALine(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

} // namespace

QStringList settingsLines(const QString &query)
{
    QStringList lines;
    const QString items = query.startsWith(QLatin1Char('?')) ? query.mid(1) : query;
    for (const QString &item : items.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString name = decoded(item.left(equals)).trimmed();
        const QString value = decoded(item.mid(equals + 1)).trimmed();
        if (name.isEmpty() || value.isEmpty() || name.contains(QLatin1Char(':')) || breaksALine(name)
            || breaksALine(value))
            continue;
        lines << name + QStringLiteral(": ") + value;
    }
    return lines;
}

QByteArray appended(const QByteArray &file, const QStringList &lines)
{
    QByteArray out = file;
    if (!out.isEmpty() && !out.endsWith('\n') && !out.endsWith('\r'))
        out += "\r\n";
    for (const QString &line : lines)
        out += codepage::encode(line) + "\r\n";
    return out;
}

} // namespace classlink
