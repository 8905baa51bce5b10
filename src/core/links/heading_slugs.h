#pragma once
// The anchors GitHub gives headings, so that a document's "#section" links
// work here as they do on GitHub: the title in lower case, every character
// that is not a letter, a mark, a digit, "_", "-" or a space dropped, and
// each space a "-". A title seen before gets "-1", "-2", ... in order.
#include "core/markdown/outline.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace lumen {

QString github_slug(QStringView title);

// One slug per heading, in order, duplicates numbered.
std::vector<QString> heading_slugs(const std::vector<Heading> &headings);

// The heading (index into `headings`) a fragment ("intro", without the "#",
// percent-encoding already decoded) names: its slug exactly, else ignoring
// case. Nothing when no heading has it.
std::optional<int> heading_for_fragment(const std::vector<Heading> &headings, QStringView fragment);

} // namespace lumen
