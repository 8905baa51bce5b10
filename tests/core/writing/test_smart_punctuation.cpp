// What typing a quote, a dash or a dot makes of a line. Each row: the line
// with the caret at "|" just after the typed character, and the line after
// the substitution ("=" when it stays as typed).
#include "core/writing/smart_punctuation.h"

#include <QtTest>

using namespace lumen;
using namespace lumen::writing;

// Feeds smart_punctuation a line, the caret column just after the typed character, the line's
// Markdown state and the quote marks of a language. A result names a range and its replacement
// text, which substitute applies to the line before comparing; no result means the typing stands.
// The rows go from prose, where quotes, dashes and dots change, to code, links, addresses, HTML
// and block markers, where they must not.
class TestSmartPunctuation : public QObject {
    Q_OBJECT
private slots:
    void substitute_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("after");

        QTest::newRow("opening double") << "say \"|" << "en_US" << "say \u201C";
        QTest::newRow("double at line start") << "\"|" << "en_US" << "\u201C";
        QTest::newRow("closing double") << "say \u201Chi\"|" << "en_US" << "say \u201Chi\u201D";
        QTest::newRow("opening after a bracket") << "(\"|" << "en_US" << "(\u201C";
        QTest::newRow("apostrophe") << "don'|" << "en_US" << "don\u2019";
        QTest::newRow("opening single") << "a '|" << "en_US" << "a \u2018";
        QTest::newRow("closing single after a dot") << "\u2018ok.'|" << "en_US" << "\u2018ok.\u2019";
        QTest::newRow("German opening") << "er sagte \"|" << "de_DE" << "er sagte \u201E";
        // The German closing mark, U+201C, is the English opening one, so the language has to
        // decide which mark is meant.
        QTest::newRow("German closing") << "\u201Eja\"|" << "de_DE" << "\u201Eja\u201C";
        QTest::newRow("German apostrophe") << "geht'|" << "de_DE" << "geht\u2019";
        QTest::newRow("French") << "il dit \"|" << "fr_FR" << "il dit \u00AB";
        QTest::newRow("unknown language") << "\"|" << "xx" << "\u201C";
        QTest::newRow("en dash") << "1--|" << "en_US" << "1\u2013";
        // Three hyphens get here in two steps: the second makes an en dash, and the third turns
        // that en dash into an em dash.
        QTest::newRow("em dash") << "wait\u2013-|" << "en_US" << "wait\u2014";
        QTest::newRow("ellipsis") << "so...|" << "en_US" << "so\u2026";
        QTest::newRow("single hyphen") << "well-|" << "en_US" << "=";
        QTest::newRow("two dots") << "a..|" << "en_US" << "=";
        QTest::newRow("four dots") << "a....|" << "en_US" << "=";

        QTest::newRow("code span") << "`it's|`" << "en_US" << "=";
        QTest::newRow("code span being typed") << "run `say \"|" << "en_US" << "=";
        QTest::newRow("after a closed code span") << "`x` \"|" << "en_US" << "\u0060x\u0060 \u201C";
        QTest::newRow("link destination") << "[a](b--|" << "en_US" << "=";
        QTest::newRow("after a link") << "[a](b) --|" << "en_US" << "[a](b) \u2013";
        QTest::newRow("web address") << "see https://x.org/a--|" << "en_US" << "=";
        QTest::newRow("www address") << "www.a...|" << "en_US" << "=";
        QTest::newRow("HTML tag") << "<a title=\"|" << "en_US" << "=";
        QTest::newRow("HTML comment") << "text <!--|" << "en_US" << "=";
        // Hyphens alone on a line must survive, or "---" could not be typed as a break or a front
        // matter fence.
        QTest::newRow("thematic break") << "--|" << "en_US" << "=";
        QTest::newRow("front matter fence") << "---|" << "en_US" << "=";
        QTest::newRow("table delimiter") << "|--|" << "en_US" << "=";
        QTest::newRow("escaped quote") << "\\\"|" << "en_US" << "=";
        QTest::newRow("letter") << "ab|" << "en_US" << "=";
    }
    void substitute()
    {
        QFETCH(QString, line);
        QFETCH(QString, language);
        QFETCH(QString, after);
        // The last bar is the caret, since a table row has bars of its own: "|--|" becomes "|--"
        // with the caret at 3.
        const qsizetype column = line.lastIndexOf(u'|');
        line.remove(column, 1);
        const auto s = smart_punctuation(line, column, md::LineState{}, quote_marks_for(language));
        if (after == u"=") {
            // The message is guarded because s is empty when the row passes.
            QVERIFY2(!s, s ? qPrintable(s->text) : "");
            return;
        }
        QVERIFY(s);
        QCOMPARE(QString(line).replace(s->from, s->to - s->from, s->text), after);
    }

    void not_in_a_code_block()
    {
        QVERIFY(!smart_punctuation(u"it's", 3, md::LineState::fence(u'`', 3)));
        // After four spaces the apostrophe ends at column 7; with the default state before it,
        // such a line is indented code.
        QVERIFY(!smart_punctuation(u"    it's", 7, md::LineState{}));
    }
};

QTEST_APPLESS_MAIN(TestSmartPunctuation)
#include "test_smart_punctuation.moc"
