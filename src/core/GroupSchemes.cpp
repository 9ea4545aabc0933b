#include "core/GroupSchemes.h"

namespace groups {
namespace {

const char *const kCas[18] = {"IA",  "IIA", "IIIB", "IVB", "VB",  "VIB", "VIIB", "––",  "VIIIB",
                              "––",  "IB",  "IIB",  "IIIA", "IVA", "VA",  "VIA",  "VIIA", "VIIIA"};
const char *const kOldIupac[18] = {"IA",  "IIA", "IIIA", "IVA", "VA",  "VIA", "VIIA", "––",  "VIIIA",
                                   "––",  "IB",  "IIB",  "IIIB", "IVB", "VB",  "VIB",  "VIIB", "VIIIB"};

// The value of a Roman numeral of the letters I, V and X.
int romanValue(QStringView numeral)
{
    auto value = [](QChar c) { return c == QLatin1Char('I') ? 1 : c == QLatin1Char('V') ? 5 : c == QLatin1Char('X') ? 10 : 0; };
    int total = 0;
    for (qsizetype i = 0; i < numeral.size(); ++i) {
        const int v = value(numeral[i]);
        total += i + 1 < numeral.size() && v < value(numeral[i + 1]) ? -v : v;
    }
    return total;
}

} // namespace

QString caption(Scheme scheme, int header)
{
    if (header < 1 || header > 18)
        return {};
    switch (scheme) {
    case Scheme::CAS: return QString::fromUtf8(kCas[header - 1]);
    case Scheme::IUPAC: return QString::number(header);
    case Scheme::IUPACOld: return QString::fromUtf8(kOldIupac[header - 1]);
    }
    return {};
}

QString spokenGroup(Scheme scheme, int header)
{
    if (header < 1 || header > 18)
        return {};
    if (scheme == Scheme::IUPAC)
        return caption(scheme, header);
    const QString shown = caption(scheme, header == 8 || header == 10 ? 9 : header);
    const QStringView numeral = QStringView(shown).chopped(1);
    return QString::number(romanValue(numeral)) + QLatin1Char(' ') + shown.back();
}

QString settingsValue(Scheme scheme)
{
    switch (scheme) {
    case Scheme::CAS: return QStringLiteral("CAS");
    case Scheme::IUPAC: return QStringLiteral("IUPAC");
    case Scheme::IUPACOld: return QStringLiteral("IUPAC_old");
    }
    return {};
}

std::optional<Scheme> fromSettingsValue(const QString &value)
{
    for (Scheme s : kAllSchemes)
        if (value == settingsValue(s))
            return s;
    return std::nullopt;
}

} // namespace groups
