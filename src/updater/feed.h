#pragma once
// The update feed (format in FEED.md) and what a check concludes from it.
// Pure functions: no network, no UI.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace lumen {

// A real feed is well under 1 KiB; anything past this is not a feed.
inline constexpr qint64 kMaxFeedBytes = 64 * 1024;

struct UpdateFeed {
    QString version;
    QUrl download_url;
};

struct FeedResult {
    std::optional<UpdateFeed> feed; // set on success
    QString error;                  // a sentence for the user otherwise
};

FeedResult parse_feed(const QByteArray &bytes, qint64 max_bytes = kMaxFeedBytes);

struct UpdateOutcome {
    enum class Kind { UpToDate, UpdateAvailable, Failed };
    Kind kind = Kind::Failed;
    QString current_version;
    QString latest_version; // the feed's version, unless Failed
    QUrl download_url;      // UpdateAvailable only
    QString reason;         // Failed only
};

UpdateOutcome failed_check(const QString &current_version, const QString &reason);

// The outcome for a feed body fetched successfully. A feed that is not newer
// (the same or an older release) means the user is up to date.
UpdateOutcome evaluate_feed(const QByteArray &bytes, const QString &current_version,
                            qint64 max_bytes = kMaxFeedBytes);

// "64 KiB" style size for messages.
QString format_byte_limit(qint64 bytes);

// The error for a feed past max_bytes, the same whether the parser or the
// download notices first.
QString feed_too_large_error(qint64 max_bytes);

} // namespace lumen
