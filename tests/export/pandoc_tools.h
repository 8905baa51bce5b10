#pragma once
// Reading an export back as a user's program would, with pandoc itself, and
// stand-in pandoc programs for the failure cases.
#include <QByteArray>
#include <QString>

namespace lumen::test {

// The file read by pandoc as `from` ("docx", "odt", "epub") and written as
// HTML with its white space squeezed: runs of white space are one space, and
// none is left next to a tag; paragraphs' <p> tags are dropped. Null on failure.
QString read_back_html(const QString &path, const QString &from);
// The title pandoc's reader finds in the file's metadata.
QString read_back_title(const QString &path, const QString &from);
// A shell script at `path` with `body` after its #! line, made executable.
void write_script(const QString &path, const QByteArray &body);

} // namespace lumen::test
