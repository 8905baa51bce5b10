// The event stream both renderers are built on: its contract (tight list
// paragraphs silent, table head cells directly in the head, code text with its
// final line break, element attributes) and its safety across threads.
#include "core/markdown/markdown_parser.h"

#include <QtTest>
#include <atomic>
#include <thread>

using namespace lumen;
using namespace lumen::markdown;

namespace {

// Writes the stream compactly: <tag attrs> ... </tag>, text as is.
class Trace final : public Sink {
public:
    // Events append here in arrival order, so comparing one string checks both which events came
    // and how they nest.
    QByteArray out;

    // The attribute text brings its own leading space, so an element without attributes prints as
    // a bare tag.
    void enter(const Node &n) override { out += '<' + tag(n) + attributes(n) + '>'; }
    void exit(const Node &n) override { out += "</" + tag(n) + '>'; }
    void text(std::string_view t) override { out += bytes(t); }
    void inline_code(std::string_view c) override { out += '`' + bytes(c) + '`'; }
    void raw_html(std::string_view h) override { out += '{' + bytes(h) + '}'; }
    void soft_break() override { out += "[soft]"; }
    void hard_break() override { out += "[hard]"; }
    void thematic_break(const Node &) override { out += "[hr]"; }

private:
    // Copies by explicit length, because a string_view need not end in a zero byte.
    static QByteArray bytes(std::string_view s) { return QByteArray(s.data(), qsizetype(s.size())); }

    static QByteArray tag(const Node &n)
    {
        // There is no default label, so a compiler that warns about unhandled enumerators can
        // point out a new Element.
        switch (n.element) {
        case Element::Paragraph: return "p";
        case Element::Heading: return "h" + QByteArray::number(n.heading_level);
        case Element::BlockQuote: return "quote";
        case Element::CodeBlock: return "code";
        case Element::HtmlBlock: return "html";
        case Element::List: return n.ordered ? "ol" : "ul";
        case Element::ListItem: return "li";
        case Element::Table: return "table";
        case Element::TableHead: return "thead";
        case Element::TableRow: return "tr";
        case Element::TableCell: return "td";
        case Element::Emphasis: return "em";
        case Element::Strong: return "strong";
        case Element::Strikethrough: return "del";
        case Element::Link: return "a";
        case Element::Image: return "img";
        case Element::FootnoteDefinition: return "footnote";
        case Element::Other: return "other";
        }
        return "?";
    }

    static QByteArray attributes(const Node &n)
    {
        switch (n.element) {
        case Element::List:
            // Only an ordered list shows its start number: one starting at 7 gives " 7 tight", a
            // bullet list just " tight".
            return (n.ordered ? " " + QByteArray::number(n.list_start) : QByteArray())
                + (n.tight ? " tight" : " loose");
        case Element::CodeBlock: return " " + bytes(n.info);
        case Element::Link:
        // The bar is written even without a title, so an image at /i is traced as "/i|".
        case Element::Image: return " " + bytes(n.url) + "|" + bytes(n.title);
        case Element::Table: {
            QByteArray a = " ";
            // The enumerator's value plus one picks the letter: 0 gives -, 1 gives l, 2 gives c
            // and 3 gives r. Reordering TableAlignment would change the traces.
            for (TableAlignment x : n.alignments) a += " -lcr"[int(x) + 1];
            return a;
        }
        default: return {};
        }
    }
};

QByteArray trace(const QByteArray &md)
{
    // The sink is local to the call, so several threads can run trace() at once without sharing
    // output.
    Trace t;
    walk_markdown(std::string_view(md.constData(), std::size_t(md.size())), t);
    return t.out;
}

} // namespace

