/*
 * Turns titles into slugs and finds a heading by one. heading_for_fragment numbers the whole list
 * on each call, since a duplicate's suffix depends on the headings before it.
 */
#include "core/links/heading_slugs.h"

#include <QHash>

namespace lumen {

QString github_slug(QStringView title)
{
    QString slug;
    slug.reserve(title.size());
    const QString lower = title.toString().toLower();
    for (qsizetype i = 0; i < lower.size(); ++i) {
        const QChar c = lower[i];
        // A character outside the BMP takes two UTF-16 units, so the pair is judged as one code
        // point and kept or dropped whole.
        if (c.isHighSurrogate() && i + 1 < lower.size()) {
            const char32_t code = QChar::surrogateToUcs4(c, lower[i + 1]);
            if (QChar::isLetterOrNumber(code) || QChar::isMark(code)) slug.append(lower.sliced(i, 2));
            ++i;
            continue;
        }
        if (c == u' ') slug.append(u'-');
        else if (c.isLetterOrNumber() || c.isMark() || c == u'_' || c == u'-') slug.append(c);
    }
    return slug;
}

std::vector<QString> heading_slugs(const std::vector<Heading> &headings)
{
    std::vector<QString> out;
    out.reserve(headings.size());
    // Per slug handed out, how many numbered ones its base has had: a title
    // "a-1" written before a second "a" pushes that one on to "a-2".
    QHash<QString, int> taken;
    for (const Heading &h : headings) {
        const QString base = github_slug(h.title);
        // Titles "a", "a", "a-1" give "a", "a-1", "a-1-1": the second raises the count of "a" to
        // 1, and the third finds its own base taken.
        QString slug = base;
        while (taken.contains(slug)) slug = base + u'-' + QString::number(++taken[base]);
        taken.insert(slug, 0);
        out.push_back(slug);
    }
    return out;
}

std::optional<int> heading_for_fragment(const std::vector<Heading> &headings, QStringView fragment)
{
    const std::vector<QString> slugs = heading_slugs(headings);
    // An exact match anywhere wins over an earlier one that differs in case.
    for (size_t i = 0; i < slugs.size(); ++i)
        if (slugs[i] == fragment) return int(i);
    for (size_t i = 0; i < slugs.size(); ++i)
        if (slugs[i].compare(fragment, Qt::CaseInsensitive) == 0) return int(i);
    return std::nullopt;
}

} // namespace lumen
