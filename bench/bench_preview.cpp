// The live preview's figures: bare cmark-gfm parsing against render_preview,
// keystroke to the updated preview on screen, typing latency with the
// preview visible and hidden, peak memory with a 10 MB document, and how
// render_preview scales on inputs built to be slow to parse.
#include "bench.h"
#include "bench_window.h"
#include "support/window_parts.h"

#include "app/lumen_app.h"
#include "core/markdown/blocks.h"
#include "editor/code_editor.h"
#include "editor/markdown_highlighter.h"
#include "preview/sectioned_render.h"
#include "view/main_window.h"
#include "preview/renderer.h"
#include "view/preview_view.h"
#include "workspace/workspace.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm-extension_api.h>
#include <cmark-gfm.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <functional>
#include <map>

using namespace lumen;

namespace {

struct Size {
    const char *name;
    qsizetype bytes;
};
constexpr Size SIZES[] = {{"10kb", 10 << 10}, {"100kb", 100 << 10}, {"1mb", 1 << 20}, {"10mb", 10 << 20}};

int runs_for(qsizetype bytes) { return bytes >= (10 << 20) ? 5 : bytes >= (1 << 20) ? 11 : 31; }

double time_ms(const std::function<void()> &fn)
{
    const double start = bench::now_ms();
    fn();
    return bench::now_ms() - start;
}

void bare_parse(const QByteArray &text)
{
    cmark_gfm_core_extensions_ensure_registered();
    cmark_parser *parser = cmark_parser_new(CMARK_OPT_DEFAULT);
    for (const char *name : {"table", "strikethrough"})
        cmark_parser_attach_syntax_extension(parser, cmark_find_syntax_extension(name));
    cmark_parser_feed(parser, text.constData(), size_t(text.size()));
    cmark_node *doc = cmark_parser_finish(parser);
    cmark_node_free(doc);
    cmark_parser_free(parser);
}

using bench::BenchWindow;
using bench::wait_for_render;

// One letter key to the window, as the platform delivers it.
void send_key(BenchWindow &w, int i)
{
    const bench::ScheduledKey k = bench::letter(i);
    bench::press_key(w.win->windowHandle(), k.key, Qt::NoModifier, k.text);
}

// From a keystroke in the heading at the top to the preview repainted with
// the change: the view update, the render thread, the swap and the paint.
// Keystrokes come 200 ms apart; typed faster than the render, the preview
// skips to the newest text instead (latest wins).
// The p95 of the keys' times.
double fresh(const Size &size)
{
    BenchWindow w(QString::fromUtf8(bench::realistic_markdown(size.bytes)));
    w.cursor_to_line(0, QStringLiteral("## Section 1"));
    PreviewView *preview = w.win->preview();
    std::vector<double> samples;
    int timeouts = 0;
    const int keys = 20;
    for (int i = 0; i < keys; ++i) {
        const double start = bench::now_ms();
        send_key(w, i);
        if (wait_for_render(preview)) {
            preview_area_of(w.win)->viewport()->repaint();
            samples.push_back(bench::now_ms() - start);
        } else {
            ++timeouts; // not a sample: the preview never showed this key
        }
        // A pause, as between keystrokes: the render thread frees what the
        // last render built before the next key arrives.
        const double until = bench::now_ms() + 200;
        while (bench::now_ms() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    bench::report_spread(QStringLiteral("preview_fresh"), QString::fromLatin1(size.name), samples);
    // The median under its old name, kept for one round of comparisons.
    bench::report(QStringLiteral("preview_fresh_ms_%1").arg(size.name), bench::percentiles(samples).p50, "ms",
                  int(samples.size()));
    bench::report(QStringLiteral("preview_fresh_timeouts_%1").arg(size.name), timeouts, "keys", keys);
    if (timeouts > 0)
        bench::fail_group(QStringLiteral("%1 of %2 keys never reached the preview (%3)").arg(timeouts).arg(keys).arg(size.name));
    return bench::percentiles(samples).p95;
}

quint64 status_kb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').front().toULongLong();
    }
    return 0;
}

// Inputs in the manner of cmark's pathological tests; `n` scales each.
struct Patho {
    const char *name;
    int n;
    QByteArray (*make)(int n);
};

QByteArray repeat(const QByteArray &s, int n) { return s.repeated(n); }

const Patho PATHO[] = {
    {"nested_quotes", 50000, [](int n) { return repeat("> ", n) + "a\n"; }},
    {"nested_lists", 30000, [](int n) { return repeat("- ", n) + "a\n"; }},
    {"nested_ordered_lists", 30000, [](int n) { return repeat("1. ", n) + "a\n"; }},
    // Lines that climb 100 levels deep and start over.
    {"list_staircase", 400,
     [](int n) {
         QByteArray out;
         for (int i = 0; i < n * 10; ++i) out += QByteArray(2 * (i % 100), ' ') + "- a\n";
         return out;
     }},
    {"brackets_with_reference", 50000,
     [](int n) { return repeat("[", n) + "a" + repeat("]", n) + "\n\n[a]: /url\n"; }},
    {"link_openers", 50000, [](int n) { return repeat("[a](b ", n) + "\n"; }},
    {"emphasis_openers", 50000, [](int n) { return repeat("_a ", n) + "\n"; }},
    {"emphasis_mixed", 20000, [](int n) { return repeat("*a **a ", n) + "\n"; }},
    // Backtick runs of every length up to the one that fills n bytes; none
    // closes another.
    {"backtick_runs", 1000000,
     [](int n) {
         QByteArray out;
         for (int i = 1; out.size() < n; ++i) out += "e" + QByteArray(i, '`');
         return out + "\n";
     }},
    {"wide_table", 1000,
     [](int n) {
         return repeat("|a", n) + "|\n" + repeat("|-", n) + "|\n" + repeat(repeat("|b", n) + "|\n", 5);
     }},
    {"long_table", 20000, [](int n) { return "| a | b |\n|---|---|\n" + repeat("| c | d |\n", n); }},
    {"html_comment_openers", 50000, [](int n) { return "a" + repeat(" <!--", n) + "\n"; }},
    {"html_openers", 50000, [](int n) { return "a" + repeat(" <a", n) + "\n"; }},
};

QByteArray patho(const char *name, int n)
{
    for (const Patho &p : PATHO)
        if (qstrcmp(p.name, name) == 0) return p.make(n);
    return {};
}

} // namespace

