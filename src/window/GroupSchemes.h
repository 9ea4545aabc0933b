#pragma once
#include <QString>

// The three ways of numbering the eighteen group headers.
namespace groups {

enum class Scheme { CAS, IUPAC, IUPACOld };

// The header caption of column `header` (1..18) in `scheme`; "––" (two en dashes) marks the two
// columns that share the Roman group VIII with the middle one.
QString caption(Scheme scheme, int header);

// The value the settings file stores for `scheme`.
QString settingsValue(Scheme scheme);

} // namespace groups
