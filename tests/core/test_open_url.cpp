/*
 * Checks how URLs handed over by the system become paths to open, and how they wait in a queue.
 * The conversion has three outcomes: a file URL for this machine gives its decoded path, a string
 * without the lower-case scheme passes through unchanged, and a URL naming another host gives no
 * value. The queue test then shows what becomes of each outcome when several URLs arrive together.
 */
#include "core/open_url.h"

#include <QtTest>

using namespace lumen;

class TestOpenUrl : public QObject {
    Q_OBJECT
private slots:
    void converts_data()
    {
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<std::optional<QString>>("path"); // nothing: refused
        QTest::newRow("plain file url") << QByteArray("file:///Users/ann/x.md") << std::optional<QString>("/Users/ann/x.md");
        QTest::newRow("space escape") << QByteArray("file:///Users/ann/My%20Notes.md") << std::optional<QString>("/Users/ann/My Notes.md");
        QTest::newRow("scheme alone") << QByteArray("file://") << std::optional<QString>("");
        // An empty path is still a value, distinct from the empty optional that means refused.
        QTest::newRow("empty string") << QByteArray("") << std::optional<QString>("");
        // ZZ are not hex digits, so the percent sign stays as ordinary text and the URL is still
        // accepted.
        QTest::newRow("malformed escape kept") << QByteArray("file:///a%ZZb.md") << std::optional<QString>("/a%ZZb.md");
        QTest::newRow("escape cut at end") << QByteArray("file:///a%4") << std::optional<QString>("/a%4");
        QTest::newRow("utf-8 escapes") << QByteArray("file:///caf%C3%A9.md") << std::optional<QString>(QString::fromUtf8("/café.md"));
        // The byte is kept (as the lone surrogate that stands for it), so the
        // same file opens and a save goes back to it.
        QTest::newRow("not UTF-8: the byte is kept")
            << QByteArray("file:///a%FFb.md") << std::optional<QString>(QStringLiteral("/a") + QChar(0xDCFF) + QStringLiteral("b.md"));
        QTest::newRow("localhost is this machine") << QByteArray("file://localhost/x.md") << std::optional<QString>("/x.md");
        QTest::newRow("localhost in capitals") << QByteArray("file://LocalHost/x.md") << std::optional<QString>("/x.md");
        QTest::newRow("localhost alone") << QByteArray("file://localhost") << std::optional<QString>("");
        QTest::newRow("other host refused") << QByteArray("file://host/x.md") << std::optional<QString>();
        QTest::newRow("other host without path refused") << QByteArray("file://host") << std::optional<QString>();
        // %73 is "s", so the host reads "host"; the next row's %68 is "h" and yields "localhost".
        // Escapes are thus decoded before the host is judged.
        QTest::newRow("escaped host refused") << QByteArray("file://ho%73t/x.md") << std::optional<QString>();
        QTest::newRow("escaped localhost is local") << QByteArray("file://local%68ost/x.md") << std::optional<QString>("/x.md");
        QTest::newRow("localhost with a port refused") << QByteArray("file://localhost:80/x.md") << std::optional<QString>();
        QTest::newRow("user at localhost refused") << QByteArray("file://me@localhost/x.md") << std::optional<QString>();
        // The host runs up to the first literal slash, here "..%2F..%2Fetc"; its escaped slashes
        // must not turn it into a path.
        QTest::newRow("host looking like a path refused") << QByteArray("file://..%2F..%2Fetc/passwd") << std::optional<QString>();
        QTest::newRow("upper-case scheme verbatim") << QByteArray("FILE:///x.md") << std::optional<QString>("FILE:///x.md");
        QTest::newRow("bare path verbatim") << QByteArray("/Users/ann/x.md") << std::optional<QString>("/Users/ann/x.md");
        // Percent escapes mean something only after the scheme; in a bare path "%20" is part of
        // the file name.
        QTest::newRow("bare path keeps percent") << QByteArray("/a%20b.md") << std::optional<QString>("/a%20b.md");
    }
    void converts()
    {
        QFETCH(QByteArray, url);
        QFETCH(std::optional<QString>, path);
        QCOMPARE(file_url_to_path(url), path);
    }

    void queues_in_order_and_takes_last_first()
    {
        OpenUrlQueue queue;
        // The middle URL names a foreign host. It still takes a place in the queue, as its raw
        // text with the flag set, so the refusal is not lost.
        handle_open_urls({"file:///a.md", "file://elsewhere/b.md", "/c.md"}, queue);
        QCOMPARE(queue.size(), 3);
        QCOMPARE(queue.take_last(), std::optional<OpenRequest>({"/c.md", false}));
        QCOMPARE(queue.take_last(), std::optional<OpenRequest>({"file://elsewhere/b.md", true}));
        QCOMPARE(queue.take_last(), std::optional<OpenRequest>({"/a.md", false}));
        QCOMPARE(queue.take_last(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestOpenUrl)
#include "test_open_url.moc"
