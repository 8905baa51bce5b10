/*
 * Pins down the rules for update feeds: how versions are ordered, which URLs may be fetched,
 * followed on redirect or opened, and how feed bytes become an UpdateOutcome. The functions are
 * called directly with strings and bytes, without network or widgets, so a main without GUI is
 * enough. A slot with a _data twin runs once for each row of that twin's table. The single rules
 * come first, then parse_feed, which applies version and URL rules to a document, and last
 * evaluate_feed, which also weighs the result against the running version.
 */
#include "updater/feed.h"
#include "updater/url_policy.h"
#include "updater/version.h"

#include <QtTest>

using namespace lumen;

using Kind = UpdateOutcome::Kind;

class TestUpdateRules : public QObject {
    Q_OBJECT
private slots:
    void compares_versions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // The sign tells how a stands to b: 1 newer, -1 older, 0 equal. The test also swaps the
        // arguments and expects the negated sign, so one row covers both directions.
        QTest::addColumn<int>("expected");
        QTest::newRow("equal") << "1.2.0" << "1.2.0" << 0;
        QTest::newRow("patch newer") << "1.2.1" << "1.2.0" << 1;
        QTest::newRow("patch older") << "1.2.0" << "1.2.1" << -1;
        // As text, "1.10.0" would sort before "1.9.0" because '1' comes before '9'. As numbers, 10
        // beats 9.
        QTest::newRow("numeric not textual minor") << "1.10.0" << "1.9.0" << 1;
        QTest::newRow("numeric not textual major") << "9.0" << "10.0" << -1;
        // The shorter version is treated as if padded with zeros: 1.2 becomes 1.2.0.
        QTest::newRow("missing component is zero") << "1.2" << "1.2.0" << 0;
        QTest::newRow("missing components are zero") << "2" << "2.0.0.0" << 0;
        QTest::newRow("extra non-zero component") << "1.2.0.1" << "1.2" << 1;
        QTest::newRow("leading zeros ignored") << "01.002.0" << "1.2.0" << 0;
        QTest::newRow("major outweighs minor") << "2.0.0" << "1.99.99" << 1;
        // Both second components are too large for a 64-bit integer and differ only in the last
        // digit, so converting them to a built-in number would fail or lose the difference.
        QTest::newRow("numbers past 64 bits") << "1.99999999999999999999999" << "1.99999999999999999999998" << 1;
        // Comparing digits from the left would put '1' below '9' and get this wrong. With leading
        // zeros set aside, the component with more digits is the larger number.
        QTest::newRow("longer number wins") << "1.100000000000000000000" << "1.99999999999999999999" << 1;
        QTest::newRow("zero versions") << "0" << "0.0" << 0;
    }
    void compares_versions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        // The result is optional because an invalid version has no order; a valid pair must give a
        // value, even when that value is 0.
        QCOMPARE(compare_versions(a, b), std::optional<int>(expected));
        QCOMPARE(compare_versions(b, a), std::optional<int>(-expected));
    }

    void rejects_invalid_versions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("empty") << "";
        QTest::newRow("v prefix") << "v1.2.0";
        QTest::newRow("pre-release suffix") << "1.3.0-beta";
        QTest::newRow("trailing dot") << "1.2.";
        QTest::newRow("leading dot") << ".1.2";
        QTest::newRow("empty component") << "1..2";
        QTest::newRow("surrounding space") << " 1.2";
        QTest::newRow("negative") << "-1.2";
        // U+0663 is a digit by Unicode's rules, and QChar::isDigit accepts it. The version check
        // must therefore test for '0' to '9' itself.
        QTest::newRow("non-ascii digit") << QString::fromUtf8("1.\u0663");
        // One character over the limit. accepts_longest_version covers the other side of the
        // boundary with 64.
        QTest::newRow("longer than 64 characters") << QString(65, u'1');
    }
    void rejects_invalid_versions()
    {
        QFETCH(QString, version);
        QVERIFY(!is_valid_version(version));
        // The bad version is tried in both positions, since one invalid side is enough to make the
        // comparison void.
        QCOMPARE(compare_versions(version, u"1.2.0"), std::nullopt);
        QCOMPARE(compare_versions(u"1.2.0", version), std::nullopt);
    }

    void accepts_longest_version()
    {
        QVERIFY(is_valid_version(QString(64, u'1')));
    }

    void feed_url_policy_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://lumenpad.app/feed/latest.json" << true;
        QTest::newRow("https with port") << "https://lumenpad.app:8443/feed" << true;
        // Schemes are case-insensitive, and QUrl lowers them while parsing, as it does with the
        // host in the LOCALHOST row.
        QTest::newRow("upper-case scheme") << "HTTPS://lumenpad.app/feed" << true;
        QTest::newRow("http remote") << "http://lumenpad.app/feed" << false;
        QTest::newRow("http 127.0.0.1") << "http://127.0.0.1:8080/feed" << true;
        // The brackets belong to the URL syntax only; QUrl::host() returns the address without
        // them.
        QTest::newRow("http ::1") << "http://[::1]:8080/feed" << true;
        QTest::newRow("http localhost") << "http://localhost/feed" << true;
        QTest::newRow("http LOCALHOST") << "http://LOCALHOST/feed" << true;
        // The host must match as a whole. A test for the prefix "localhost" would let this remote
        // name through over plain http.
        QTest::newRow("http other loopback-looking host") << "http://localhost.example.com/feed" << false;
        QTest::newRow("http 127.0.0.2") << "http://127.0.0.2/feed" << false;
        QTest::newRow("http private address") << "http://192.168.1.1/feed" << false;
        QTest::newRow("ftp") << "ftp://lumenpad.app/feed" << false;
        QTest::newRow("file") << "file:///tmp/feed.json" << false;
        QTest::newRow("relative") << "/feed/latest.json" << false;
        QTest::newRow("empty") << "" << false;
    }
    void feed_url_policy()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(is_allowed_feed_url(QUrl(url)), allowed);
    }

    void redirect_policy_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https to https") << "https://a.example/feed" << "https://cdn.example/feed" << true;
        QTest::newRow("https to http downgrade") << "https://a.example/feed" << "http://a.example/feed" << false;
        // The target would be allowed as a feed URL of its own, but a redirect may not leave https
        // for http, even towards the same machine. The policy thus depends on both ends, not on
        // the target alone.
        QTest::newRow("https to http loopback") << "https://a.example/feed" << "http://127.0.0.1/feed" << false;
        QTest::newRow("loopback http to https") << "http://127.0.0.1/feed" << "https://a.example/feed" << true;
        // Host and port may both change as long as the target is still loopback.
        QTest::newRow("loopback http to loopback http") << "http://127.0.0.1:1/a" << "http://localhost:2/b" << true;
        QTest::newRow("loopback http to remote http") << "http://127.0.0.1/feed" << "http://a.example/feed" << false;
        QTest::newRow("https to file") << "https://a.example/feed" << "file:///etc/passwd" << false;
    }
    void redirect_policy()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, allowed);
        QCOMPARE(is_allowed_redirect(QUrl(from), QUrl(to)), allowed);
    }

    void download_url_policy_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("openable");
        QTest::newRow("https page") << "https://lumenpad.app/download" << true;
        // Plain http to a remote host is accepted here, unlike for the feed: this URL is a page to
        // open, not a source the updater reads.
        QTest::newRow("http page") << "http://lumenpad.app/download" << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///usr/bin/xterm" << false;
        QTest::newRow("custom scheme") << "lumenpad://update" << false;
        QTest::newRow("relative") << "download.html" << false;
        // The scheme is fine, but the three slashes leave the host empty, so the scheme alone does
        // not decide.
        QTest::newRow("no host") << "https:///download" << false;
    }
    void download_url_policy()
    {
        QFETCH(QString, url);
        QFETCH(bool, openable);
        QCOMPARE(is_openable_download_url(QUrl(url)), openable);
    }

    void parses_feed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("url");
        // Holds a fragment of the expected message. An empty value marks a row that must parse,
        // and only then are the version and url columns compared.
        QTest::addColumn<QString>("error");
        const QString none;
        QTest::newRow("minimal") << QByteArray("{\"version\":\"1.3.0\",\"url\":\"https://lumenpad.app/download\"}")
                                 << "1.3.0" << "https://lumenpad.app/download" << none;
        QTest::newRow("extra members ignored")
            << QByteArray("{\"notes\":\"x\",\"version\":\"2.0\",\"url\":\"http://lumenpad.app/d\",\"size\":3}")
            << "2.0" << "http://lumenpad.app/d" << none;
        QTest::newRow("surrounding whitespace") << QByteArray(" \n{\"version\":\"1.3\",\"url\":\"https://a.example/\"}\n ")
                                                << "1.3" << "https://a.example/" << none;
        QTest::newRow("empty") << QByteArray() << none << none << "The update feed is empty.";
        // Whitespace alone is reported as an empty feed, not as broken JSON.
        QTest::newRow("only whitespace") << QByteArray(" \r\n") << none << none << "The update feed is empty.";
        QTest::newRow("not json") << QByteArray("<html>not found</html>") << none << none << "not valid JSON";
        QTest::newRow("cut-off json") << QByteArray("{\"version\":\"1.3.0\",\"url\":") << none << none << "not valid JSON";
        QTest::newRow("array") << QByteArray("[\"1.3.0\"]") << none << none << "not a JSON object";
        QTest::newRow("version missing") << QByteArray("{\"url\":\"https://a.example/\"}") << none << none
                                         << "no \"version\"";
        // A version of the wrong JSON type gets the same message as a missing one. It is not
        // converted, as a number could not tell 1.1 from 1.10.
        QTest::newRow("version a number") << QByteArray("{\"version\":1.3,\"url\":\"https://a.example/\"}") << none
                                          << none << "no \"version\"";
        QTest::newRow("version not a release number")
            << QByteArray("{\"version\":\"latest\",\"url\":\"https://a.example/\"}") << none << none
            << "not a release number";
        QTest::newRow("url missing") << QByteArray("{\"version\":\"1.3.0\"}") << none << none << "no \"url\"";
        QTest::newRow("url javascript") << QByteArray("{\"version\":\"1.3.0\",\"url\":\"javascript:alert(1)\"}") << none
                                        << none << "not an http(s) web address";
        QTest::newRow("url file") << QByteArray("{\"version\":\"1.3.0\",\"url\":\"file:///bin/sh\"}") << none << none
                                  << "not an http(s) web address";
        // The 200,000 bytes exceed 64 KiB, which is 65,536, and the expected message is about
        // size, so the limit has to be applied before the JSON parser meets the nesting.
        QTest::newRow("oversized deep nesting") << (QByteArray(100000, '[') + QByteArray(100000, ']')) << none << none
                                      << "larger than 64 KiB";
        // At 60,000 bytes this passes the size limit and reaches the parser. The brackets balance,
        // so it is the depth that must end in an ordinary error instead of exhausting the stack.
        QTest::newRow("nesting under the limit") << (QByteArray(30000, '[') + QByteArray(30000, ']')) << none << none
                                                 << "not valid JSON";
    }
    void parses_feed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, version);
        QFETCH(QString, url);
        QFETCH(QString, error);
        const FeedResult result = parse_feed(bytes);
        if (error.isEmpty()) {
            QVERIFY2(result.feed.has_value(), qPrintable(result.error));
            QCOMPARE(result.feed->version, version);
            QCOMPARE(result.feed->download_url, QUrl(url));
        } else {
            QVERIFY(!result.feed.has_value());
            QVERIFY2(result.error.contains(error), qPrintable(result.error));
        }
    }

    void feed_size_limit_is_inclusive()
    {
        QByteArray feed = "{\"version\":\"1.3.0\",\"url\":\"https://a.example/\"}";
        // The document is 46 bytes long, so the limit is 56. Ten spaces fill it exactly and must
        // pass; the eleventh makes 57 and must fail. Trailing spaces keep the JSON valid, which
        // leaves size as the only possible cause.
        const qint64 limit = feed.size() + 10;
        feed.append(QByteArray(10, ' '));
        QVERIFY(parse_feed(feed, limit).feed.has_value());
        feed.append(' ');
        const FeedResult over = parse_feed(feed, limit);
        QVERIFY(!over.feed.has_value());
        QCOMPARE(over.error, feed_too_large_error(limit));
    }

    void evaluates_feed_data()
    {
        QTest::addColumn<QString>("feed_version");
        QTest::addColumn<QString>("current");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("newer") << "1.3.0" << "1.2.0" << Kind::UpdateAvailable;
        QTest::newRow("newer minor past nine") << "1.10.0" << "1.9.0" << Kind::UpdateAvailable;
        QTest::newRow("same") << "1.2.0" << "1.2.0" << Kind::UpToDate;
        QTest::newRow("same written shorter") << "1.2" << "1.2.0" << Kind::UpToDate;
        // An older release in the feed is no update, so nobody is offered a downgrade.
        QTest::newRow("older") << "1.1.9" << "1.2.0" << Kind::UpToDate;
        QTest::newRow("build version unknown") << "1.3.0" << "" << Kind::Failed;
    }
    void evaluates_feed()
    {
        QFETCH(QString, feed_version);
        QFETCH(QString, current);
        QFETCH(Kind, kind);
        const QByteArray bytes =
            QStringLiteral("{\"version\":\"%1\",\"url\":\"https://lumenpad.app/download\"}").arg(feed_version).toUtf8();
        const UpdateOutcome outcome = evaluate_feed(bytes, current);
        QCOMPARE(outcome.kind, kind);
        QCOMPARE(outcome.current_version, current);
        // A reason is present exactly when the check failed.
        QCOMPARE(outcome.reason.isEmpty(), kind != Kind::Failed);
        // The version is kept as the feed wrote it: "1.2" stays "1.2" even though it equals the
        // running 1.2.0.
        if (kind != Kind::Failed)
            QCOMPARE(outcome.latest_version, feed_version);
        // The feed always names a URL here, but the outcome carries it only when there is
        // something to download.
        QCOMPARE(outcome.download_url,
                 kind == Kind::UpdateAvailable ? QUrl("https://lumenpad.app/download") : QUrl());
    }
};

QTEST_GUILESS_MAIN(TestUpdateRules)
#include "test_update_rules.moc"
