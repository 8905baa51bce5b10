// One-line cases for the modal commands: a text with the cursor written as
// "|", the keys typed, and the text, cursor, register and mode afterwards.
#include "vim_test_support.h"

#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {

// Runs short key sequences against a Driver, which feeds them to the modal state and applies the
// resulting commands to an in-memory editor. The tables that share columns() and run() compare the
// marked text, register and mode with the row's expectations. Visual mode and undo/redo have their
// own columns because they check a selection and a history instead. Each data row starts from a
// new Driver, so no register, count or undo step carries over. The three cursor and surrogate
// cases at the end need no table, since they set up states the "|" notation cannot express or
// check more than once.
const QString N = QStringLiteral("normal");
const QString I = QStringLiteral("insert");

// Adds one row for run(). Leaving out reg demands an empty register, not an unchecked one. Since
// start_reg comes last, a row that needs it must also spell out the mode, as in "keep", N, "keep".
void row(const char *name, const QString &before, const QString &keys, const QString &after,
         const QString &reg = {}, const QString &mode = N, const QString &start_reg = {})
{
    // The values must follow the order in columns(). Qt Test checks only their types, and all six
    // are QString, so two swapped values would go unnoticed here.
    QTest::newRow(name) << before << keys << after << reg << mode << start_reg;
}

} // namespace

class TestVimCommands : public QObject {
    Q_OBJECT

private:
    // Must run before the first row() of a data function. It sits outside the private slots, as
    // does run(), because Qt Test would otherwise call it as a test.
    void columns()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("reg");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("start_reg");
    }

    // A failing QCOMPARE returns from run() only, not from its caller. That is enough as long as
    // the calling slot does nothing afterwards.
    void run()
    {
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QFETCH(QString, reg);
        QFETCH(QString, mode);
        QFETCH(QString, start_reg);
        Driver d(before, start_reg);
        d.type(keys);
        QCOMPARE(d.marked(), after);
        QCOMPARE(d.state.register_, reg);
        // Visual counts as "normal" here, because only Insert is told apart. Rows that must know
        // whether Visual is on belong in visual_data().
        QCOMPARE(d.state.mode == VimMode::Insert ? I : N, mode);
        // Filled when a command's returned text differs from the editor's, or when the text
        // changed without being returned.
        QCOMPARE(d.failures, QStringList());
        // Catches cursors outside the text or inside a surrogate pair, and a replace_text() call
        // that changes nothing. So x in an empty document must leave the text alone instead of
        // writing it back.
        QCOMPARE(d.editor.violations, QStringList());
    }

