#include "core/writing/list_nesting.h"

namespace lumen::writing {

namespace {

struct Item {
    bool valid = false;
    QString quotes;       // the quote markers as written
    int depth = 0;        // how many of them
    qsizetype indent = 0; // spaces after the quotes
    QString bullet;       // "-", "*", "+"; empty for a numbered item
    qlonglong number = 0;
    QChar delimiter;      // "." or ")"
    qsizetype marker_end = 0;  // after the marker
    qsizetype prefix_end = 0;  // after the marker's spacing
    bool blank = false;        // nothing after the marker
    qsizetype marker_size() const { return bullet.isEmpty() ? QString::number(number).size() + 1 : 1; }
    // Where the item's text starts, counted from after the quotes.
    qsizetype content_column() const
    {
        const qsizetype spacing = prefix_end - marker_end;
        return indent + marker_size() + (blank || spacing < 1 || spacing > 4 ? 1 : spacing);
    }
};

Item read_item(QStringView s)
{
    Item it;
    const md::QuoteMarkers quotes = md::quote_markers(s);
    const qsizetype i = quotes.end;
    it.depth = quotes.depth;
    it.quotes = s.first(i).toString();
    qsizetype j = i;
    while (j < s.size() && s[j] == u' ') ++j;
    if (j < s.size() && s[j] == u'\t') return it; // tabs: no column to reason about
    it.indent = j - i;
    qsizetype k = j;
    if (k < s.size() && (s[k] == u'-' || s[k] == u'*' || s[k] == u'+')) {
        it.bullet = QString(s[k]);
        ++k;
    } else {
        while (k < s.size() && k - j < 9 && s[k].unicode() < 128 && s[k].isDigit()) ++k;
        if (k == j || k >= s.size() || (s[k] != u'.' && s[k] != u')')) return it;
        it.number = s.sliced(j, k - j).toLongLong();
        it.delimiter = s[k];
        ++k;
    }
    if (k < s.size() && s[k] != u' ') return it;
    it.marker_end = k;
    while (k < s.size() && s[k] == u' ') ++k;
    it.prefix_end = k;
    it.blank = k == s.size();
    it.valid = true;
    return it;
}

QString prefix_for(const Item &item, qsizetype indent, qlonglong number)
{
    QString p = item.quotes + QString(indent, u' ');
    if (item.bullet.isEmpty()) p += QString::number(number) + item.delimiter;
    else p += item.bullet;
    // The item's own spacing, so its text keeps its column within the item.
    const qsizetype spacing = std::clamp<qsizetype>(item.prefix_end - item.marker_end, 1, 4);
    return p + QString(spacing, u' ');
}

qsizetype indent_of(QStringView s, qsizetype from)
{
    qsizetype i = from;
    while (i < s.size() && s[i] == u' ') ++i;
    return i - from;
}

} // namespace

std::optional<ItemIndent> nest_list_item(QStringView line, const md::LineState &previous, const LinesAbove &above,
                                         bool outward)
{
    switch (md::classify_line(line, previous).kind) {
    case md::LineKind::FenceOpen: case md::LineKind::FenceContent: case md::LineKind::FenceClose:
    case md::LineKind::IndentedCode: case md::LineKind::Html: case md::LineKind::ThematicBreak:
    case md::LineKind::SetextUnderline:
        return std::nullopt;
    default:
        break;
    }
    const Item item = read_item(line);
    if (!item.valid) return std::nullopt;
    ItemIndent stay{item.prefix_end, line.first(item.prefix_end).toString()};

    // The items above at this quote depth, nearest first, until the list ends.
    const qsizetype own = item.indent;
    std::optional<Item> sibling, parent, child_before; // child_before: at the depth the item nests to
    for (int k = 1; k <= NESTING_LOOKBACK; ++k) {
        const std::optional<QString> text = above(k);
        if (!text) break;
        const Item a = read_item(*text);
        if (!a.valid) {
            if (text->trimmed().isEmpty() || QStringView(*text).trimmed() == u">") continue;
            // Text of an item (indented under it) belongs to the list; anything else ends it.
            if (a.depth != item.depth || indent_of(*text, a.quotes.size()) == 0) break;
            continue;
        }
        if (a.depth != item.depth) break;
        if (a.indent > own) {
            if (!child_before) child_before = a;
            continue;
        }
        if (a.indent == own) {
            if (!sibling) sibling = a;
            if (!outward) break;
            continue;
        }
        parent = a;
        break;
    }

    if (!outward) {
        if (!sibling) return stay;
        const qsizetype to = sibling->content_column();
        qlonglong number = 1;
        if (child_before && child_before->indent == to && child_before->bullet.isEmpty())
            number = child_before->number + 1;
        return ItemIndent{item.prefix_end, prefix_for(item, to, number)};
    }
    if (own == 0) return stay;
    const qsizetype to = parent ? parent->indent : 0;
    qlonglong number = item.number;
    if (parent && parent->bullet.isEmpty()) number = parent->number + 1;
    return ItemIndent{item.prefix_end, prefix_for(item, to, number)};
}

} // namespace lumen::writing
