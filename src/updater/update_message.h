#pragma once
// How the result of a check reaches the user: one window-modal message box,
// shown asynchronously so the event loop keeps running.
#include "updater/feed.h"

#include <functional>

class QMessageBox;
class QWidget;

namespace lumen {

// Opens a download page for the user; replaceable so tests see the address
// instead of a browser starting.
using DownloadPageOpener = std::function<void(const QUrl &)>;

// The system's default handler (the browser), and only for http(s) pages.
void open_download_page(const QUrl &url);

// Shows the outcome in a QMessageBox that is window-modal to parent_window
// (application-modal without one), opened with open() and deleted on close.
// For an available update it offers a "Download…" button that hands the
// feed's page to open_page. Returns the box, which owns itself.
QMessageBox *show_update_message(QWidget *parent_window, const UpdateOutcome &outcome,
                                 const DownloadPageOpener &open_page = open_download_page);

} // namespace lumen
