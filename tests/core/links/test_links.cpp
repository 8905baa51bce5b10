// Links as the panes follow them: GitHub's heading anchors, which
// destinations may leave the document, the link under a column of an
// editor line, and the links the preview keeps beside its text.
#include "core/links/heading_slugs.h"
#include "core/links/link_at.h"
#include "core/links/link_target.h"
#include "core/markdown/blocks.h"
#include "preview/pieces.h"

#include <QtTest>

using namespace lumen;

// Checks the steps a link goes through: turning headings into anchors, classifying a destination,
// finding the link at a column of a source line, looking up reference definitions, and keeping
// destinations in the compiled preview. Most tests are pairs, where a _data method fills the rows
// and the method of the same name runs once for each of them. The column test joins two of the
// steps, since it hands find_link_definition to link_destination_at as the lookup for reference
// labels. Rows that expect no link write "-" as the destination.
class TestLinks : public QObject {
    Q_OBJECT
private slots:
    void slugs_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("slug");
        QTest::newRow("words") << "Getting Started" << "getting-started";
        // The apostrophe, question mark, parentheses and dot are dropped without leaving a hyphen,
        // and only the two spaces become hyphens.
        QTest::newRow("punctuation goes") << "What's new? (2.0)" << "whats-new-20";
        QTest::newRow("hyphens and underscores stay") << "snake_case and kebab-case" << "snake_case-and-kebab-case";
        // Runs are not collapsed: two spaces, the hyphen itself and two more spaces give five
        // hyphens.
        QTest::newRow("each space counts") << "a  -  b" << "a-----b";
        QTest::newRow("letters of any script") << "Über Café 日本語" << "über-café-日本語";
        // Dropping the emoji leaves the spaces on both sides of it, hence the double hyphen.
        QTest::newRow("emoji go") << "Launch \U0001F680 day" << "launch--day";
        QTest::newRow("digits") << "1.2.3 Release" << "123-release";
    }
    void slugs()
    {
        QFETCH(QString, title);
        QFETCH(QString, slug);
        QCOMPARE(github_slug(title), slug);
    }

    void duplicate_headings_are_numbered()
    {
        const std::vector<Heading> headings{{0, 1, "Intro"}, {3, 2, "Usage"}, {5, 2, "Usage"}, {7, 2, "Usage-1"},
                                            {9, 2, "usage"}};
        // A number is added until the slug is free, counting slugs already given out. The second
        // "Usage" takes usage-1, so the heading really titled "Usage-1" becomes usage-1-1, and the
        // last "usage" finds usage-1 taken and gets usage-2.
        QCOMPARE(heading_slugs(headings),
                 (std::vector<QString>{"intro", "usage", "usage-1", "usage-1-1", "usage-2"}));
        // The result is the heading's index in the list, here 4, and not the 9 stored in that
        // heading.
        QCOMPARE(heading_for_fragment(headings, u"usage-2"), std::optional<int>(4));
        QCOMPARE(heading_for_fragment(headings, u"Intro"), std::optional<int>(0)); // case aside
        QCOMPARE(heading_for_fragment(headings, u"missing"), std::nullopt);
    }

    void link_targets_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("detail"); // fragment, URL, or a word of the reason
        QTest::newRow("https") << "https://example.org/a?b=1#c" << int(LinkTarget::External) << "https://example.org/a?b=1#c";
        // The scheme is matched in any case, and the URL comes back with it in lower case.
        QTest::newRow("http") << "HTTP://example.org" << int(LinkTarget::External) << "http://example.org";
        QTest::newRow("mailto") << "mailto:ana@example.org" << int(LinkTarget::External) << "mailto:ana@example.org";
        QTest::newRow("fragment") << "#getting-started" << int(LinkTarget::InDocument) << "getting-started";
        // The fragment is percent-decoded as UTF-8, so that it can equal a slug that holds letters
        // such as ü and é.
        QTest::newRow("encoded fragment") << "#%C3%BCber-caf%C3%A9" << int(LinkTarget::InDocument) << "über-café";
        QTest::newRow("file URL") << "file:///etc/passwd" << int(LinkTarget::Refused) << "local files";
        QTest::newRow("javascript") << "javascript:alert(1)" << int(LinkTarget::Refused) << "javascript";
        QTest::newRow("JavaScript in capitals") << "JaVaScRiPt:alert(1)" << int(LinkTarget::Refused) << "javascript";
        QTest::newRow("data") << "data:text/html,<b>x</b>" << int(LinkTarget::Refused) << "data";
        QTest::newRow("relative path") << "notes/other.md" << int(LinkTarget::Refused) << "relative";
        QTest::newRow("absolute path") << "/etc/passwd" << int(LinkTarget::Refused) << "relative";
        QTest::newRow("other scheme") << "ftp://example.org/f" << int(LinkTarget::Refused) << "ftp";
        // An accepted scheme is not enough: a web address must also name a host.
        QTest::newRow("http without a host") << "http:relative" << int(LinkTarget::Refused) << "host";
        QTest::newRow("nothing") << "" << int(LinkTarget::Refused) << "destination";
    }
    void link_targets()
    {
        QFETCH(QString, destination);
        QFETCH(int, kind);
        QFETCH(QString, detail);
        const LinkTarget t = link_target(destination);
        QCOMPARE(int(t.kind), kind);
        // What detail means depends on the kind: the whole URL, the decoded fragment, or just a
        // word that the reason must contain, which leaves the rest of the message free to change.
        if (kind == LinkTarget::External) QCOMPARE(t.url.toString(), detail);
        else if (kind == LinkTarget::InDocument) QCOMPARE(t.fragment, detail);
        else QVERIFY2(t.reason.contains(detail), qPrintable(t.reason));
    }

    void link_under_a_column_data()
    {
        QTest::addColumn<QString>("line"); // "|" marks the column, and is not part of the line
        QTest::addColumn<QString>("destination"); // "-": none
        QTest::newRow("inline link text") << "see [the d|ocs](https://example.org/docs) now" << "https://example.org/docs";
        QTest::newRow("inline link destination") << "see [docs](https://exa|mple.org/docs)" << "https://example.org/docs";
        QTest::newRow("its title") << "[docs](https://example.org \"the ti|tle\")" << "https://example.org";
        QTest::newRow("angle brackets") << "[docs](<a b|.md>)" << "a b.md";
        // The inner pair of parentheses is balanced and belongs to the destination; the last one
        // closes the link.
        QTest::newRow("parentheses inside") << "[w](https://en.wikipedia.org/wiki/C_(lan|guage))"
                                            << "https://en.wikipedia.org/wiki/C_(language)";
        // The column counts in the source line, backslashes included, while the destination
        // returned has them resolved.
        QTest::newRow("escapes resolved") << "[x](https://e.org/\\_a|_)" << "https://e.org/_a_";
        QTest::newRow("fragment") << "[back up](#intr|o)" << "#intro";
        QTest::newRow("outside the link") << "see| [docs](https://example.org)" << "-";
        QTest::newRow("an image is no link") << "![pic|ture](pic.png)" << "-";
        // The column lies in the image's text, but the link around the image still answers, with
        // its own destination and not p.png.
        QTest::newRow("a link around an image") << "[![pic|](p.png)](https://example.org)" << "https://example.org";
        QTest::newRow("autolink") << "at <https://exa|mple.org> now" << "https://example.org";
        // A bare address in angle brackets gets the mailto: prefix, the form link_target accepts
        // as external.
        QTest::newRow("e-mail autolink") << "<ana@exam|ple.org>" << "mailto:ana@example.org";
        QTest::newRow("full reference") << "[the d|ocs][ref]" << "https://example.org/ref";
        QTest::newRow("collapsed reference") << "[Re|f][]" << "https://example.org/ref";
        QTest::newRow("shortcut reference") << "read [re|f] first" << "https://example.org/ref";
        QTest::newRow("no definition") << "read [unkn|own] first" << "-";
        QTest::newRow("inside a code span") << "`[no](https://e|.org)`" << "-";
        QTest::newRow("escaped bracket") << "\\[no](https://e|.org)" << "-";
        QTest::newRow("second of two") << "[a](https://a.org) and [b](https://b|.org)" << "https://b.org";
    }
    void link_under_a_column()
    {
        QFETCH(QString, line);
        QFETCH(QString, destination);
        // Taking the bar out moves the rest of the line left by one, so the column now names the
        // character that followed it. In the first row the bar is at 10, which becomes the "o" of
        // "docs". Only the first bar is removed.
        const int column = int(line.indexOf(u'|'));
        line.remove(column, 1);
        // The definition is added to the text but not to the line, so reference rows can be
        // resolved only through the callback.
        const QString text = line + "\n\n[ref]: https://example.org/ref \"Ref\"\n";
        const auto found = link_destination_at(line, column, [&](const QString &label) {
            return find_link_definition(text, label);
        });
        if (destination == u"-") QCOMPARE(found, std::nullopt);
        else QCOMPARE(found, std::optional<QString>(destination));
    }

    void definitions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("destination"); // "-": none
        // The definition is found although it directly follows a line of text, and its label
        // matches in another case.
        QTest::newRow("plain") << "x\n[Ref]: https://a.org\n" << "ref" << "https://a.org";
        // Labels are compared with case ignored and each run of white space taken as one space.
        // The angle brackets let the destination hold a space and are not part of it.
        QTest::newRow("white space in the label") << "[The  big\tone]: <https://a.org/b c>\n" << "the big one"
                                                  << "https://a.org/b c";
        QTest::newRow("the first wins") << "[r]: https://1.org\n[r]: https://2.org\n" << "r" << "https://1.org";
        QTest::newRow("indented four spaces is code") << "    [r]: https://1.org\n" << "r" << "-";
        QTest::newRow("missing") << "[r]: https://1.org\n" << "s" << "-";
    }
    void definitions()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(QString, destination);
        const auto found = find_link_definition(text, label);
        if (destination == u"-") QCOMPARE(found, std::nullopt);
        else QCOMPARE(found, std::optional<QString>(destination));
    }

    // The preview keeps each link's destination over its bytes, in table
    // cells too, reference links resolved by the parser.
    void preview_keeps_link_destinations()
    {
        const QByteArray md = "Go [**there**](https://a.org/x) or [here][r].\n\n| [c](#cell) | d |\n|---|---|\n\n"
                              "[r]: https://b.org\n";
        const PreviewContent content = compile_preview(render_preview(md));
        // The first byte of `word` after `after`.
        const auto destination_of = [&](const char *word, const char *after = "") -> QByteArray {
            const qsizetype at = content.text.indexOf(QByteArray(after) + word) + qsizetype(qstrlen(after));
            if (at < 0) return "(no text)";
            const std::optional<std::string_view> d = content.link_at(quint32(at));
            return d ? QByteArray(d->data(), qsizetype(d->size())) : QByteArray("(none)");
        };
        QCOMPARE(destination_of("there"), QByteArray("https://a.org/x"));
        // "there" contains "here", so a search for the word alone would stop inside the first
        // link; "or " leads it to the second.
        QCOMPARE(destination_of("here", "or "), QByteArray("https://b.org"));
        // The cell's text is found in the same content.text as the paragraph, so one byte lookup
        // serves both.
        QCOMPARE(destination_of("c"), QByteArray("#cell"));
        QCOMPARE(destination_of("Go"), QByteArray("(none)"));
        // This is the space right after "there": the end of a link's range is exclusive.
        QCOMPARE(destination_of(" or"), QByteArray("(none)"));
    }
};

QTEST_MAIN(TestLinks)
#include "test_links.moc"
