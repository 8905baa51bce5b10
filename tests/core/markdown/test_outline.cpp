// The outline of a Markdown text: which lines are headings, their levels
// and titles, and the filter over the titles.
#include "core/markdown/markdown_syntax.h"
#include "core/markdown/outline.h"

#include <QFile>
#include <QtTest>

using namespace lumen;

namespace {

// "line:level:title" for each heading, joined by " | ".
QString describe(const std::vector<Heading> &headings)
{
    QStringList out;
    // The title goes in last: with chained arg() calls, a "%2" inside an earlier value would be
    // taken for a placeholder.
    for (const Heading &h : headings) out << QStringLiteral("%1:%2:%3").arg(h.line).arg(h.level).arg(h.title);
    return out.join(QStringLiteral(" | "));
}

// Lets the filter and position tests start from Markdown text instead of hand-built headings.
Outline outline_of(const QString &text) { return Outline(headings_of(text)); }

} // namespace

class TestOutline : public QObject {
    Q_OBJECT
private slots:
    void headings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << "just words\n\nmore words\n" << "";
        QTest::newRow("empty") << "" << "";
        // Lines count from 0, and the line with seven hashes is no heading.
        QTest::newRow("atx levels") << "# One\ntext\n## Two\n###### Six\n####### seven is text\n"
                                    << "0:1:One | 2:2:Two | 3:6:Six";
        // The closing hashes and the spaces around the title are cut, and a tab after the hash
        // serves as well as a space.
        QTest::newRow("atx closing run and indent") << "   ## Closed ##  \n#\tTabbed #\n" << "0:2:Closed | 1:1:Tabbed";
        QTest::newRow("atx needs a space") << "#hashtag\n#5 words\n" << "";
        // A heading without text still counts; its title is empty, so nothing follows the second
        // colon.
        QTest::newRow("empty atx heading") << "text\n\n##\n" << "2:2:";
        QTest::newRow("setext") << "Title\n=====\n\nSub\n---\n" << "0:1:Title | 3:2:Sub";
        // The heading takes the first line of its paragraph, 2, and the lines are joined by a
        // space.
        QTest::newRow("setext over lines") << "para\n\nA long\ntitle here\n===\n" << "2:1:A long title here";
        QTest::newRow("rule after a blank is no underline") << "text\n\n---\n" << "";
        // Only readable text remains in the title: link text stays, while its destination, its
        // title and the HTML tags go.
        QTest::newRow("inline syntax goes") << "## A *big* `code` [link](http://x.y \"t\") <b>x</b>\n"
                                           << "0:2:A big code link x";
        QTest::newRow("not in fenced code") << "```\n# comment\nTitle\n===\n```\n# Real\n" << "5:1:Real";
        QTest::newRow("not in tilde fence") << "~~~~ sh\n# nope\n~~~\n## still nope\n~~~~\n## Yes\n" << "5:2:Yes";
        QTest::newRow("not in indented code") << "para\n\n    # code\n\n# After\n" << "4:1:After";
        QTest::newRow("not in an HTML block") << "<div>\n# inside\n</div>\n\n# outside\n" << "4:1:outside";
        QTest::newRow("in a quote") << "> # Quoted\n> text\n" << "0:1:Quoted";
        QTest::newRow("in a list item") << "- # Item heading\n- plain\n" << "0:1:Item heading";
        // The carriage return must neither end up in a title nor keep the dashes from being an
        // underline.
        QTest::newRow("CRLF") << "# One\r\nTwo\r\n---\r\n" << "0:1:One | 1:2:Two";
        QTest::newRow("last line without a break") << "text\n# End" << "1:1:End";
        // The dashes are indented to the item's content, so they underline "item" and not the
        // paragraph before the list.
        QTest::newRow("paragraph then list then underline") << "para\n- item\n  ---\n" << "1:2:item";
    }
    void headings()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(describe(headings_of(text)), expected);
    }

    // The pass without styles must see the same kinds and states as the
    // highlighter's: checked over every line of the GFM spec, which holds
    // every construct in every container.
    void block_pass_agrees_with_the_styled_one()
    {
        QFile f(QStringLiteral(LUMEN_TEST_DATA "/markdown/gfm-spec.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        // Guards against an empty or cut-off data file, with which the loop would pass having
        // checked little.
        QVERIFY(lines.size() > 5000);
        // Each pass runs on its own state, so neither can hide the other's mistake.
        md::LineState a, b;
        for (int i = 0; i < lines.size(); ++i) {
            const md::LineResult styled = md::classify_line(lines[i], a);
            const md::LineResult plain = md::classify_block(lines[i], b);
            // The offending line itself is printed on failure.
            QVERIFY2(styled.kind == plain.kind && styled.state == plain.state, qPrintable(lines[i]));
            // The block pass must not produce any styled runs.
            QVERIFY(plain.runs.empty());
            a = styled.state;
            b = plain.state;
        }
    }

    void filter_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected"); // indices
        // The indices refer to the four headings built in filter(), counted from 0.
        QTest::newRow("empty shows all") << "" << "0 1 2 3";
        QTest::newRow("blank shows all") << "   " << "0 1 2 3";
        QTest::newRow("one word") << "setup" << "1 2";
        QTest::newRow("any case") << "SeTuP" << "1 2";
        // A heading must contain all the words: "setup" alone finds 1 and 2, and "linux" leaves
        // only 1.
        QTest::newRow("every word, any order") << "linux setup" << "1";
        // Words match anywhere in the title, here inside "Install".
        QTest::newRow("a word's part") << "stall" << "3";
        QTest::newRow("words apart") << "guide  \t install" << "3";
        QTest::newRow("no match") << "windows" << "";
        QTest::newRow("non-ASCII case") << "ÜBER" << "0";
    }
    void filter()
    {
        QFETCH(QString, query);
        QFETCH(QString, expected);
        const Outline o = outline_of("# Über uns\n## Setup on Linux\n## Setup on macOS\n### Install guide\n");
        QStringList got;
        for (int i : o.matching(query)) got << QString::number(i);
        QCOMPARE(got.join(u' '), expected);
    }

    void heading_at_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("expected");
        // -1 means that no heading starts at or above the line.
        QTest::newRow("above the first") << 0 << -1;
        QTest::newRow("on the first") << 2 << 0;
        QTest::newRow("under the first") << 4 << 0;
        QTest::newRow("on a setext heading's text") << 6 << 1;
        QTest::newRow("on its underline") << 7 << 1;
        // The line need not exist in the text; anything past the last heading gives that heading.
        QTest::newRow("far below the last") << 1000 << 2;
    }
    void heading_at()
    {
        QFETCH(int, line);
        QFETCH(int, expected);
        const Outline o = outline_of("intro\n\n# A\n\ntext\n\nB\n---\n\n## C\n");
        QCOMPARE(o.heading_at(line), expected);
    }
};

QTEST_GUILESS_MAIN(TestOutline)
#include "test_outline.moc"
