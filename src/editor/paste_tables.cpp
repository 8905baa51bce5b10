/*
 * Rewrites pandoc's JSON so that its tables become plain grids a pipe table can hold.
 * with_simple_tables() parses the bytes and sends the document's blocks through simplify(), which
 * descends through arrays and each node's "c" value until it meets a Table and hands it to
 * simple_table(). There the widest row is measured first, then the rows of head, bodies and foot
 * are rebuilt to that width, with collect_inlines() flattening each cell. has_unwritten_table()
 * stands apart and looks at Markdown text instead.
 */
#include "editor/paste_tables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace lumen {

namespace {

// Without `content` the node gets no "c" key at all, as for Space or AlignDefault; a JSON null
// passed in would still be stored.
QJsonObject node(const char *type, const QJsonValue &content = QJsonValue::Undefined)
{
    QJsonObject o;
    o.insert(QLatin1StringView("t"), QString::fromLatin1(type));
    if (!content.isUndefined()) o.insert(QLatin1StringView("c"), content);
    return o;
}

QString type_of(const QJsonValue &v) { return v.toObject().value(QLatin1StringView("t")).toString(); }

// The inlines of `blocks`, in order, each block's set apart by a space.
void collect_inlines(const QJsonArray &blocks, QJsonArray &out)
{
    for (const QJsonValue &b : blocks) {
        const QString t = type_of(b);
        const QJsonValue c = b.toObject().value(QLatin1StringView("c"));
        QJsonArray inlines;
        if (t == u"Plain" || t == u"Para") inlines = c.toArray();
        else if (t == u"Header") inlines = c.toArray().at(2).toArray();
        else if (t == u"CodeBlock") inlines = QJsonArray{node("Code", c)};
        else if (t == u"BulletList" || t == u"OrderedList" || t == u"BlockQuote" || t == u"Div" || t == u"LineBlock") {
            // Items, quoted blocks, a division's blocks: whatever arrays of blocks they hold.
            const QJsonArray parts = t == u"BulletList" ? c.toArray()
                                     : t == u"OrderedList" ? c.toArray().at(1).toArray()
                                     : t == u"Div" ? QJsonArray{c.toArray().at(1)}
                                     : t == u"LineBlock" ? QJsonArray{}
                                                         : QJsonArray{c};
            for (const QJsonValue &item : parts) collect_inlines(item.toArray(), out);
            if (t == u"LineBlock")
                for (const QJsonValue &line : c.toArray())
                    for (const QJsonValue &i : line.toArray()) out.append(i);
            continue;
        }
        // An empty block is passed over before the space goes in, so it leaves no double space:
        // paragraphs "a", "" and "b" give a, Space, b.
        if (inlines.isEmpty()) continue;
        if (!out.isEmpty()) out.append(node("Space"));
        for (const QJsonValue &i : inlines) out.append(i);
    }
}

QJsonArray simple_cell(const QJsonValue &attr, const QJsonValue &alignment, const QJsonArray &inlines)
{
    QJsonArray blocks;
    if (!inlines.isEmpty()) blocks.append(node("Plain", inlines));
    return QJsonArray{attr, alignment, 1, 1, blocks};
}

// Rows [attr, cells] with each cell alone in its column, padded to `width`.
QJsonArray simple_rows(const QJsonArray &rows, int width)
{
    QJsonArray out;
    for (const QJsonValue &row : rows) {
        const QJsonArray r = row.toArray();
        QJsonArray cells;
        for (const QJsonValue &cell : r.at(1).toArray()) {
            const QJsonArray c = cell.toArray();
            QJsonArray inlines;
            collect_inlines(c.at(4).toArray(), inlines);
            cells.append(simple_cell(c.at(0), c.at(1), inlines));
            // A cell spanning 3 columns gives itself and two empty cells with its attributes and
            // alignment. row_width() counts by the same rule, so no row comes out wider than
            // `width`.
            for (int extra = 1; extra < c.at(3).toInt(1); ++extra) cells.append(simple_cell(c.at(0), c.at(1), {}));
        }
        while (cells.size() < width) cells.append(simple_cell(QJsonArray{QString(), QJsonArray(), QJsonArray()},
                                                              node("AlignDefault"), {}));
        out.append(QJsonArray{r.at(0), cells});
    }
    return out;
}

// Counts columns, not cells: spans of 2, 1 and 3 give 6. A missing span, or one below 1, counts as
// one column, just as simple_rows() writes it.
int row_width(const QJsonArray &rows)
{
    int width = 0;
    for (const QJsonValue &row : rows) {
        int w = 0;
        for (const QJsonValue &cell : row.toArray().at(1).toArray()) w += std::max(1, cell.toArray().at(3).toInt(1));
        width = std::max(width, w);
    }
    return width;
}

QJsonValue simplify(const QJsonValue &v);

QJsonArray simplify_array(const QJsonArray &a)
{
    QJsonArray out;
    for (const QJsonValue &item : a) out.append(simplify(item));
    return out;
}

QJsonValue simple_table(const QJsonArray &c)
{
    // [attr, caption, colspecs, head [attr, rows], bodies [[attr, n, head rows, rows]], foot [attr, rows]]
    const QJsonArray head = c.at(3).toArray(), foot = c.at(5).toArray();
    const QJsonArray bodies = c.at(4).toArray();
    // Every section has to be measured before a row is written, since all rows are padded to this
    // one width and the table needs one column spec for each column.
    int width = std::max(row_width(head.at(1).toArray()), row_width(foot.at(1).toArray()));
    for (const QJsonValue &b : bodies)
        width = std::max({width, row_width(b.toArray().at(2).toArray()), row_width(b.toArray().at(3).toArray())});
    QJsonArray specs;
    for (int i = 0; i < width; ++i) specs.append(QJsonArray{node("AlignDefault"), node("ColWidthDefault")});
    QJsonArray new_bodies;
    for (const QJsonValue &b : bodies) {
        const QJsonArray body = b.toArray();
        new_bodies.append(QJsonArray{body.at(0), 0, simple_rows(body.at(2).toArray(), width),
                                     simple_rows(body.at(3).toArray(), width)});
    }
    return node("Table", QJsonArray{c.at(0), c.at(1), specs, QJsonArray{head.at(0), simple_rows(head.at(1).toArray(), width)},
                                    new_bodies, QJsonArray{foot.at(0), simple_rows(foot.at(1).toArray(), width)}});
}

// Tables are reached at any depth that arrays and "c" values lead to, such as in a quote inside a
// list item. A table comes back as simple_table() built it, with no further walk into it.
QJsonValue simplify(const QJsonValue &v)
{
    if (v.isArray()) return simplify_array(v.toArray());
    if (!v.isObject()) return v;
    QJsonObject o = v.toObject();
    if (type_of(o) == u"Table") return simple_table(o.value(QLatin1StringView("c")).toArray());
    const QJsonValue c = o.value(QLatin1StringView("c"));
    if (!c.isUndefined()) o.insert(QLatin1StringView("c"), simplify(c));
    return o;
}

} // namespace

bool has_unwritten_table(QStringView markdown)
{
    // The placeholder has to fill its line, so a sentence such as "see [TABLE] here" does not
    // match.
    static const QRegularExpression placeholder(QStringLiteral("(^|\\n)\\[TABLE\\](\\n|$)"));
    return placeholder.match(markdown).hasMatch();
}

std::optional<QByteArray> with_simple_tables(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // Past this check, a missing key or index reads as an empty array, so an unexpected shape
    // gives empty parts rather than an error.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    QJsonObject o = doc.object();
    o.insert(QLatin1StringView("blocks"), simplify_array(o.value(QLatin1StringView("blocks")).toArray()));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace lumen
