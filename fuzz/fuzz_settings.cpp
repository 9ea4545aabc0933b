// Any bytes as Alkemo.ini, read the way the window reads it at start-up, then written and read
// back the way the next run would.
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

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

Settings readAll(const QByteArray &bytes)
{
    Settings s;
    for (const QString &line : settingsfile::decodeLines(bytes)) {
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
    const Settings s = readAll(QByteArray(reinterpret_cast<const char *>(data), taken));

    // Saved at shut-down, the next start reads back what this one read, but the size as the file
    // keeps it: whole points, 6 to 12, less than a point away.
    const QByteArray written = settingsfile::write(s);
    EXPECT(written.size() < settingsfile::kMaxBytes, "written file too long", QString());
    const Settings back = readAll(written);
    EXPECT(back.font.size == std::floor(back.font.size) && back.font.size >= 6 && back.font.size <= 12
               && std::abs(back.font.size - s.font.size) < 1,
           "size read back", describe(s) + QStringLiteral(" became ") + describe(back));
    Settings expected = s;
    expected.font.size = back.font.size;
    if (!same(back, expected))
        fail("read back differs", describe(s) + QStringLiteral(" became ") + describe(back));
    EXPECT(settingsfile::write(back) == written, "written again differs", QString());
    return 0;
}
