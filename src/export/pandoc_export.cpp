/*
 * Exports a document by running pandoc twice and then writing the bytes it returns to the
 * destination. Work on the text and the file goes through run_in_background(), and each
 * continuation starts the next step: extract the body, read it, clean the JSON, write the format,
 * save. One PandocJob follows both processes so that a stop can kill the current one. The stopped
 * flag of the OutputRun is checked between steps, since a stop may also come when no process is
 * running. The first error ends the chain through `done`.
 */
#include "export/pandoc_export.h"

#include "core/markdown/html_document.h"
#include "core/markdown/outline.h"
#include "export/pandoc_document.h"
#include "platform/pandoc.h"
#include "workspace/document_writer.h"
#include "workspace/services.h"
#include "workspace/workspace.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>

namespace lumen {

namespace {

// Free functions have no class to supply a translation context, so the texts are looked up under
// this fixed one; changing it loses their translations.
QString tr(const char *text) { return QCoreApplication::translate("PandocExport", text); }

// One export's pandoc runs. The runs die with it: a stopped export kills
// whichever is under way.
struct PandocJob {
    // Becomes null by itself once the process object is deleted, so a stop after the last run
    // touches nothing.
    QPointer<PandocRun> current;
    void stop()
    {
        if (!current) return;
        current->cancel();
        current->deleteLater();
    }
};

// Starts a run for `job`; `then` gets its result unless the job stopped.
void start_run(const std::shared_ptr<PandocJob> &job, const PandocSetup &setup, const QStringList &arguments,
               QByteArray input, std::shared_ptr<OutputRun> run, std::function<void(PandocResult)> then)
{
    // The callback holds `job`, which keeps it alive while the process runs. The process belongs
    // to the application object, not to the job, and is released with deleteLater().
    auto *process = new PandocRun(
        setup.program, arguments, std::move(input),
        [job, run, then = std::move(then)](PandocResult result) {
            // This must come before `then`, which may start the next run and put it in `current`;
            // afterwards it would delete the new process instead of the finished one.
            if (job->current) job->current->deleteLater();
            if (run && run->stopped) return;
            then(std::move(result));
        },
        setup.time_limit_ms, QCoreApplication::instance(), PandocRun::Priority::Low);
    job->current = process;
}

} // namespace

// EPUB is returned after the switch, so every path has a return value while the compiler can still
// warn about a format without a case.
PandocFormatInfo pandoc_format(PandocFormat format)
{
    switch (format) {
    case PandocFormat::Word:
        return {"docx",
                {QStringLiteral(".docx"), tr("Word document exported!"), tr("Exporting Word document\u2026"),
                 tr("Export as Word")},
                tr("Export as Word\u2026")};
    case PandocFormat::OpenDocument:
        return {"odt",
                {QStringLiteral(".odt"), tr("OpenDocument exported!"), tr("Exporting OpenDocument\u2026"),
                 tr("Export as OpenDocument")},
                tr("Export as OpenDocument\u2026")};
    case PandocFormat::Epub:
        break;
    }
    return {"epub3",
            {QStringLiteral(".epub"), tr("EPUB exported!"), tr("Exporting EPUB\u2026"), tr("Export as EPUB")},
            tr("Export as EPUB\u2026")};
}

PandocSetup default_pandoc_setup() { return {pandoc_program(), PandocRun::DEFAULT_TIME_LIMIT_MS}; }

// The first heading with text wins, whatever its level: "## Intro" before "# Book" gives "Intro".
// Headings with an empty title are passed over.
QString pandoc_export_title(const QByteArray &markdown, const QString &fallback)
{
    const std::vector<Heading> headings = headings_of(QString::fromUtf8(markdown));
    for (const Heading &h : headings)
        if (!h.title.isEmpty()) return h.title;
    return fallback;
}

int top_heading_level(const QByteArray &markdown)
{
    const std::vector<Heading> headings = headings_of(QString::fromUtf8(markdown));
    // 7 is one past Markdown's deepest level, so it remains only when there are no headings.
    // Levels 3, 2 and 4 give 2.
    int level = 7;
    for (const Heading &h : headings) level = std::min(level, h.level);
    return level == 7 ? 1 : level;
}

// Cuts by length alone, without looking for tags, so the document must have been built from this
// same template and stylesheet with nothing added to the frame. With a head of 10 bytes and a tail
// of 5, a document of 40 gives the 25 bytes from offset 10. One shorter than the frame comes back
// whole.
QByteArray html_body_of_document(const QByteArray &document)
{
    const HtmlDocumentTemplate &frame = HTML_DOCUMENT_TEMPLATE;
    const qsizetype head = qsizetype(frame.head.size() + EXPORT_STYLESHEET.size() + frame.body_open.size());
    const qsizetype tail = qsizetype(frame.close.size());
    if (document.size() < head + tail) return document;
    return document.mid(head, document.size() - head - tail);
}

QStringList pandoc_read_arguments()
{
    // The sandbox: no file the document names is read, nothing is fetched.
    return {QStringLiteral("--sandbox"), QStringLiteral("--from=html"), QStringLiteral("--to=json")};
}

// The result comes back on standard output, so pandoc never touches the destination; the caller
// saves the bytes.
QStringList pandoc_write_arguments(PandocFormat format, int top_level)
{
    QStringList args{QStringLiteral("--from=json"), QStringLiteral("--to=") + QLatin1StringView(pandoc_format(format).writer),
                     QStringLiteral("--standalone"), QStringLiteral("--output=-")};
    // A top level of 3 gives a shift of -2, which makes level 3 the first and level 4 the second.
    // Word and OpenDocument keep their levels.
    if (format == PandocFormat::Epub && top_level > 1)
        args << QStringLiteral("--shift-heading-level-by=%1").arg(1 - top_level);
    return args;
}

// The steps outlive this call, so the [=] captures copy `job` and `document` even though they
// arrive as references. `background` is copied as a bare pointer and must last until the chain
// ends. Without pandoc, `done` is called before this returns.
void write_pandoc_document(PandocFormat format, const PandocSetup &setup, Background *background,
                           const ExportJob &job, const QByteArray &document, std::shared_ptr<OutputRun> run,
                           ExportDone done)
{
    if (run && run->stopped) return;
    if (setup.program.isEmpty()) {
        done(tr("pandoc is not installed"));
        return;
    }
    auto pandoc = std::make_shared<PandocJob>();
    // One hook serves both runs, because start_run() puts each new process into the same
    // PandocJob.
    if (run) run->on_stop.push_back([pandoc] { pandoc->stop(); });
    // Only the last extension is dropped: "notes.v2.docx" gives "notes.v2".
    const QString fallback = QFileInfo(job.destination).completeBaseName();
    // The title and the chapters read the whole Markdown: not on this thread.
    run_in_background(background, [=]() -> Background::Continuation {
        QByteArray body = html_body_of_document(document);
        const QString title = pandoc_export_title(job.markdown, fallback);
        const int level = format == PandocFormat::Epub ? top_heading_level(job.markdown) : 1;
        return [=, body = std::move(body)] {
            if (run && run->stopped) return;
            start_run(pandoc, setup, pandoc_read_arguments(), body, run, [=](PandocResult read) {
                if (read.error) return done(read.error);
                run_in_background(background, [=, json = std::move(read.output)]() -> Background::Continuation {
                    std::optional<QByteArray> writable = writable_pandoc_document(json, title);
                    return [=, writable = std::move(writable)] {
                        // A stop during the cleaning finds no process to kill, so this check is
                        // what keeps the writing run from starting.
                        if (run && run->stopped) return;
                        if (!writable) return done(tr("pandoc's reading of the document could not be used"));
                        start_run(pandoc, setup, pandoc_write_arguments(format, level), *writable, run,
                                  [=](PandocResult written) {
                                      if (written.error) return done(written.error);
                                      run_in_background(background, [=, bytes = std::move(written.output)] {
                                          // No value means the file was saved, and it is passed to
                                          // `done` in that form as success.
                                          const std::optional<QString> error =
                                              write_file_atomically(job.destination, bytes);
                                          return Background::Continuation([=] {
                                              if (run && run->stopped) return;
                                              done(error);
                                          });
                                      });
                                  });
                    };
                });
            });
        };
    });
}

void export_with_pandoc(Workspace &workspace, PandocFormat format, const PandocSetup &setup)
{
    // Taken out here so that the callback holds this pointer and no reference to the workspace.
    Background *background = workspace.services().background;
    start_export(workspace, pandoc_format(format).kind,
                 [format, setup, background](const ExportJob &job, const QByteArray &document,
                                             std::shared_ptr<OutputRun> run, ExportDone done) {
                     write_pandoc_document(format, setup, background, job, document, std::move(run),
                                           std::move(done));
                 });
}

} // namespace lumen
