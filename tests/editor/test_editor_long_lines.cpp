// A very long line sits in the editor's document as several pieces, which
// nothing outside the editor may notice: every edit, cursor move, copy,
// search and undo on such a line is checked against the same operation on a
// plain string.
#include "editor/code_editor.h"
#include "editor/code_editor_pieces.h"
#include "editor/editor_input.h"
#include "editor/search_bar.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QtTest>
#include <cmath>
#include <functional>

using namespace lumen;

namespace {

// Runs edits on an editor holding a line too long for one text block and compares the result with
// the same edit on an ordinary string. A table row carries a start text, an action for the editor,
// a string function and the expected cursor; one shared test plays both sides, then undoes and
// redoes to the end. Positions are logical: the breaks between pieces are not counted, although
// the underlying document does count them. Other tests load in chunks, use a plain text edit as
// the reference for word keys, and read scrolling, cursor line and gutter numbers by logical line.
// A structural check of the blocks follows most of the edits.
constexpr int PIECE = LinePieces::PIECE;

// Letters that do not repeat within a piece's length, so a character that
// lands one place off is seen.
QString long_line(int length)
{
    // Stepping by 7 visits all 26 letters before repeating, since 7 and 26 share no factor, and i
    // / 26 shifts the next run by one letter. Indexes 0, 1, 2 give a, h, o; index 25 gives t and
    // index 26 gives b, so neighbours differ even where two runs meet.
    QString s(length, u' ');
    for (int i = 0; i < length; ++i) s[i] = QChar(u'a' + (i * 7 + i / 26) % 26);
    return s;
}

// MAX_PIECE is a whole number of PIECEs (asserted further down), so the extra 500 characters are
// what make the last piece shorter than the others. The line is over the limit by more than two
// pieces, which leaves room for edits at 3 * PIECE.
const QString LINE = long_line(LinePieces::MAX_PIECE + 2 * PIECE + 500);
const QString START = "head\n" + LINE + "\ntail";
constexpr int LINE_AT = 5; // where LINE starts in START

using Act = std::function<void(EditorInput &)>;
using Model = std::function<void(QString &)>;

// Sends the key to the editor widget itself, so the widget's own key handling is under test and
// not just the text interface around it.
void key(EditorInput &i, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier, int times = 1)
{
    for (int n = 0; n < times; ++n) QTest::keyClick(i.editor(), k, mods);
}

// Everything the document must hold between edits: no block longer than a
// piece may be, no empty continuation piece, no piece that starts inside a
// surrogate pair, and one gutter line per logical line.
void check_pieces(CodeEditor *e, const QString &text)
{
    // A failed check returns from this function only. The calling test is marked as failed but
    // carries on with its next statement.
    const LinePieces *pieces = e->pieces();
    for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next()) {
        // A block's length counts its closing separator, so the text is one shorter. A block of
        // exactly MAX_PIECE characters is still allowed.
        QVERIFY2(b.length() - 1 <= LinePieces::MAX_PIECE, qPrintable(QString::number(b.length())));
        if (!LinePieces::is_continuation(b)) continue;
        // This has to come before the surrogate check, because front() needs a non-empty string.
        QVERIFY(b.length() > 1);
        QVERIFY(!b.text().front().isLowSurrogate());
    }
    QCOMPARE(pieces->line_count(), text.count(u'\n') + 1);
    // The logical length leaves out the separators between pieces. Counting them would make it
    // larger than the plain string by one for each continuation block.
    QCOMPARE(pieces->length(), text.size());
}

} // namespace

// Test data columns store their values as QVariant, which needs these function types known to the
// meta-type system. The declarations must stand outside the unnamed namespace and ahead of the
// first addColumn or QFETCH that uses them.
Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(Model)

