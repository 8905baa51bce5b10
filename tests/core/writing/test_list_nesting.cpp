// What Tab and Shift+Tab make of a list item's line. Each row: the lines
// above and the item's line last, the direction, and the item's new line
// ("=" when it stays, "-" when it is no item and Tab is left alone).
#include "core/writing/list_nesting.h"

#include <QtTest>

using namespace lumen;
using namespace lumen::writing;

// Runs each row of nest_data through nest_list_item and rebuilds the line from the answer, with a
// separate case for a fenced line. The call gets the item's line, its Markdown state, a callback
// for the lines above and the direction. It answers with a count of characters to drop from the
// line's start and a prefix to put in their place. Qt Test pairs nest with nest_data by name, so
// rename both together.
class TestListNesting : public QObject {
    Q_OBJECT
private slots:
    void nest_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<bool>("outward");
        QTest::addColumn<QString>("expected");

        QTest::newRow("under a dash") << "- a\n- b" << false << "  - b";
        QTest::newRow("fresh item") << "- a\n- " << false << "  - ";
        QTest::newRow("under a number") << "1. a\n2. b" << false << "   1. b";
        // The indent is the width of the marker above with its space, 4 for "10) ", and the number
        // restarts at 1.
        QTest::newRow("under a wide number") << "10) a\n11) b" << false << "    1) b";
        QTest::newRow("under wide spacing") << "-   a\n- b" << false << "    - b";
        QTest::newRow("after a child") << "1. a\n   1. x\n2. b" << false << "   2. b";
        QTest::newRow("past the sibling's text") << "- a\n  more\n- b" << false << "  - b";
        QTest::newRow("across a blank line") << "- a\n\n- b" << false << "  - b";
        QTest::newRow("deeper") << "- a\n  - b\n  - c" << false << "    - c";
        QTest::newRow("in a quote") << "> * a\n> * b" << false << ">   * b";
        QTest::newRow("first item") << "- a" << false << "=";
        QTest::newRow("after a paragraph") << "text\n- a" << false << "=";
        QTest::newRow("out") << "- a\n  - b" << true << "- b";
        QTest::newRow("out renumbers") << "1. a\n   1. b" << true << "2. b";
        QTest::newRow("out of two levels") << "- a\n  - b\n    - c" << true << "  - c";
        // The list being joined stands at 3, so the item becomes 4 whatever its old number was.
        QTest::newRow("out past siblings") << "3. a\n   1. x\n   2. b" << true << "4. b";
        QTest::newRow("top level") << "- a" << true << "=";
        QTest::newRow("no item") << "text" << false << "-";
        QTest::newRow("dash word") << "-word" << false << "-";
        QTest::newRow("thematic break") << "- - -" << false << "-";
    }
    void nest()
    {
        QFETCH(QString, lines);
        QFETCH(bool, outward);
        QFETCH(QString, expected);
        const QStringList all = lines.split(u'\n');
        const QString line = all.last();
        // Counts upwards from the item: for "- a\n- b", 1 gives "- a" and 2 is past the top, so
        // nullopt.
        const auto above = [&all](int k) -> std::optional<QString> {
            const qsizetype at = all.size() - 1 - k;
            return at >= 0 ? std::optional(all[at]) : std::nullopt;
        };
        // Inside a list, so a deeper item reads as one and not as indented code.
        const auto got = nest_list_item(line, md::LineState::in_list(2), above, outward);
        if (expected == u"-") {
            QVERIFY(!got);
            return;
        }
        // A "=" row still needs a result, one that rebuilds the same line.
        QVERIFY(got);
        const QString after = got->prefix + line.mid(got->remove);
        QCOMPARE(after, expected == u"=" ? line : expected);
    }

    void not_in_code()
    {
        // Offers a sibling at any distance, so a refusal must come from the fence state.
        const auto above = [](int) -> std::optional<QString> { return QStringLiteral("- a"); };
        QVERIFY(!nest_list_item(u"- b", md::LineState::fence(u'`', 3), above, false));
    }
};

QTEST_APPLESS_MAIN(TestListNesting)
#include "test_list_nesting.moc"
