/*
 * Turns termination signals into a Qt signal by way of a socket pair: the handler writes the
 * number at one end, and a notifier on the event loop reads it at the other and emits it. The two
 * descriptors are file-wide because a signal handler gets no object pointer.
 */
#include "platform/termination_signals.h"

#include <QSocketNotifier>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumen {

namespace {

int write_end = -1;
int read_end = -1;
constexpr int SIGNALS[] = {SIGTERM, SIGHUP, SIGINT};

void on_signal(int signal)
{
    const int saved = errno;
    const unsigned char n = static_cast<unsigned char>(signal);
    // Async-signal-safe; a full pipe means the first signal is still pending.
    [[maybe_unused]] const ssize_t ignored = ::write(write_end, &n, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    int fds[2];
    // Without the pair no handler is installed, so the signals keep the action they had.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0) return;
    write_end = fds[0];
    read_end = fds[1];
    notifier_ = new QSocketNotifier(read_end, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        unsigned char n = 0;
        if (::read(read_end, &n, 1) == 1) emit received(int(n));
    });
    struct sigaction action{};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : SIGNALS) ::sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    for (int signal : SIGNALS) std::signal(signal, SIG_DFL);
}

void TerminationSignals::end_with(int signal)
{
    std::signal(signal, SIG_DFL);
    ::raise(signal);
    // Reached only if raise() returns, as when the signal is blocked; SIGTERM (15) then exits with
    // 143.
    std::_Exit(128 + signal);
}

} // namespace lumen
