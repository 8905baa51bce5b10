#pragma once
// Word, OpenDocument and EPUB export through pandoc.
//
// pandoc is fed the HTML body the HTML export writes, so what a document may
// contain and what leaves the machine are the same as for HTML. It runs
// twice, as child processes: once in its sandbox, reading the HTML into its
// own form, and once writing the format from that form after
// writable_pandoc_document() took out everything that would make the writer
// read or fetch anything. The file goes to a temporary file beside the
// target that replaces it only once every byte is on disk.
#include "export/export_flow.h"

#include <QString>
#include <QStringList>

namespace lumen {

class Background;

enum class PandocFormat { Word, OpenDocument, Epub };

struct PandocFormatInfo {
    const char *writer;  // pandoc's name of the format
    ExportKind kind;     // extension, texts, panel title
    QString menu_text;   // "Export as Word…"
};
PandocFormatInfo pandoc_format(PandocFormat format);

struct PandocSetup {
    QString program; // empty: not installed
    int time_limit_ms = 0; // for each of the two runs
};
// pandoc_program() with the default time limit.
PandocSetup default_pandoc_setup();

// The document's title: its first heading's, else `fallback` (the file's name).
QString pandoc_export_title(const QByteArray &markdown, const QString &fallback);
// The highest heading level the document uses, 1 for one without headings.
// An EPUB has a chapter per heading of this level: its headings are moved up
// so that this level is the first (pandoc's chapters start at level 1, and
// below it pandoc makes an empty chapter before the first).
int top_heading_level(const QByteArray &markdown);
// The HTML body inside the standalone document the export flow builds.
QByteArray html_body_of_document(const QByteArray &document);

QStringList pandoc_read_arguments();
QStringList pandoc_write_arguments(PandocFormat format, int top_level);

// Writes the job's file in `format` from `document` (the standalone HTML
// document of the job's Markdown). Failures are pandoc's first line of
// complaint (or why it did not run) and leave an existing file alone. When
// `run` stops, pandoc is killed, nothing is written and `done` is not
// called. `background` (may be null: this thread) does the work between the
// runs.
void write_pandoc_document(PandocFormat format, const PandocSetup &setup, Background *background,
                           const ExportJob &job, const QByteArray &document, std::shared_ptr<OutputRun> run,
                           ExportDone done);

// The export actions: the export flow with the format's extension and texts.
void export_with_pandoc(Workspace &workspace, PandocFormat format, const PandocSetup &setup);

} // namespace lumen
