/*
 * Runs the update check over Qt's network stack and hands its outcome to the presenter. check()
 * vets the configured address, start_request() sends a GET, and on_finished() either moves on to
 * the next redirect hop or turns the reply into an outcome. reply_ is also the busy flag: it is
 * set while a request runs and emptied first thing in on_finished(). The deadline and both size
 * checks go through abort_with(), which only notes a reason and aborts; the failure itself is
 * reported from on_finished().
 */
#include "updater/update_checker.h"

#include "updater/update_message.h"
#include "updater/url_policy.h"

#include "core/display_locale.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWidget>
#include <utility>

namespace lumen {

namespace {

// A feed host has no reason to bounce us around more than a CDN hop or two.
constexpr int kMaxRedirects = 5;

// Whole seconds are shown as seconds, anything else as milliseconds: 10000 gives "10 seconds",
// 1000 gives "1 second", and 1500 stays in ms rather than being rounded.
QString format_duration(std::chrono::milliseconds duration)
{
    const auto ms = duration.count();
    // Apart from the call: lupdate 6.4 never ends on a cast among translate()'s arguments.
    const int seconds = int(ms / 1000);
    if (ms % 1000 == 0)
        return seconds == 1 ? QCoreApplication::translate("lumen::Updater", "1 second")
                            : QCoreApplication::translate("lumen::Updater", "%1 seconds", nullptr, seconds).arg(display_locale().toString(seconds));
    return QCoreApplication::translate("lumen::Updater", "%1 ms").arg(display_locale().toString(qint64(ms)));
}

// Scheme and host only: enough to tell the user where it went, without
// echoing a long or crafted path into the dialog.
QString origin_of(const QUrl &url)
{
    // A port stays in the result; a user name or password is dropped along with the path.
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toDisplayString();
}

// Gives 0 when the reply carries no HTTP status, which the callers' "/ 100 == 2" tests count as
// not successful.
int http_status(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Other 3xx codes, such as 304, are not followed and end as a failed check.
bool is_redirect_status(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Transport failures first: after some of them the status attribute still
// holds a stale code.
QString network_failure_reason(const QNetworkReply *reply)
{
    switch (reply->error()) {
    // Only errors with a sentence of their own are listed; an HTTP error such as 404 takes the
    // default and is described by its status below.
    case QNetworkReply::ConnectionRefusedError:
        return QCoreApplication::translate("lumen::Updater", "The update server refused the connection.");
    case QNetworkReply::HostNotFoundError:
        return QCoreApplication::translate("lumen::Updater", "The update server %1 could not be found.").arg(reply->url().host());
    case QNetworkReply::TimeoutError:
        return QCoreApplication::translate("lumen::Updater", "The connection to the update server timed out.");
    case QNetworkReply::SslHandshakeFailedError:
        return QCoreApplication::translate("lumen::Updater", "A secure connection to the update server failed: %1").arg(reply->errorString());
    default:
        break;
    }
    const int status = http_status(reply);
    // No status, or a 2xx whose transfer broke off later, says nothing useful about the failure,
    // so both fall through to Qt's error text.
    if (status != 0 && status / 100 != 2) {
        // The server's phrase is filled in last, so a percent sign in it is not taken for a
        // placeholder. Without a phrase the brackets go too.
        const QString phrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return QCoreApplication::translate("lumen::Updater", "The update server answered HTTP %1%2.")
            .arg(status)
            .arg(phrase.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(phrase));
    }
    return QCoreApplication::translate("lumen::Updater", "The update server could not be reached: %1").arg(reply->errorString());
}

} // namespace

void present_in_message_box(QWidget *parent_window, const UpdateOutcome &outcome)
{
    show_update_message(parent_window, outcome);
}

UpdateChecker::UpdateChecker(UpdaterConfig config, UpdatePresenter presenter, QObject *parent)
    : QObject(parent), config_(std::move(config)), presenter_(std::move(presenter))
{
    deadline_.setSingleShot(true);
    // The timeout is read when the timer fires, so the message names the limit that was in force.
    connect(&deadline_, &QTimer::timeout, this, [this] {
        abort_with(QCoreApplication::translate("lumen::Updater", "The update server did not answer within %1.").arg(format_duration(config_.timeout)));
    });
}

UpdateChecker::~UpdateChecker()
{
    // Going away mid-check must not present anything.
    if (reply_) {
        // abort() can emit finished() before it returns, so the connections must be cut first or
        // on_finished() would run the presenter.
        disconnect(reply_, nullptr, this, nullptr);
        reply_->abort();
    }
}

void UpdateChecker::check(QWidget *parent_window)
{
    if (reply_)
        return;
    // Set before the address check, because a refusal is presented from within this call and needs
    // the window too.
    parent_window_ = parent_window;
    if (!is_allowed_feed_url(config_.feed_url)) {
        present(failed_check(config_.current_version,
                             QCoreApplication::translate("lumen::Updater", "The update address %1 is not allowed: updates are checked over HTTPS only.")
                                 .arg(origin_of(config_.feed_url))));
        return;
    }
    if (!network_)
        network_ = new QNetworkAccessManager(this);
    // Counted per check, not per hop; start_request() must leave it alone or a redirect loop would
    // never reach the limit.
    redirects_ = 0;
    start_request(config_.feed_url);
    // Started here and not in start_request(), so all hops share one time budget.
    deadline_.start(config_.timeout);
}

void UpdateChecker::start_request(const QUrl &url)
{
    QNetworkRequest request(url);
    // Redirects come back to on_finished, which checks every hop itself; Qt
    // 6.4's own following misbehaves on loops.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A cached feed could hide a newer release.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Lumenpad/%1").arg(config_.current_version));
    request.setRawHeader("Accept", "application/json");

    // Cleared for each hop, so that the body of a redirect answer does not end up in front of the
    // feed.
    body_.clear();
    abort_reason_.clear();
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &UpdateChecker::check_content_length);
    connect(reply_, &QNetworkReply::readyRead, this, &UpdateChecker::read_available);
    connect(reply_, &QNetworkReply::finished, this, &UpdateChecker::on_finished);
}

void UpdateChecker::check_content_length()
{
    if (!reply_)
        return;
    // Only a 2xx length describes the feed. A missing or understated length passes here and is
    // caught by the byte count in read_available().
    const int status = http_status(reply_);
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    // A declared size past the limit is refused before any of it is read.
    if (status / 100 == 2 && length.isValid() && length.toLongLong() > config_.max_feed_bytes)
        abort_with(feed_too_large_error(config_.max_feed_bytes));
}

void UpdateChecker::read_available()
{
    if (!reply_)
        return;
    // One byte past the room left is enough to know the feed is too big; the
    // rest is never read into memory.
    body_.append(reply_->read(config_.max_feed_bytes - body_.size() + 1));
    // With a limit of 65536 and 60000 bytes held, the read above takes at most 5537, and the total
    // of 65537 trips this test. Exactly 65536 is still accepted.
    if (body_.size() > config_.max_feed_bytes)
        abort_with(feed_too_large_error(config_.max_feed_bytes));
}

void UpdateChecker::abort_with(const QString &reason)
{
    // The first reason wins. An empty one would count as no abort at all, so callers must pass
    // text.
    if (!reply_ || !abort_reason_.isEmpty())
        return;
    // Must be stored before abort(), since on_finished() may run inside that call and reads it.
    abort_reason_ = reason;
    // finished() follows, possibly before abort() returns; on_finished reports it.
    reply_->abort();
}

// True has two meanings, told apart by reply_: set again, the next hop is running; still null,
// failure holds the outcome to present.
bool UpdateChecker::follow_redirect(QNetworkReply *reply, UpdateOutcome &failure)
{
    const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!is_redirect_status(http_status(reply)) || location.isEmpty())
        return false;
    // Location may be relative, so it is resolved against the address of this hop, not the
    // configured one.
    const QUrl target = reply->url().resolved(location);
    // Counted before comparing: five redirects are followed and the sixth fails.
    if (++redirects_ > kMaxRedirects) {
        failure = failed_check(config_.current_version, QCoreApplication::translate("lumen::Updater", "The update server redirected too many times."));
    } else if (!is_allowed_redirect(reply->url(), target)) {
        failure = failed_check(config_.current_version,
                               QCoreApplication::translate("lumen::Updater", "The update server redirected to %1, which is not an HTTPS address.")
                                   .arg(origin_of(target)));
    } else {
        start_request(target);
    }
    return true;
}

void UpdateChecker::on_finished()
{
    // Emptied first, so that follow_redirect() can put the next request here and a presenter may
    // already start a new check.
    QNetworkReply *reply = std::exchange(reply_, nullptr);
    if (!reply)
        return;
    disconnect(reply, nullptr, this, nullptr);
    // This runs inside the reply's own signal, so it must not be deleted directly.
    reply->deleteLater();

    UpdateOutcome outcome;
    // Tested before error(), because an aborted reply also carries an error and its generic text
    // would replace the real reason.
    if (!abort_reason_.isEmpty()) {
        outcome = failed_check(config_.current_version, abort_reason_);
    } else if (reply->error() == QNetworkReply::NoError && follow_redirect(reply, outcome)) {
        if (reply_)
            return; // the next hop is under way, still under the same deadline
    } else if (reply->error() != QNetworkReply::NoError || http_status(reply) / 100 != 2) {
        outcome = failed_check(config_.current_version, network_failure_reason(reply));
    } else {
        // Takes what is still buffered. An excess byte is kept on purpose: evaluate_feed() gets
        // the same limit and refuses the feed.
        body_.append(reply->read(config_.max_feed_bytes - body_.size() + 1));
        outcome = evaluate_feed(body_, config_.current_version, config_.max_feed_bytes);
    }
    // All state is reset before presenting, as the presenter may call check() again.
    deadline_.stop();
    body_.clear();
    abort_reason_.clear();
    present(outcome);
}

void UpdateChecker::present(const UpdateOutcome &outcome)
{
    QWidget *parent = parent_window_.data();
    // Cleared before the call, or a check started by the presenter would lose its window.
    parent_window_.clear();
    if (presenter_)
        presenter_(parent, outcome);
}

} // namespace lumen
