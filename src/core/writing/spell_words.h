#pragma once
// Which words of a Markdown line a spelling check looks at, and which
// dictionary it starts with. Pure: no dictionary is consulted here.
//
// Checked: prose, headings, list items, quotes, table cells, link text,
// image descriptions and emphasis. Skipped: code spans and code blocks,
// link destinations, titles and reference labels, reference definitions,
// HTML, bare URLs and autolinks, e-mail addresses, file paths and other
// dotted names (a token with a letter on each side of a dot, "/" or "\"),
// identifiers (an inner "_"), words with a digit in them, and words with a
// capital after their first letter (all capitals as in "GPX", or inside as
// in "iPhone").
#include "core/markdown/markdown_syntax.h"

#include <QStringList>
#include <QStringView>
#include <vector>

namespace lumen::writing {

struct WordRange {
    int start = 0;
    int length = 0;
    bool operator==(const WordRange &) const = default;
};

// The words to check in `line`, in order; `previous` is the state the line
// before left (a fence's lines are code).
// `next`, when given, receives the state the line leaves for the one after.
std::vector<WordRange> checkable_words(QStringView line, const md::LineState &previous,
                                       md::LineState *next = nullptr);

// The dictionary for a locale's environment: the first of LC_ALL,
// LC_MESSAGES and LANG that is set names it ("de_DE.UTF-8" -> "de_DE", its
// language "de" when only that is installed); else en_US; else the first
// installed one; empty when none is.
QString preferred_language(const QString &lc_all, const QString &lc_messages, const QString &lang,
                           const QStringList &installed);

} // namespace lumen::writing
