/*
 * Scans the arguments in order for an option that only prints text; the first match wins, so
 * "--version --help" gives the version.
 */
#include "app/command_line.h"

namespace lumen {

std::optional<QString> command_line_answer(const QStringList &arguments)
{
    // Skips the program's own name; with no further arguments the loop does not run and the result
    // is empty.
    for (const QString &arg : arguments.mid(1)) {
        if (arg == u"--version") return QStringLiteral("Lumenpad " LUMENPAD_VERSION "\n");
        if (arg == u"--help" || arg == u"-h")
            return QStringLiteral(
                "Usage: lumenpad [OPTION]... [FILE|URL]...\n"
                "Edit Markdown documents with a live preview.\n"
                "\n"
                "Each FILE, a path or a file: URL, opens in a tab of its own. When Lumenpad\n"
                "is already running for this user, the files open in its window instead.\n"
                "\n"
                "Options:\n"
                "  -h, --help     display this help and exit\n"
                "      --version  output version information and exit\n");
    }
    return std::nullopt;
}

} // namespace lumen
