/*
 * Sorts a link's destination into a heading of the document, an address for the desktop, or a
 * refusal with its reason. The checks run from the raw text to the parsed URL, and the first that
 * matches returns, so a parsed URL is handed out only after its scheme, validity and host or
 * recipient have been checked.
 */
#include "core/links/link_target.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace lumen {

namespace {
QString tr(const char *text) { return QCoreApplication::translate("LinkTarget", text); }

LinkTarget refused(const QString &reason) { return {LinkTarget::Refused, {}, {}, reason}; }
} // namespace

LinkTarget link_target(const QString &destination)
{
    const QString d = destination.trimmed();
    if (d.isEmpty()) return refused(tr("the link has no destination"));
    // The fragment is percent-decoded: "#a%20b" gives "a b", and a lone "#" gives an empty
    // fragment.
    if (d.startsWith(u'#'))
        return {LinkTarget::InDocument, QUrl::fromPercentEncoding(d.sliced(1).toUtf8()), {}, {}};
    // The scheme as written decides, before any check of the rest: a
    // javascript: or data: text need not be a valid URL to be refused.
    static const QRegularExpression scheme_part(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):"));
    // "//example.org" has no scheme either, so it is refused as relative.
    const QRegularExpressionMatch m = scheme_part.match(d);
    const QString scheme = m.hasMatch() ? m.captured(1).toLower() : QString();
    if (scheme.isEmpty()) return refused(tr("relative links to files are not opened"));
    if (scheme == u"file") return refused(tr("links to local files are not opened"));
    if (scheme == u"javascript" || scheme == u"vbscript" || scheme == u"data")
        return refused(tr("%1: links are not opened").arg(scheme));
    // Strict mode rejects malformed text that the tolerant mode would repair.
    const QUrl url(d, QUrl::StrictMode);
    if (!url.isValid()) return refused(tr("the address is not valid"));
    if (scheme == u"http" || scheme == u"https") {
        if (url.host().isEmpty()) return refused(tr("the address has no host"));
        return {LinkTarget::External, {}, url, {}};
    }
    if (scheme == u"mailto") {
        // "mailto:?subject=x" parses, but its path is empty.
        if (url.path().isEmpty()) return refused(tr("the address has no recipient"));
        return {LinkTarget::External, {}, url, {}};
    }
    return refused(tr("only web (http, https) and mail (mailto) links are opened, not %1:").arg(scheme));
}

} // namespace lumen
