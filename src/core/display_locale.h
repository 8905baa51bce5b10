#pragma once
// The locale whose forms the interface's numbers, sizes and dates take.
#include <QLocale>

namespace lumen {

// The desktop's locale; English when it names none (the C or POSIX locale,
// as scripts and services run), whose bare digits would read "1234 words".
QLocale display_locale();

} // namespace lumen
