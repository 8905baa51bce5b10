// The key parser on its own: which commands a key sequence yields, with which
// counts, and what is left pending afterwards.
#include "vim_test_support.h"

#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {

// Feeds key sequences straight into a VimState, with no editor behind it, and compares two strings
// per row: the commands that came out, and what is still pending at the end. The rows use the
// compact notation that parse_keys expands into a key name, Shift and Control. Small helpers turn
// commands and state into text, so that a failing row prints something readable. The remaining
// tests fill the state's fields by hand, to reach combinations and buffers that typed keys do not
// produce, and check what Escape and take_count leave behind.
QString command_name(VimCommand c)
{
    // Indexed by the enum's integer value, so the order must match the declaration of VimCommand.
    // A command inserted there needs its name at the same place here, or the names after it shift.
    static const char *const names[] = {
        "MoveLeft", "MoveDown", "MoveUp", "MoveRight", "WordForward", "WordBackward",
        "LineStart", "LineEnd", "FirstNonBlank", "GoToFirstLine", "GoToLastLine",
        "InsertBefore", "InsertAfter", "AppendLineEnd", "InsertLineStart", "OpenBelow",
        "OpenAbove", "DeleteChar", "DeleteLines", "YankLines", "PasteBelow", "PasteAbove",
        "DeleteToLineEnd", "ChangeToLineEnd", "JoinLines", "ChangeLine", "Undo", "Redo",
        "ExitInsert"};
    return QString::fromLatin1(names[int(c)]);
}

// "count=12 g op=d insert", empty when nothing is pending in Normal mode.
QString describe(const VimState &s)
{
    // The parts are added in a fixed order, which the expected strings must follow: "d3" gives
    // "count=3 op=d", not the reverse. The register is left out, so a test that cares about it has
    // to compare it separately.
    QStringList parts;
    if (!s.count_buffer.isEmpty()) parts << QStringLiteral("count=") + s.count_buffer;
    if (s.pending_g) parts << QStringLiteral("g");
    if (s.pending_operator) {
        // Also indexed by enum value, so the letters must keep the order of Operator.
        const char *letters[] = {"d", "y", "c"};
        parts << QStringLiteral("op=") + QLatin1String(letters[int(*s.pending_operator)]);
    }
    if (s.mode == VimMode::Insert) parts << QStringLiteral("insert");
    return parts.join(u' ');
}

} // namespace

class TestVimParser : public QObject {
    Q_OBJECT

private slots:
    void keystrokes_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("yields");  // "Command:count ..."
        QTest::addColumn<QString>("pending");

        // Leaving out the last two arguments means the row starts in Normal mode and expects
        // nothing pending. The insert flag sets only the starting mode; a row that should also end
        // in Insert mode must say so in its pending text.
        auto row = [](const char *name, const char *keys, const char *yields,
                      const char *pending = "", bool insert = false) {
            QTest::newRow(name) << insert << QString::fromUtf8(keys) << QString::fromUtf8(yields)
                                << QString::fromUtf8(pending);
        };
        row("motions", "hjklwb", "MoveLeft:1 MoveDown:1 MoveUp:1 MoveRight:1 WordForward:1 "
                                 "WordBackward:1");
        row("line motions", "0<S-$><S-4><S-^><S-6>G",
            "LineStart:1 LineEnd:1 LineEnd:1 FirstNonBlank:1 FirstNonBlank:1 GoToLastLine:1");
        // All six keys fit in one row because the parser only reports these commands and stays in
        // Normal mode itself. Were it to switch modes, the keys after the first would yield
        // nothing.
        row("entering Insert", "iIaAoO",
            "InsertBefore:1 InsertLineStart:1 InsertAfter:1 AppendLineEnd:1 OpenBelow:1 "
            "OpenAbove:1");
        row("edits", "xpPDCJu",
            "DeleteChar:1 PasteBelow:1 PasteAbove:1 DeleteToLineEnd:1 ChangeToLineEnd:1 "
            "JoinLines:1 Undo:1");
        row("doubled operators", "ddyycc", "DeleteLines:1 YankLines:1 ChangeLine:1");
        row("gg", "gg", "GoToFirstLine:1");
        row("Shift letters without entry", "HKLWBXUY", "");
        row("symbols without Shift", "$^", "");
        row("unknown key clears count", "3zj", "MoveDown:1");

        row("count", "12j", "MoveDown:12");
        row("0 after a digit is part of the count", "10j", "MoveDown:10");
        // The first 0 has no digit before it to extend, so it is a motion; 5 then starts a fresh
        // count for j.
        row("0 alone is LineStart", "05j", "LineStart:1 MoveDown:5");
        row("Shift+0 is LineStart", "<S-0>", "LineStart:1");
        row("Shift+0 after a digit counts", "1<S-0>", "", "count=10");
        row("Shift+4 does not start a count", "<S-4>j", "LineEnd:1 MoveDown:1");
        row("4 without Shift is a digit", "4", "", "count=4");
        row("count reaches LineEnd", "3<S-$>", "LineEnd:3");
        row("largest 64-bit count", "18446744073709551615j", "MoveDown:18446744073709551615");
        // One more than the largest 64-bit value. The result must be 1, not the 0 that unsigned
        // wrap-around would give.
        row("count overflow is 1", "18446744073709551616j", "MoveDown:1");
        row("twenty nines is 1", "99999999999999999999j", "MoveDown:1");

