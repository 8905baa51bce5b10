#pragma once
// Release numbers as the update feed and the build carry them: dot-separated
// decimal components such as "1.2.0". Nothing else (no "v" prefix, no
// "-beta" suffix) is a version, so a feed cannot smuggle in an ordering we
// did not mean.
#include <QStringView>
#include <optional>

namespace lumen {

// Longer strings are rejected so that a broken feed cannot blow up a dialog.
inline constexpr qsizetype kMaxVersionLength = 64;

bool is_valid_version(QStringView version);

// Compares component by component as numbers of any length ("1.10" > "1.9",
// leading zeros ignored); a missing component counts as 0, so "1.2" == "1.2.0".
// Returns -1, 0 or 1, or nothing when either side is not a valid version.
std::optional<int> compare_versions(QStringView a, QStringView b);

} // namespace lumen