LUMEN_BENCH_GROUP(preview_parse)
{
    const Palette palette = Palette::for_mode(true);
    for (const Size &size : SIZES) {
        const QByteArray text = bench::realistic_markdown(size.bytes);
        const QString string = QString::fromUtf8(text);
        // The three take turns, so a change of load falls on all alike. The
        // render thread's share: UTF-8 conversion, render_preview, cutting
        // into pieces.
        // Results are freed outside the timings: the program frees them on
        // the render thread once the UI thread has them.
        std::vector<double> parse, render, thread;
        for (int i = 0; i < runs_for(size.bytes); ++i) {
            std::vector<PreviewBlock> blocks;
            PreviewRenderer::Output output;
            parse.push_back(time_ms([&] { bare_parse(text); }));
            render.push_back(time_ms([&] { blocks = render_preview(text); }));
            thread.push_back(time_ms([&] { output = PreviewRenderer::render(string, palette); }));
        }
        // The sectioned render of one keystroke, as the render thread gets
        // it: applying the edit to its copy of the text, finding the
        // sections, parsing the changed one, listing the sections' contents.
        std::vector<double> edit;
        {
            SectionedRender sectioned;
            sectioned.render({1, string, std::nullopt}, palette);
            const qsizetype middle = string.indexOf(QStringLiteral("Some *emphasised*"), string.size() / 2);
            for (int i = 0; i < runs_for(size.bytes); ++i) {
                const TextEdit typed{middle, 0, QString(QChar(u'a' + i % 26))};
                std::optional<PreviewDocument> document;
                edit.push_back(time_ms([&] {
                    document = sectioned.render({quint64(i + 2), {}, std::vector<TextEdit>{typed}}, palette);
                }));
            }
        }
        const double p = bench::percentiles(parse).p50, r = bench::percentiles(render).p50;
        const int n = runs_for(size.bytes);
        bench::report(QStringLiteral("parse_ms_%1").arg(size.name), p, "ms", n);
        bench::report(QStringLiteral("render_preview_ms_%1").arg(size.name), r, "ms", n);
        bench::report(QStringLiteral("render_preview_ratio_%1").arg(size.name), r / p, "x", 0);
        bench::report(QStringLiteral("preview_thread_ms_%1").arg(size.name), bench::percentiles(thread).p50, "ms", n);
        bench::report(QStringLiteral("preview_thread_edit_ms_%1").arg(size.name), bench::percentiles(edit).p50, "ms", n);
    }
}

