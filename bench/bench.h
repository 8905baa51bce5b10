#pragma once
// Tiny registry for benchmark figure groups. A group measures something and
// prints one line per figure through report().
#include <QString>
#include <QtGlobal>
#include <vector>

namespace lumen::bench {

using GroupFn = void (*)();
int register_group(const char *name, GroupFn fn);
void report(const QString &name, double value, const char *unit);

// Milliseconds since an arbitrary epoch, monotonic, sub-millisecond.
double now_ms();

struct Percentiles { double p50, p95, max; };
Percentiles percentiles(std::vector<double> samples);

// Deterministic realistic Markdown of about `bytes` bytes: headings, paragraphs
// with emphasis, links and code spans, nested lists, tables, fenced code, quotes.
QByteArray realistic_markdown(qsizetype bytes);

} // namespace lumen::bench

#define LUMEN_BENCH_GROUP(fn)                                                          \
    static void fn();                                                                  \
    [[maybe_unused]] static const int fn##_registered = ::lumen::bench::register_group(#fn, fn); \
    static void fn()
