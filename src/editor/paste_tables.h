#pragma once
// Tables a pipe table cannot hold (cells that span rows or columns, cells of
// several paragraphs or a list) come out of pandoc's Markdown writer as
// "[TABLE]" when raw HTML is off: the content would be lost. This pass over
// pandoc's JSON makes every table one a pipe table holds: each cell one run
// of text (its paragraphs and items joined by spaces), spanning cells as
// that cell and empty ones after it, every row as wide as the widest.
#include <QByteArray>
#include <QStringView>
#include <optional>

namespace lumen {

// Whether pandoc's Markdown has a table it could not write.
bool has_unwritten_table(QStringView markdown);

// The document with simple tables; nothing when `json` is not pandoc's JSON.
std::optional<QByteArray> with_simple_tables(const QByteArray &json);

} // namespace lumen
