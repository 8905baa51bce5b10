// Lumenpad: a Markdown editor with a live preview.
#include "app/command_line.h"
#include "app/interface_language.h"
#include "app/lumen_app.h"
#include "core/open_url.h"
#include "core/paths.h"
#include "export/work_dirs.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"
#include "platform/wayland_seat.h"
#include "workspace/recovery_folder.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <cstdio>

int main(int argc, char **argv)
{
    // Answered before QApplication exists, because that needs a display and
    // these two must also work over ssh, in scripts and in package checks.
    QStringList raw_arguments;
    for (int i = 0; i < argc; ++i) raw_arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const auto answer = lumen::command_line_answer(raw_arguments)) {
        std::fputs(qPrintable(*answer), stdout);
        return 0;
    }

    // Read before the toolkit starts: on X11 it takes DESKTOP_STARTUP_ID away.
    const QByteArray activation_token = lumen::SingleInstance::activation_token_from_environment();
    lumen::choose_input_context_for_seatless_wayland();

    QApplication app(argc, argv);
    // The class part of WM_CLASS on X11 and the desktop entry's StartupWMClass.
    QApplication::setApplicationName(QStringLiteral("Lumenpad"));
    QApplication::setApplicationVersion(QStringLiteral(LUMENPAD_VERSION));
    // The installed desktop entry's id, which Wayland uses as the window's app id.
    QApplication::setDesktopFileName(QStringLiteral("app.lumenpad.Lumenpad"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("app.lumenpad.Lumenpad")));
    const lumen::InterfaceLanguage language(QLocale::system());

    // A relative path means nothing to a running instance: make it absolute
    // here. From argv, which the toolkit has stripped of its own options, as
    // bytes: a file name need not be UTF-8, and its bytes must name the file.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments.append(lumen::path_from_bytes(QByteArray(argv[i])));
    const QStringList documents = lumen::documents_from_arguments(arguments, QDir::currentPath());

    lumen::SingleInstance instance;
    if (instance.start(documents, activation_token) == lumen::SingleInstance::Role::Forwarded) return 0;
    lumen::handle_open_urls(documents);

    lumen::LumenApp lumenpad;
    lumenpad.enable_recovery(lumen::RecoveryFolder::default_root());
    lumenpad.setup();
    QObject::connect(&instance, &lumen::SingleInstance::received, &lumenpad, &lumen::LumenApp::on_launch_handed_over);
    // Told to end (logout, kill, Ctrl+C): unsaved tabs are written first, and
    // the PDF renderer's work folder goes, since no destructor will run.
    lumen::TerminationSignals termination;
    QObject::connect(&termination, &lumen::TerminationSignals::received, &app, [&lumenpad](int signal) {
        lumenpad.preserve_unsaved_work();
        lumen::remove_own_work_dirs(QDir::tempPath());
        lumen::TerminationSignals::end_with(signal);
    });
    const int code = app.exec();
    // Ending can take a moment (an export's print is waited for); a launch
    // meanwhile gets a window of its own.
    instance.stop();
    return code;
}
