#pragma once
// Words and characters of a text as it reads. Pure (QtCore).
//
// A word is a stretch between white space (or em and en dashes) that holds
// a letter or a digit, as wc -w and word processors count: "don't",
// "e.g.", "well-known", "src/main.cpp", an e-mail address and a URL are one
// word each. Text in scripts written without spaces (Chinese, Japanese,
// Thai...) counts by QTextBoundaryFinder's word segments, so a CJK text
// counts by its ideographs. Characters are the code points that are not
// white space: soft line breaks, indentation and the spacing a renderer joins
// lines with count for nothing.
#include <QString>
#include <QStringView>

namespace lumen::writing {

struct TextCounts {
    qint64 words = 0;
    qint64 characters = 0;
    TextCounts &operator+=(const TextCounts &o)
    {
        words += o.words;
        characters += o.characters;
        return *this;
    }
    bool operator==(const TextCounts &) const = default;
};

// Counts of text that is already as it reads (a preview's text).
TextCounts count_text(QStringView text);

// Counts of Markdown source as it reads: the markers, link destinations,
// reference definitions, HTML tags and fence lines (with their info
// strings) taken out first.
TextCounts count_markdown(QStringView markdown);

// Minutes to read `words` at an average adult's silent reading pace,
// rounded up; 0 for no words.
inline constexpr int WORDS_PER_MINUTE = 230;
qint64 reading_minutes(qint64 words);

} // namespace lumen::writing
