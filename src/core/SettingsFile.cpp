#include "core/SettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

#include "core/CodePage.h"
#include "core/LocalFiles.h"
#include "core/TestHook.h"
#include "core/Zoom.h"

namespace settingsfile {
namespace {

// The value of the line Prvky that asks for all 118 elements; the table as designed writes no line.
const QString kAllElements = QStringLiteral("118");

std::optional<double> number(const QString &text)
{
    bool ok = false;
    double d = QLocale::c().toDouble(text, &ok);
    if (!ok)
        d = QLocale().toDouble(text, &ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// A colour value as the file holds it: a whole decimal number of at most 24 bits.
std::optional<OleColor> colour(const QString &text)
{
    const std::optional<double> d = number(text);
    if (!d || *d < 0 || *d > 0xFFFFFF || std::floor(*d) != *d)
        return std::nullopt;
    return OleColor(*d);
}

// True or False as the toolkit reads them: the words, or a number (non-zero is true).
std::optional<bool> truth(const QString &text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const std::optional<double> d = number(text))
        return *d != 0;
    return std::nullopt;
}

// The size as the file keeps it: plus 0.25, rounded down to whole points, and never outside the
// sizes a read takes back (a size read as 5.5 must not be written as the refused 5).
qint64 wholeSize(double size)
{
    const double whole = std::floor(size + 0.25);
    return whole > 12 ? 12 : whole >= 6 ? qint64(whole) : 6;
}

} // namespace

QString boolWord(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

QString decodeText(const QByteArray &bytes)
{
    const auto after = [&bytes](QStringConverter::Encoding encoding, qsizetype mark) {
        QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom);
        return QString(decoder.decode(QByteArrayView(bytes).sliced(mark)));
    };
    if (bytes.startsWith("\xFF\xFE"))
        return after(QStringConverter::Utf16LE, 2);
    if (bytes.startsWith("\xFE\xFF"))
        return after(QStringConverter::Utf16BE, 2);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return after(QStringConverter::Utf8, 3);
    const bool beyondAscii = std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) > 127; });
    if (beyondAscii) {
        // Where the file was cut, the last character may be cut too: only a whole file must end
        // with a whole character.
        const bool cut = bytes.size() >= kMaxBytes;
        QStringDecoder utf8(QStringConverter::Utf8, cut ? QStringConverter::Flag::Default
                                                        : QStringConverter::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
    }
    return codepage::decode(bytes);
}

QStringList splitLines(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

QStringList decodeLines(const QByteArray &bytes)
{
    return splitLines(decodeText(bytes.left(kMaxBytes)));
}

Effect readLine(const QString &line, Settings &s, QString *scheme)
{
    const QStringList pieces = line.split(QLatin1Char(':'));
    if (pieces.size() < 2)
        return Effect::None;
    const QString key = pieces[0].trimmed();
    QString value = pieces[1].trimmed();
    if (value.isEmpty() || value.size() > kMaxValueLength)
        return Effect::None;
    value.replace(QLatin1String("Nepravda"), QLatin1String("False"));
    value.replace(QLatin1String("Pravda"), QLatin1String("True"));

    if (key == QLatin1String("Stav")) {
        s.stav = value;
    } else if (key == QLatin1String("Font")) {
        s.font.face = value;
    } else if (key == QLatin1String("Size")) {
        if (const auto d = number(value); d && *d > 5 && *d < 13)
            s.font.size = *d;
    } else if (key == QLatin1String("Bold")) {
        if (value == QLatin1String("True"))
            s.font.bold = true;
    } else if (key == QLatin1String("Italic")) {
        if (value == QLatin1String("True"))
            s.font.italic = true;
    } else if (key == QLatin1String("BgrS")) {
        if (const auto c = colour(value); c && *c > 0)
            s.colours.BgrS = *c;
    } else if (key == QLatin1String("BgrA")) {
        if (const auto c = colour(value); c && *c > 0)
            s.colours.BgrA = *c;
    } else if (key == QLatin1String("BgrT")) {
        if (const auto c = colour(value); c && *c > 0)
            s.colours.BgrT = *c;
    } else if (key == QLatin1String("Bgr")) {
        if (const auto c = colour(value); c && *c > 0)
            s.colours.Bgr = *c;
        return Effect::ApplyBgr;
    } else if (key == QLatin1String("FontColor")) {
        if (const auto c = colour(value))
            s.colours.FontColor = *c;
        return Effect::ApplyFontColor;
    } else if (key == QLatin1String("FontColorZn")) {
        if (const auto c = colour(value))
            s.colours.FontColorZn = *c;
    } else if (key == QLatin1String("Log")) {
        if (const auto b = truth(value))
            s.log = *b;
    } else if (key == QLatin1String("Skupiny")) {
        if (groups::fromSettingsValue(value)) {
            s.skupiny = value;
            if (scheme)
                *scheme = value;
            return Effect::Scheme;
        }
    } else if (key == QLatin1String("Zoom")) {
        if (const std::optional<int> percent = zoom::fromText(value))
            s.zoom = *percent;
    } else if (key == QLatin1String("Prvky")) {
        if (value == kAllElements)
            s.allElements = true;
    }
    return Effect::None;
}

QByteArray write(const Settings &s)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    auto line = [&](const char *key, const QString &value) {
        text += QLatin1String(key) + QLatin1String(": ") + value + crlf;
    };
    line("Stav", s.stav);
    line("Font", s.font.face);
    line("Size", QString::number(wholeSize(s.font.size)));
    line("Bold", boolWord(s.font.bold));
    line("Italic", boolWord(s.font.italic));
    line("BgrS", QString::number(s.colours.BgrS));
    line("BgrA", QString::number(s.colours.BgrA));
    line("BgrT", QString::number(s.colours.BgrT));
    line("Bgr", QString::number(s.colours.Bgr));
    line("FontColor", QString::number(s.colours.FontColor));
    line("FontColorZn", QString::number(s.colours.FontColorZn));
    line("Log", boolWord(s.log));
    line("Skupiny", s.skupiny);
    if (s.zoom != zoom::kNormal)
        line("Zoom", QString::number(s.zoom));
    if (s.allElements)
        line("Prvky", kAllElements);
    return codepage::encode(text);
}

Read read(const QByteArray &bytes)
{
    Read r;
    for (const QString &line : decodeLines(bytes)) {
        QString scheme;
        switch (readLine(line, r.settings, &scheme)) {
        case Effect::None: break;
        case Effect::ApplyBgr: r.background = true; break;
        case Effect::ApplyFontColor: r.textColour = true; break;
        case Effect::Scheme: r.scheme = groups::fromSettingsValue(scheme); break;
        }
    }
    return r;
}

std::optional<Read> readFile()
{
    if (!QFileInfo(kFileName).isFile()) // a directory, a pipe or a device is no settings file
        return std::nullopt;
    QFile file(kFileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    testhook::holdAt(testhook::kReading);
    return read(file.read(kMaxBytes));
}

bool saveFile(const QByteArray &bytes)
{
    return localfiles::replace(kFileName, bytes);
}

} // namespace settingsfile
