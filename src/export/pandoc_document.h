#pragma once
// The document between pandoc's two runs of an export, as pandoc's JSON.
//
// Reading HTML runs in pandoc's sandbox. Debian's pandoc 2.17 cannot write
// Word or EPUB files inside it (its own data files are out of reach there),
// so the writing run is outside it, and this pass leaves it nothing to read
// or fetch: images that point anywhere (local paths, file: and remote URLs)
// become their alternative text, raw HTML and other raw content goes (the
// EPUB writer would fetch the sources of tags in it), and the metadata is
// only the title. Images carried inside the document (data: URLs) stay.
#include <QByteArray>
#include <QString>
#include <optional>

namespace lumen {

// The writable document, or nothing when `json` is not pandoc's JSON.
std::optional<QByteArray> writable_pandoc_document(const QByteArray &json, const QString &title);

} // namespace lumen
