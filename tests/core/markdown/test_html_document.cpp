// The exported HTML document, byte for byte. The frame is compared with
// tests/data/markdown/empty_document.html, assembled by hand from the design's
// text, so a slip in the stylesheet or the frame shows up here.
#include "core/markdown/html_body.h"
#include "core/markdown/html_document.h"

#include <QFile>
#include <QtTest>

using namespace lumen;

namespace {

// A file that cannot be opened gives an empty array, which the check of the frame's ending in
// documents() then turns into a failure.
QByteArray read_data(const char *name)
{
    QFile f(QStringLiteral(LUMEN_TEST_DATA "/markdown/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray bytes(std::string_view s) { return QByteArray(s.data(), qsizetype(s.size())); }

} // namespace

class TestHtmlDocument : public QObject {
    Q_OBJECT
private slots:
    void frame_has_the_designed_shape()
    {
        QCOMPARE(HTML_DOCUMENT_TEMPLATE.head.find("<title"), std::string_view::npos);
        QVERIFY(!HTML_DOCUMENT_TEMPLATE.close.ends_with('\n'));

        const QByteArray css = bytes(EXPORT_STYLESHEET);
        QVERIFY(css.startsWith('\n'));
        QVERIFY(css.endsWith('\n'));
        // The outer newlines are cut off first, so that split() yields no empty entries at the
        // ends: "\na\nb\n" becomes "a" and "b".
        const QList<QByteArray> lines = css.mid(1).chopped(1).split('\n');
        // The sizes themselves are guarded by the byte-exact document comparison.
        for (const QByteArray &line : lines) {
            QVERIFY2(!line.contains('\t'), line.constData());
            qsizetype indent = 0;
            while (indent < line.size() && line[indent] == ' ') ++indent;
            // Rules start at the margin and declarations four spaces in; an empty line counts as
            // indent 0 and passes.
            QVERIFY2(indent == 0 || indent == 4, line.constData());
            // char may be signed, in which case bytes from 0x80 up would be negative and pass the
            // comparison without the cast.
            for (char c : line) QVERIFY2(static_cast<unsigned char>(c) < 0x80, line.constData());
        }
    }

    void documents_data()
    {
        QTest::addColumn<QByteArray>("markdown");
        QTest::addColumn<QByteArray>("body");
        // With no body, the expected document is exactly the frame file.
        QTest::newRow("empty document") << QByteArray() << QByteArray();
        QTest::newRow("heading") << QByteArray("# Title\n") << QByteArray("<h1>Title</h1>\n");
        // The short last row is filled up to four cells, and the added cells still carry their
        // column's alignment.
        QTest::newRow("table with alignments")
            << QByteArray("| a | b | c | d |\n|:--|:-:|--:|---|\n| 1 | 2 | 3 | 4 |\n| x |\n")
            << QByteArray("<table><thead><tr><th style=\"text-align: left\">a</th>"
                          "<th style=\"text-align: center\">b</th><th style=\"text-align: right\">c</th>"
                          "<th>d</th></tr></thead><tbody>\n"
                          "<tr><td style=\"text-align: left\">1</td><td style=\"text-align: center\">2</td>"
                          "<td style=\"text-align: right\">3</td><td>4</td></tr>\n"
                          "<tr><td style=\"text-align: left\">x</td><td style=\"text-align: center\"></td>"
                          "<td style=\"text-align: right\"></td><td></td></tr>\n"
                          "</tbody></table>\n");
        QTest::newRow("table without body rows") << QByteArray("| a |\n|---|\n")
            << QByteArray("<table><thead><tr><th>a</th></tr></thead><tbody>\n</tbody></table>\n");
        // Only the first word after the fence becomes the language class; the rest is dropped.
        QTest::newRow("fenced code with a language")
            << QByteArray("```rust extra words\nlet a = 1 < 2 && b;\n```\n")
            << QByteArray("<pre><code class=\"language-rust\">let a = 1 &lt; 2 &amp;&amp; b;\n</code></pre>\n");
        QTest::newRow("indented code") << QByteArray("    x\n") << QByteArray("<pre><code>x\n</code></pre>\n");
        QTest::newRow("task-list line stays plain") << QByteArray("- [ ] task\n- [x] done\n")
            << QByteArray("<ul>\n<li>[ ] task</li>\n<li>[x] done</li>\n</ul>\n");
        QTest::newRow("strikethrough") << QByteArray("~~gone~~ kept\n")
            << QByteArray("<p><del>gone</del> kept</p>\n");
        // Markdown inside the HTML block is left alone, so *raw* keeps its asterisks.
        QTest::newRow("raw HTML passes through")
            << QByteArray("<div class=\"x\">\n*raw*\n</div>\n\nSome <span>inline</span>\n")
            << QByteArray("<div class=\"x\">\n*raw*\n</div>\n<p>Some <span>inline</span></p>\n");
        // The address is percent-encoded first and then escaped for HTML: the two bytes of the
        // umlaut become %C3%A4 and the space %20, while & and ' turn into entities.
        QTest::newRow("link escaping")
            << QByteArray("[x & y](<http://e.com/\xC3\xA4 b?q=1&r='2'> \"T <t> \\\"q\\\"\")\n")
            << QByteArray("<p><a href=\"http://e.com/%C3%A4%20b?q=1&amp;r=&#x27;2&#x27;\" "
                          "title=\"T &lt;t&gt; &quot;q&quot;\">x &amp; y</a></p>\n");
        // Emphasis and code marks vanish from the alt text, but the raw tag stays as escaped text.
        QTest::newRow("image alt is plain text") << QByteArray("![a *b* `c` <i>](/i.png \"t\")\n")
            << QByteArray("<p><img src=\"/i.png\" alt=\"a b c &lt;i&gt;\" title=\"t\" /></p>\n");
        // The blank line between the items makes the list loose, which wraps each item's text in a
        // paragraph.
        QTest::newRow("ordered list, loose, from 3") << QByteArray("3. a\n\n4. b\n")
            << QByteArray("<ol start=\"3\">\n<li>\n<p>a</p>\n</li>\n<li>\n<p>b</p>\n</li>\n</ol>\n");
        // Two trailing spaces give a <br />, whereas the plain line end after "a" stays a newline.
        QTest::newRow("quote, breaks, rule") << QByteArray("> a\n> b  \n> c\n\n---\n")
            << QByteArray("<blockquote>\n<p>a\nb<br />\nc</p>\n</blockquote>\n<hr />\n");
    }
    void documents()
    {
        QFETCH(QByteArray, markdown);
        QFETCH(QByteArray, body);
        const QByteArray frame = read_data("empty_document.html");
        const QByteArray close = "\n</body>\n</html>";
        QVERIFY(frame.endsWith(close));
        // The body is inserted just before the closing part, which itself begins with a newline.
        // For "# Title" the document therefore has <h1>Title</h1>, an empty line and then </body>.
        const QByteArray expected = frame.chopped(close.size()) + body + close;

        // The body is compared on its own first, so a failure in the second comparison alone
        // points to the frame.
        QCOMPARE(markdown_to_html_body(markdown), body);
        QCOMPARE(markdown_to_html_doc(markdown), expected);
    }
};

QTEST_GUILESS_MAIN(TestHtmlDocument)
#include "test_html_document.moc"
