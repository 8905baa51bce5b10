// Rich text pasted as Markdown: real clipboard contents of a browser, a word
// processor and an online editor become Markdown of the editor's dialect,
// Copy Preview's own HTML comes back as the Markdown it was made from, and
// the editor pastes it as one undo step.
#include "core/markdown/html_body.h"
#include "editor/code_editor.h"
#include "editor/markdown_paste.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QtTest>

using namespace lumen;

namespace {

// Feeds HTML to the Markdown conversion and compares the result with Markdown that is written out
// or read from fixture files. Some tests call the converter through convert(), which waits for its
// callback; others put data on the clipboard and paste into a real editor. The answer comes
// asynchronously, so the editor tests retry their comparison until the text has arrived. Splitting
// long HTML into batches is tested by itself and through a long round trip. A fixture that cannot
// be read aborts the run.
QByteArray fixture(const QString &name)
{
    QFile f(QStringLiteral(LUMEN_TEST_DATA "/paste/") + name);
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

// Converts as a paste does, and waits for it.
QString convert(const QString &html)
{
    // Declared before the converter so that it outlives it, as the callback writes to it by
    // reference. Being optional, it tells an empty answer, which is a valid result, from none yet.
    std::optional<QString> out;
    MarkdownPaste paste([&out](const QString &markdown) { out = markdown; });
    paste.paste(html);
    // After 30 seconds a marker text comes back instead, so that the caller's comparison fails and
    // shows why.
    if (!QTest::qWaitFor([&] { return out.has_value(); }, 30000)) return QStringLiteral("(no answer)");
    return *out;
}

void put_on_clipboard(const QString &html, const QString &text = {})
{
    // The clipboard takes ownership of the data, so it is not deleted here.
    auto *data = new QMimeData;
    data->setHtml(html);
    // A null text leaves the text format out, so the clipboard holds HTML alone.
    if (!text.isNull()) data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace

class TestMarkdownPaste : public QObject {
    Q_OBJECT

private slots:
    void clipboard_html_becomes_markdown_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("markdown");
        // Whole copies as the programs put them on the clipboard, and what
        // they must become (checked by eye once, then kept).
        for (const char *name : {"chrome_readme", "firefox_fragment", "libreoffice_writer", "docs_spans"})
            QTest::newRow(name) << QString::fromUtf8(fixture(QString::fromLatin1(name) + ".html"))
                                << QString::fromUtf8(fixture(QString::fromLatin1(name) + ".md")).trimmed();
        QTest::newRow("a phrase stays in the line") << "<span>just <b>this</b> part</span>" << "just **this** part";
        // What a script or style contains goes with the tag, unlike an unknown tag in the next
        // row, whose text stays.
        QTest::newRow("scripts, styles and comments go")
            << "<style>p{color:red}</style><script>steal()</script><!-- note --><p>kept</p>" << "kept";
        QTest::newRow("unknown tags go, their text stays") << "<p><x-widget>inside</x-widget> <blink>on</blink></p>"
                                                           << "inside on";
        // Tags without a Markdown form leave their text behind, while underlining turns into
        // emphasis.
        QTest::newRow("raw HTML never comes through")
            << "<div class=\"box\"><video src=\"v.mp4\">the video</video></div><p><u>under</u>"
               "<span style=\"color:red\">red</span></p>"
            << "the video\n\n*under*red";
        // Unescaped, these characters could be read as emphasis, a link or a heading. Each double
        // backslash in the literal is one in the text.
        QTest::newRow("Markdown characters in text are escaped") << "<p>2 * 3 and [x] and # not a heading</p>"
                                                                 << "2 \\* 3 and \\[x\\] and \\# not a heading";
        QTest::newRow("image with its alternative text") << "<img src=\"https://example.org/p.png\" alt=\"A plan\">"
                                                         << "![A plan](https://example.org/p.png)";
        QTest::newRow("strike-through of every kind") << "<p><s>s</s> <del>del</del> <strike>strike</strike></p>"
                                                      << "~~s~~ ~~del~~ ~~strike~~";
        // The expected answer is an empty string, which convert() can tell from no answer.
        QTest::newRow("nothing to paste") << "<script>only()</script>" << "";
        // The four leading spaces are what makes this a code block; trimming the result would turn
        // it into a paragraph.
        QTest::newRow("indented code first keeps its indent") << "<pre><code>code\n</code></pre>" << "    code";
        // pandoc would write "[TABLE]" for these, losing the cells.
        QTest::newRow("a table a pipe table cannot hold")
            << "<p>before</p><table><thead><tr><th colspan=\"2\">Both</th></tr></thead><tbody><tr><td><p>a</p>"
               "<p>b</p></td><td><ul><li>x</li><li>y</li></ul></td></tr><tr><td rowspan=\"2\">r</td><td>1</td></tr>"
               "</tbody></table><p>after</p>"
            << "before\n\n| Both |     |\n|------|-----|\n| a b  | x y |\n| r    | 1   |\n\nafter";
    }
    void clipboard_html_becomes_markdown()
    {
        QFETCH(QString, html);
        QFETCH(QString, markdown);
        QCOMPARE(convert(html), markdown);
    }

    void copy_preview_comes_back_as_its_markdown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("article") << "roundtrip_article.md";
        QTest::newRow("notes") << "roundtrip_notes.md";
    }
    void copy_preview_comes_back_as_its_markdown()
    {
        QFETCH(QString, name);
        const QByteArray markdown = fixture(name);
        // The fixture has to be written just as the converter writes Markdown, since any other
        // spelling of the same content fails. Its outer white space is trimmed because the
        // converted text ends without a line break.
        QCOMPARE(convert(QString::fromUtf8(markdown_to_html_body(markdown))), QString::fromUtf8(markdown).trimmed());
    }

    // A long paste is converted in batches side by side, and reads as if it
    // had been converted whole.
    void a_long_paste_comes_back_whole()
    {
        const QString article = QString::fromUtf8(fixture("roundtrip_article.md")).trimmed();
        QStringList copies;
        for (int i = 0; i < 60; ++i) copies << article;
        const QByteArray markdown = copies.join("\n\n").toUtf8() + '\n';
        const QString html = QString::fromUtf8(markdown_to_html_body(markdown));
        // Makes sure the HTML really offers places to cut. A text that stayed in one piece would
        // say nothing about joining batches.
        QVERIFY(lumen::split_html_blocks(html, html.size() / 8).size() > 4);
        // The copies must come back in order, with one blank line at each seam, wherever the
        // batches were cut.
        QCOMPARE(convert(html), copies.join("\n\n"));
    }

    void split_html_blocks_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("batches");
        // As long as the size of 20 that the test asks for, so a paragraph around it is long
        // enough to be a batch of its own.
        const QString p(20, u'x');
        QTest::newRow("short: one batch") << "<p>" + p + "</p>" << QStringList{"<p>" + p + "</p>"};
        QTest::newRow("top-level blocks") << "<p>" + p + "</p><h2>" + p + "</h2><ul><li>" + p + "</li></ul>"
                                          << QStringList{"<p>" + p + "</p>", "<h2>" + p + "</h2>",
                                                         "<ul><li>" + p + "</li></ul>"};
        // The first paragraph is long enough, but it closes inside the div, so the cut waits for
        // the div's end.
        QTest::newRow("never inside an element")
            << "<div><p>" + p + "</p><p>" + p + "</p></div><p>" + p + "</p>"
            << QStringList{"<div><p>" + p + "</p><p>" + p + "</p></div>", "<p>" + p + "</p>"};
        // The closing tags in the comment and the script are text and give no place to cut. The
        // script stays with the paragraph after it.
        QTest::newRow("tags in comments and scripts do not count")
            << "<p>" + p + "<!-- </p> --></p><script>\"</p>\"</script><p>" + p + "</p>"
            << QStringList{"<p>" + p + "<!-- </p> --></p>", "<script>\"</p>\"</script><p>" + p + "</p>"};
        // No paragraph is ever closed, so there is no point known to be outside an element, and
        // the text stays whole.
        QTest::newRow("unclosed paragraphs: one batch") << "<p>" + p + "<p>" + p + "<p>" + p
                                                       << QStringList{"<p>" + p + "<p>" + p + "<p>" + p};
        // br, hr and img have no closing tag and must not count as open. The hr and img come to 15
        // characters, short of 20, and go with the next paragraph.
        QTest::newRow("void elements") << "<p>" + p + "<br>" + p + "</p><hr><img src=x><p>" + p + "</p>"
                                       << QStringList{"<p>" + p + "<br>" + p + "</p>", "<hr><img src=x><p>" + p + "</p>"};
    }
    void split_html_blocks()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, batches);
        QCOMPARE(lumen::split_html_blocks(html, 20), batches);
    }

    void pasting_into_the_editor_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("plain"); // null: the clipboard holds HTML only
        QTest::addColumn<bool>("as_markdown"); // Paste as Markdown, or the plain paste
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain paste of text and HTML: the text")
            << "<p><b>bold</b></p>" << "bold" << false << "before bold after";
        QTest::newRow("plain paste of HTML alone: Markdown")
            << "<p><b>bold</b></p>" << QString() << false << "before **bold** after";
        QTest::newRow("Paste as Markdown of text and HTML: Markdown")
            << "<p><b>bold</b></p>" << "bold" << true << "before **bold** after";
        // A null html column makes the test put plain text on the clipboard with no HTML beside
        // it.
        QTest::newRow("Paste as Markdown of text alone: the text") << QString() << "*as is*" << true
                                                                   << "before *as is* after";
    }
    void pasting_into_the_editor()
    {
        QFETCH(QString, html);
        QFETCH(QString, plain);
        QFETCH(bool, as_markdown);
        QFETCH(QString, expected);
        CodeEditor editor;
        editor.setPlainText(QStringLiteral("before  after"));
        QTextCursor c = editor.textCursor();
        // Between the two spaces, so that the pasted text ends up with one on either side.
        c.setPosition(7);
        editor.setTextCursor(c);
        if (html.isNull()) {
            QGuiApplication::clipboard()->setText(plain);
        } else {
            put_on_clipboard(html, plain);
        }
        if (as_markdown) editor.paste_as_markdown();
        else editor.paste();
        // Retried because converted text arrives after the paste call has returned.
        QTRY_COMPARE(editor.toPlainText(), expected);
        // One undo step takes the whole paste back.
        editor.undo();
        // Setting the text cleared the history, so the paste is the one step there is to undo.
        QCOMPARE(editor.toPlainText(), QString("before  after"));
    }

    void no_paste_while_edits_are_off()
    {
        CodeEditor editor;
        editor.setPlainText(QStringLiteral("text"));
        put_on_clipboard(QStringLiteral("<p><b>bold</b></p>"));
        // Switched off before either paste, so both ways in are covered.
        editor.set_user_edits_enabled(false);
        editor.paste_as_markdown();
        editor.paste();
        // There is no event to wait for when nothing should happen. The pause gives a late
        // conversion time to show up before the text is compared.
        QTest::qWait(300);
        QCOMPARE(editor.toPlainText(), QString("text"));
    }

    void pastes_go_in_in_order()
    {
        CodeEditor editor;
        put_on_clipboard(QStringLiteral("<p><i>one</i></p>"));
        editor.paste_as_markdown();
        // The clipboard changes while the first paste may still be converting, so that paste must
        // already hold its own HTML.
        put_on_clipboard(QStringLiteral("<p><b>two</b></p>"));
        editor.paste_as_markdown();
        // "*one*" followed directly by "**two**": the first paste goes in first, and nothing is
        // put between them.
        QTRY_COMPARE(editor.toPlainText(), QString("*one***two**"));
    }

    void without_pandoc_the_text_goes_in()
    {
        // Points the converter at a program that does not exist, so it has to fall back to plain
        // text.
        qputenv("LUMENPAD_PANDOC", "/nonexistent/pandoc");
        // The heading and bold marks are lost, but each block still gets its own line.
        QCOMPARE(convert(QStringLiteral("<h1>Title</h1><p>a <b>b</b></p>")), QString("Title\na b"));
        // The variable holds for the whole process, so it is removed again for any conversion that
        // follows.
        qunsetenv("LUMENPAD_PANDOC");
    }
};

QTEST_MAIN(TestMarkdownPaste)
#include "test_markdown_paste.moc"
