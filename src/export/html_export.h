#pragma once
// The HTML export: the standalone document written as one file.
#include <QByteArray>
#include <QString>
#include <optional>

namespace lumen {

class Workspace;

// Writes markdown_to_html_doc(markdown) to `path`, replacing an existing file
// only once every byte is on disk. Nothing on success; otherwise the system's
// description of the failure.
std::optional<QString> write_html_export(const QByteArray &markdown, const QString &path);

// The ExportHtml action: the export flow with ".html" and "HTML exported!".
void export_html(Workspace &workspace);

} // namespace lumen
