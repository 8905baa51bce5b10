// Which words of a Markdown line a spelling check looks at, and which
// dictionary it starts with.
#include "core/writing/spell_words.h"

#include <QtTest>

using namespace lumen;
using namespace lumen::writing;

// Covers two separate functions: checkable_words, which picks the ranges of a Markdown line worth
// spell checking, and preferred_language, which chooses a dictionary from locale settings and the
// installed names. Each has a table of rows and a slot that runs it, paired by name. The first
// table depends on the state left by the line before as well as on the line itself, since the same
// text is prose after a blank line and code inside a fence.
class TestSpellWords : public QObject {
    Q_OBJECT
private slots:
    void checkable_words_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("state"); // 0: after a blank line, 1: inside a fence
        QTest::addColumn<QString>("words"); // the words checked, joined by "|"

        QTest::newRow("prose") << "The quick fox, it's here." << 0 << "The|quick|fox|it's|here";
        QTest::newRow("all capitals") << "load the GPX file" << 0 << "load|the|file";
        QTest::newRow("capital inside") << "my iPhone and MacBook" << 0 << "my|and";
        // A lone capital such as "I" is still a word, although words wholly in capitals are passed
        // over.
        QTest::newRow("capital first") << "Paris I said" << 0 << "Paris|I|said";
        QTest::newRow("curly apostrophe") << "don\u2019t stop" << 0 << "don\u2019t|stop";
        QTest::newRow("heading") << "## Smaller Headings" << 0 << "Smaller|Headings";
        QTest::newRow("list item") << "- Bullet one" << 0 << "Bullet|one";
        QTest::newRow("task item") << "- [ ] buy milk" << 0 << "buy|milk";
        QTest::newRow("quote") << "> Quoted text" << 0 << "Quoted|text";
        QTest::newRow("emphasis") << "**bold** and _soft_" << 0 << "bold|and|soft";
        QTest::newRow("table cells") << "| alpha | beta |" << 0 << "alpha|beta";
        QTest::newRow("link text, not its destination") << "see [the site](https://exmple.com/pth \"Titel\")" << 0
                                                        << "see|the|site";
        QTest::newRow("reference link label") << "[text][refrence]" << 0 << "text";
        QTest::newRow("reference definition") << "[refrence]: https://exmple.com" << 0 << "";
        QTest::newRow("code span") << "run `grpe -r` now" << 0 << "run|now";
        QTest::newRow("fenced code line") << "let misspeled = 1;" << 1 << "";
        QTest::newRow("fence opening") << "```rusty" << 0 << "";
        QTest::newRow("indented code") << "    let misspeled = 1;" << 0 << "";
        QTest::newRow("bare url") << "go to https://exmple.com/pth today" << 0 << "go|to|today";
        QTest::newRow("www name") << "www.exmple.com rocks" << 0 << "rocks";
        QTest::newRow("autolink") << "<https://exmple.com> ok" << 0 << "ok";
        QTest::newRow("e-mail") << "mail jon@exmple.com now" << 0 << "mail|now";
        // A slash, a leading tilde or a backslash marks the whole run as a path, so no piece of it
        // is checked.
        QTest::newRow("file paths") << "edit src/mian.cpp or ~/notse or C:\\tmp\\fiel" << 0 << "edit|or|or";
        QTest::newRow("dotted file name") << "open notse.md first" << 0 << "open|first";
        QTest::newRow("inline html") << "a <span class=\"hilite\">word</span> here" << 0 << "a|word|here";
        QTest::newRow("html block") << "<div class=\"wrapr\">" << 0 << "";
        QTest::newRow("digits") << "mp3 files and 42 h2o" << 0 << "files|and";
        QTest::newRow("identifier") << "the snake_case name" << 0 << "the|name";
        // The parts are checked one by one, so a compound need not be in the dictionary itself.
        QTest::newRow("hyphenated") << "well-known" << 0 << "well|known";
        QTest::newRow("accented") << "café naïve" << 0 << "café|naïve";
        QTest::newRow("image description") << "![a smal cat](cat.png)" << 0 << "a|smal|cat";
    }
    void checkable_words()
    {
        QFETCH(QString, line);
        QFETCH(int, state);
        QFETCH(QString, words);
        // Any state but 1 gives the default one, under which four leading spaces mean code.
        const md::LineState previous = state == 1 ? md::LineState::fence(u'`', 3) : md::LineState{};
        QStringList got;
        // The ranges are offsets into the raw line, markers included. The namespace is spelled out
        // because this slot has the same name and would hide the function.
        for (const WordRange &w : writing::checkable_words(line, previous)) got.append(line.mid(w.start, w.length));
        QCOMPARE(got.join(u'|'), words);
    }

    void preferred_language_data()
    {
        QTest::addColumn<QStringList>("env"); // LC_ALL, LC_MESSAGES, LANG
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("expected");
        // en_US stands second on purpose: rows that fall back to it show that it is found by name
        // and not by its place in the list.
        const QStringList both{"de_DE", "en_US"};
        QTest::newRow("LANG names it") << QStringList{"", "", "de_DE.UTF-8"} << both << "de_DE";
        QTest::newRow("LC_ALL wins") << QStringList{"en_US.UTF-8", "", "de_DE.UTF-8"} << both << "en_US";
        // Empty settings count as unset, and a suffix such as "@euro" or ".UTF-8" is dropped
        // before the name is looked up.
        QTest::newRow("LC_MESSAGES before LANG") << QStringList{"", "de_DE@euro", "en_US"} << both << "de_DE";
        // With no de_AT installed, the language part "de" is enough to pick de_DE.
        QTest::newRow("same language, other country") << QStringList{"", "", "de_AT.UTF-8"} << both << "de_DE";
        QTest::newRow("C falls back to en_US") << QStringList{"C.UTF-8", "", ""} << both << "en_US";
        QTest::newRow("not installed falls back") << QStringList{"", "", "fr_FR.UTF-8"} << both << "en_US";
        QTest::newRow("no en_US: the first") << QStringList{"", "", "fr_FR"} << QStringList{"de_DE", "nl"} << "de_DE";
        // An empty name is the answer when there is no dictionary to offer.
        QTest::newRow("nothing installed") << QStringList{"", "", "de_DE"} << QStringList{} << "";
    }
    void preferred_language()
    {
        QFETCH(QStringList, env);
        QFETCH(QStringList, installed);
        QFETCH(QString, expected);
        // Each row must hold three settings, in the order LC_ALL, LC_MESSAGES, LANG, as they are
        // read by index.
        QCOMPARE(writing::preferred_language(env[0], env[1], env[2], installed), expected);
    }
};

QTEST_APPLESS_MAIN(TestSpellWords)
#include "test_spell_words.moc"
