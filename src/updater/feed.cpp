/*
 * Turns the bytes of an update feed into an outcome for the running version. evaluate_feed() makes
 * sure of the current version, lets parse_feed() check the feed step by step and compares the two
 * versions last. The first step that fails ends the check with a translated reason, so a parsed
 * result holds either a feed or an error. The download address enters the outcome only when the
 * feed's version is newer.
 */
#include "updater/feed.h"

#include "updater/url_policy.h"
#include "updater/version.h"

#include "core/display_locale.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QCoreApplication>
#include <algorithm>
#include <climits>

namespace lumen {

namespace {

FeedResult feed_error(const QString &error)
{
    return FeedResult{std::nullopt, error};
}

} // namespace

QString format_byte_limit(qint64 bytes)
{
    // Only whole multiples are shown in KiB: 65536 becomes 64 KiB, while 1536 and anything below
    // 1024 are given in bytes.
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QCoreApplication::translate("lumen::Updater", "%1 KiB").arg(display_locale().toString(bytes / 1024));
    // Apart from the call: lupdate 6.4 never ends on a cast among translate()'s arguments.
    const int count = int(std::min<qint64>(bytes, INT_MAX));
    // The count only selects the plural form, so capping it at INT_MAX does no harm; the number
    // shown is the full value.
    return QCoreApplication::translate("lumen::Updater", "%1 bytes", nullptr, count).arg(display_locale().toString(bytes));
}

QString feed_too_large_error(qint64 max_bytes)
{
    return QCoreApplication::translate("lumen::Updater", "The update feed is larger than %1.").arg(format_byte_limit(max_bytes));
}

FeedResult parse_feed(const QByteArray &bytes, qint64 max_bytes)
{
    // Tested before any parsing, so an oversized feed costs no JSON work; exactly max_bytes is
    // still accepted.
    if (bytes.size() > max_bytes)
        return feed_error(feed_too_large_error(max_bytes));
    // Blank input would also fail as JSON, but with a less helpful message.
    if (bytes.trimmed().isEmpty())
        return feed_error(QCoreApplication::translate("lumen::Updater", "The update feed is empty."));

    QJsonParseError parse_error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse_error);
    if (parse_error.error != QJsonParseError::NoError)
        return feed_error(QCoreApplication::translate("lumen::Updater", "The update feed is not valid JSON (%1 at byte %2).")
                              .arg(parse_error.errorString())
                              .arg(parse_error.offset));
    // Valid JSON may also have an array at the top.
    if (!doc.isObject())
        return feed_error(QCoreApplication::translate("lumen::Updater", "The update feed is not a JSON object."));

    const QJsonObject object = doc.object();
    const QJsonValue version = object.value(u"version");
    // A missing key yields an undefined value, so this one test covers both an absent version and
    // one of another type, such as the number 1.3.
    if (!version.isString())
        return feed_error(QCoreApplication::translate("lumen::Updater", "The update feed has no \"version\" text."));
    if (!is_valid_version(version.toString()))
        return feed_error(QCoreApplication::translate("lumen::Updater", "The update feed's version is not a release number such as 1.3.0."));

    const QJsonValue url = object.value(u"url");
    if (!url.isString())
        return feed_error(QCoreApplication::translate("lumen::Updater", "The update feed has no \"url\" text."));
    // Strict mode makes a malformed address invalid, where the default mode would try to repair
    // it.
    const QUrl download_url(url.toString(), QUrl::StrictMode);
    if (!is_openable_download_url(download_url))
        return feed_error(QCoreApplication::translate("lumen::Updater", "The update feed's download address is not an http(s) web address."));

    return FeedResult{UpdateFeed{version.toString(), download_url}, QString()};
}

UpdateOutcome failed_check(const QString &current_version, const QString &reason)
{
    // The latest version and the download address keep their defaults, as a failed check has
    // neither to offer.
    UpdateOutcome outcome;
    outcome.kind = UpdateOutcome::Kind::Failed;
    outcome.current_version = current_version;
    outcome.reason = reason;
    return outcome;
}

UpdateOutcome evaluate_feed(const QByteArray &bytes, const QString &current_version, qint64 max_bytes)
{
    // Comes first because the comparison below needs a valid version on both sides; this reason
    // therefore wins even when the feed is broken too.
    if (!is_valid_version(current_version))
        return failed_check(current_version, QCoreApplication::translate("lumen::Updater", "This build does not know its own version."));
    const FeedResult parsed = parse_feed(bytes, max_bytes);
    if (!parsed.feed)
        return failed_check(current_version, parsed.error);

    UpdateOutcome outcome;
    outcome.current_version = current_version;
    outcome.latest_version = parsed.feed->version;
    // A positive result means the feed is newer, as with 1.4.0 against 1.3.0. Equal versions, an
    // older feed and a comparison without a result all end as up to date.
    if (compare_versions(parsed.feed->version, current_version).value_or(0) > 0) {
        outcome.kind = UpdateOutcome::Kind::UpdateAvailable;
        outcome.download_url = parsed.feed->download_url;
    } else {
        outcome.kind = UpdateOutcome::Kind::UpToDate;
    }
    return outcome;
}

} // namespace lumen