class TestEditorLongLines : public QObject {
    Q_OBJECT

private slots:
    void long_lines_are_held_in_pieces()
    {
        EditorInput input;
        input.set_text(START);
        // The text must read back without the breaks the editor put in; a piece separator returned
        // as a newline would show up here.
        QCOMPARE(input.text(), START);
        // head, the long line's pieces (the last one shorter), tail.
        QCOMPARE(input.editor()->document()->blockCount(), 2 + LINE.size() / PIECE + 1);
        check_pieces(input.editor(), START);
    }

    // Opening a file hands the text over in chunks far longer than a piece;
    // a long line that grows across them must still never be one block.
    void a_load_in_chunks_holds_long_lines_in_pieces()
    {
        EditorInput input;
        input.begin_load(START.count(u'\n') + 1);
        // The 7 extra characters keep chunk ends from falling on piece ends, so pieces have to be
        // formed across the seams between chunks.
        const qsizetype chunk = 2 * PIECE + 7; // the line passes MAX_PIECE in a later chunk
        for (qsizetype at = 0; at < START.size(); at += chunk)
            input.append_loaded(QStringView(START).sliced(at, std::min(chunk, START.size() - at)));
        input.end_load();
        QCOMPARE(input.text(), START);
        check_pieces(input.editor(), START);
    }

    void operations_match_a_plain_string_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<Act>("act");
        QTest::addColumn<Model>("model");
        // Line and column both count from 0, so {1, b} is column b of the long line, which is
        // index LINE_AT + b in the plain string.
        QTest::addColumn<TextPosition>("cursor");

