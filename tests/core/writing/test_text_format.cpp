// The Format commands as text edits. Each row: the text with the caret at
// "|" or the selection between "{" and "}", the command, and the text after
// with the caret or selection marked the same way ("=" when nothing changes).
#include "core/writing/text_format.h"

#include <QtTest>

using namespace lumen::writing;

namespace {

// Tests format_text by turning marked strings into text and selection, applying the returned edit
// and marking the result again. unmark and mark are the two ends of that path, so a row compares
// the text and the caret in one string. An edit is a range of the old text, its replacement and
// the selection to set in the new text; no edit means the command leaves the text alone. Two
// further tests cover a very long line and links made from the clipboard.
struct Marked {
    QString text;
    TextSelection selection;
};

// A bar wins over braces, and each mark is found by plain search, so a row's text cannot contain
// these characters for itself.
Marked unmark(QString s)
{
    const qsizetype caret = s.indexOf(u'|');
    if (caret >= 0) {
        s.remove(caret, 1);
        return {s, {caret, caret}};
    }
    const qsizetype open = s.indexOf(u'{');
    s.remove(open, 1);
    // Searched after the opening brace is gone, so the index already fits the final text: "a
    // {word} b" gives 2 and 6.
    const qsizetype close = s.indexOf(u'}');
    s.remove(close, 1);
    return {s, {open, close}};
}

// Braces go by start and end, so the direction of a selection is not compared.
QString mark(QString s, TextSelection sel)
{
    if (sel.anchor == sel.position) return s.insert(sel.position, u'|');
    // The end goes in first; inserting at the start would shift it by one.
    s.insert(sel.end(), u'}');
    return s.insert(sel.start(), u'{');
}

} // namespace

// Lets a Format travel through the test table as a QVariant. It has to stand at global scope,
// ahead of the first use as a column.
Q_DECLARE_METATYPE(Format)

class TestTextFormat : public QObject {
    Q_OBJECT
private slots:
    void format_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<Format>("format");
        QTest::addColumn<QString>("after");

        QTest::newRow("bold selection") << "a {word} b" << Format::Bold << "a **{word}** b";
        QTest::newRow("bold word at caret") << "a wo|rd b" << Format::Bold << "a **wo|rd** b";
        QTest::newRow("bold off, caret") << "a **wo|rd** b" << Format::Bold << "a wo|rd b";
        QTest::newRow("bold off, selection inside") << "a **{word}** b" << Format::Bold << "a {word} b";
        // The delimiters may lie inside the selection or just outside it, and both forms come off.
        QTest::newRow("bold off, selection around") << "a {**word**} b" << Format::Bold << "a {word} b";
        QTest::newRow("bold off, span of words") << "**two w|ords**" << Format::Bold << "two w|ords";
        // Spaces at the edges are left out, since a "**" followed by a space does not open bold.
        QTest::newRow("bold spaces stay outside") << "a{ word }b" << Format::Bold << "a **{word}** b";
        QTest::newRow("bold on nothing") << "a | b" << Format::Bold << "a **|** b";
        QTest::newRow("bold off again on nothing") << "a **|** b" << Format::Bold << "a | b";
        QTest::newRow("italic") << "{word}" << Format::Italic << "*{word}*";
        QTest::newRow("italic off") << "*wo|rd*" << Format::Italic << "wo|rd";
        QTest::newRow("italic inside bold") << "**{word}**" << Format::Italic << "***{word}***";
        // Three stars are bold and italic together: italic takes one and leaves two, bold takes
        // two and leaves one.
        QTest::newRow("italic off bold italic") << "***{word}***" << Format::Italic << "**{word}**";
        QTest::newRow("bold off bold italic") << "***{word}***" << Format::Bold << "*{word}*";
        QTest::newRow("bold is not italic") << "**wo|rd**" << Format::Italic << "***wo|rd***";
        QTest::newRow("underscore italic off") << "_wo|rd_" << Format::Italic << "wo|rd";
        QTest::newRow("strikethrough") << "{gone}" << Format::Strikethrough << "~~{gone}~~";
        QTest::newRow("strikethrough off") << "~~go|ne~~" << Format::Strikethrough << "go|ne";
        QTest::newRow("inline code") << "run {ls -l} now" << Format::InlineCode << "run `{ls -l}` now";
        QTest::newRow("inline code off") << "run `l|s` now" << Format::InlineCode << "run l|s now";
        // The delimiter must differ in length from any run of backticks inside, so one inner
        // backtick calls for two around it.
        QTest::newRow("code around a backtick") << "{a`b}" << Format::InlineCode << "``{a`b}``";
        QTest::newRow("apostrophe in the word") << "do|n't" << Format::Bold << "**do|n't**";
        // Bold cannot run from one block into another, so each line gets its own pair, placed
        // after the list marker.
        QTest::newRow("bold over lines") << "{one\n- two}" << Format::Bold << "{**one**\n- **two**}";
        QTest::newRow("bold in fence") << "```\nco|de\n```" << Format::Bold << "=";
        QTest::newRow("bold in indented code") << "text\n\n    co|de" << Format::Bold << "=";

