// Lumenpad: a Markdown editor with a live preview.
#include "app/command_line.h"
#include "app/lumen_app.h"
#include "core/open_url.h"
#include "platform/single_instance.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumenpad"));
    QApplication::setApplicationVersion(QStringLiteral(LUMENPAD_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("lumenpad"));

    if (const auto answer = lumen::command_line_answer(QApplication::arguments())) {
        std::fputs(qPrintable(*answer), stdout);
        return 0;
    }

    // A relative path means nothing to a running instance: make it absolute here.
    const QStringList documents =
        lumen::documents_from_arguments(QApplication::arguments().mid(1), QDir::currentPath());

    lumen::SingleInstance instance;
    if (instance.start(documents) == lumen::SingleInstance::Role::Forwarded) return 0;
    QObject::connect(&instance, &lumen::SingleInstance::received, &app,
                     [](const QStringList &docs) { lumen::handle_open_urls(docs); });
    lumen::handle_open_urls(documents);

    lumen::LumenApp lumenpad;
    lumenpad.setup();
    return app.exec();
}
