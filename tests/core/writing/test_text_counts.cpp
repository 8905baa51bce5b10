// Words and characters of Markdown as it reads.
#include "core/writing/text_counts.h"

#include <QtTest>

using namespace lumen::writing;

// Compares the word and character totals of count_markdown with hand-counted values for small
// Markdown samples, then checks how reading_minutes rounds. Markup, addresses and white space must
// not add to the totals, while punctuation and code do.
class TestTextCounts : public QObject {
    Q_OBJECT
private slots:
    void counts_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<qint64>("words");
        QTest::addColumn<qint64>("characters"); // without white space

        QTest::newRow("empty") << "" << 0ll << 0ll;
        // Punctuation counts as characters: 6 for "Hello,", 3 for "big" and 6 for "world." make
        // 15.
        QTest::newRow("prose") << "Hello, big world." << 3ll << 15ll;
        QTest::newRow("heading marker") << "# Title here" << 2ll << 9ll;
        QTest::newRow("emphasis markers") << "**bold** and *it*" << 3ll << 9ll;
        QTest::newRow("list markers") << "- one\n- two\n\n1. three" << 3ll << 11ll;
        QTest::newRow("quote markers") << "> quoted words" << 2ll << 11ll;
        QTest::newRow("link destination") << "[the site](https://example.com/a)" << 2ll << 7ll;
        QTest::newRow("bare url") << "see https://example.com/a now" << 2ll << 6ll;
        QTest::newRow("html tags") << "a <b>bold</b> word" << 3ll << 9ll;
        // Only the code line counts: "print" and "x" are the words, and "print(x)" has 8
        // characters.
        QTest::newRow("fence and info string") << "```python\nprint(x)\n```" << 2ll << 8ll;
        // The hyphen separates no extra word but is a character: 3 + 2 + 2 + 3 = 10.
        QTest::newRow("code span") << "run `ls -l` now" << 4ll << 10ll;
        QTest::newRow("table") << "| a | b |\n|---|---|\n| c | d |" << 4ll << 4ll;
        QTest::newRow("contraction is one word") << "don't" << 1ll << 5ll;
        // There are no spaces to split on, so each ideograph is a word.
        QTest::newRow("CJK by ideograph") << "\u4f60\u597d\u4e16\u754c" << 4ll << 4ll;
        QTest::newRow("numbers are words") << "in 2024 we" << 3ll << 8ll;
        QTest::newRow("reference definition") << "[a]: https://x.org\n\nword" << 1ll << 4ll;
    }
    void counts()
    {
        QFETCH(QString, markdown);
        QFETCH(qint64, words);
        QFETCH(qint64, characters);
        const TextCounts c = count_markdown(markdown);
        QCOMPARE(c.words, words);
        QCOMPARE(c.characters, characters);
    }

    void reading_time()
    {
        QCOMPARE(reading_minutes(0), 0);
        QCOMPARE(reading_minutes(1), 1);
        // Rounds up: exactly one minute's worth stays 1, a single word more gives 2, and only zero
        // words give 0.
        QCOMPARE(reading_minutes(WORDS_PER_MINUTE), 1);
        QCOMPARE(reading_minutes(WORDS_PER_MINUTE + 1), 2);
    }
};

QTEST_APPLESS_MAIN(TestTextCounts)
#include "test_text_counts.moc"
