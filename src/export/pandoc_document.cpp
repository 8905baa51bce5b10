/*
 * Turns the JSON of pandoc's reading run into the JSON its writing run gets. A quick pass splices
 * the title into the bytes when nothing else would change. When it declines, the text is parsed,
 * its blocks are walked recursively and a new document is built around them. An empty result of
 * the quick pass only means the slower way is needed, while one from writable_pandoc_document()
 * means the input is unusable.
 */
#include "export/pandoc_document.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lumen {

namespace {

// A value that is no object converts to an empty one, so plain strings and arrays have no "t" and
// are never taken for raw.
bool is_raw(const QJsonValue &v)
{
    const QString t = v.toObject().value(QLatin1StringView("t")).toString();
    return t == u"RawInline" || t == u"RawBlock";
}

QJsonValue clean(const QJsonValue &v);

// Raw elements are dropped here, by the array that holds them, because clean() must return some
// value in place of what it was given.
QJsonArray clean_array(const QJsonArray &a)
{
    QJsonArray out;
    for (const QJsonValue &item : a)
        if (!is_raw(item)) out.append(clean(item));
    return out;
}

// Arrays and the "c" of objects are followed to any depth; an object's other keys are kept as they
// are. An image with c = [attributes, [cat], ["cat.png", ""]] becomes a Span with c = [attributes,
// [cat]], so its text still shows.
QJsonValue clean(const QJsonValue &v)
{
    if (v.isArray()) return clean_array(v.toArray());
    if (!v.isObject()) return v;
    QJsonObject o = v.toObject();
    const QString t = o.value(QLatin1StringView("t")).toString();
    QJsonValue c = o.value(QLatin1StringView("c"));
    if (t == u"Image") {
        // [attributes, alternative text, [source, title]]
        const QJsonArray parts = c.toArray();
        // at() gives an undefined value past the end, so a short array yields an empty source and
        // the image is replaced.
        const QString source = parts.at(2).toArray().at(0).toString();
        if (!source.startsWith(u"data:", Qt::CaseInsensitive) || parts.size() != 3) {
            QJsonObject span;
            span.insert(QLatin1StringView("t"), QStringLiteral("Span"));
            span.insert(QLatin1StringView("c"), QJsonArray{parts.at(0), clean(parts.at(1))});
            return span;
        }
    }
    // A kept data: image comes through here too, so raw content in its alternative text still
    // goes.
    if (!c.isUndefined()) o.insert(QLatin1StringView("c"), clean(c));
    return o;
}

} // namespace

namespace {

QJsonObject meta_with_title(const QString &title)
{
    QJsonObject meta;
    if (!title.isEmpty()) {
        QJsonObject t;
        t.insert(QLatin1StringView("t"), QStringLiteral("MetaString"));
        t.insert(QLatin1StringView("c"), title);
        meta.insert(QLatin1StringView("title"), t);
    }
    return meta;
}

// Most documents hold nothing the pass would change: no image, no raw
// content, no metadata. Then only the title goes in, without parsing a
// JSON text ten times the size of the document. Text in the document
// cannot pass for these: its quotes are escaped in pandoc's JSON.
std::optional<QByteArray> with_title_only(const QByteArray &json, const QString &title)
{
    static const QByteArray prefix = R"({"pandoc-api-version":)";
    static const QByteArray empty_meta = R"(,"meta":{},"blocks":)";
    if (!json.startsWith(prefix)) return std::nullopt;
    const qsizetype meta = json.indexOf(empty_meta);
    // The version array sits between the 22 bytes of the prefix and the metadata: with [1,22,2]
    // the match is at 30. A match far beyond that is not the top-level key.
    if (meta < 0 || meta > 64) return std::nullopt;
    for (const char *risky : {R"("t":"Image")", R"("t":"RawInline")", R"("t":"RawBlock")"})
        if (json.contains(risky)) return std::nullopt;
    // The title goes through QJsonDocument so that quotes and backslashes in it are escaped before
    // the splice.
    const QByteArray title_json = QJsonDocument(meta_with_title(title)).toJson(QJsonDocument::Compact);
    QByteArray out = json;
    out.replace(meta, empty_meta.size(), R"(,"meta":)" + title_json + R"(,"blocks":)");
    return out;
}

} // namespace

std::optional<QByteArray> writable_pandoc_document(const QByteArray &json, const QString &title)
{
    if (std::optional<QByteArray> quick = with_title_only(json, title)) return quick;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject in = doc.object();
    if (!in.value(QLatin1StringView("blocks")).isArray()) return std::nullopt;
    const QJsonObject meta = meta_with_title(title);
    // Starting from an empty object leaves behind whatever other keys and metadata the input had.
    QJsonObject out;
    out.insert(QLatin1StringView("pandoc-api-version"), in.value(QLatin1StringView("pandoc-api-version")));
    out.insert(QLatin1StringView("meta"), meta);
    out.insert(QLatin1StringView("blocks"), clean_array(in.value(QLatin1StringView("blocks")).toArray()));
    return QJsonDocument(out).toJson(QJsonDocument::Compact);
}

} // namespace lumen
