#include "core/open_url.h"

#include <QtTest>

using namespace lumen;

class TestOpenUrl : public QObject {
    Q_OBJECT
private slots:
    void converts_data()
    {
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain file url") << QByteArray("file:///Users/ann/x.md") << "/Users/ann/x.md";
        QTest::newRow("space escape") << QByteArray("file:///Users/ann/My%20Notes.md") << "/Users/ann/My Notes.md";
        QTest::newRow("scheme alone") << QByteArray("file://") << "";
        QTest::newRow("empty string") << QByteArray("") << "";
        QTest::newRow("malformed escape kept") << QByteArray("file:///a%ZZb.md") << "/a%ZZb.md";
        QTest::newRow("escape cut at end") << QByteArray("file:///a%4") << "/a%4";
        QTest::newRow("utf-8 escapes") << QByteArray("file:///caf%C3%A9.md") << QString::fromUtf8("/café.md");
        QTest::newRow("invalid utf-8 becomes U+FFFD")
            << QByteArray("file:///a%FFb.md") << (QStringLiteral("/a") + QChar(0xFFFD) + QStringLiteral("b.md"));
        QTest::newRow("host stays in path") << QByteArray("file://host/x.md") << "host/x.md";
        QTest::newRow("upper-case scheme verbatim") << QByteArray("FILE:///x.md") << "FILE:///x.md";
        QTest::newRow("bare path verbatim") << QByteArray("/Users/ann/x.md") << "/Users/ann/x.md";
        QTest::newRow("bare path keeps percent") << QByteArray("/a%20b.md") << "/a%20b.md";
    }
    void converts()
    {
        QFETCH(QByteArray, url);
        QFETCH(QString, path);
        QCOMPARE(file_url_to_path(url), path);
    }

    void queues_in_order_and_takes_last_first()
    {
        OpenUrlQueue queue;
        handle_open_urls({"file:///a.md", "file:///b.md", "/c.md"}, queue);
        QCOMPARE(queue.size(), 3);
        QCOMPARE(queue.take_last(), std::optional<QString>("/c.md"));
        QCOMPARE(queue.take_last(), std::optional<QString>("/b.md"));
        QCOMPARE(queue.take_last(), std::optional<QString>("/a.md"));
        QCOMPARE(queue.take_last(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestOpenUrl)
#include "test_open_url.moc"
