#pragma once
// SIGTERM, SIGHUP and SIGINT, delivered on the UI thread: the handler only
// writes the signal's number into a socket pair, which the event loop reads.
// Whoever receives it does its last work and then calls end_with().
#include <QObject>

class QSocketNotifier;

namespace lumen {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // Ends the process as the signal would have without a handler, so that
    // whoever waits for it sees the signal.
    [[noreturn]] static void end_with(int signal);

signals:
    void received(int signal);

private:
    QSocketNotifier *notifier_ = nullptr;
};

} // namespace lumen
