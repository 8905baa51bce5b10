#pragma once
// The network half of the update check: fetch the feed once, bounded in
// time, size and where it may come from, then hand the outcome to a
// presenter. It never downloads anything but the feed and never runs code.
#include "updater/feed.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

namespace lumen {

struct UpdaterConfig {
    QUrl feed_url;
    QString current_version;
    std::chrono::milliseconds timeout{10'000}; // the whole check, redirects included
    qint64 max_feed_bytes = kMaxFeedBytes;

    // The feed address fixed at build time (LUMENPAD_UPDATE_FEED_URL) and
    // the project's version.
    static UpdaterConfig build_defaults();
};

// Receives every finished check; the parent is the window the check was
// asked from, or null when that window has been closed meanwhile.
using UpdatePresenter = std::function<void(QWidget *parent_window, const UpdateOutcome &)>;

// The default presenter: show_update_message with the browser as opener.
void present_in_message_box(QWidget *parent_window, const UpdateOutcome &outcome);

class UpdateChecker : public QObject {
    Q_OBJECT
public:
    explicit UpdateChecker(UpdaterConfig config, UpdatePresenter presenter = present_in_message_box,
                           QObject *parent = nullptr);
    ~UpdateChecker() override;

    // Starts a check. While one is running a further request is ignored:
    // the running check answers, and the user sees one message, not two.
    void check(QWidget *parent_window);
    bool is_checking() const { return reply_ != nullptr; }

    const UpdaterConfig &config() const { return config_; }
    void set_presenter(UpdatePresenter presenter) { presenter_ = std::move(presenter); }

private:
    void start_request(const QUrl &url);
    void read_available();
    void check_content_length();
    void on_finished();
    // Follows a 3xx answer of the finished reply; false when it is not one.
    bool follow_redirect(QNetworkReply *reply, UpdateOutcome &failure);
    void abort_with(const QString &reason);
    void present(const UpdateOutcome &outcome);

    UpdaterConfig config_;
    UpdatePresenter presenter_;
    QNetworkAccessManager *network_ = nullptr; // created on the first check, not at start-up
    QNetworkReply *reply_ = nullptr;
    QTimer deadline_;
    QByteArray body_;
    QString abort_reason_;
    int redirects_ = 0;
    QPointer<QWidget> parent_window_;
};

} // namespace lumen