LUMEN_BENCH_GROUP(preview_fresh)
{
    std::map<QString, double> p95;
    for (const Size &size : SIZES) p95[QString::fromLatin1(size.name)] = fresh(size);
    // How the cost of showing a keystroke grows with the document: p95 of
    // the 10 MB document's keys over p95 of the 100 KB one's, same run.
    const double small = p95[QStringLiteral("100kb")];
    bench::report(QStringLiteral("preview_fresh_ratio_10mb_100kb"), small > 0 ? p95[QStringLiteral("10mb")] / small : 0,
                  "x", 0);
}

// Keys on the typist's schedule to the whole window, each measured from when
// it was due to the frame that repaints the editor; the preview visible and
// hidden in turns so background load falls on both alike. Returns the p95
// with the preview visible.
double typing(BenchWindow &w, const QString &name)
{
    QScrollArea *area = preview_area_of(w.win);
    std::vector<double> on, off;
    int unpainted = 0;
    // The first edits after a load pay once for what typing then reuses
    // (the chunk typed into gets data of its own, the
    // editor's buffers grow): not typing latency.
    int key = 0;
    w.type(5);
    key += 5;
    w.settle();
    for (int round = 0; round < 8; ++round) {
        const bool visible = round % 2 == 0;
        area->setVisible(visible);
        w.settle();
        const bench::ScheduledTyping typed = w.type(50, key);
        key += 50;
        unpainted += typed.unpainted;
        auto &into = visible ? on : off;
        into.insert(into.end(), typed.latency_ms.begin(), typed.latency_ms.end());
    }
    const bench::Percentiles a = bench::percentiles(on), b = bench::percentiles(off);
    bench::report_spread(QStringLiteral("typing"), name + QStringLiteral("_preview_on"), on);
    bench::report_spread(QStringLiteral("typing"), name + QStringLiteral("_preview_off"), off);
    bench::report(QStringLiteral("typing_p95_ratio_%1_preview_on_off").arg(name), b.p95 > 0 ? a.p95 / b.p95 : 0, "x", 0);
    bench::report(QStringLiteral("typing_unpainted_keys_%1").arg(name), unpainted, "keys", int(on.size() + off.size()));
    return a.p95;
}

LUMEN_BENCH_GROUP(preview_typing)
{
    BenchWindow w(QString::fromUtf8(bench::realistic_markdown(1 << 20)));
    w.cursor_to_line(w.editor->document()->blockCount() / 2, QStringLiteral("Some *emphasised*"));
    typing(w, QStringLiteral("1mb"));
}

