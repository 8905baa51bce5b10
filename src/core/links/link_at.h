#pragma once
// The link under a place of the editor's text, found in its line as the
// highlighter finds links (inline constructs do not cross lines): an inline
// link "[text](destination "title")", an autolink "<https://...>" or
// "<user@example.org>", or a reference link "[text][label]", "[label][]" or
// "[label]" whose definition "[label]: destination" is anywhere in the text.
// An image is no link, but a link around an image is one over all of it.
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

namespace lumen {

// Finds a reference's definition by its label; nothing when there is none.
using FindDefinition = std::function<std::optional<QString>(const QString &label)>;

// The destination of the link covering `column` (UTF-16 units) of `line`,
// backslash escapes resolved; nothing when no link covers it.
std::optional<QString> link_destination_at(QStringView line, int column, const FindDefinition &definition);

// The destination of the first definition of `label` in `text` (labels
// match ignoring case and runs of white space, as CommonMark matches them).
std::optional<QString> find_link_definition(QStringView text, const QString &label);

} // namespace lumen