private slots:
    // Visual mode: the text after (cursor "|" for the modal cursor's host
    // position), the selected text, the register and whether Visual is on.
    void visual_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("reg");
        QTest::addColumn<bool>("visual");
        QTest::newRow("v selects the character") << "a|bc" << "v" << "b" << "" << "" << true;
        QTest::newRow("l stretches it") << "|abcd" << "vll" << "abc" << "" << "" << true;
        // The character Visual started on stays selected when moving left: from d at column 3, two
        // steps reach b at column 1, and the selection covers columns 1 to 4.
        QTest::newRow("h goes the other way") << "abc|d" << "vhh" << "bcd" << "" << "" << true;
        // The second w lands on the t of "three" at column 8. The character under the cursor
        // belongs to the selection, so it ends at column 9.
        QTest::newRow("w and a count") << "|one two three" << "v2w" << "one two t" << "" << "" << true;
        QTest::newRow("$ to the line end") << "a|bc\nd" << "v<S-$>" << "bc" << "" << "" << true;
        QTest::newRow("j over lines") << "a|b\ncd" << "vj" << "b\ncd" << "" << "" << true;
        // Unlike Escape in Insert mode, this does not step left: the cursor stays on c, the last
        // character selected.
        QTest::newRow("escape leaves it") << "a|bc" << "vl<esc>" << "" << "ab|c" << "" << false;
        QTest::newRow("v leaves it") << "a|bc" << "vlv" << "" << "ab|c" << "" << false;
        QTest::newRow("d deletes it") << "a|bcd" << "vld" << "" << "a|d" << "bc" << false;
        QTest::newRow("x deletes it") << "|abc" << "vx" << "" << "|bc" << "a" << false;
        QTest::newRow("d at the line end") << "ab|c" << "vd" << "" << "a|b" << "c" << false;
        QTest::newRow("y copies it") << "a|bcd" << "vly" << "" << "a|bcd" << "bc" << false;
        QTest::newRow("no insert from Visual") << "a|bc" << "vi" << "b" << "" << "" << true;
        // c is dropped instead of waiting for a motion, so the l after it still stretches the
        // selection from "b" to "bc".
        QTest::newRow("no operator pending") << "a|bc" << "vcl" << "bc" << "" << "" << true;
    }
    void visual()
    {
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, selected);
        QFETCH(QString, after);
        QFETCH(QString, reg);
        QFETCH(bool, visual);
        Driver d(before);
        d.type(keys);
        QCOMPARE(d.editor.selected(), selected);
        // An empty "after" means the cursor is not compared. This cannot hide a real expectation,
        // since marked() contains a "|" even for an empty text.
        if (!after.isEmpty()) QCOMPARE(d.marked(), after);
        QCOMPARE(d.state.register_, reg);
        QCOMPARE(d.state.mode == VimMode::Visual, visual);
        QCOMPARE(d.failures, QStringList());
        QCOMPARE(d.editor.violations, QStringList());
    }

    void motions_data()
    {
        columns();
        row("h", "ab|c", "h", "a|bc");
        row("h with count", "abc|d", "2h", "a|bcd");
        row("h count past line start", "ab|c", "3h", "|abc");
        row("h at column 0 stays", "a\n|b", "h", "a\n|b");
        row("l", "|abc", "l", "a|bc");
        row("l never passes the last character", "a|bc", "5l", "ab|c");
        row("l on empty line", "a\n|\nb", "l", "a\n|\nb");
        row("j keeps column", "ab|c\ndef", "j", "abc\nde|f");
        row("j clamps to last character", "ab|c\nde", "j", "abc\nd|e");
        // No wanted column is remembered: column 7 is clamped to 2 on "abc", and the next j starts
        // from 2 instead of returning to 7.
        row("j onto empty line", "ab|c\n\nx", "j", "abc\n|\nx");
        row("j through short line loses column", "abcdefg|hij\nabc\nabcdefghij", "jj",
            "abcdefghij\nabc\nab|cdefghij");
        row("j on last line stays", "a\n|b", "j", "a\n|b");
        row("j count past last line", "|a\nb\nc", "5j", "a\nb\n|c");
        // A 0 after another digit extends the count, while a 0 on its own is the motion to the
        // line start. Line index 0 plus 10 is the line "11".
        row("10j counts with 0", "|1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12", "10j",
            "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n|11\n12");
        // The number is above 18446744073709551615, the largest unsigned 64-bit value. It falls
        // back to 1, so j moves a single line, while the largest value itself is accepted and
        // clamped in the next row.
        row("count too large for 64 bits is 1", "|a\nb\nc", "99999999999999999999j", "a\n|b\nc");
        row("largest 64-bit count", "|a\nb\nc", "18446744073709551615j", "a\nb\n|c");
        row("k", "abc\nde|f", "k", "ab|c\ndef");
        row("k clamps column", "a\nxy|z", "k", "|a\nxyz");
        row("k count past first line", "a\nb\n|c", "3k", "|a\nb\nc");
        row("k largest count", "a\nb\n|c", "18446744073709551615k", "|a\nb\nc");
        row("0", "ab|c", "0", "|abc");
        row("$ as Shift+4", "|abc", "<S-4>", "ab|c");
        // The count is ignored: 3 does not carry the cursor to a lower line.
        row("$ as Shift+$", "|abc\ndef", "3<S-$>", "ab|c\ndef");
        row("$ on empty line", "a\n|\nb", "<S-$>", "a\n|\nb");
        // The notation sets Shift by itself only for upper-case letters, so a bare "$" arrives
        // without it and must not move the cursor.
        row("$ without Shift does nothing", "|abc", "$", "|abc");
        row("^ skips blanks", " \t a|b", "<S-^>", " \t |ab");
        row("^ as Shift+6", "  a|b", "<S-6>", "  |ab");
        row("^ on blank line goes to 0", "  | ", "<S-^>", "|   ");
        row("gg", "a\nb\n|c", "gg", "|a\nb\nc");
        // gg ignores its count, and so does G below: in six lines, 5gg ends on the first and 5G on
        // the last, not on the fifth.
        row("5gg goes to first line", "a\nb\nc\nd\ne\n|f", "5gg", "|a\nb\nc\nd\ne\nf");
        row("G", "|a\nb\nc", "G", "a\nb\n|c");
        row("5G goes to last line", "|a\nb\nc\nd\ne\nf", "5G", "a\nb\nc\nd\ne\n|f");
        row("G onto empty last line", "|a\n", "G", "a\n|");
        row("empty document: motions stay", "|", "hjkl0<S-$><S-^>wbggG", "|");
    }
    void motions() { run(); }

    void words_data()
    {
        columns();
        row("w to next word", "|foo bar", "w", "foo |bar");
        row("w stops at punctuation", "|foo, bar", "w", "foo|, bar");
        row("w from punctuation", "|foo, bar", "ww", "foo, |bar");
        row("w from a blank", "foo| bar", "w", "foo |bar");
        // w treats the line end as a stop of its own, at column 7 behind the r, where l would not
        // go. The next w crosses to column 0 of the following line, even if that line is indented.
        row("w stops at line end", "foo |bar\nbaz", "w", "foo bar|\nbaz");
        row("w then next line", "foo |bar\nbaz", "ww", "foo bar\n|baz");
        row("w to column 0 of indented line", "foo bar|\n  baz", "w", "foo bar\n|  baz");
        row("w at end of text", "ab|c", "w", "abc|");
        row("w count", "|a b c d", "3w", "a b c |d");
        // The command has to stop once the text ends. Repeating a step for every unit of this
        // count would never finish.
        row("w largest count", "|a b\nc", "18446744073709551615w", "a b\nc|");
        row("b to word start", "foo bar|", "b", "foo |bar");
        row("b over line feed", "foo bar\n|baz", "b", "foo |bar\nbaz");
        row("b onto punctuation run", "foo,, |bar", "b", "foo|,, bar");
        row("b count", "a b c |d", "2b", "a |b c d");
        row("b at start stays", "|abc", "b", "|abc");
        row("b over leading blanks to 0", "  |a", "b", "|  a");
        row("b largest count", "a b\nc|", "18446744073709551615b", "|a b\nc");
    }
    void words() { run(); }

    void unicode_data()
    {
        columns();
        // Emoji are two UTF-16 columns but one character.
        row("h over emoji", "😀😀|x", "h", "😀|😀x");
        row("l over emoji", "|😀😀x", "l", "😀|😀x");
        row("$ before trailing emoji", "|a😀", "<S-$>", "a|😀");
        // Columns are matched by character, not by UTF-16 unit: the cursor is at unit 4 but
        // character 2, so it lands on c at unit 2 of the next line.
        row("j keeps character column", "😀😀|😀\nabcdef", "j", "😀😀😀\nab|cdef");
        row("k into emoji line", "😀😀😀\nab|cdef", "k", "😀😀|😀\nabcdef");
        row("w treats emoji as punctuation", "|ab😀😀 cd", "ww", "ab😀😀 |cd");
        row("b over emoji", "ab😀😀 |cd", "b", "ab|😀😀 cd");
        row("x deletes a whole emoji", "a|😀b", "x", "a|b");
        row("a after emoji", "|😀b", "a", "😀|b", "", I);
        row("Escape steps back over emoji", "😀|b", "i<esc>", "|😀b");
        row("D after emoji", "😀|😀😀", "D", "|😀", "😀😀");
        row("J onto emoji line", "|😀\n  😀", "J", "😀| 😀");
        // The é is not in the same class as "caf", so w stops in front of it, in the middle of the
        // word.
        row("accented letters are punctuation", "|café au", "w", "caf|é au");
    }
    void unicode() { run(); }

    void inserting_data()
    {
        columns();
        row("i keeps cursor", "ab|c", "i", "ab|c", "", I);
        row("i then typing", "ab|c", "ixy", "abxy|c", "", I);
        row("a moves behind cursor", "a|bc", "a", "ab|c", "", I);
        row("a at last character", "ab|c", "a", "abc|", "", I);
        row("a in empty document", "|", "a", "|", "", I);
        // Only the a reaches the engine. It switches to Insert mode, where the Driver has the
        // editor type b and c.
        row("abc types bc after a", "|a", "abc", "abc|", "", I);
        row("A", "|abc\nd", "A", "abc|\nd", "", I);
        row("I to first non-blank", "  a|bc", "I", "  |abc", "", I);
        row("o", "a|b\ncd", "o", "ab\n|\ncd", "", I);
        row("o on last line without final line feed", "a\n|b", "o", "a\nb\n|", "", I);
        row("o then typing", "|ab", "oxy", "ab\nxy|", "", I);
        row("O", "ab\nc|d", "O", "ab\n|\ncd", "", I);
        row("O on first line", "|a", "O", "|\na", "", I);
        row("Escape moves one left", "ab|c", "i<esc>", "a|bc");
        row("Escape at column 0 stays", "|abc", "i<esc>", "|abc");
        row("second Escape only clears", "ab|c", "i<esc><esc>", "a|bc");
        row("C", "ab|cd\ne", "C", "ab|\ne", "cd", I);
        // The empty deletion still overwrites the register, so "old" is lost.
        row("C at line end empties register", "ab|", "C", "ab|", "", I, "old");
        row("cc empties line", "ab\nc|d\nef", "cc", "ab\n|\nef", "cd", I);
        // The count between the two letters is ignored by cc, although d3d and y3y honour it.
        row("c3c changes one line", "a\n|b\nc", "c3c", "a\n|\nc", "b", I);
        row("cc on empty line", "a\n|\nb", "cc", "a\n|\nb", "", I, "old");
    }
    void inserting() { run(); }

    void edits_data()
    {
        columns();
        row("x", "a|bc", "x", "a|c");
        // Deleting b, c and d leaves "a" with the cursor behind it at column 1, so it moves back
        // onto the last character.
        row("3x at column 1 of abcd", "a|bcd", "3x", "|a");
        // With nothing under the cursor, x deletes nothing but still brings the cursor back onto
        // b.
        row("x past the end moves left", "ab|", "x", "a|b");
        row("x never joins lines", "a|\nb", "x", "|a\nb");
        row("x in empty document", "|", "x", "|");
        row("x largest count", "a|bcd\ne", "18446744073709551615x", "|a\ne");
        row("x leaves register", "a|b", "x", "|a", "keep", N, "keep");
        row("dd middle line", "a\n|b\nc", "dd", "a\n|c", "b");
        row("dd last line", "a\n|b", "dd", "|a", "b");
        row("dd only line", "a|bc", "dd", "|", "abc");
        row("dd empty last line", "a\n|", "dd", "|a", "");
        // A count before dd is ignored, while one between the letters, as in d3d, sets the number
        // of lines.
        row("3dd deletes one line", "|a\nb\nc\nd", "3dd", "|b\nc\nd", "a");
        row("d3d deletes three", "|a\nb\nc\nd", "d3d", "|d", "a\nb\nc");
        row("d3d near the end", "a\nb\n|c\nd", "d3d", "a\n|b", "c\nd");
        row("d2d on only line", "a|bc", "d2d", "|", "abc");
        row("dd in empty document then p", "|", "ddp", "|", "");
        row("d with largest count", "|a\nb", "d18446744073709551615d", "|", "a\nb");
        row("yy", "a\n|b\nc", "yy", "a\n|b\nc", "b");
        row("2yy yanks one line", "|a\nb", "2yy", "|a\nb", "a");
        row("y2y from empty line then p", "|\nx", "y2yp", "\n|\nx\nx", "\nx");
        row("y5y stops at last line", "a\n|b\nc", "y5y", "a\n|b\nc", "b\nc");
        row("p on last line", "|x", "p", "x\n|a", "a", N, "a");
        row("p ignores count", "|x", "3p", "x\n|a", "a", N, "a");
        row("p multi-line register", "|x\ny", "p", "x\n|a\nb\ny", "a\nb", N, "a\nb");
        row("P on first line", "|x\ny", "P", "|a\nx\ny", "a", N, "a");
        row("p with empty register", "|x", "pP", "|x");
        row("yy then p pastes below", "|a\nb", "yyjp", "a\nb\n|a", "a");
        row("D at column 0", "|abc", "D", "|", "abc");
        row("D mid-line", "ab|cd\ne", "D", "a|b\ne", "cd");
        row("D at line end", "abc|", "D", "ab|c", "", N, "old");
        row("J", "|a\nb", "J", "a| b");
        row("J strips leading blanks", "|a\n   b", "J", "a| b");
        row("J strips Unicode white space", "|a\n\u3000\u00a0b", "J", "a| b");
        row("J with empty next line", "|a\n", "J", "a| ");
        row("J with blank next line", "|a\n  \nb", "J", "a| \nb");
        row("J keeps trailing blanks", "a |\nb", "J", "a | b");
        // The count is the number of joins, not of lines: two joins merge a, b and c. The cursor
        // stays at the first join, column 1.
        row("J count joins that many times", "|a\nb\nc\nd", "2J", "a| b c\nd");
        row("J largest count", "|a\nb\nc", "18446744073709551615J", "a| b c");
        row("J on last line", "a\n|b", "J", "a\n|b");
    }
    void edits() { run(); }

    void cancel_paths_data()
    {
        columns();
        // The w that cancels d is used up and does not move the cursor, so x deletes a at column
        // 0.
        row("dw cancels and consumes w", "|ab cd", "dwx", "|b cd");
        row("d$ cancels", "a|bc", "d<S-$>x", "a|c");
        row("dG cancels", "|a\nb", "dG", "|a\nb");
        row("cw stays in Normal mode", "|ab", "cw", "|ab");
        row("yj cancels", "|a\nb", "yjp", "|a\nb");
        // The second count replaces the first. Multiplying them to 6 would have yanked all four
        // lines.
        row("2y3y yanks three", "|a\nb\nc\nd", "2y3y", "|a\nb\nc\nd", "a\nb\nc");
        row("gj does nothing", "|a\nb", "gj", "|a\nb");
        row("gj then j moves", "|a\nb", "gjj", "a\n|b");
        row("Escape cancels count", "|a\nb\nc", "2<esc>j", "a\n|b\nc");
        row("Escape cancels operator", "|a\nb", "d<esc>j", "a\n|b");
        row("Escape cancels g", "a\n|b", "g<esc>g", "a\n|b");
        row("Control+j acts as j", "|a\nb", "<C-j>", "a\n|b");
        row("Control+s does nothing", "|a", "<C-s>x", "|");
        row("Enter does nothing in Normal mode", "|a\nb", "<enter>", "|a\nb");
    }
    void cancel_paths() { run(); }

    void history_data()
    {
        columns();
        row("u undoes dd", "a\n|b\nc", "ddu", "a\n|b\nc", "b");
        row("u undoes one step", "a\n|b\nc", "ddddu", "a\n|c", "c");
        row("2u undoes two", "a\n|b\nc", "dddd2u", "a\n|b\nc", "c");
        row("u with largest count stops", "a\n|b", "dd18446744073709551615u", "a\n|b", "b");
        row("u with nothing to undo", "a|b", "u", "a|b");
        // The second u finds nothing to undo and must leave the redo history intact, so Control+r
        // still brings back the deletion.
        row("Control+r redoes", "a\n|b\nc", "dduu<C-r>", "a\n|c", "b");
        row("2 Control+r", "a\n|b\nc", "dddd2u2<C-r>", "|a", "c");
        row("Control+r largest count", "a\n|b\nc", "dddd2u18446744073709551615<C-r>", "|a",
            "c");
    }
    void history() { run(); }

    // Every text-changing command is one undo step, and redo restores it.
    void undo_redo_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::newRow("o") << "a|b\nc" << "o<esc>";
        QTest::newRow("O") << "a\n|b" << "O<esc>";
        QTest::newRow("C") << "a|bc" << "C<esc>";
        QTest::newRow("cc") << "a\n|bc" << "cc<esc>";
        QTest::newRow("x") << "a|bc" << "x";
        QTest::newRow("3x") << "a|bcd" << "3x";
        QTest::newRow("dd") << "a\n|b\nc" << "dd";
        QTest::newRow("d2d last lines") << "a\n|b\nc" << "d2d";
        QTest::newRow("dd only line") << "|abc" << "dd";
        QTest::newRow("p") << "|a\nb" << "yyjp";
        QTest::newRow("P") << "|a\nb" << "yyjP";
        QTest::newRow("D") << "a|bc" << "D";
        QTest::newRow("J") << "|a\n  b" << "J";
        QTest::newRow("3J") << "|a\nb\nc\nd" << "3J";
        QTest::newRow("emoji x") << "😀|😀😀" << "2x";
    }
    void undo_redo()
    {
        QFETCH(QString, before);
        QFETCH(QString, keys);
        Driver d(before);
        d.type(keys);
        const QString changed = d.editor.text();
        // Guards against a row whose keys do nothing, for which the comparisons after undo and
        // redo would prove little.
        QVERIFY(changed != parse_marked(before).text);
        // Each replace_text() call stores one snapshot, so a command that writes the text twice
        // fails here.
        QCOMPARE(d.editor.undo_depth(), 1);
        // Needs Normal mode, since in Insert mode the u would be typed as text. That is why the o,
        // O, C and cc rows end in <esc>.
        d.type(QStringLiteral("u"));
        QCOMPARE(d.editor.text(), parse_marked(before).text);
        d.type(QStringLiteral("<C-r>"));
        QCOMPARE(d.editor.text(), changed);
        QCOMPARE(d.failures, QStringList());
        QCOMPARE(d.editor.violations, QStringList());
    }

    // The editor may report a column between the halves of a surrogate pair;
    // the engine reads it as the character that pair forms.
    void cursor_inside_surrogate_pair()
    {
        const QString emoji = QStringLiteral("😀");
        Driver d(QStringLiteral("|a") + emoji + QStringLiteral("b"));
        d.editor.set_cursor({0, 2});  // between the halves
        // The fake editor records the bad position set above but keeps it. Clearing the list
        // leaves only violations caused by the command itself.
        d.editor.violations.clear();
        d.type(QStringLiteral("x"));
        QCOMPARE(d.marked(), QStringLiteral("a|b"));
        QCOMPARE(d.editor.violations, QStringList());
    }

    void cursor_beyond_text_is_clamped()
    {
        Driver d(QStringLiteral("ab\n|cd"));
        d.editor.set_cursor({7, 40});
        d.editor.violations.clear();
        d.type(QStringLiteral("x"));
        QCOMPARE(d.marked(), QStringLiteral("ab\nc|d"));
        QCOMPARE(d.editor.violations, QStringList());
    }

    // A surrogate without its partner survives an edit elsewhere on the line.
    void lone_surrogate_kept()
    {
        const QString lone(QChar(0xD83D));
        Driver d(QStringLiteral("|a") + lone + QStringLiteral("b"));
        d.type(QStringLiteral("x"));
        QCOMPARE(d.editor.text(), lone + QStringLiteral("b"));
        // l steps from the lone surrogate to b as over one character, and x then removes b only.
        d.type(QStringLiteral("lx"));
        QCOMPARE(d.editor.text(), lone);
        QCOMPARE(d.failures, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestVimCommands)
#include "test_vim_commands.moc"
