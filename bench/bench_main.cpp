/*
 * Collects the benchmark groups that register themselves, runs the ones named on the command line,
 * or all of them without arguments, and prints their figures. Before a group's function is called,
 * a record is pushed for it, and whatever the group reports or fails lands in the newest record.
 * The records become the GROUP summary lines and the exit status. The timing, key press,
 * percentile and sample text helpers that groups share are here too.
 */
#include "bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lumen::bench {

namespace {
struct Group { const char *name; GroupFn fn; };
std::vector<Group> &groups()
{
    // Built on first use, so a group can register during static initialisation, whatever order the
    // source files are initialised in.
    static std::vector<Group> all;
    return all;
}

// What each group that ran reported, for the summary at the end.
struct GroupRun {
    QString name;
    QStringList figures; // "name=samples"
    QStringList failures;
};
std::vector<GroupRun> &runs()
{
    static std::vector<GroupRun> all;
    return all;
}
// Null until main starts the first group. The pointer lasts only until the next push_back, which
// may move the records.
GroupRun *current_run() { return runs().empty() ? nullptr : &runs().back(); }
} // namespace

int register_group(const char *name, GroupFn fn)
{
    groups().push_back({name, fn});
    return int(groups().size());
}

void report(const QString &name, double value, const char *unit, int samples)
{
    std::printf("BENCH %s %.3f %s\n", qPrintable(name), value, unit);
    std::fflush(stdout);
    if (GroupRun *run = current_run()) run->figures << QStringLiteral("%1=%2").arg(name).arg(samples);
}

// Only records the failure: the caller carries on unless it returns itself. One failure makes the
// exit status 1.
void fail_group(const QString &why)
{
    std::fprintf(stderr, "bench: %s\n", qPrintable(why));
    if (GroupRun *run = current_run()) run->failures << why;
}

// The unit goes inside the name: prefix "typing", suffix "1mb" and unit "ms" give
// typing_p50_ms_1mb.
void report_spread(const QString &prefix, const QString &suffix, const std::vector<double> &samples, const char *unit)
{
    const Percentiles p = percentiles(samples);
    const int n = int(samples.size());
    const QString tail = QStringLiteral("_%1_%2").arg(QString::fromLatin1(unit), suffix);
    report(prefix + QStringLiteral("_p50") + tail, p.p50, unit, n);
    if (n >= MIN_SAMPLES_P95) report(prefix + QStringLiteral("_p95") + tail, p.p95, unit, n);
    report(prefix + QStringLiteral("_max") + tail, p.max, unit, n);
}

double now_ms()
{
    // Starts at the first call, so only differences between two readings mean anything.
    static QElapsedTimer clock = [] { QElapsedTimer t; t.start(); return t; }();
    return double(clock.nsecsElapsed()) / 1e6;
}

double type_to_frame(QWidget *receiver, QWidget *viewport, int key, const QString &text)
{
    PaintSeen watcher;
    viewport->installEventFilter(&watcher);
    // The key is sent to the window, which hands it to its focus widget.
    if (receiver->window()->focusWidget() != receiver) receiver->setFocus();
    const double start = now_ms();
    press_key(receiver->window()->windowHandle(), key, Qt::NoModifier, text);
    QCoreApplication::sendPostedEvents();
    // If the posted events brought no paint, one is forced, so the time still includes a frame.
    if (!watcher.seen) viewport->repaint();
    const double elapsed = now_ms() - start;
    viewport->removeEventFilter(&watcher);
    return elapsed;
}

Percentiles percentiles(std::vector<double> samples)
{
    // Nearest rank, without interpolation: of 5 samples, p50 takes ceil(2.5) - 1 = index 2 and p95
    // ceil(4.75) - 1 = index 4, the largest.
    if (samples.empty()) return {0, 0, 0};
    std::sort(samples.begin(), samples.end());
    auto at = [&](double q) {
        const size_t i = size_t(std::ceil(q * double(samples.size()))) - 1;
        return samples[std::min(i, samples.size() - 1)];
    };
    return {at(0.50), at(0.95), samples.back()};
}

// Appends whole sections until the size is reached, so the result can run past it by part of a
// section. The same size gives the same text.
QByteArray realistic_markdown(qsizetype bytes)
{
    QByteArray out;
    out.reserve(bytes + 4096);
    int section = 0;
    while (out.size() < bytes) {
        ++section;
        out += "## Section " + QByteArray::number(section) + "\n\n";
        out += "Some *emphasised* words, a **strong claim**, a [link](https://example.com/"
               + QByteArray::number(section) + ") and `inline code` in a paragraph that goes on "
               "for a while so that it wraps across several lines of the preview pane.\n"
               "A second line of the same paragraph with ~~struck~~ text.\n\n";
        out += "- item one\n- item two with `code`\n  - nested *a*\n  - nested **b**\n- item three\n\n";
        out += "1. first\n2. second\n3. third\n\n";
        out += "> A quoted paragraph with a [reference](https://example.org) inside.\n\n";
        out += "| Name | Value | Note |\n|:-----|:----:|----:|\n";
        for (int r = 0; r < 4; ++r)
            out += "| row " + QByteArray::number(r) + " | " + QByteArray::number(r * section)
                   + " | *n* |\n";
        out += "\n```cpp\nint main() {\n    return " + QByteArray::number(section) + ";\n}\n```\n\n";
        if (section % 5 == 0) out += "---\n\n";
    }
    return out;
}

} // namespace lumen::bench

int main(int argc, char **argv)
{
    // Must come before QApplication, which loads the platform plugin as it is constructed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QStringList wanted = app.arguments().mid(1);
    using namespace lumen::bench;
    // Start-up goes first, before anything has warmed caches this process
    // or the machine could share with its children.
    std::vector<Group> order = groups();
    std::stable_partition(order.begin(), order.end(), [](const Group &g) { return qstrcmp(g.name, "startup") == 0; });
    for (const auto &g : order) {
        if (!wanted.isEmpty() && !wanted.contains(QString::fromLatin1(g.name))) continue;
        runs().push_back({QString::fromLatin1(g.name), {}, {}});
        g.fn();
    }
    // A child process run for one measurement prints only its own answer.
    if (qEnvironmentVariableIsSet("LUMEN_BENCH_CHILD")) return 0;
    bool failed = false;
    for (const GroupRun &run : runs()) {
        failed |= !run.failures.isEmpty();
        std::printf("GROUP %s %s figures=%lld samples: %s%s%s\n", qPrintable(run.name),
                    run.failures.isEmpty() ? "ok" : "FAILED", static_cast<long long>(run.figures.size()),
                    qPrintable(run.figures.join(u' ')), run.failures.isEmpty() ? "" : " failures: ",
                    qPrintable(run.failures.join(QStringLiteral("; "))));
    }
    return failed ? 1 : 0;
}