        // A count typed before the operator is dropped; the next rows show that only one typed
        // between the two operator keys is used. So 2y3y yanks 3 lines, not 2, 6 or 23.
        row("3dd deletes one line", "3dd", "DeleteLines:1");
        row("d3d deletes three", "d3d", "DeleteLines:3");
        row("2y3y yanks three", "2y3y", "YankLines:3");
        row("c2c", "c2c", "ChangeLine:2");
        // The second key is matched by name alone, so D after d completes the line delete instead
        // of acting as DeleteToLineEnd.
        row("operator completes without Shift check", "dD", "DeleteLines:1");
        row("operator waits with count", "d3", "", "count=3 op=d");
        // The w is used up by cancelling and does not move the cursor, so j is the first key to
        // yield anything.
        row("dw cancels", "dwj", "MoveDown:1");
        row("d3w cancels count too", "d3wj", "MoveDown:1");
        // The first y only cancels the d. The second one starts a new operator, which is still
        // waiting at the end.
        row("other operator cancels", "dyy", "", "op=y");
        row("d then Shift+4 cancels", "d<S-4>", "");

        // The first g already discards the count, as the "3g" row shows, so the finished command
        // has nothing but the default 1 to carry.
        row("5gg carries count 1", "5gg", "GoToFirstLine:1");
        row("5G keeps count", "5G", "GoToLastLine:5");
        row("second g ignores Shift", "gG", "GoToFirstLine:1");
        row("gj consumes j", "gj", "");
        // The 5 ends the prefix and is not kept as a count; the last g then opens a new prefix
        // instead of completing the old one.
        row("g then digit cancels", "g5g", "", "g");
        row("g waits", "3g", "", "g");

        row("Escape cancels count", "3<esc>j", "MoveDown:1");
        row("Escape cancels operator", "d<esc>d", "", "op=d");
        row("Escape cancels g", "g<esc>", "");
        row("Enter cancels", "2<enter>", "");

        row("Control+r", "<C-r>", "Redo:1");
        row("Control+r with count", "3<C-r>", "Redo:3");
        // Redo is accepted while an operator waits and clears it too. Otherwise the j would be
        // used up by cancelling the d and MoveDown would be missing.
        row("Control+r ends pending operator", "d<C-r>j", "Redo:1 MoveDown:1");
        row("Control+r takes count after operator", "d3<C-r>", "Redo:3");
        row("Control+r ends pending g", "g<C-r>j", "Redo:1 MoveDown:1");
        row("Control+Shift+r", "<C-R>", "Redo:1");
        row("Control+j acts as j", "<C-j>", "MoveDown:1");
        row("Control+5 acts as 5", "<C-5>j", "MoveDown:5");
        row("Control+s has no entry", "<C-s>", "");

        // No "insert" is expected as pending, so the parser itself must return to Normal mode when
        // it yields ExitInsert.
        row("Escape in Insert", "<esc>", "ExitInsert:1", "", true);
        row("keys in Insert yield nothing", "3dj", "", "insert", true);
        row("Escape twice", "<esc><esc>", "ExitInsert:1", "", true);
    }
    void keystrokes()
    {
        QFETCH(bool, insert);
        QFETCH(QString, keys);
        QFETCH(QString, yields);
        QFETCH(QString, pending);
        VimState state;
        state.enabled = true;
        if (insert) state.mode = VimMode::Insert;
        QStringList got;
        for (const Key &key : parse_keys(keys)) {
            // An empty result covers both a key stored as pending and a key that was ignored or
            // cancelled something; the final comparison of the pending text tells them apart.
            const auto parsed = state.handle_keystroke(key.name, key.shift, key.control);
            if (!parsed) continue;
            got << QStringLiteral("%1:%2").arg(command_name(parsed->command)).arg(parsed->count);
            // Nothing may linger once a command is out.
            QCOMPARE(describe(state), QString());
        }
        QCOMPARE(got.join(u' '), yields);
        QCOMPARE(describe(state), pending);
    }

    // A pending state that Escape in Insert mode must clear, even though the
    // parser never leaves one behind when entering Insert mode.
    void escape_in_insert_clears_everything()
    {
        VimState state;
        state.mode = VimMode::Insert;
        state.count_buffer = QStringLiteral("4");
        state.pending_g = true;
        state.pending_operator = Operator::Yank;
        state.register_ = QStringLiteral("kept");
        const auto parsed = state.handle_keystroke(QStringLiteral("escape"), false, false);
        // The count is 1 although "4" was buffered: the leftover is thrown away, not passed on
        // with ExitInsert.
        QCOMPARE(parsed, std::optional(ParsedCommand{VimCommand::ExitInsert, 1}));
        QCOMPARE(describe(state), QString());
        QCOMPARE(state.register_, QStringLiteral("kept"));
    }

    void take_count_data()
    {
        QTest::addColumn<QString>("buffer");
        QTest::addColumn<quint64>("count");
        QTest::newRow("empty") << "" << quint64(1);
        // Typed keys do not produce this buffer, since a 0 with no digit before it is a motion;
        // take_count still has to turn it into 1.
        QTest::newRow("zero") << "0" << quint64(1);
        QTest::newRow("plain") << "42" << quint64(42);
        QTest::newRow("leading zeros") << "007" << quint64(7);
        QTest::newRow("largest") << "18446744073709551615" << quint64(18446744073709551615ull);
        QTest::newRow("one past largest") << "18446744073709551616" << quint64(1);
        QTest::newRow("twenty nines") << "99999999999999999999" << quint64(1);
        // The whole buffer is rejected, with no fallback to the leading 12.
        QTest::newRow("not decimal") << "12a" << quint64(1);
    }
    void take_count()
    {
        QFETCH(QString, buffer);
        QFETCH(quint64, count);
        VimState state;
        state.count_buffer = buffer;
        QCOMPARE(state.take_count(), count);
        // The buffer must be emptied even when its content was unusable, or it would leak into the
        // next command.
        QVERIFY(state.count_buffer.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVimParser)
#include "test_vim_parser.moc"
