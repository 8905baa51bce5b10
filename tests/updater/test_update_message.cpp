/*
 * Drives the message box that show_update_message puts up for an update outcome and inspects the
 * real widgets: text, modality, buttons and lifetime. The tests take a ready-made UpdateOutcome
 * from outcome_of, alter it where a case needs that, and pass a callback that stands in for
 * opening the page. Where clicks matter, the callback records the URLs it gets. The box is held in
 * a QPointer because it deletes itself on close, so the pointer turning null is the sign that it
 * is gone.
 */
#include "updater/update_message.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace lumen;

using Kind = UpdateOutcome::Kind;

namespace {

UpdateOutcome outcome_of(Kind kind)
{
    UpdateOutcome outcome;
    outcome.kind = kind;
    outcome.current_version = QStringLiteral("1.2.0");
    // A failed outcome keeps latest_version empty. Up to date means both versions are 1.2.0, while
    // an available update pairs 1.2.0 with 1.3.0.
    if (kind != Kind::Failed)
        outcome.latest_version = kind == Kind::UpdateAvailable ? QStringLiteral("1.3.0") : QStringLiteral("1.2.0");
    if (kind == Kind::UpdateAvailable)
        outcome.download_url = QUrl(QStringLiteral("https://lumenpad.app/download"));
    if (kind == Kind::Failed)
        outcome.reason = QStringLiteral("The update server refused the connection.");
    return outcome;
}

// Compares the whole label, so the text must use the single ellipsis character, not three dots.
// Returns null when nothing matches, which the modal test reads as "no download offered".
QAbstractButton *button_with_text(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

class TestUpdateMessage : public QObject {
    Q_OBJECT
private slots:
    void shows_one_window_modal_message_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("informative");
        QTest::addColumn<bool>("offers_download");
        QTest::newRow("up to date") << Kind::UpToDate << "Lumenpad is up to date."
                                    << "You have version 1.2.0; the newest release is 1.2.0." << false;
        QTest::newRow("update available") << Kind::UpdateAvailable << "Lumenpad 1.3.0 is available."
                                          << "You have version 1.2.0." << true;
        QTest::newRow("could not check") << Kind::Failed << "Could not check for updates."
                                         << "The update server refused the connection." << false;
    }
    void shows_one_window_modal_message()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, text);
        QFETCH(QString, informative);
        QFETCH(bool, offers_download);

        QWidget window;
        window.show();
        QPointer<QMessageBox> box = show_update_message(&window, outcome_of(kind), [](const QUrl &) {});
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), &window);
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(box->text(), text);
        QCOMPARE(box->informativeText(), informative);
        QCOMPARE(button_with_text(box, QStringLiteral("Download…")) != nullptr, offers_download);
        QCOMPARE(window.findChildren<QMessageBox *>().size(), 1);

        // WA_DeleteOnClose deletes through the event loop, so the pointer is still set right after
        // close(). QTRY_VERIFY keeps events running until it clears.
        box->close();
        QTRY_VERIFY(box.isNull());
    }

    void download_button_opens_page_and_later_does_not_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<QUrl>>("opened");
        QTest::newRow("download") << "Download…" << QList<QUrl>{QUrl("https://lumenpad.app/download")};
        // An empty list means the callback must not run at all, yet the box must still go away.
        QTest::newRow("later") << "Later" << QList<QUrl>{};
    }
    void download_button_opens_page_and_later_does_not()
    {
        QFETCH(QString, button);
        QFETCH(QList<QUrl>, opened);

        QWidget window;
        window.show();
        QList<QUrl> seen;
        QPointer<QMessageBox> box = show_update_message(&window, outcome_of(Kind::UpdateAvailable),
                                                        [&seen](const QUrl &url) { seen.append(url); });
        QAbstractButton *clicked = button_with_text(box, button);
        QVERIFY(clicked);
        QTest::mouseClick(clicked, Qt::LeftButton);
        QCOMPARE(seen, opened);
        QTRY_VERIFY(box.isNull());
    }

    void never_opens_a_non_web_address()
    {
        UpdateOutcome outcome = outcome_of(Kind::UpdateAvailable);
        // The address goes straight into the outcome, past parse_feed, so only the message's own
        // handling can keep it from the callback.
        outcome.download_url = QUrl(QStringLiteral("file:///usr/bin/xterm"));
        QList<QUrl> seen;
        QPointer<QMessageBox> box =
            show_update_message(nullptr, outcome, [&seen](const QUrl &url) { seen.append(url); });
        QTest::mouseClick(button_with_text(box, QStringLiteral("Download…")), Qt::LeftButton);
        QCOMPARE(seen, QList<QUrl>{});
    }

    void reason_is_shown_as_plain_text()
    {
        UpdateOutcome outcome = outcome_of(Kind::Failed);
        outcome.reason = QStringLiteral("<b>bold</b> & <a href=\"file:///x\">link</a>");
        QPointer<QMessageBox> box = show_update_message(nullptr, outcome, [](const QUrl &) {});
        // This is the object name Qt itself gives the informative label inside QMessageBox. The
        // lookup yields null if that name is absent, hence the check before use.
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // The tags must survive as typed; as rich text, the label would show a bold word and a
        // link instead.
        QCOMPARE(label->text(), outcome.reason);
        box->close();
    }
};

QTEST_MAIN(TestUpdateMessage)
#include "test_update_message.moc"
