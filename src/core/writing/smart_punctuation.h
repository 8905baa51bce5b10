#pragma once
// Typographic punctuation as the user types: straight quotes become curly
// ones by context, "--" an en dash, "---" an em dash (an en dash and a
// hyphen), "..." an ellipsis. Decided from the line alone, right after the
// character went in; never inside code spans, code blocks, link
// destinations, web addresses or HTML, and never on a line of dashes (a
// rule, a setext underline, front matter, a table's delimiter row).
#include "core/markdown/markdown_syntax.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace lumen::writing {

// The quotation marks of a language.
struct QuoteMarks {
    QChar open_double = u'\u201C', close_double = u'\u201D';
    QChar open_single = u'\u2018', close_single = u'\u2019';
    bool operator==(const QuoteMarks &) const = default;
};

// For a language tag ("de_DE", "fr", "en_GB"); English marks for a language
// without marks of its own here, and for an empty tag.
QuoteMarks quote_marks_for(QStringView language);

// The characters [from, to) of the line become `text`.
struct Substitution {
    qsizetype from = 0;
    qsizetype to = 0;
    QString text;
    bool operator==(const Substitution &) const = default;
};

// Whether typing `c` may lead to a substitution: the cheap test run on
// every key before anything else is looked at.
inline bool may_substitute(QChar c) { return c == u'"' || c == u'\'' || c == u'-' || c == u'.'; }

// `line` holds the character just typed before `column`; `previous` is the
// state the line above leaves (a fence's lines are code).
std::optional<Substitution> smart_punctuation(QStringView line, qsizetype column, const md::LineState &previous,
                                              const QuoteMarks &marks = {});

} // namespace lumen::writing
