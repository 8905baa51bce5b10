#include "app/command_line.h"

namespace lumen {

std::optional<QString> command_line_answer(const QStringList &arguments)
{
    for (const QString &arg : arguments.mid(1)) {
        if (arg == u"--version") return QStringLiteral("Lumenpad " LUMENPAD_VERSION "\n");
        if (arg == u"--help" || arg == u"-h")
            return QStringLiteral("Usage: lumenpad [FILE|URL]...\n"
                                  "Opens Markdown files in Lumenpad; a running Lumenpad opens them in its window.\n");
    }
    return std::nullopt;
}

} // namespace lumen
