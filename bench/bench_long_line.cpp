// One very long line in the whole window: opening it up to the painted
// editor and preview, beside a realistic 1 MB document opened the same way
// in the same run, and typing in the middle of the line.
#include "bench.h"

#include "app/lumen_app.h"
#include "view/main_window.h"
#include "view/preview_view.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <algorithm>

using namespace lumen;

namespace {

constexpr qsizetype MB = 1 << 20;
constexpr int OPEN_RUNS = 3;

QByteArray one_line_of_a() { return QByteArray(1000000, 'a'); }

QByteArray one_line_of_words()
{
    static const char *const words[] = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing",
                                        "elit", "sed", "do", "eiusmod", "tempor"};
    QByteArray line;
    line.reserve(MB + 16);
    for (size_t i = 0; line.size() < MB; ++i) {
        line.append(words[(i * 7) % std::size(words)]);
        line.append(' ');
    }
    line.truncate(MB);
    return line;
}

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Reading and decoding the file, the workspace, the whole text in the editor
// (it goes in behind the first screen), the editor's first frame and the
// preview's first frame of it. Median of a few runs, each in a fresh window.
double open_ms(const QString &path)
{
    std::vector<double> runs;
    for (int i = 0; i < OPEN_RUNS; ++i) {
        OpenUrlQueue queue;
        LumenApp app(queue);
        app.setup();
        QCoreApplication::processEvents();
        MainWindow *window = app.main_window();
        const double start = bench::now_ms();
        app.workspace()->load_path(path);
        // Until the whole text is in the editor, not only its first screen.
        while (app.workspace()->active_document().input->filling())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        window->flush_updates();
        window->preview()->flush();
        window->repaint();
        runs.push_back(bench::now_ms() - start);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// Keys typed into the middle of the line, each up to the frame that shows
// it, with the preview beside the editor.
bench::Percentiles typing(const QString &path)
{
    OpenUrlQueue queue;
    queue.append(path);
    LumenApp app(queue);
    app.setup();
    // The named document goes in over a few turns of the event loop.
    while (app.workspace()->active_document().is_loading() || app.workspace()->active_document().input->filling())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    auto *editor = qobject_cast<QPlainTextEdit *>(app.workspace()->active_document().input->widget());
    editor->setFocus();
    QTextCursor c = editor->textCursor();
    c.setPosition(editor->document()->characterCount() / 2);
    editor->setTextCursor(c);
    editor->ensureCursorVisible();
    app.main_window()->preview()->flush();
    QCoreApplication::processEvents();

    std::vector<double> samples;
    for (int i = 0; i < 60; ++i) {
        const bool type = i % 2 == 0;
        samples.push_back(bench::type_to_frame(editor, editor->viewport(), type ? Qt::Key_X : Qt::Key_Backspace,
                                               type ? QStringLiteral("x") : QString()));
        QCoreApplication::processEvents();
    }
    return bench::percentiles(samples);
}

} // namespace

LUMEN_BENCH_GROUP(long_line)
{
    QTemporaryDir dir;
    const QString normal = write(dir, "normal.md", bench::realistic_markdown(MB));
    const QString letters = write(dir, "letters.md", one_line_of_a());
    const QString words = write(dir, "words.md", one_line_of_words());

    const double normal_ms = open_ms(normal);
    const double letters_ms = open_ms(letters);
    const double words_ms = open_ms(words);
    bench::report(QStringLiteral("open_ms_1mb"), normal_ms, "ms");
    bench::report(QStringLiteral("open_ms_1mb_one_line"), letters_ms, "ms");
    bench::report(QStringLiteral("open_ms_1mb_one_line_words"), words_ms, "ms");
    bench::report(QStringLiteral("open_ratio_1mb_one_line_to_1mb"), letters_ms / normal_ms, "x");
    bench::report(QStringLiteral("open_ratio_1mb_one_line_words_to_1mb"), words_ms / normal_ms, "x");

    const bench::Percentiles a = typing(letters);
    bench::report(QStringLiteral("typing_p50_ms_1mb_one_line"), a.p50, "ms");
    bench::report(QStringLiteral("typing_p95_ms_1mb_one_line"), a.p95, "ms");
    const bench::Percentiles w = typing(words);
    bench::report(QStringLiteral("typing_p50_ms_1mb_one_line_words"), w.p50, "ms");
    bench::report(QStringLiteral("typing_p95_ms_1mb_one_line_words"), w.p95, "ms");
}
