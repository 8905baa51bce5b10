#pragma once
// Character-level helpers shared by the block and inline passes of the
// Markdown classifier. Internal to markdown_syntax; every function looks only
// at s[i..to) and returns an end index or -1.
#include <QStringView>

namespace lumen::md::scan {

inline bool is_ascii_punct(char16_t c)
{
    return (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 126);
}

// Punctuation for the emphasis flanking rules: ASCII punctuation, or a Unicode
// punctuation or symbol character.
inline bool is_punct(QChar c)
{
    return c.unicode() < 128 ? is_ascii_punct(c.unicode()) : (c.isPunct() || c.isSymbol());
}

inline bool is_ascii_letter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
inline bool is_ascii_digit(QChar c) { return c >= u'0' && c <= u'9'; }

// Tag name at i: an ASCII letter then letters, digits or '-'. Returns its end or -1.
int tag_name(QStringView s, int i, int to);

// A complete open tag (`<a href="x">`, `<br/>`) or closing tag (`</a>`) at i.
int html_tag(QStringView s, int i, int to);

// Any raw inline HTML at i: a tag, a comment, a processing instruction, a
// declaration or a CDATA section.
int inline_html(QStringView s, int i, int to);

// An autolink `<scheme:...>` or `<user@host>` at i.
int autolink(QStringView s, int i, int to);

// Index of `needle` in s[i..to), case-insensitive for ASCII letters, or -1.
int find_ci(QStringView s, int i, int to, QStringView needle);

} // namespace lumen::md::scan
