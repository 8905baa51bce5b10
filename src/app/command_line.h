#pragma once
#include <QStringList>
#include <optional>

namespace lumen {

// "--version" and "--help" answer and exit; every other argument is a
// document to open. Returns the text to print for those two, else nothing.
std::optional<QString> command_line_answer(const QStringList &arguments);

} // namespace lumen
