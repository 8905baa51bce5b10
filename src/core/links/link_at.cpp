/*
 * Finds the link under a column by scanning one line from the left, and looks up reference
 * definitions in a whole text. link_destination_at keeps a stack of open brackets; each "]" closes
 * the nearest one and is tried as an inline link, then as a full reference, then as a bare label.
 * Escapes, code spans and autolinks are stepped over first, so brackets inside them do not count.
 * References are resolved through the caller's `definition`, which may be empty.
 */
#include "core/links/link_at.h"

#include "core/markdown/markdown_scan.h"

#include <QRegularExpression>
#include <vector>

namespace lumen {

namespace {

// An odd run of backslashes before `i` escapes it; in an even run they escape each other.
bool escaped_at(QStringView s, qsizetype i)
{
    qsizetype slashes = 0;
    while (i - slashes - 1 >= 0 && s[i - slashes - 1] == u'\\') ++slashes;
    return slashes % 2 == 1;
}

// A backslash goes only when ASCII punctuation follows: "\(" becomes "(", while "\a" stays as it
// is.
QString unescape(QStringView s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\' && i + 1 < s.size() && md::scan::is_ascii_punct(s[i + 1].unicode())) ++i;
        out.append(s[i]);
    }
    return out;
}

// Applied to both sides of a comparison, so " Foo  BAR " and "foo bar" are the same label.
QString normalized_label(QStringView label) { return label.toString().simplified().toCaseFolded(); }

// An inline link's "(destination "title")" starting at `open` (the "(").
// Returns the index after ")" and the destination, or -1.
qsizetype inline_tail(QStringView s, qsizetype open, QString &destination)
{
    const qsizetype n = s.size();
    qsizetype i = open + 1;
    while (i < n && (s[i] == u' ' || s[i] == u'\t')) ++i;
    qsizetype start = i, end = i;
    if (i < n && s[i] == u'<') {
        ++i;
        start = i;
        while (i < n && s[i] != u'>' && s[i] != u'<') i += s[i] == u'\\' ? 2 : 1;
        if (i >= n || s[i] != u'>') return -1;
        end = i++;
    } else {
        // Balanced parentheses belong to the destination: in "(a(b)c)" the inner ")" brings depth
        // back to 0 and the last one, met at 0, ends it, which leaves "a(b)c".
        int depth = 0;
        while (i < n && !s[i].isSpace()) {
            if (s[i] == u'\\') { i += 2; continue; }
            if (s[i] == u'(') ++depth;
            else if (s[i] == u')' && depth-- == 0) break;
            ++i;
        }
        // An escape as the last character moves `i` past the end of the line, so the slice is
        // clamped.
        end = std::min(i, n);
    }
    // The title, if any, up to the closing ")".
    while (i < n && s[i] != u')') {
        if (s[i] == u'\\') ++i;
        ++i;
    }
    if (i >= n) return -1;
    destination = unescape(s.sliced(start, end - start));
    return i + 1;
}

// Past a code span starting at `i` (a run of backticks), or i + the run when unclosed.
qsizetype skip_code(QStringView s, qsizetype i)
{
    qsizetype run = 0;
    while (i + run < s.size() && s[i + run] == u'`') ++run;
    for (qsizetype j = i + run; j < s.size();) {
        if (s[j] != u'`') { ++j; continue; }
        qsizetype other = 0;
        while (j + other < s.size() && s[j + other] == u'`') ++other;
        // Only a run of the same length closes the span, so a single backtick inside a
        // double-backtick span is content.
        if (other == run) return j + other;
        j += other;
    }
    return i + run;
}

} // namespace

std::optional<QString> link_destination_at(QStringView line, int column, const FindDefinition &definition)
{
    const qsizetype n = line.size();
    struct Opener {
        qsizetype at;
        bool image;
    };
    std::vector<Opener> openers;
    for (qsizetype i = 0; i < n;) {
        const QChar c = line[i];
        if (c == u'\\') { i += 2; continue; }
        if (c == u'`') { i = skip_code(line, i); continue; }
        if (c == u'<') {
            const int end = md::scan::autolink(line, int(i), int(n));
            if (end > 0) {
                if (column >= i && column < end) {
                    const QString inner = line.sliced(i + 1, end - i - 2).toString();
                    return inner.contains(u':') ? inner : QStringLiteral("mailto:") + inner;
                }
                i = end;
                continue;
            }
        }
        if (c == u'[') {
            // A "!" before the bracket makes an image, unless the "!" is itself escaped.
            openers.push_back({i, i > 0 && line[i - 1] == u'!' && !escaped_at(line, i - 1)});
            ++i;
            continue;
        }
        if (c != u']' || openers.empty()) { ++i; continue; }
        const Opener open = openers.back();
        openers.pop_back();
        const qsizetype close = i;
        const qsizetype from = open.image ? open.at - 1 : open.at;
        qsizetype end = close + 1;
        std::optional<QString> destination;
        QString inline_destination;
        if (close + 1 < n && line[close + 1] == u'(') {
            const qsizetype tail = inline_tail(line, close + 1, inline_destination);
            if (tail > 0) {
                end = tail;
                destination = inline_destination;
            }
        }
        if (!destination && close + 1 < n && line[close + 1] == u'[') {
            const qsizetype label_end = line.indexOf(u']', close + 2);
            if (label_end > 0) {
                QStringView label = line.sliced(close + 2, label_end - close - 2);
                // An empty second pair, as in "[Foo][]", takes the text of the first pair as its
                // label.
                if (label.isEmpty()) label = line.sliced(open.at + 1, close - open.at - 1);
                if (definition) destination = definition(label.toString());
                // `end` moves past the second pair only when its label is defined; otherwise the
                // first pair is tried alone below and ends at its own "]".
                if (destination) end = label_end + 1;
            }
        }
        if (!destination && definition) destination = definition(line.sliced(open.at + 1, close - open.at - 1).toString());
        // Images are never returned, but they leave the stack alone: in "[![alt](img)](url)" a
        // column on the image is still inside the outer link and gives "url".
        if (destination && !open.image && column >= from && column < end) return destination;
        if (destination && !open.image) openers.clear(); // no links inside links
        i = close + 1;
    }
    return std::nullopt;
}

// Returns the destination of the first definition whose label matches, so later duplicates have no
// effect. A label of nothing but white space finds nothing.
std::optional<QString> find_link_definition(QStringView text, const QString &label)
{
    const QString wanted = normalized_label(label);
    if (wanted.isEmpty()) return std::nullopt;
    static const QRegularExpression definition(
        QStringLiteral("^ {0,3}\\[((?:[^\\]\\\\]|\\\\.){1,999})\\]:[ \\t]*(?:<([^<>\\n]*)>|(\\S+))"),
        QRegularExpression::MultilineOption);
    for (auto it = definition.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (normalized_label(m.capturedView(1)) != wanted) continue;
        // Group 2 is null when the bare form matched; for "<>" it is empty but not null, which
        // gives an empty destination instead of falling to group 3.
        return unescape(m.capturedView(2).isNull() ? m.capturedView(3) : m.capturedView(2));
    }
    return std::nullopt;
}

} // namespace lumen
