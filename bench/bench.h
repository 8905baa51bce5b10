#pragma once
// Tiny registry for benchmark figure groups. A group measures something and
// prints one line per figure through report().
#include <QEvent>
#include <QObject>
#include <QString>
#include <QtGlobal>
#include <vector>

#include <functional>

class QWidget;
class QWindow;

namespace lumen::bench {

using GroupFn = void (*)();
int register_group(const char *name, GroupFn fn);
// One figure of the running group, from `samples` measurements (0: not a
// sample count, e.g. a ratio of two figures printed beside them).
void report(const QString &name, double value, const char *unit, int samples = 1);
// The running group failed (a render that never came, ...): it is marked so
// in the summary and the program exits non-zero.
void fail_group(const QString &why);

// Milliseconds since an arbitrary epoch, monotonic, sub-millisecond.
double now_ms();

struct Percentiles { double p50, p95, max; };
Percentiles percentiles(std::vector<double> samples);
// The fewest samples a percentile is reported from: below it the p95 is
// one of the few largest samples, so "max" is the honest name.
inline constexpr int MIN_SAMPLES_P95 = 20;
// Reports `<prefix>_p50_<unit>_<suffix>`, the p95 when there are enough
// samples for it, and the maximum, each with its sample count.
void report_spread(const QString &prefix, const QString &suffix, const std::vector<double> &samples,
                   const char *unit = "ms");

// Notes whether the object it filters received a paint event.
class PaintSeen : public QObject {
public:
    bool seen = false;
protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) seen = true;
        return false;
    }
};

// One key press and release delivered to `window` as the platform delivers
// it: the shortcut map, the application's key filters, then the window's
// focused widget.
void press_key(QWindow *window, int key, Qt::KeyboardModifiers mods, const QString &text);

// Runs the event loop until `viewport` has been painted, at most `limit_ms`;
// true if it was. Returns at once if a paint was already seen by `watcher`.
bool wait_for_paint(PaintSeen &watcher, double limit_ms = 2000);

// Keys typed like a fast typist: key i is due at start + i * interval_ms
// whatever the program is doing, and is sent once the main thread gets to it.
// Each sample runs from the moment the key was due to the end of the frame
// that shows it (the window's update that painted `viewport`, flushed), so a
// stall of the main thread between keys counts against the keys it delays,
// and work the program leaves for after the frame does not. `key_for(i)`
// gives the key and its text.
struct ScheduledKey { int key; QString text; };
struct ScheduledTyping {
    std::vector<double> latency_ms;
    int unpainted = 0; // keys no frame showed within the limit (painted then by force)
};
inline constexpr double TYPIST_INTERVAL_MS = 30;
ScheduledTyping type_on_schedule(QWindow *window, QWidget *viewport, int count,
                                 const std::function<ScheduledKey(int)> &key_for,
                                 double interval_ms = TYPIST_INTERVAL_MS);
// Letters a..z in turn.
ScheduledKey letter(int i);

// One key typed into `receiver` and the frame that shows it: the key, then
// the events it posted, among them the window's update request, which paints
// every region the edit made dirty as the next real frame would. A
// `viewport` that no update reached by then is painted now, so each figure
// holds one paint of the editor. Returns the milliseconds it all took. The
// key goes to `receiver`'s window, with `receiver` focused there. Counts
// no waiting: the key is sent when the previous frame is done.
double type_to_frame(QWidget *receiver, QWidget *viewport, int key, const QString &text);

// Deterministic realistic Markdown of about `bytes` bytes: headings, paragraphs
// with emphasis, links and code spans, nested lists, tables, fenced code, quotes.
QByteArray realistic_markdown(qsizetype bytes);

} // namespace lumen::bench

#define LUMEN_BENCH_GROUP(fn)                                                          \
    static void fn();                                                                  \
    [[maybe_unused]] static const int fn##_registered = ::lumen::bench::register_group(#fn, fn); \
    static void fn()
