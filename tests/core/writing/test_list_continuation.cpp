// What Enter does on a line, one row per kind of line. The cursor is the "|"
// in each row's line.
#include "core/writing/list_continuation.h"

#include <QtTest>

using namespace lumen;
using namespace lumen::writing;

// Checks what list_enter() decides for a line, a cursor column and the state left by the preceding
// line. Each row's outcome is reduced to one string, so continuing a list, ending it and an
// ordinary Enter can share a single comparison. The same line can give different results depending
// on that state, which is why rows carry it as a number that enter() turns into a LineState.
class TestListContinuation : public QObject {
    Q_OBJECT
private slots:
    void enter_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("state"); // 0: after a blank line, 1: inside a fence, 2: inside an item, 3: after a paragraph
        QTest::addColumn<QString>("expected"); // inserted text, "END", or "-" for an ordinary Enter

        QTest::newRow("dash") << "- milk|" << 0 << "\n- ";
        QTest::newRow("star as typed") << "* milk|" << 0 << "\n* ";
        QTest::newRow("plus as typed") << "+ milk|" << 0 << "\n+ ";
        QTest::newRow("ordered dot counts up") << "1. milk|" << 0 << "\n2. ";
        QTest::newRow("ordered paren counts up") << "9) milk|" << 0 << "\n10) ";
        // Four spaces of indent still make a list item because the previous state is inside an
        // item. The last row has the same indent after a blank line, where it is code.
        QTest::newRow("nested keeps its indent") << "    - eggs|" << 2 << "\n    - ";
        QTest::newRow("wide spacing kept") << "1.  milk|" << 0 << "\n2.  ";
        QTest::newRow("task continues unchecked") << "- [x] done|" << 0 << "\n- [ ] ";
        QTest::newRow("ordered task") << "3. [ ] call|" << 0 << "\n4. [ ] ";
        // Only the new prefix is expected. The "lk" behind the cursor is not part of the inserted
        // text.
        QTest::newRow("split mid-line") << "- mi|lk" << 0 << "\n- ";
        QTest::newRow("quote") << "> said|" << 0 << "\n> ";
        QTest::newRow("nested quote keeps depth") << "> > said|" << 0 << "\n> > ";
        // The continuation gains a space after ">" even though the line had none.
        QTest::newRow("quote without space") << ">said|" << 0 << "\n> ";
        QTest::newRow("list in quote") << "> - item|" << 0 << "\n> - ";
        QTest::newRow("marker only ends the list") << "- |" << 0 << "END";
        QTest::newRow("marker and spaces only") << "1.   |" << 0 << "END";
        QTest::newRow("empty task ends the list") << "- [ ] |" << 0 << "END";
        QTest::newRow("nested marker only") << "  * |" << 0 << "END";
        QTest::newRow("empty quote ends it") << "> |" << 0 << "END";
        QTest::newRow("cursor inside the marker") << "-| milk" << 0 << "-";
        QTest::newRow("cursor at line start") << "|- milk" << 0 << "-";
        QTest::newRow("plain paragraph") << "milk|" << 0 << "-";
        QTest::newRow("lone dash being typed") << "-|" << 0 << "-";
        QTest::newRow("dash word is no marker") << "-milk|" << 0 << "-";
        QTest::newRow("number without dot") << "2020 was|" << 0 << "-";
        QTest::newRow("thematic break") << "- - -|" << 0 << "-";
        // Counting up would give 1000000000, whose ten digits no longer form a list marker in
        // CommonMark, so the number is repeated.
        QTest::newRow("nine digits stay nine") << "999999999. last|" << 0 << "\n999999999. ";
        QTest::newRow("ten digits are no marker") << "1234567890. x|" << 0 << "-";
        QTest::newRow("in a fence") << "- milk|" << 1 << "-";
        // CommonMark reads these as the paragraph's own text, and so does the preview.
        QTest::newRow("ordered other than 1 after a paragraph") << "7. milk|" << 3 << "-";
        QTest::newRow("bullet after a paragraph") << "- milk|" << 3 << "\n- ";
        QTest::newRow("1 after a paragraph") << "1. milk|" << 3 << "\n2. ";
        QTest::newRow("indented code") << "    - milk|" << 0 << "-";
    }
    void enter()
    {
        QFETCH(QString, line);
        QFETCH(int, state);
        QFETCH(QString, expected);
        const int column = int(line.indexOf(u'|'));
        // The "|" has to go before the call, or it would count as part of the line. Its index is
        // then the cursor column.
        line.remove(column, 1);
        const md::LineState previous = state == 1   ? md::LineState::fence(u'`', 3)
                                       : state == 2 ? md::LineState::in_list(2)
                                       : state == 3 ? md::LineState::paragraph()
                                                    : md::LineState{};
        // An empty result stands for an ordinary Enter and becomes "-". For End, only the action
        // is compared, not the insert text.
        const auto got = list_enter(line, column, previous);
        QString actual = !got ? QStringLiteral("-")
                              : got->action == ListEnter::Action::End ? QStringLiteral("END") : got->insert;
        QCOMPARE(actual, expected);
    }
};

// Runs without creating an application object, so the code under test must not depend on one.
QTEST_APPLESS_MAIN(TestListContinuation)
#include "test_list_continuation.moc"
