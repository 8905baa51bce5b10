#pragma once
// Turns a real event loop until `done` holds (or a minute passes). The PDF
// engine runs its work through this thread's loop, and QTest::qWaitFor's
// sleeps between turns slow it down tenfold.
#include <QEventLoop>
#include <QObject>
#include <QTimer>

template <typename Done>
void wait_until(Done done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] { if (done()) loop.quit(); });
    poll.start(5);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    if (!done()) loop.exec();
}
