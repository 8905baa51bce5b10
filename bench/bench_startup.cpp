// Start-up, from exec of a fresh process to its first painted frame, and
// keystroke latency in the whole main window.
#include "bench.h"
#include "bench_window.h"
#include "support/window_parts.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <ctime>

using namespace lumen;

namespace {

// Milliseconds on the machine's monotonic clock, which parent and child share.
double monotonic_ms()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

constexpr int STARTUP_RUNS = 7;

// In the child: what the program does up to its first frame (the
// QApplication already exists, made by main), then the clock at that frame.
void startup_child()
{
    OpenUrlQueue queue;
    const QString named = qEnvironmentVariable("LUMEN_BENCH_STARTUP_FILE");
    if (!named.isEmpty()) queue.append(named);
    LumenApp app(queue);
    app.setup();
    bench::PaintSeen watcher;
    app.main_window()->installEventFilter(&watcher);
    for (QWidget *w : app.main_window()->findChildren<QWidget *>()) w->installEventFilter(&watcher);
    while (!watcher.seen) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("%.3f\n", monotonic_ms());
    std::fflush(stdout);
}

// Turns the preview, spelling and counts on or off together. The counts
// follow the preview's renders (and the selection, untouched here), so a
// hidden preview stops them too; their label is hidden with it.
void set_all_on(bench::BenchWindow &w, bool on)
{
    preview_area_of(w.win)->setVisible(on);
    text_counts_of(w.win)->setVisible(on);
    w.app.spelling()->set_wanted(on);
    w.settle();
}

// typing_{p50,p95,max}_ms_<size>: letters typed at the end of the document
// into the whole window on the typist's schedule (one every 30 ms), with the
// preview, spelling and counts on; each sample runs from the moment its key
// was due to the end of the frame that repaints the editor; 200 samples.
// typing_{...}_ms_<size>_all_off: the same with all three off, 200 samples,
// typed in turns with the first (50 keys each) so load on the machine falls
// on both alike. typing_p95_ratio_all_on_off_<size>: the first p95 over the
// second.
void type_and_measure(const char *name, qsizetype bytes)
{
    bench::BenchWindow w(QString::fromUtf8(bench::realistic_markdown(bytes)));
    w.editor->moveCursor(QTextCursor::End);
    // The first edits after a load pay once for what typing then reuses.
    w.type(5);
    w.settle();
    std::vector<double> on, off;
    int unpainted = 0, key = 5;
    for (int round = 0; round < 8; ++round) {
        const bool all_on = round % 2 == 0;
        set_all_on(w, all_on);
        const bench::ScheduledTyping typed = w.type(50, key);
        key += 50;
        if (all_on) unpainted += typed.unpainted;
        auto &into = all_on ? on : off;
        into.insert(into.end(), typed.latency_ms.begin(), typed.latency_ms.end());
    }
    set_all_on(w, true);
    const QString size = QString::fromLatin1(name);
    bench::report_spread(QStringLiteral("typing"), size, on);
    bench::report_spread(QStringLiteral("typing"), size + QStringLiteral("_all_off"), off);
    const double off_p95 = bench::percentiles(off).p95;
    bench::report(QStringLiteral("typing_p95_ratio_all_on_off_%1").arg(size),
                  off_p95 > 0 ? bench::percentiles(on).p95 / off_p95 : 0, "x", 0);
    bench::report(QStringLiteral("typing_unpainted_keys_%1").arg(size), unpainted, "keys", int(on.size()));
}

// Each run is a new process of this program, timed from just before its exec
// to the clock it prints at its first frame: loading the libraries, making
// the QApplication, fonts, styles and the window all count, as they do for a
// user. The program's single-instance check is left out (it would hand the
// documents to a running copy). `named`: a document named at launch, as a file manager hands one over;
// empty for a plain start.
void measure_startup(const QString &suffix, const QString &named, int runs)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUMEN_BENCH_CHILD"), QStringLiteral("startup"));
    if (!named.isEmpty()) env.insert(QStringLiteral("LUMEN_BENCH_STARTUP_FILE"), named);
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        const double start = monotonic_ms();
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("startup")});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            bench::fail_group(QStringLiteral("start-up child %1 did not finish").arg(i));
            return;
        }
        bool ok = false;
        const double frame = child.readAllStandardOutput().trimmed().toDouble(&ok);
        if (!ok) {
            bench::fail_group(QStringLiteral("start-up child %1 printed no frame time").arg(i));
            return;
        }
        samples.push_back(frame - start);
    }
    const bench::Percentiles p = bench::percentiles(samples);
    bench::report(QStringLiteral("startup_first_frame_ms%1").arg(suffix), p.p50, "ms", int(samples.size()));
    bench::report(QStringLiteral("startup_first_frame_max_ms%1").arg(suffix), p.max, "ms", int(samples.size()));
}

} // namespace

LUMEN_BENCH_GROUP(startup)
{
    if (qgetenv("LUMEN_BENCH_CHILD") == "startup") {
        startup_child();
        return;
    }
    measure_startup(QString(), QString(), STARTUP_RUNS);
    // The window must not wait for the named document's text.
    QTemporaryDir dir;
    const QString named = dir.filePath(QStringLiteral("named.md"));
    QFile file(named);
    if (!file.open(QIODevice::WriteOnly) || file.write(bench::realistic_markdown(10 * 1024 * 1024)) < 0) {
        bench::fail_group(QStringLiteral("could not write %1").arg(named));
        return;
    }
    file.close();
    measure_startup(QStringLiteral("_10mb_file_named"), named, 5);
}

// Settled as the preview group settles (highlighting and first render done),
// the preview visible: comparable with typing_*_preview_on (type_and_measure
// names each figure).
LUMEN_BENCH_GROUP(typing)
{
    type_and_measure("10kb", 10 * 1024);
    type_and_measure("1mb", 1024 * 1024);
    type_and_measure("10mb", 10 * 1024 * 1024);
}
