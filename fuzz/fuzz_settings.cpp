// Any bytes as Alkemo.ini, read the way the window reads it at start-up, then written and read
// back the way the next run would. The bytes may be the code page the program writes or, as
// Windows' Notepad saves the file, UTF-8 or UTF-16; the program writes the code page.
#include <QLocale>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/CodePage.h"
#include "core/GroupSchemes.h"
#include "core/SettingsFile.h"
#include "Expect.h"

namespace {

[[noreturn]] void fail(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "fuzz_settings: %s %s\n", what, qPrintable(detail));
    std::abort();
}

QString describe(const Settings &s)
{
    return QStringLiteral("[%1|%2|%3|bold %4 italic %5|%6 %7 %8 %9|%10 %11|log %12|%13|zoom %14|all %15]")
        .arg(s.stav, s.font.face)
        .arg(s.font.size, 0, 'g', 17)
        .arg(int(s.font.bold))
        .arg(int(s.font.italic))
        .arg(s.colours.BgrS)
        .arg(s.colours.BgrA)
        .arg(s.colours.BgrT)
        .arg(s.colours.Bgr)
        .arg(s.colours.FontColor)
        .arg(s.colours.FontColorZn)
        .arg(int(s.log))
        .arg(s.skupiny)
        .arg(s.zoom)
        .arg(int(s.allElements));
}

// A text value as a line leaves it: not empty, trimmed, within one line and without a colon,
// and the Czech words for true and false already replaced.
void checkText(const QString &value, const char *what)
{
    EXPECT(!value.isEmpty() && value == value.trimmed(), what, value);
    EXPECT(value.size() <= settingsfile::kMaxValueLength, what, value);
    for (const QChar c : {QChar(u':'), QChar(u'\r'), QChar(u'\n')})
        EXPECT(!value.contains(c), what, value);
    EXPECT(!value.contains(QLatin1String("Pravda")) && !value.contains(QLatin1String("Nepravda")), what, value);
}

// What every line read leaves true, whatever the bytes.
void checkBounds(const Settings &s)
{
    checkText(s.stav, "mode text");
    checkText(s.font.face, "font name");
    EXPECT(std::isfinite(s.font.size) && s.font.size > 5 && s.font.size < 13, "font size out of range",
           describe(s));
    const ColourRoles &roles = s.colours;
    for (const OleColor c : {roles.BgrS, roles.BgrA, roles.BgrT, roles.Bgr, roles.FontColor, roles.FontColorZn})
        EXPECT(c <= 0xFFFFFF, "colour beyond 24 bits", describe(s));
    // Black is refused for the four backgrounds, and their defaults are not black.
    for (const OleColor c : {roles.BgrS, roles.BgrA, roles.BgrT, roles.Bgr})
        EXPECT(c > 0, "black background", describe(s));
    EXPECT(s.skupiny.isEmpty() || groups::fromSettingsValue(s.skupiny), "unknown scheme", s.skupiny);
}

Settings readLines(const QStringList &lines)
{
    Settings s;
    for (const QString &line : lines) {
        QString scheme;
        const settingsfile::Effect effect = settingsfile::readLine(line, s, &scheme);
        if (effect == settingsfile::Effect::Scheme)
            EXPECT(groups::fromSettingsValue(scheme) && scheme == s.skupiny, "scheme effect", scheme);
        else
            EXPECT(scheme.isEmpty(), "scheme without its effect", scheme);
        checkBounds(s);
    }
    return s;
}

// A file as the next start reads the program's own: in the code page.
Settings readWritten(const QByteArray &written)
{
    return readLines(settingsfile::splitLines(codepage::decode(written)));
}

// A text value as the file keeps it: in the code page (a character it has no letter for as SUB,
// the invisible formatting characters left out), then taken by the line's rules; `otherwise`
// when the line would be ignored, which leaves the default for the next start.
QString kept(const QString &value, const QString &otherwise)
{
    QString text = codepage::decode(codepage::encode(value)).trimmed();
    if (text.isEmpty() || text.size() > settingsfile::kMaxValueLength)
        return otherwise;
    text.replace(QLatin1String("Nepravda"), QLatin1String("False"));
    text.replace(QLatin1String("Pravda"), QLatin1String("True"));
    return text;
}

// Whether bytes are UTF-8 as a whole, with some beyond ASCII: a file a reader takes for UTF-8.
bool utf8BeyondAscii(const QByteArray &bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 128; }))
        return false;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

bool same(const Settings &a, const Settings &b)
{
    const ColourRoles &x = a.colours, &y = b.colours;
    return a.stav == b.stav && a.font.face == b.font.face && a.font.size == b.font.size
           && a.font.bold == b.font.bold && a.font.italic == b.font.italic && x.BgrS == y.BgrS && x.BgrA == y.BgrA
           && x.BgrT == y.BgrT && x.Bgr == y.Bgr && x.FontColor == y.FontColor && x.FontColorZn == y.FontColorZn
           && a.log == b.log
           && a.skupiny == b.skupiny && a.zoom == b.zoom && a.allElements == b.allElements;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Numbers are read in the C locale first, then in the user's: take a Czech user.
    QLocale::setDefault(QLocale(QStringLiteral("cs_CZ")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The window reads at most kMaxBytes of the file and applies its lines to the defaults.
    const qsizetype taken = qsizetype(std::min<size_t>(size, settingsfile::kMaxBytes));
    const Settings s = readLines(settingsfile::decodeLines(QByteArray(reinterpret_cast<const char *>(data), taken)));

    // Saved at shut-down, in the code page. The next start reads it in the code page unless its
    // bytes happen to be UTF-8 as a whole (letters such as "Ěš" in a row), which it then takes for
    // a file Notepad saved in UTF-8.
    const QByteArray written = settingsfile::write(s);
    EXPECT(written.size() < settingsfile::kMaxBytes, "written file too long", QString());
    EXPECT(settingsfile::decodeText(written) == codepage::decode(written) || utf8BeyondAscii(written),
           "the program's own file not read in its code page", describe(s));

    // What the next start reads back is what this one read, but the size as the file keeps it
    // (whole points, 6 to 12, less than a point away) and the texts as the code page keeps them.
    const Settings back = readWritten(written);
    EXPECT(back.font.size == std::floor(back.font.size) && back.font.size >= 6 && back.font.size <= 12
               && std::abs(back.font.size - s.font.size) < 1,
           "size read back", describe(s) + QStringLiteral(" became ") + describe(back));
    Settings expected = s;
    expected.font.size = back.font.size;
    expected.stav = kept(s.stav, Settings{}.stav);
    expected.font.face = kept(s.font.face, Settings{}.font.face);
    if (!same(back, expected))
        fail("read back differs", describe(expected) + QStringLiteral(" became ") + describe(back));
    // From then on every start reads and writes the same, from the first save on when the texts
    // were the code page's already.
    const QByteArray again = settingsfile::write(back);
    EXPECT(settingsfile::write(readWritten(again)) == again, "written again differs", describe(back));
    if (expected.stav == s.stav && expected.font.face == s.font.face)
        EXPECT(again == written, "written again differs", describe(back));
    return 0;
}
