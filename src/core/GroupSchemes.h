#pragma once
#include <QString>
#include <optional>

// The three ways of numbering the eighteen group headers.
namespace groups {

enum class Scheme { CAS, IUPAC, IUPACOld };

// The header caption of column `header` (1..18) in `scheme`; "––" (two en dashes) marks the two
// columns that share the Roman group VIII with the middle one. The captions are chemical notation,
// the same in every language, and never translated.
QString caption(Scheme scheme, int header);

// The group column `header` (1..18) stands for in `scheme`, written as a speech synthesizer
// reads it rightly: the Roman numeral of CAS and of the old IUPAC numbering as a number, apart
// from its letter ("VIIIA" is "8 A", which a synthesizer says as the header is read aloud, where
// it reads "VIIIA" as one word and a lone "I" or "V" as the words "i" and "v"); IUPAC's number
// as it is. Columns 8 and 10, whose headers show "––", belong to the group VIII of column 9.
QString spokenGroup(Scheme scheme, int header);

inline constexpr Scheme kAllSchemes[] = {Scheme::CAS, Scheme::IUPAC, Scheme::IUPACOld};

// The value the settings file stores for `scheme`.
QString settingsValue(Scheme scheme);
// The scheme a settings value names, if any (compared exactly).
std::optional<Scheme> fromSettingsValue(const QString &value);

} // namespace groups
