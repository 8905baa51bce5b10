#pragma once
// Which addresses the update checker may fetch from and which it may hand to
// the browser. Kept apart from the network code so the rules are testable.
#include <QUrl>

namespace lumen {

// 127.0.0.1, ::1 or "localhost" (any letter case).
bool is_loopback_host(const QUrl &url);

// The feed must come over HTTPS; plain HTTP is accepted only from the
// loopback interface, where nobody on the network can tamper with it.
bool is_allowed_feed_url(const QUrl &url);

// A redirect may lead only where a feed may be fetched from, and never from
// HTTPS down to plain HTTP.
bool is_allowed_redirect(const QUrl &from, const QUrl &to);

// Only web pages are opened for the user: an absolute http(s) URL with a host.
// Anything else (file:, javascript:, custom schemes) could start local programs.
bool is_openable_download_url(const QUrl &url);

} // namespace lumen
