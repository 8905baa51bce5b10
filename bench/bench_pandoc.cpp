// Word and OpenDocument export through pandoc, typing while a Word export
// runs, and Paste as Markdown.
//
// The exports are timed from the Markdown to the file on disk (the HTML
// document, pandoc's two runs, the pass between them, the write), beside a
// bare pandoc converting the same HTML body straight to the format in the
// same run: the ratio is what our own part costs.
#include "bench.h"
#include "answering_dialogs.h"
#include "app/lumen_app.h"
#include "core/background_service.h"
#include "core/markdown/html_body.h"
#include "core/markdown/html_document.h"
#include "editor/code_editor.h"
#include "export/pandoc_export.h"
#include "platform/pandoc.h"
#include "view/main_window.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QTemporaryDir>
#include <algorithm>

namespace {

using namespace lumen;

// About `bytes` of an ordinary long document: sections with paragraphs,
// emphasis, links, lists, a table and a code block each.
QByteArray document_of(qsizetype bytes)
{
    QByteArray out;
    // The size is tested only before a section begins, so the last section is always whole and the
    // result runs past `bytes` by less than one section. Zero bytes give an empty document.
    for (int i = 0; out.size() < bytes; ++i) {
        out += "## Section " + QByteArray::number(i) + "\n\n";
        out += "Some *emphasis*, **strong** words, ~~struck~~ text, `code` and a [link](https://example.org/"
               + QByteArray::number(i) + ") in a paragraph that goes on for a while, as paragraphs do in a long "
               "document written by a person who has a lot to say about section " + QByteArray::number(i) + ".\n\n";
        out += "- first point\n- second point\n  - nested detail\n- third point\n\n";
        out += "| Name | Value |\n|------|------:|\n| a | " + QByteArray::number(i) + " |\n| b | 2 |\n\n";
        out += "```cpp\nint f() { return " + QByteArray::number(i) + "; }\n```\n\n";
    }
    return out;
}

// Takes its own copy, so sorting leaves the caller's samples in the order they were taken. An even
// count gives the upper of the two middle values: of four samples, index 2, the third smallest.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Blocks until the process has ended, so the figure includes starting pandoc and reading
// `html_path`, which must already be on disk.
double bare_pandoc_ms(const QString &program, const QString &html_path, const char *format, const QString &out)
{
    const double start = bench::now_ms();
    QProcess p;
    // The arguments go as a list and through no shell, so a path with spaces needs no quoting.
    p.start(program, {QStringLiteral("--from=html"), QStringLiteral("--to=") + QLatin1StringView(format),
                      QStringLiteral("--standalone"), QStringLiteral("--output=") + out, html_path});
    if (!p.waitForFinished(300000) || p.exitCode() != 0) bench::fail_group(QStringLiteral("bare pandoc failed"));
    return bench::now_ms() - start;
}

// Makes a blocking measurement of an export that reports through a callback: the event loop is
// turned here until the callback sets `done`.
double our_export_ms(PandocFormat format, Background &background, const QByteArray &markdown, const QString &out)
{
    bool done = false;
    std::optional<QString> error;
    const double start = bench::now_ms();
    const ExportJob job{markdown, {}, out};
    // The HTML document is built inside this call, after the clock has started, so its cost counts
    // as ours. The callback writes to locals by reference, so this function must not return before
    // it has run.
    write_pandoc_document(format, default_pandoc_setup(), &background, job, markdown_to_html_doc(markdown), nullptr,
                          [&](std::optional<QString> e) {
                              error = e;
                              done = true;
                          });
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (error) bench::fail_group(QStringLiteral("export failed: ") + *error);
    return bench::now_ms() - start;
}

} // namespace

// The body for the bare runs is rendered once, ahead of the timings, while our runs pay for their
// own rendering each time. With medians of 1500 ms for ours and 1000 ms for bare pandoc, the ratio
// is 1.5.
LUMEN_BENCH_GROUP(pandoc_export)
{
    const QString program = pandoc_program();
    if (program.isEmpty()) return bench::fail_group(QStringLiteral("pandoc is not installed"));
    QTemporaryDir dir;
    const QByteArray markdown = document_of(1 << 20);
    const QString html_path = dir.filePath("body.html");
    {
        // The inner scope closes the file, so its buffered bytes are on disk before pandoc reads
        // it.
        QFile f(html_path);
        if (!f.open(QIODevice::WriteOnly)) return bench::fail_group(QStringLiteral("no scratch file"));
        f.write(markdown_to_html_body(markdown));
    }
    BackgroundService background;
    const std::pair<PandocFormat, const char *> formats[] = {{PandocFormat::Word, "docx"},
                                                             {PandocFormat::OpenDocument, "odt"}};
    for (const auto &[format, name] : formats) {
        std::vector<double> ours, bare;
        // Taken in turn, so the machine's load falls on both alike.
        for (int i = 0; i < 3; ++i) {
            ours.push_back(our_export_ms(format, background, markdown, dir.filePath(QStringLiteral("ours.") + name)));
            bare.push_back(bare_pandoc_ms(program, html_path, name, dir.filePath(QStringLiteral("bare.") + name)));
        }
        const QString n = QString::fromLatin1(name);
        bench::report(n + QStringLiteral("_export_ms_1mb"), median(ours), "ms", 3);
        bench::report(QStringLiteral("bare_pandoc_") + n + QStringLiteral("_ms_1mb"), median(bare), "ms", 3);
        bench::report(n + QStringLiteral("_export_ratio_to_bare_pandoc_1mb"), median(ours) / median(bare), "x", 0);
    }
}

