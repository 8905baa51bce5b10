/*
 * Decides by scheme and host which addresses may be fetched, followed or opened; a redirect must
 * first pass the feed rule.
 */
#include "updater/url_policy.h"

#include <QHostAddress>

namespace lumen {

bool is_loopback_host(const QUrl &url)
{
    const QString host = url.host();
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return address == QHostAddress(QHostAddress::LocalHost) || address == QHostAddress(QHostAddress::LocalHostIPv6);
}

bool is_allowed_feed_url(const QUrl &url)
{
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme();
    return scheme == u"https" || (scheme == u"http" && is_loopback_host(url));
}

bool is_allowed_redirect(const QUrl &from, const QUrl &to)
{
    if (!is_allowed_feed_url(to))
        return false;
    return !(from.scheme() == u"https" && to.scheme() != u"https");
}

bool is_openable_download_url(const QUrl &url)
{
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return false;
    return url.scheme() == u"https" || url.scheme() == u"http";
}

} // namespace lumen