// The same on a 10 MB document, whose render takes over a second, beside
// a 10 KB one in the same run: typing_p95_ratio_10mb_10kb_preview_on is the
// ratio of their p95s with the preview visible.
LUMEN_BENCH_GROUP(preview_typing_10mb)
{
    double small = 0;
    {
        BenchWindow w(QString::fromUtf8(bench::realistic_markdown(10 << 10)));
        w.cursor_to_line(w.editor->document()->blockCount() / 2, QStringLiteral("Some *emphasised*"));
        small = typing(w, QStringLiteral("10kb"));
    }
    BenchWindow w(QString::fromUtf8(bench::realistic_markdown(10 << 20)));
    w.cursor_to_line(w.editor->document()->blockCount() / 2, QStringLiteral("Some *emphasised*"));
    const double large = typing(w, QStringLiteral("10mb"));
    bench::report(QStringLiteral("typing_p95_ratio_10mb_10kb_preview_on"), small > 0 ? large / small : 0, "x", 0);
}

// A document built to be slow to parse and to lay out: a table of 4000
// columns (quadratic in cmark-gfm 0.29.0.gfm.6), a 600 KB paragraph of
// emphasis openers and 200 KB of brackets. Typing at its end, in view.
LUMEN_BENCH_GROUP(preview_typing_patho)
{
    const QByteArray doc = patho("wide_table", 4000) + "\n" + patho("emphasis_openers", 200000) + "\n"
                           + patho("brackets_with_reference", 50000);
    BenchWindow w(QString::fromUtf8(doc + "\nend"));
    w.editor->moveCursor(QTextCursor::End);
    preview_area_of(w.win)->verticalScrollBar()->setValue(preview_area_of(w.win)->verticalScrollBar()->maximum());
    w.settle();
    typing(w, QStringLiteral("patho"));
}