class TestMarkdownParser : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls the _data slot first, then runs the slot of the same base name once for each
    // row.
    void events_data()
    {
        QTest::addColumn<QByteArray>("markdown");
        QTest::addColumn<QByteArray>("events");
        QTest::newRow("tight list: no paragraph events") << QByteArray("- a\n- b\n")
            << QByteArray("<ul tight><li>a</li><li>b</li></ul>");
        QTest::newRow("loose list: paragraphs") << QByteArray("- a\n\n- b\n")
            << QByteArray("<ul loose><li><p>a</p></li><li><p>b</p></li></ul>");
        // Only paragraphs directly in the tight item go silent; this one belongs to the quote.
        QTest::newRow("quote inside a tight item keeps its paragraph") << QByteArray("- > a\n")
            << QByteArray("<ul tight><li><quote><p>a</p></quote></li></ul>");
        QTest::newRow("ordered list start") << QByteArray("7. x\n8. y\n")
            << QByteArray("<ol 7 tight><li>x</li><li>y</li></ol>");
        // The body row has two cells for three columns, and the trace still shows a third, empty
        // one.
        QTest::newRow("table: head cells directly in the head")
            << QByteArray("| a | b | c |\n|:-|-:|:-:|\n| d | e |\n")
            << QByteArray("<table lrc><thead><td>a</td><td>b</td><td>c</td></thead>"
                          "<tr><td>d</td><td>e</td><td></td></tr></table>");
        // The info string arrives whole, not just its first word, and the blank line before the
        // closing fence is content.
        QTest::newRow("fenced code keeps its final line break") << QByteArray("```py extra\na\n\n```\n")
            << QByteArray("<code py extra>a\n\n</code>");
        QTest::newRow("empty fenced code has no text") << QByteArray("```\n```\n") << QByteArray("<code ></code>");
        QTest::newRow("indented code") << QByteArray("    a\n") << QByteArray("<code >a\n</code>");
        // The braces show that the block arrives in a single raw_html() call, with the stars
        // inside left unparsed.
        QTest::newRow("HTML block as raw HTML") << QByteArray("<div>\n*x*\n</div>\n")
            << QByteArray("<html>{<div>\n*x*\n</div>\n}</html>");
        QTest::newRow("inline elements")
            << QByteArray("*a* **b** ~~c~~ `d` <i>e</i> [f](/u \"t\") ![g](/i)\n")
            << QByteArray("<p><em>a</em> <strong>b</strong> <del>c</del> `d` {<i>}e{</i>} "
                          "<a /u|t>f</a> <img /i|>g</img></p>");
        QTest::newRow("breaks and rule") << QByteArray("a\nb  \nc\n\n***\n")
            << QByteArray("<p>a[soft]b[hard]c</p>[hr]");
        // Entities are decoded in link destinations as well as in text; the expected bytes are
        // UTF-8.
        QTest::newRow("entities decoded") << QByteArray("&amp; &copy; [a](/f&ouml;o)\n")
            << QByteArray("<p>& \xC2\xA9 <a /f\xC3\xB6o|>a</a></p>");
        QTest::newRow("heading and quote") << QByteArray("> ## T\n") << QByteArray("<quote><h2>T</h2></quote>");
        // Task boxes, bare web addresses and footnote references must all come through as plain
        // text.
        QTest::newRow("extensions that stay off") << QByteArray("- [ ] t www.example.com [^1]\n")
            << QByteArray("<ul tight><li>[ ] t www.example.com [^1]</li></ul>");
    }
    void events()
    {
        QFETCH(QByteArray, markdown);
        QFETCH(QByteArray, events);
        QCOMPARE(trace(markdown), events);
    }

    void document_can_be_walked_twice()
    {
        const QByteArray md = "# a\n\n- b\n";
        // One parsed Document serves both walks, so walking must neither consume nor alter it.
        const Document doc = Document::parse(std::string_view(md.constData(), std::size_t(md.size())));
        Trace first, second;
        doc.walk(first);
        doc.walk(second);
        QCOMPARE(first.out, QByteArray("<h1>a</h1><ul tight><li>b</li></ul>"));
        QCOMPARE(second.out, first.out);
    }

    // cmark-gfm keeps the extensions' trigger characters in process-wide
    // tables; without serialising parses, concurrent ones lose strikethrough.
    void concurrent_parses_agree()
    {
        QByteArray md;
        // The blank line makes each round its own paragraph, hence 100 strikethroughs. The pipe
        // has no delimiter row under it and stays text.
        for (int i = 0; i < 100; ++i) md += "word ~~gone~~ | x\n\n";
        // Taken before any thread starts. The count check matters: if this trace lacked
        // strikethrough too, the threads could agree on a wrong result.
        const QByteArray expected = trace(md);
        QCOMPARE(expected.count("<del>"), qsizetype(100));

        // Workers only count, since a failing QCOMPARE merely returns from the function it stands
        // in. Four threads make 1600 parses in all.
        std::atomic<int> mismatches{0};
        auto work = [&] {
            for (int i = 0; i < 400; ++i)
                if (trace(md) != expected) ++mismatches;
        };
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) threads.emplace_back(work);
        // The threads use locals by reference, so they must end before this function does;
        // destroying an unjoined std::thread would also terminate the program.
        for (auto &t : threads) t.join();
        QCOMPARE(mismatches.load(), 0);
    }
};

QTEST_GUILESS_MAIN(TestMarkdownParser)
#include "test_markdown_parser.moc"