// Idle keys and keys during the export go to the same window, at the end of the same text, so the
// two p95s differ by the export and not by the document.
LUMEN_BENCH_GROUP(typing_during_export)
{
    if (pandoc_program().isEmpty()) return bench::fail_group(QStringLiteral("pandoc is not installed"));
    QTemporaryDir dir;
    // Declared before `app`, which is given its address, so that it is destroyed after `app`.
    bench::AnsweringDialogs dialogs(dir.filePath("out.docx"));
    OpenUrlQueue queue;
    LumenApp app(queue);
    app.set_dialogs(&dialogs);
    app.setup();
    MainWindow *win = app.main_window();
    Workspace &w = *app.workspace();
    w.active_document().input->set_text(QString::fromUtf8(document_of(1 << 20)));
    auto *editor = qobject_cast<QPlainTextEdit *>(w.active_document().input->widget());
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    win->flush_updates();
    QCoreApplication::processEvents();
    QAction *word = win->menuBar()->findChild<QAction *>(QStringLiteral("ExportWord"));
    if (!word) return bench::fail_group(QStringLiteral("no Export as Word item"));

    // A fixed seed gives the same sequence of pauses in each run.
    QRandomGenerator pause(42);
    int key = 0;
    // Types one letter, a to z and round again (key 26 is another a), and returns its time to the
    // frame. The pause of 10 to 59 ms that follows is not in that time, but events are handled
    // during it, so the export can move on.
    const auto type = [&] {
        const QChar c = QChar(u'a' + key % 26);
        const double ms = bench::type_to_frame(editor, editor->viewport(), Qt::Key_A + key % 26, QString(c));
        ++key;
        const double until = bench::now_ms() + pause.bounded(10, 60);
        while (bench::now_ms() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return ms;
    };
    // The first keys are typed unrecorded, ahead of the idle samples.
    for (int i = 0; i < 5; ++i) type();
    std::vector<double> idle, during;
    for (int i = 0; i < 100; ++i) idle.push_back(type());
    // The end of the export is recognised by this exact text, so it must change together with the
    // application's message.
    const QString done = QStringLiteral("Word document exported!");
    // Keys are sampled until the toast shows or 300 are in. Whatever is left of the export is then
    // waited out without typing, before the window and the scratch directory go.
    word->trigger();
    while (w.toast_message().value_or(QString()) != done && during.size() < 300) during.push_back(type());
    while (w.toast_message().value_or(QString()) != done) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // A quick export leaves too few keys for a p95, so the group fails before it reports a figure.
    if (during.size() < size_t(bench::MIN_SAMPLES_P95))
        return bench::fail_group(QStringLiteral("the export ended before enough keys were typed"));
    const double idle_p95 = bench::percentiles(idle).p95, during_p95 = bench::percentiles(during).p95;
    bench::report(QStringLiteral("typing_p95_ms_1mb_idle"), idle_p95, "ms", int(idle.size()));
    bench::report(QStringLiteral("typing_p95_ms_1mb_during_word_export"), during_p95, "ms", int(during.size()));
    bench::report(QStringLiteral("typing_p95_ratio_1mb_during_export"), during_p95 / idle_p95, "x", 0);
}

LUMEN_BENCH_GROUP(paste_markdown)
{
    if (pandoc_program().isEmpty()) return bench::fail_group(QStringLiteral("pandoc is not installed"));
    // About 100 KB of clipboard HTML, as Copy Preview puts it there.
    QByteArray markdown = document_of(60 * 1024);
    QByteArray html = markdown_to_html_body(markdown);
    // Markdown and HTML differ in length, so the source grows by about 4 KB and is rendered anew
    // until the HTML itself reaches 100 KB.
    while (html.size() < 100 * 1024) {
        markdown += document_of(4 * 1024);
        html = markdown_to_html_body(markdown);
    }
    CodeEditor editor;
    editor.show();
    std::vector<double> samples;
    for (int i = 0; i < 7; ++i) {
        // The wait below takes any text as the pasted result, so the last round's text has to go
        // first or it would end at once.
        editor.setPlainText(QString());
        // The clipboard takes ownership of the data, hence a new object each round and no delete.
        auto *data = new QMimeData;
        data->setHtml(QString::fromUtf8(html));
        QGuiApplication::clipboard()->setMimeData(data);
        const double start = bench::now_ms();
        editor.paste_as_markdown();
        // The text arrives through the event loop after the call. The limit of 30 seconds ends the
        // wait if nothing comes.
        while (editor.document()->isEmpty() && bench::now_ms() - start < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        samples.push_back(bench::now_ms() - start);
    }
    if (editor.document()->isEmpty()) return bench::fail_group(QStringLiteral("nothing was pasted"));
    bench::report(QStringLiteral("paste_as_markdown_ms_100kb"), median(samples), "ms", int(samples.size()));
}