// Peak memory is a property of the whole process, so it is measured in a
// fresh copy of this program that does nothing else, once per way in: the
// text set into the first tab (10 MB and 1 MB), and a 10 MB file opened as
// the user opens one (read and decoded in the background, then filled into
// the editor by steps). VmHWM is the peak resident size so far; VmRSS what
// is resident at the moment. The edit is one keystroke after everything
// has settled; the next render runs while the last one is shown. The
// resize after it makes the editor and the window narrower and wide again.
// An opened file's figures up to here are read while it still fills into
// the editor behind its first screen (the user can type and scroll by
// then); `_filled` is the peak once the whole text is in the editor.
namespace {

struct RssWay {
    const char *child; // the child's mode, and the figures' suffix
    int bytes;
    bool open_file;
};
constexpr RssWay RSS_WAYS[] = {{"10mb", 10 << 20, false}, {"1mb", 1 << 20, false}, {"10mb_opened", 10 << 20, true}};

void rss_child(const RssWay &way)
{
    BenchWindow w{QString()};
    Workspace &workspace = *w.app.workspace();
    const quint64 empty = status_kb("VmHWM:");
    QTemporaryDir dir;
    if (way.open_file) {
        const QString path = dir.filePath(QStringLiteral("big.md"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bench::realistic_markdown(way.bytes)) < 0) return;
        f.close();
        workspace.open_path(path);
        while (workspace.active_document().is_loading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        w.editor = qobject_cast<QPlainTextEdit *>(workspace.active_document().input->widget());
        workspace.active_document().input->focus();
    } else {
        workspace.active_document().input->set_text(QString::fromUtf8(bench::realistic_markdown(way.bytes)));
    }
    w.settle();
    const quint64 opened = status_kb("VmHWM:"), resident = status_kb("VmRSS:");
    send_key(w, 0);
    const bool rendered = wait_for_render(w.win->preview());
    const quint64 edited = status_kb("VmHWM:");
    // Then the editor narrower and back, as a drag of the split does, and
    // the window too, each shown.
    const QList<int> sizes = split_of(w.win)->sizes();
    for (const int d : {-120, 0}) {
        split_of(w.win)->setSizes({sizes[0] + d, sizes[1] - d});
        w.settle();
    }
    const QSize size = w.win->size();
    for (const int width : {size.width() - 200, size.width()}) {
        w.win->resize(width, size.height());
        w.settle();
    }
    const quint64 resized = status_kb("VmHWM:");
    // An opened file goes on filling into the editor after its first screen
    // is in; the figures above are read before it is all in.
    TextInput &input = *workspace.active_document().input;
    while (input.filling()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    w.settle();
    std::printf("%llu %llu %llu %llu %d %llu %llu\n", static_cast<unsigned long long>(empty),
                static_cast<unsigned long long>(opened), static_cast<unsigned long long>(resident),
                static_cast<unsigned long long>(edited), rendered ? 1 : 0,
                static_cast<unsigned long long>(resized), static_cast<unsigned long long>(status_kb("VmHWM:")));
}

} // namespace

LUMEN_BENCH_GROUP(preview_rss)
{
    const QByteArray mode = qgetenv("LUMEN_BENCH_CHILD");
    for (const RssWay &way : RSS_WAYS) {
        if (mode == QByteArray("rss_") + way.child) {
            rss_child(way);
            return;
        }
    }
    for (const RssWay &way : RSS_WAYS) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LUMEN_BENCH_CHILD"), QStringLiteral("rss_") + QLatin1String(way.child));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("preview_rss")});
        if (!child.waitForFinished(300000)) {
            bench::fail_group(QStringLiteral("the memory child (%1) did not finish").arg(QLatin1String(way.child)));
            return;
        }
        const QList<QByteArray> kb = child.readAllStandardOutput().trimmed().split(' ');
        if (kb.size() != 7) {
            bench::fail_group(QStringLiteral("the memory child (%1) printed no figures").arg(QLatin1String(way.child)));
            return;
        }
        if (kb[4] != "1") bench::fail_group(QStringLiteral("the render after the edit never came (%1)").arg(QLatin1String(way.child)));
        const auto mb = [&](int i) { return kb[i].toDouble() / 1024; };
        const QString suffix = QLatin1String(way.child);
        if (way.bytes == (10 << 20) && !way.open_file) bench::report(QStringLiteral("peak_rss_mb_empty_window"), mb(0), "MB");
        bench::report(QStringLiteral("peak_rss_mb_%1").arg(suffix), mb(1), "MB");
        bench::report(QStringLiteral("peak_rss_mb_%1_after_edit").arg(suffix), mb(3), "MB");
        bench::report(QStringLiteral("peak_rss_mb_%1_after_resize").arg(suffix), mb(5), "MB");
        bench::report(QStringLiteral("rss_resident_mb_%1").arg(suffix), mb(2), "MB");
        if (way.open_file) bench::report(QStringLiteral("peak_rss_mb_%1_filled").arg(suffix), mb(6), "MB");
    }
}

// Each input at n and 4n; a linear parser takes four times as long. The bare
// parse's ratio is printed beside render_preview's to tell the two apart.
LUMEN_BENCH_GROUP(preview_patho)
{
    for (const Patho &p : PATHO) {
        const QByteArray small = p.make(p.n), large = p.make(4 * p.n);
        // The fastest of five: the ratio is about the algorithm, not the load.
        auto fastest = [](const std::function<void()> &fn) {
            double best = 1e300;
            for (int i = 0; i < 5; ++i) best = std::min(best, time_ms(fn));
            return best;
        };
        std::vector<PreviewBlock> blocks;
        const double r1 = fastest([&] { blocks = render_preview(small); });
        const double r4 = fastest([&] { blocks = render_preview(large); });
        const double p1 = fastest([&] { bare_parse(small); });
        const double p4 = fastest([&] { bare_parse(large); });
        bench::report(QStringLiteral("patho_ms_%1_4n").arg(p.name), r4, "ms", 5);
        bench::report(QStringLiteral("patho_ratio_%1").arg(p.name), r4 / r1, "x", 5);
        bench::report(QStringLiteral("patho_parse_ratio_%1").arg(p.name), p4 / p1, "x", 5);
    }
}

