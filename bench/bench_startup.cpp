// Start-up to the first painted frame, and keystroke-to-repaint latency of
// the editor inside the whole main window.
#include "bench.h"

#include "app/lumen_app.h"
#include "view/main_window.h"
#include "workspace/markdown_editor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using namespace lumen;

namespace {

void type_and_measure(const char *name, qsizetype bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("doc.md");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return;
        f.write(bench::realistic_markdown(bytes));
    }
    OpenUrlQueue queue;
    queue.append(path);
    LumenApp app(queue);
    app.setup();
    QCoreApplication::processEvents();
    auto *editor = qobject_cast<QPlainTextEdit *>(app.workspace()->active_document().input->widget());
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();

    std::vector<double> samples;
    for (int i = 0; i < 200; ++i) {
        const QChar c = QChar(u'a' + i % 26);
        samples.push_back(bench::type_to_frame(editor, editor->viewport(), Qt::Key_A + i % 26, QString(c)));
        QCoreApplication::processEvents();
    }
    const auto p = bench::percentiles(samples);
    bench::report(QStringLiteral("typing_p50_ms_%1").arg(name), p.p50, "ms");
    bench::report(QStringLiteral("typing_p95_ms_%1").arg(name), p.p95, "ms");
    bench::report(QStringLiteral("typing_max_ms_%1").arg(name), p.max, "ms");
}

} // namespace

LUMEN_BENCH_GROUP(startup)
{
    const double t0 = bench::now_ms();
    OpenUrlQueue queue;
    LumenApp app(queue);
    app.setup();
    bench::PaintSeen watcher;
    app.main_window()->installEventFilter(&watcher);
    for (QWidget *w : app.main_window()->findChildren<QWidget *>()) w->installEventFilter(&watcher);
    while (!watcher.seen) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    bench::report(QStringLiteral("startup_first_frame_ms"), bench::now_ms() - t0, "ms");
}

LUMEN_BENCH_GROUP(typing)
{
    type_and_measure("10kb", 10 * 1024);
    type_and_measure("1mb", 1024 * 1024);
}