        const int b = PIECE; // a piece boundary in LINE
        QTest::newRow("typing at a piece boundary") << START << Act([b](EditorInput &i) {
            i.set_cursor({1, b});
            QTest::keyClicks(i.editor(), "xy");
        }) << Model([b](QString &s) { s.insert(LINE_AT + b, "xy"); }) << TextPosition{1, b + 2};
        QTest::newRow("backspace after a boundary deletes the character before it") << START << Act([b](EditorInput &i) {
            i.set_cursor({1, b});
            key(i, Qt::Key_Backspace);
        }) << Model([b](QString &s) { s.remove(LINE_AT + b - 1, 1); }) << TextPosition{1, b - 1};
        // Arriving by the Right key puts the cursor at the end of the earlier piece, where the
        // next thing in the document is the break and not a character. Delete must still remove
        // the character at column b instead of just joining two blocks.
        QTest::newRow("delete before a boundary deletes the character after it") << START << Act([b](EditorInput &i) {
            i.set_cursor({1, b - 1});
            key(i, Qt::Key_Right); // to the end of the earlier piece
            key(i, Qt::Key_Delete);
        }) << Model([b](QString &s) { s.remove(LINE_AT + b, 1); }) << TextPosition{1, b};
        // Starting at b - 2, four presses must end at b + 2. If the break took a press of its own,
        // the cursor would stop at b + 1.
        QTest::newRow("right arrow crosses a boundary in one step") << START << Act([b](EditorInput &i) {
            i.set_cursor({1, b - 2});
            key(i, Qt::Key_Right, Qt::NoModifier, 4);
        }) << Model([](QString &) {}) << TextPosition{1, b + 2};
        QTest::newRow("left arrow crosses a boundary in one step") << START << Act([b](EditorInput &i) {
            i.set_cursor({1, b + 2});
            key(i, Qt::Key_Left, Qt::NoModifier, 4);
        }) << Model([](QString &) {}) << TextPosition{1, b - 2};
        // The selection runs from b - 2 to b + 2, so four characters go and one comes in, leaving
        // the cursor at b - 2 + 1 = b - 1. The break inside the selection must not count as a
        // fifth character.
        QTest::newRow("selection across a boundary typed over") << START << Act([b](EditorInput &i) {
            i.set_cursor({1, b - 2});
            key(i, Qt::Key_Right, Qt::ShiftModifier, 4);
            QTest::keyClicks(i.editor(), "Z");
        }) << Model([b](QString &s) { s.replace(LINE_AT + b - 2, 4, "Z"); }) << TextPosition{1, b - 1};
        QTest::newRow("enter at a boundary breaks the line there") << START << Act([b](EditorInput &i) {
            i.set_cursor({1, b});
            key(i, Qt::Key_Return);
            QTest::keyClicks(i.editor(), "q");
        }) << Model([b](QString &s) { s.insert(LINE_AT + b, "\nq"); }) << TextPosition{2, 1};
        // The same logical column as in the row before, but reached from the left, so the cursor
        // may stand on the other side of the break. Both ways must split the line at the same
        // character.
        QTest::newRow("enter at the end of a piece") << START << Act([b](EditorInput &i) {
            i.set_cursor({1, b - 1});
            key(i, Qt::Key_Right);
            key(i, Qt::Key_Return);
            QTest::keyClicks(i.editor(), "q");
        }) << Model([b](QString &s) { s.insert(LINE_AT + b, "\nq"); }) << TextPosition{2, 1};
        QTest::newRow("enter inside a later piece") << START << Act([](EditorInput &i) {
            i.set_cursor({1, 3 * PIECE + 7});
            key(i, Qt::Key_Return);
        }) << Model([](QString &s) { s.insert(LINE_AT + 3 * PIECE + 7, "\n"); }) << TextPosition{2, 0};
        // Hands over the whole new text instead of pressing keys. The replaced range runs from
        // PIECE - 100 to 3 * PIECE - 100, so it swallows the breaks at PIECE and 2 * PIECE, and
        // the cursor lands behind the two dashes at PIECE - 98.
        QTest::newRow("command edit across pieces") << START << Act([](EditorInput &i) {
            QString s = START;
            s.replace(LINE_AT + PIECE - 100, 2 * PIECE, "--");
            i.replace_text(s, {1, PIECE - 98});
        }) << Model([](QString &s) { s.replace(LINE_AT + PIECE - 100, 2 * PIECE, "--"); })
                                                   << TextPosition{1, PIECE - 98};
        // Half the limit plus 500 is meant to fit in one block, while two such lines joined by a
        // space come to about a thousand characters over the limit. The cut is therefore needed
        // only because of the join.
        const int half = LinePieces::MAX_PIECE / 2 + 500;
        const QString two = long_line(half) + "\n" + long_line(half);
        QTest::newRow("command joining two lines into a long one") << two << Act([two, half](EditorInput &i) {
            QString s = two;
            s.replace(half, 1, " ");
            i.replace_text(s, {0, half});
        }) << Model([half](QString &s) { s.replace(half, 1, " "); }) << TextPosition{0, half};
        // Exactly at the limit, so the line may still be a single block. The first of the three
        // typed letters takes it over.
        const QString full = long_line(LinePieces::MAX_PIECE);
        QTest::newRow("typing a line past a piece's length") << full << Act([](EditorInput &i) {
            i.set_cursor({0, 10});
            QTest::keyClicks(i.editor(), "xyz");
        }) << Model([](QString &s) { s.insert(10, "xyz"); }) << TextPosition{0, 13};
        // The next row depends on this: only if the limit is a multiple of PIECE does a line one
        // character longer end in a piece holding a single character.
        static_assert(LinePieces::MAX_PIECE % PIECE == 0);
        const QString one_over = long_line(LinePieces::MAX_PIECE + 1); // its last piece is one character
        QTest::newRow("a piece emptied, then enter and typing") << one_over << Act([](EditorInput &i) {
            i.set_cursor({0, LinePieces::MAX_PIECE + 1});
            // Takes the only character out of the last piece. An empty continuation may not
            // remain, and the Enter that follows must break the line after MAX_PIECE characters,
            // with the z on a line of its own.
            key(i, Qt::Key_Backspace);
            key(i, Qt::Key_Return);
            QTest::keyClicks(i.editor(), "z");
        }) << Model([](QString &s) { s.replace(LinePieces::MAX_PIECE, 1, "\nz"); }) << TextPosition{1, 1};
        QTest::newRow("a huge line pasted") << START << Act([](EditorInput &i) {
            QApplication::clipboard()->setText("<" + long_line(6 * PIECE) + "\n>");
            i.set_cursor({0, 2});
            key(i, Qt::Key_V, Qt::ControlModifier);
        }) << Model([](QString &s) { s.insert(2, "<" + long_line(6 * PIECE) + "\n>"); }) << TextPosition{1, 1};
        QTest::newRow("lines pasted into a later piece") << START << Act([](EditorInput &i) {
            QApplication::clipboard()->setText("1\n2\n3");
            i.set_cursor({1, 2 * PIECE + 3});
            key(i, Qt::Key_V, Qt::ControlModifier);
        }) << Model([](QString &s) { s.insert(LINE_AT + 2 * PIECE + 3, "1\n2\n3"); }) << TextPosition{3, 1};
        QTest::newRow("copy and cut across a boundary") << START << Act([b](EditorInput &i) {
            i.set_cursor({1, b - 5});
            key(i, Qt::Key_Right, Qt::ShiftModifier, 10);
            key(i, Qt::Key_C, Qt::ControlModifier);
            // The copied text spans the break between two pieces, so this checks that no line
            // separator gets into the clipboard along with the ten characters.
            QCOMPARE(QApplication::clipboard()->text(), LINE.mid(b - 5, 10));
            key(i, Qt::Key_X, Qt::ControlModifier);
            i.set_cursor({2, 0});
            key(i, Qt::Key_V, Qt::ControlModifier);
        }) << Model([b](QString &s) {
            s.remove(LINE_AT + b - 5, 10);
            // The string ends in the four letters of "tail", so size() - 4 is the start of that
            // line, matching the paste at {2, 0}.
            s.insert(s.size() - 4, LINE.mid(b - 5, 10));
        }) << TextPosition{2, 10};
        // The first match covers columns b - 3 to b + 3 and the second 3 * b - 1 to 3 * b + 5, so
        // both have a break inside them. The differing case also shows that the search ignores
        // case unless told otherwise. The cursor is expected at the end of the match found.
        QString needle = START;
        needle.replace(LINE_AT + b - 3, 6, "NEEDLE");
        needle.replace(LINE_AT + 3 * b - 1, 6, "needle");
        QTest::newRow("find and replace across boundaries") << needle << Act([b](EditorInput &i) {
            SearchBar *bar = i.editor()->search_bar();
            bar->open(true);
            QTest::keyClicks(bar->query_field(), "needle");
            QCOMPARE(bar->status_text(), QStringLiteral("1 of 2"));
            QCOMPARE(i.cursor(), (TextPosition{1, b + 3}));
            bar->find_next();
            QCOMPARE(i.cursor(), (TextPosition{1, 3 * b + 5}));
            bar->replacement_field()->setText("pin");
            bar->replace_all();
            bar->close_bar();
            i.set_cursor({1, 0});
        }) << Model([](QString &s) { s.replace("needle", "pin", Qt::CaseInsensitive); }) << TextPosition{1, 0};
        // The single "a" puts the first half of each pair at an odd index, so with an even PIECE a
        // cut at exactly PIECE would split a pair. Two presses of Right from PIECE - 1 pass two
        // emoji of two code units each and end at PIECE + 3.
        QString pairs = "a";
        for (int k = 0; k < LinePieces::MAX_PIECE / 2 + 10; ++k) pairs += QStringLiteral("😀");
        QTest::newRow("surrogate pairs stay whole") << pairs << Act([](EditorInput &i) {
            i.set_cursor({0, PIECE - 1});
            key(i, Qt::Key_Right, Qt::NoModifier, 2);
            QTest::keyClicks(i.editor(), "x");
        }) << Model([](QString &s) { s.insert(PIECE + 3, "x"); }) << TextPosition{0, PIECE + 4};
        // The selection touches many blocks but only two logical lines, so just two indents of
        // four spaces may appear. Thirty steps down are meant to reach the end of "tail", column
        // 4, which the indent moves to column 8.
        QTest::newRow("tab over a long line and the next indents two lines") << START << Act([](EditorInput &i) {
            i.set_cursor({1, 3 * PIECE});
            key(i, Qt::Key_Down, Qt::ShiftModifier, 30);
            key(i, Qt::Key_Tab);
        }) << Model([](QString &s) {
            s.insert(s.size() - 4, "    ");
            s.insert(LINE_AT, "    ");
        }) << TextPosition{2, 8};
        QTest::newRow("tab inside a later piece goes to the line's next stop") << START << Act([](EditorInput &i) {
            i.set_cursor({1, PIECE + 2});
            key(i, Qt::Key_Tab);
        }) << Model([](QString &s) { s.insert(LINE_AT + PIECE + 2, "  "); }) << TextPosition{1, PIECE + 4};
        // The four spaces sit in the first piece while the cursor stands in a later one.
        // Outdenting must go back to the start of the logical line, and the cursor's column drops
        // by the four characters removed.
        const QString indented = "    " + LINE;
        QTest::newRow("shift+tab in a later piece outdents the line") << indented << Act([](EditorInput &i) {
            i.set_cursor({0, 3 * PIECE});
            key(i, Qt::Key_Backtab, Qt::ShiftModifier);
        }) << Model([](QString &s) { s.remove(0, 4); }) << TextPosition{0, 3 * PIECE - 4};
        // Positions on the second line are right only if the breaks inside the first line are
        // accounted for as well. The last edit goes between "sho" and "rt", which is size() - 2 in
        // the string.
        const QString three = LINE + "\n" + LINE + "\nshort";
        QTest::newRow("lines after other long lines") << three << Act([](EditorInput &i) {
            i.set_cursor({1, 2 * PIECE + 5});
            QTest::keyClicks(i.editor(), "x");
            QCOMPARE(i.cursor(), (TextPosition{1, 2 * PIECE + 6}));
            i.set_cursor({2, 3});
            QTest::keyClicks(i.editor(), "y");
        }) << Model([](QString &s) {
            s.insert(LINE.size() + 1 + 2 * PIECE + 5, "x");
            s.insert(s.size() - 2, "y");
        }) << TextPosition{2, 4};
        // The column must be clamped to the logical line's end, not to the end of some piece. This
        // relies on 10 * PIECE being larger than the length of LINE.
        QTest::newRow("cursor set past the line's end") << START << Act([](EditorInput &i) {
            i.set_cursor({1, 10 * PIECE});
        }) << Model([](QString &) {}) << TextPosition{1, LINE.size()};
    }

    void operations_match_a_plain_string()
    {
        QFETCH(QString, start);
        QFETCH(Act, act);
        QFETCH(Model, model);
        QFETCH(TextPosition, cursor);

        EditorInput input;
        input.set_text(start);
        check_pieces(input.editor(), start);
        QString follower = input.text();
        // Connected after the text is set, so the copy starts out equal to it and is then kept up
        // to date by reported changes alone. A change reported in document positions instead of
        // logical ones would make the copy drift from the editor's text.
        connect(&input, &TextInput::text_changed, this, [&] { input.apply_change(follower); });

        act(input);
        QString expected = start;
        model(expected);
        QCOMPARE(input.text(), expected);
        QCOMPARE(follower, expected);
        QCOMPARE(input.cursor(), cursor);
        check_pieces(input.editor(), expected);

        // The pieces never show in the history: undoing everything gives
        // back the text exactly, redoing everything the edited one.
        while (input.undo()) {}
        QCOMPARE(input.text(), start);
        QCOMPARE(follower, start);
        while (input.redo()) {}
        QCOMPARE(input.text(), expected);
        QCOMPARE(follower, expected);
        check_pieces(input.editor(), expected);
    }

    // Moving and deleting by word crosses the pieces as if the line were
    // whole: each key lands where it lands in a plain text edit holding the
    // same text in one block, including inside a word longer than a piece.
    void word_keys_match_a_plain_editor_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        // "alpha beta " is 11 characters long. The text between the two long words, "  gamma,
        // delta ", has 15, so word + 12000 + 15 is where the second one starts and 4000 more lies
        // well inside its 7000 letters.
        const int word = 11; // where the 12,000-letter word starts
        const QList<QPair<const char *, int>> places{
            {"in the long word", word + 500},       {"in the long word, pieces in", word + 6500},
            {"at the long word's end", word + 12000}, {"at a piece boundary", PIECE},
            {"in the spaces after it", word + 12002}, {"in the second long word", word + 12000 + 15 + 4000},
        };
        const QList<QPair<const char *, QPair<Qt::Key, Qt::KeyboardModifiers>>> keys{
            {"Ctrl+Backspace", {Qt::Key_Backspace, Qt::ControlModifier}},
            {"Ctrl+Delete", {Qt::Key_Delete, Qt::ControlModifier}},
            {"Ctrl+Left", {Qt::Key_Left, Qt::ControlModifier}},
            {"Ctrl+Right", {Qt::Key_Right, Qt::ControlModifier}},
            {"Ctrl+Shift+Left", {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier}},
            {"Ctrl+Shift+Right", {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier}},
        };
        // Six places by six keys give 36 rows, each named after its key and place.
        for (const auto &[place, column] : places)
            for (const auto &[name, k] : keys)
                QTest::addRow("%s, %s", name, place) << column << k.first << k.second;
    }
    void word_keys_match_a_plain_editor()
    {
        QFETCH(int, column);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        const QString line = "alpha beta " + long_line(12000) + "  gamma, delta " + long_line(7000) + " end";
        const QString text = "head\n" + line + "\ntail";

        QPlainTextEdit plain;
        plain.setPlainText(text);
        QTextCursor c = plain.textCursor();
        // The 5 skips "head" and its newline; the plain edit has no pieces, so its positions are
        // string offsets.
        c.setPosition(5 + column);
        plain.setTextCursor(c);
        QTest::keyClick(&plain, key, mods);
        const QString expected = plain.toPlainText();
        const auto place = [&](int offset) {
            // The search starts at offset - 1 so that a newline right behind the cursor is not
            // taken for the start of its line. In "head\nab", offset 4 finds none and gives {0,
            // 4}; offset 7 finds the one at 4 and gives {1, 2}.
            const int line_start = expected.lastIndexOf(u'\n', offset - 1) + 1;
            return TextPosition{int(expected.left(offset).count(u'\n')), offset - line_start};
        };

        EditorInput input;
        input.set_text(text);
        // Without pieces in the document the comparison would pass without testing anything about
        // them.
        QVERIFY(input.editor()->pieces()->any());
        input.set_cursor({1, column});
        QTest::keyClick(input.editor(), key, mods);
        QCOMPARE(input.text().size(), expected.size());
        QVERIFY(input.text() == expected);
        QCOMPARE(input.cursor(), place(plain.textCursor().position()));
        const LinePieces *pieces = input.editor()->pieces();
        // The widget's cursor counts the breaks between pieces, so its anchor has to be converted
        // before it can be compared with the plain edit's.
        const int anchor = pieces->to_logical(input.editor()->textCursor().anchor());
        QCOMPARE(place(anchor), place(plain.textCursor().anchor()));
        check_pieces(input.editor(), expected);
        // One undo step takes a deletion back whole.
        if (input.text() != text) {
            QVERIFY(input.undo());
            QVERIFY(input.text() == text);
        }
    }

    // The window's scroll sync reads and sets the editor's place through
    // EditorView, as logical lines: the long line counts once, and a place
    // inside it runs over all its pieces by characters.
    void the_view_places_logical_lines_data()
    {
        // Lines count from 1 here and the fraction is a share of the line's characters, so 2.25
        // means a quarter of the way into the long line.
        QTest::addColumn<double>("place");
        QTest::newRow("the first line") << 1.0;
        QTest::newRow("the long line's start") << 2.0;
        QTest::newRow("a quarter into the long line") << 2.25;
        QTest::newRow("in the long line's last piece") << 2.95;
        QTest::newRow("the line after it") << 3.0;
        QTest::newRow("further down") << 40.0;
    }
    void the_view_places_logical_lines()
    {
        QFETCH(double, place);
        EditorInput input;
        QString text = START;
        for (int i = 0; i < 200; ++i) text += QStringLiteral("\nline %1").arg(i + 4);
        input.set_text(text);
        CodeEditor *editor = input.editor();
        editor->resize(400, 300);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        EditorView &view = *input.view();
        QVERIFY(view.at_edge(false));

        view.scroll_to_line(place);
        // The view scrolls by whole rows: a row of the long line holds a few
        // dozen of its characters.
        QVERIFY2(std::abs(view.top_line() - place) < 0.02, qPrintable(QString::number(view.top_line())));
        QCOMPARE(view.at_edge(false), place == 1.0);

        view.scroll_to_edge(true);
        QVERIFY(view.at_edge(true));
        QVERIFY(view.top_line() > 150);
    }

    void the_view_names_the_cursor_line_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("line");
        QTest::newRow("head") << 2 << 1;
        QTest::newRow("the long line's first piece") << LINE_AT + 10 << 2;
        QTest::newRow("the long line's last piece") << LINE_AT + int(LINE.size()) - 3 << 2;
        QTest::newRow("tail") << LINE_AT + int(LINE.size()) + 2 << 3;
    }
    void the_view_names_the_cursor_line()
    {
        QFETCH(int, position);
        QFETCH(int, line);
        EditorInput input;
        input.set_text(START);
        QTextCursor c(input.editor()->document());
        // The table gives offsets in the plain string. A QTextCursor also counts the breaks, so an
        // unconverted offset near the line's end would land too early.
        c.setPosition(input.editor()->pieces()->to_document(position));
        input.editor()->setTextCursor(c);
        QCOMPARE(input.view()->cursor_line(), line);
    }

    // One number per logical line, on its first piece.
    // Typing a line past the limit cuts it within the typing's own undo
    // step: one undo takes back what was typed, never only the cut.
    void an_undo_after_typing_past_the_limit_takes_back_the_typing()
    {
        EditorInput input;
        CodeEditor &editor = *input.editor();
        editor.resize(500, 300);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // Three below the limit, so the fourth of the ten letters crosses it and the cut happens
        // in the middle of the typing.
        const QString start = long_line(LinePieces::MAX_PIECE - 3);
        input.set_text(start);
        editor.moveCursor(QTextCursor::End);
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(&editor, Qt::Key_X);
            // Lets queued work run between keys, as it would with a real typist, so work put off
            // until the event loop also falls inside the sequence.
            QCoreApplication::processEvents();
        }
        QVERIFY(editor.document()->blockCount() > 1); // cut into pieces
        const QString typed = input.text();
        QCOMPARE(typed, start + QString(10, u'x'));
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
        // A cut changes the blocks but not the logical text. Had the undo reversed only the cut,
        // the text would still equal what was typed.
        QVERIFY2(input.text() != typed, "the undo took back nothing the user can see");
    }

    void the_gutter_counts_logical_lines()
    {
        EditorInput input;
        input.set_text(START);
        const LinePieces *pieces = input.editor()->pieces();
        QStringList numbers;
        for (QTextBlock b = input.editor()->document()->begin(); b.isValid(); b = b.next())
            numbers << (LinePieces::is_continuation(b) ? "-" : QString::number(pieces->line_number(b) + 1));
        QStringList expected{"1", "2"};
        // The division gives the number of pieces after the first: the full ones beyond it plus
        // the short last one.
        for (int k = 0; k < LINE.size() / PIECE; ++k) expected << "-";
        expected << "3";
        QCOMPARE(numbers, expected);
    }
};

QTEST_MAIN(TestEditorLongLines)
#include "test_editor_long_lines.moc"