        QTest::newRow("link selection") << "see {docs} here" << Format::Link << "see [docs](|) here";
        QTest::newRow("link word") << "see do|cs" << Format::Link << "see [docs](|)";
        QTest::newRow("link nothing") << "see |" << Format::Link << "see [|]()";
        // Taking a link off drops the address and selects the text that is left, even when there
        // was just a caret.
        QTest::newRow("link off") << "see [do|cs](http://a.b) x" << Format::Link << "see {docs} x";
        QTest::newRow("link in fence") << "```\n{x}\n```" << Format::Link << "=";

        QTest::newRow("heading 1") << "Ti|tle" << Format::Heading1 << "# Ti|tle";
        QTest::newRow("heading 2 over 1") << "# Ti|tle" << Format::Heading2 << "## Ti|tle";
        QTest::newRow("heading 3 off") << "### Ti|tle" << Format::Heading3 << "Ti|tle";
        QTest::newRow("heading 6") << "|x" << Format::Heading6 << "###### |x";
        QTest::newRow("heading in quote") << "> Ti|tle" << Format::Heading2 << "> ## Ti|tle";
        // The caret stood inside the marker being replaced, so it goes to the start of the
        // heading's text, column 2.
        QTest::newRow("caret in marker moves out") << "#|# x" << Format::Heading1 << "# |x";
        QTest::newRow("paragraph") << "## Ti|tle" << Format::Paragraph << "Ti|tle";
        QTest::newRow("paragraph of plain text") << "Ti|tle" << Format::Paragraph << "=";
        QTest::newRow("heading in fence") << "```\nTi|tle\n```" << Format::Heading1 << "=";

        QTest::newRow("bullets") << "{a\nb}" << Format::BulletList << "- {a\n- b}";
        QTest::newRow("bullets off") << "- {a\n- b}" << Format::BulletList << "{a\nb}";
        QTest::newRow("bullets from numbers") << "1. {a\n2. b}" << Format::BulletList << "- {a\n- b}";
        QTest::newRow("bullet keeps indent") << "  x|" << Format::BulletList << "  - x|";
        QTest::newRow("bullet on empty line") << "|" << Format::BulletList << "- |";
        QTest::newRow("bullets skip blank line") << "{a\n\nb}" << Format::BulletList << "- {a\n\n- b}";
        // A selection that ends at column 0 does not reach into that line, so "b" gets no bullet.
        QTest::newRow("selection ending at line start") << "{a\n}b" << Format::BulletList << "- {a\n}b";
        QTest::newRow("numbers") << "{a\nb\nc}" << Format::NumberedList << "1. {a\n2. b\n3. c}";
        QTest::newRow("numbers off") << "1. a|" << Format::NumberedList << "a|";
        QTest::newRow("numbers from bullets") << "- {a\n* b}" << Format::NumberedList << "1. {a\n2. b}";
        QTest::newRow("quote") << "{a\nb}" << Format::Quote << "> {a\n> b}";
        QTest::newRow("quote off") << "> {a\n> b}" << Format::Quote << "{a\nb}";
        QTest::newRow("quote off one level") << "> > a|" << Format::Quote << "> a|";
        QTest::newRow("list in fence") << "```\n|a\n```" << Format::BulletList << "=";

