#pragma once
#include <QString>

namespace lumen {
// The document of the first tab at start-up.
extern const char WELCOME_TEXT[];
QString welcome_text();
} // namespace lumen
