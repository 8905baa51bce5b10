/*
 * Recognises HTML tags, other raw HTML and autolinks within one line, reading s from i up to but
 * not including `to`, which must not exceed the length of s. The exported scanners return the
 * index just past the construct, or -1 if it is malformed or unfinished; find_ci() instead returns
 * where its match starts. inline_html() handles the forms with fixed openers and leaves the rest
 * to html_tag(), which builds on tag_name(). They keep no state, so they can be called in any
 * order.
 */
#include "core/markdown/markdown_scan.h"

namespace lumen::md::scan {

namespace {

// Narrower than QChar::isSpace(): a no-break space does not separate attributes.
bool is_space(QChar c) { return c == u' ' || c == u'\t'; }

// May return `to`, so callers check the bound before reading.
int skip_spaces(QStringView s, int i, int to)
{
    while (i < to && is_space(s[i])) ++i;
    return i;
}

// An attribute value: unquoted, 'single' or "double" quoted.
int attribute_value(QStringView s, int i, int to)
{
    // An empty quoted value is accepted, an empty unquoted one is not. A slash belongs to an
    // unquoted value: in <a href=x/> the value is "x/".
    if (i >= to) return -1;
    const QChar q = s[i];
    if (q == u'"' || q == u'\'') {
        for (int j = i + 1; j < to; ++j)
            if (s[j] == q) return j + 1;
        return -1;
    }
    int j = i;
    while (j < to && !is_space(s[j]) && s[j] != u'"' && s[j] != u'\'' && s[j] != u'=' && s[j] != u'<'
           && s[j] != u'>' && s[j] != u'`')
        ++j;
    return j > i ? j : -1;
}

int find(QStringView s, int i, int to, QStringView needle)
{
    // Cutting the view at `to` rejects a match that would straddle the limit.
    const qsizetype at = s.first(to).indexOf(needle, i);
    return at < 0 ? -1 : int(at);
}

} // namespace

int tag_name(QStringView s, int i, int to)
{
    if (i >= to || !is_ascii_letter(s[i])) return -1;
    int j = i + 1;
    while (j < to && (is_ascii_letter(s[j]) || is_ascii_digit(s[j]) || s[j] == u'-')) ++j;
    return j;
}

int html_tag(QStringView s, int i, int to)
{
    if (i + 1 >= to || s[i] != u'<') return -1;
    if (s[i + 1] == u'/') {
        const int name_end = tag_name(s, i + 2, to);
        if (name_end < 0) return -1;
        // A closing tag takes trailing spaces but no attributes.
        const int j = skip_spaces(s, name_end, to);
        return j < to && s[j] == u'>' ? j + 1 : -1;
    }
    int j = tag_name(s, i + 1, to);
    if (j < 0) return -1;
    // Each round starts at the end of the name or of the last attribute. In <a b=1> j is 2, the
    // attribute name ends at 4, its value at 6, and the '>' there returns 7.
    for (;;) {
        const int after_space = skip_spaces(s, j, to);
        if (after_space >= to) return -1;
        if (s[after_space] == u'>') return after_space + 1;
        if (s[after_space] == u'/') return after_space + 1 < to && s[after_space + 1] == u'>' ? after_space + 2 : -1;
        // Attributes need whitespace before them.
        if (after_space == j) return -1;
        int k = after_space;
        const QChar first = s[k];
        if (!(is_ascii_letter(first) || first == u'_' || first == u':')) return -1;
        ++k;
        while (k < to && (is_ascii_letter(s[k]) || is_ascii_digit(s[k]) || s[k] == u'_' || s[k] == u'.'
                          || s[k] == u':' || s[k] == u'-'))
            ++k;
        // Kept apart from k so that, without a '=', the spaces stay unread. In <a b c> they are
        // the whitespace that the next round demands before c.
        const int before_eq = skip_spaces(s, k, to);
        if (before_eq < to && s[before_eq] == u'=') {
            k = attribute_value(s, skip_spaces(s, before_eq + 1, to), to);
            if (k < 0) return -1;
        }
        j = k;
    }
}

int inline_html(QStringView s, int i, int to)
{
    if (i + 1 >= to || s[i] != u'<') return -1;
    const QStringView rest = s.first(to).sliced(i);
    if (rest.startsWith(u"<!--")) {
        const int end = find(s, i + 4, to, u"-->");
        return end < 0 ? -1 : end + 3;
    }
    if (rest.startsWith(u"<?")) {
        // The search starts behind the opener, so the question mark of "<?>" cannot also close it.
        const int end = find(s, i + 2, to, u"?>");
        return end < 0 ? -1 : end + 2;
    }
    if (rest.startsWith(u"<![CDATA[")) {
        const int end = find(s, i + 9, to, u"]]>");
        return end < 0 ? -1 : end + 3;
    }
    if (rest.startsWith(u"<!") && rest.size() > 2 && rest[2] >= u'A' && rest[2] <= u'Z') {
        const int end = find(s, i + 2, to, u">");
        return end < 0 ? -1 : end + 1;
    }
    return html_tag(s, i, to);
}

int autolink(QStringView s, int i, int to)
{
    if (i + 1 >= to || s[i] != u'<') return -1;
    // <scheme:anything-but-spaces-and-angle-brackets>
    int j = i + 1;
    if (is_ascii_letter(s[j])) {
        int k = j + 1;
        while (k < to && (is_ascii_letter(s[k]) || is_ascii_digit(s[k]) || s[k] == u'+' || s[k] == u'.' || s[k] == u'-'))
            ++k;
        const int scheme_length = k - j;
        // A one-letter scheme fails, so <a:b> goes on to the address form and is refused there at
        // the colon.
        if (k < to && s[k] == u':' && scheme_length >= 2 && scheme_length <= 32) {
            for (++k; k < to; ++k) {
                const QChar c = s[k];
                if (c == u'>') return k + 1;
                // The address form cannot match either, since a colon is not allowed before the
                // '@', so this ends in -1.
                if (c == u'<' || c.unicode() <= 0x20) break;
            }
        }
    }
    // <local@domain.labels>
    static const QStringView local_extra = u".!#$%&'*+/=?^_`{|}~-";
    int k = j;
    while (k < to && (is_ascii_letter(s[k]) || is_ascii_digit(s[k]) || local_extra.contains(s[k]))) ++k;
    if (k == j || k >= to || s[k] != u'@') return -1;
    int label_start = ++k;
    for (; k < to; ++k) {
        const QChar c = s[k];
        if (is_ascii_letter(c) || is_ascii_digit(c)) continue;
        if (c == u'-' && k > label_start) continue;
        if (c == u'.' && k > label_start && s[k - 1] != u'-') { label_start = k + 1; continue; }
        if (c == u'>' && k > label_start && s[k - 1] != u'-') return k + 1;
        return -1;
    }
    return -1;
}

int find_ci(QStringView s, int i, int to, QStringView needle)
{
    // i must not be negative, because indexOf() would count it from the end.
    const qsizetype at = s.first(to).indexOf(needle, i, Qt::CaseInsensitive);
    return at < 0 ? -1 : int(at);
}

} // namespace lumen::md::scan
