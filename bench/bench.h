#pragma once
// Tiny registry for benchmark figure groups. A group measures something and
// prints one line per figure through report().
#include <QEvent>
#include <QObject>
#include <QString>
#include <QtGlobal>
#include <vector>

class QWidget;

namespace lumen::bench {

using GroupFn = void (*)();
int register_group(const char *name, GroupFn fn);
void report(const QString &name, double value, const char *unit);

// Milliseconds since an arbitrary epoch, monotonic, sub-millisecond.
double now_ms();

struct Percentiles { double p50, p95, max; };
Percentiles percentiles(std::vector<double> samples);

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

// One key typed into `receiver` and the frame that shows it: the key, then
// the events it posted, among them the window's update request, which paints
// every region the edit made dirty as the next real frame would. A
// `viewport` that no update reached by then is painted now, so each figure
// holds one paint of the editor. Returns the milliseconds it all took.
double type_to_frame(QWidget *receiver, QWidget *viewport, int key, const QString &text);

// Deterministic realistic Markdown of about `bytes` bytes: headings, paragraphs
// with emphasis, links and code spans, nested lists, tables, fenced code, quotes.
QByteArray realistic_markdown(qsizetype bytes);

} // namespace lumen::bench

#define LUMEN_BENCH_GROUP(fn)                                                          \
    static void fn();                                                                  \
    [[maybe_unused]] static const int fn##_registered = ::lumen::bench::register_group(#fn, fn); \
    static void fn()
