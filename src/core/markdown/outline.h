#pragma once
// The headings of a Markdown text, to find one's way in a long document.
//
// Headings are what the editor's line classifier takes for them: ATX
// ("## Title") and setext (a paragraph underlined with "=" or "-"), inside
// block quotes and list items too, never inside fenced or indented code or
// an HTML block. A heading's title is its text without the syntax around it
// (markers, emphasis characters, link destinations), its runs of white space
// made one space; a setext heading of several lines is one title.
//
// One pass over the text builds the outline; filtering works on the titles
// alone, so typing into a filter never goes back to the text.
#include "core/text_store.h"

#include <QString>
#include <QStringView>
#include <atomic>
#include <vector>

namespace lumen {

struct Heading {
    int line = 0;  // the heading's first line, from 0
    int level = 1; // 1..6
    QString title;
    bool operator==(const Heading &) const = default;
};

// Every heading of `text`, in order. Lines end at "\n" ("\r\n" counts as one).
// With `stop`, the scan gives up (returning nothing) soon after it is set.
std::vector<Heading> headings_of(const TextSnapshot &text, const std::atomic<bool> *stop = nullptr);

class Outline {
public:
    Outline() = default;
    explicit Outline(std::vector<Heading> headings);

    const std::vector<Heading> &headings() const { return headings_; }
    bool empty() const { return headings_.empty(); }

    // The headings whose title holds every word of `query` (white space
    // separates words), ignoring case, as indices in document order; all of
    // them for a query without words.
    std::vector<int> matching(QStringView query) const;
    // The heading `line` (from 0) lies under: the last one starting on it or
    // before it; -1 above the first heading.
    int heading_at(int line) const;

private:
    std::vector<Heading> headings_;
    // The titles case-folded, once, at the first filtering: opening the
    // list needs none of them. (So one outline filters on one thread.)
    mutable std::vector<QString> folded_;
};

} // namespace lumen
