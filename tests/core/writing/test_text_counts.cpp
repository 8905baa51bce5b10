// Words and characters of Markdown as it reads.
#include "core/writing/text_counts.h"

#include <QtTest>

using namespace lumen::writing;

// Compares the word and character totals of count_markdown with those of the text as a reader sees
// it, then checks how reading_minutes rounds. Markers, link destinations, tags and fence lines add
// nothing, while code and bare addresses do count. Words and characters follow different rules, so
// each row gives both.
class TestTextCounts : public QObject {
    Q_OBJECT
private slots:
    void counts_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<qint64>("words");
        QTest::addColumn<qint64>("characters"); // without white space

        // The literals carry "ll" because Qt Test rejects a value whose type differs from the
        // column's, and the columns are qint64.
        QTest::newRow("empty") << "" << 0ll << 0ll;
        QTest::newRow("prose") << "Hello, big world." << 3ll << 15ll;
        QTest::newRow("heading marker") << "# Title here" << 2ll << 9ll;
        QTest::newRow("emphasis markers") << "**bold** and *it*" << 3ll << 9ll;
        QTest::newRow("list markers") << "- one\n- two\n\n1. three" << 3ll << 11ll;
        QTest::newRow("quote markers") << "> quoted words" << 2ll << 11ll;
        QTest::newRow("link destination") << "[the site](https://example.com/a)" << 2ll << 7ll;
        QTest::newRow("bare url is a word") << "see https://example.com/a now" << 3ll << 27ll;
        QTest::newRow("html tags") << "a <b>bold</b> word" << 3ll << 9ll;
        QTest::newRow("fence and info string") << "```python\nprint(x)\n```" << 1ll << 8ll;
        QTest::newRow("code span") << "run `ls -l` now" << 4ll << 10ll;
        QTest::newRow("table") << "| a | b |\n|---|---|\n| c | d |" << 4ll << 4ll;
        QTest::newRow("contraction is one word") << "don't" << 1ll << 5ll;
        QTest::newRow("abbreviations and contractions") << "don't can't won't rock'n'roll e.g. i.e. U.S.A." << 7ll
                                                        << 40ll;
        QTest::newRow("names, paths, addresses, URLs") << "a_b_c foo/bar x@y.com https://example.com/a-b?c=d"
                                                       << 4ll << 46ll;
        QTest::newRow("hyphenated word") << "a well-known fact" << 3ll << 15ll;
        // The dashes split words but still count as characters: 6 for the first group, 3 for "and"
        // and 3 for the last make 12.
        QTest::newRow("dashes part words") << "yes\u2014no and 3\u20134" << 5ll << 12ll;
        QTest::newRow("punctuation alone is no word") << "wait - what ?" << 2ll << 10ll;
        // Each ideograph is a word of its own, so two of them and "world" make 3; the comma is the
        // eighth character.
        QTest::newRow("CJK beside Latin") << "\u4f60\u597d,world" << 3ll << 8ll;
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
        // Minutes round up, so a single word takes 1 and one word past a full minute takes 2, but
        // an empty text stays at 0.
        QCOMPARE(reading_minutes(0), 0);
        QCOMPARE(reading_minutes(1), 1);
        QCOMPARE(reading_minutes(WORDS_PER_MINUTE), 1);
        QCOMPARE(reading_minutes(WORDS_PER_MINUTE + 1), 2);
    }
};

QTEST_APPLESS_MAIN(TestTextCounts)
#include "test_text_counts.moc"
