/*
 * Turns the outcome of a check into one message box that opens without blocking and frees itself
 * when closed. show_update_message() picks icon, texts and buttons by the kind of outcome; only
 * the download button leads further, through open_page, which by default is open_download_page()
 * and so the desktop's URL handler.
 */
#include "updater/update_message.h"

#include "updater/url_policy.h"

#include <QDesktopServices>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace lumen {

void open_download_page(const QUrl &url)
{
    // Tested here as well, since this function can be called without going through the message
    // box.
    if (is_openable_download_url(url))
        QDesktopServices::openUrl(url);
}

QMessageBox *show_update_message(QWidget *parent_window, const UpdateOutcome &outcome,
                                 const DownloadPageOpener &open_page)
{
    auto *box = new QMessageBox(parent_window);
    // Nobody waits for the box, so closing has to free it; the returned pointer is no longer valid
    // after that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setWindowTitle(QCoreApplication::translate("lumen::Updater", "Check for Updates"));
    box->setTextFormat(Qt::PlainText);

    switch (outcome.kind) {
    case UpdateOutcome::Kind::UpToDate:
        box->setIcon(QMessageBox::Information);
        box->setText(QCoreApplication::translate("lumen::Updater", "Lumenpad is up to date."));
        box->setInformativeText(
            QCoreApplication::translate("lumen::Updater", "You have version %1; the newest release is %2.").arg(outcome.current_version, outcome.latest_version));
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case UpdateOutcome::Kind::UpdateAvailable: {
        box->setIcon(QMessageBox::Information);
        box->setText(QCoreApplication::translate("lumen::Updater", "Lumenpad %1 is available.").arg(outcome.latest_version));
        box->setInformativeText(QCoreApplication::translate("lumen::Updater", "You have version %1.").arg(outcome.current_version));
        QPushButton *download = box->addButton(QCoreApplication::translate("lumen::Updater", "Download…"), QMessageBox::AcceptRole);
        box->addButton(QCoreApplication::translate("lumen::Updater", "Later"), QMessageBox::RejectRole);
        box->setDefaultButton(download);
        // The click comes after this function has returned, so the handler holds copies of the
        // page and the opener; the references passed in may be gone by then.
        const QUrl page = outcome.download_url;
        QObject::connect(box, &QMessageBox::buttonClicked, box, [download, page, open_page](QAbstractButton *clicked) {
            // The feed was checked when parsed; check again because this is the
            // one place where outside input leaves the program.
            if (clicked == download && is_openable_download_url(page))
                open_page(page);
        });
        break;
    }
    case UpdateOutcome::Kind::Failed:
        box->setIcon(QMessageBox::Warning);
        box->setText(QCoreApplication::translate("lumen::Updater", "Could not check for updates."));
        // Setting a text creates the label looked up below, so that lookup must stay after the
        // switch. With an empty reason there may be no label, hence the null test.
        box->setInformativeText(outcome.reason);
        box->setStandardButtons(QMessageBox::Ok);
        break;
    }
    // QMessageBox applies setTextFormat to the main text only; the reason
    // comes partly from outside (server, network stack) and must not be
    // read as markup.
    if (auto *informative = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    // Returns at once, unlike exec(), so the caller goes on while the box is showing.
    box->open();
    return box;
}

} // namespace lumen