        QTest::newRow("code block") << "{a\nb}" << Format::CodeBlock << "```\n{a\nb}\n```";
        QTest::newRow("code block on caret line") << "x\nco|de\ny" << Format::CodeBlock << "x\n```\nco|de\n```\ny";
        QTest::newRow("code block off") << "x\n```\nco|de\n```\ny" << Format::CodeBlock << "x\nco|de\ny";
        QTest::newRow("code block off, tildes") << "~~~\na|\n~~~" << Format::CodeBlock << "a|";
        // With no closing fence to find, the opening line alone is removed.
        QTest::newRow("code block off, unclosed") << "```\na|\nb" << Format::CodeBlock << "a|\nb";
        // The fence has to be longer than the longest run of backticks inside: three there, so
        // four here.
        QTest::newRow("code block fence outlasts backticks") << "{a ``` b}" << Format::CodeBlock << "````\n{a ``` b}\n````";
    }
    void format()
    {
        QFETCH(QString, before);
        QFETCH(Format, format);
        QFETCH(QString, after);
        const Marked m = unmark(before);
        const auto edit = format_text(format, m.text, m.selection);
        if (after == u"=") {
            QVERIFY2(!edit, qPrintable(edit ? edit->replacement : QString()));
            return;
        }
        QVERIFY(edit);
        QString text = m.text;
        // The range counts in the text before the edit, while edit->after counts in the text once
        // it is applied. For "a wo|rd b" the caret goes from 4 to 6, past the two new stars.
        text.replace(edit->from, edit->to - edit->from, edit->replacement);
        QCOMPARE(mark(text, edit->after), after);
    }

    // Unclosed delimiters all along a long line: each is looked at near the
    // caret only, so the command answers (a whole-line search takes hours).
    void long_line_of_unclosed_delimiters()
    {
        QString line;
        // 100000 times 7 characters make a line of 700000 before the last word, with 200000
        // openers that never close.
        for (int i = 0; i < 100000; ++i) line += QStringLiteral("**a [b ");
        line += QStringLiteral("word");
        // Puts the caret between "wo" and "rd", so the command has to find the word by itself.
        const qsizetype caret = line.size() - 2;
        const auto bold = format_text(Format::Bold, line, {caret, caret});
        QVERIFY(bold);
        // The exact replacement shows that no earlier "**" was taken for the start of a span. Time
        // is not measured; a slow search shows as a run that does not end.
        QCOMPARE(bold->replacement, QStringLiteral("**word**"));
        const auto link = format_text(Format::Link, line, {caret, caret});
        QVERIFY(link);
        QCOMPARE(link->replacement, QStringLiteral("[word]()"));
    }

    void link_takes_an_address_from_the_clipboard_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("after");
        // The spaces around the address are trimmed. With the address filled in, the caret goes
        // after the link; when the clipboard is refused, it waits between the empty parentheses.
        QTest::newRow("web address") << " https://example.org/a?b=1 " << "[docs](https://example.org/a?b=1)|";
        QTest::newRow("mail address") << "mailto:me@example.org" << "[docs](mailto:me@example.org)|";
        QTest::newRow("plain words") << "not a url" << "[docs](|)";
        QTest::newRow("balanced parentheses") << "https://a.org/F_(b)" << "[docs](https://a.org/F_(b))|";
        // A lone ")" would end the destination early, so it is written as %29; a balanced pair, as
        // in the row above, can stay.
        QTest::newRow("unbalanced parenthesis") << "https://a.org/a)b" << "[docs](https://a.org/a%29b)|";
        QTest::newRow("file path") << "/etc/passwd" << "[docs](|)";
        QTest::newRow("script") << "javascript:alert(1)" << "[docs](|)";
    }
    void link_takes_an_address_from_the_clipboard()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, after);
        // The selection 0 to 4 covers the whole of "docs", so the rows differ in the clipboard
        // alone.
        const auto edit = format_text(Format::Link, u"docs", {0, 4}, clipboard);
        QVERIFY(edit);
        QString text = QStringLiteral("docs");
        text.replace(edit->from, edit->to - edit->from, edit->replacement);
        QCOMPARE(mark(text, edit->after), after);
    }
};

// Runs without an application object, so these tests must not come to need widgets, the real
// clipboard or an event loop.
QTEST_APPLESS_MAIN(TestTextFormat)
#include "test_text_format.moc"
