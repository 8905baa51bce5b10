#include "platform/termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumen {

namespace {

int signal_pipe[2] = {-1, -1};
constexpr int SIGNALS[] = {SIGTERM, SIGHUP, SIGINT};

void on_signal(int sig)
{
    const int saved = errno;
    const char byte = char(sig);
    [[maybe_unused]] const auto written = ::write(signal_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

void quit_on_termination_signals()
{
    if (signal_pipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signal_pipe) != 0) return;
    auto *notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        while (::read(signal_pipe[0], &byte, 1) > 0) {}
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    // Once is enough: a repeated signal takes its default action (the UI
    // thread may be what is stuck).
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int sig : SIGNALS) {
        struct sigaction old {};
        // A signal ignored by whoever started us (nohup) stays ignored.
        if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        ::sigaction(sig, &action, nullptr);
    }
}

} // namespace lumen
