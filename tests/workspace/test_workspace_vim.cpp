// Modal editing at the workspace level: which keys the interceptor takes, the
// glue that runs commands on a tab's input and keeps `content` in step, and
// the per-tab state.
#include "support/workspace_helpers.h"
#include "vim_workspace_support.h"

#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {

// The state a tab is put in before a key is tried: modal editing off, or on in one of two modes.
enum class Setup { Off, Normal, Insert };

// The flags are positional, in the order shift, ctrl, meta, alt, so Alt alone needs three false
// values before it.
Keystroke stroke(const QString &key, bool shift = false, bool ctrl = false, bool meta = false, bool alt = false)
{
    Keystroke k;
    k.key = key;
    k.shift = shift;
    k.ctrl = ctrl;
    k.meta = meta;
    k.alt = alt;
    return k;
}

} // namespace

// Test data columns travel as QVariant, so these types must be known to the meta-type system
// before addColumn and QFETCH name them.
Q_DECLARE_METATYPE(Keystroke)
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(VimMode)

class TestWorkspaceVim : public QObject {
    Q_OBJECT

private slots:
    void claims_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Keystroke>("key");
        QTest::addColumn<bool>("claimed");

        // With modal editing off no key is claimed, not even escape or the redo chord.
        QTest::newRow("off: letter") << Setup::Off << stroke("j") << false;
        QTest::newRow("off: escape") << Setup::Off << stroke("escape") << false;
        QTest::newRow("off: Ctrl+R") << Setup::Off << stroke("r", false, true) << false;

        // In Normal mode keys without Ctrl are claimed even if no command uses them, since an
        // unclaimed one would be typed into the text. Function keys are the exception.
        QTest::newRow("normal: letter") << Setup::Normal << stroke("j") << true;
        QTest::newRow("normal: Shift+letter") << Setup::Normal << stroke("g", true) << true;
        QTest::newRow("normal: digit") << Setup::Normal << stroke("5") << true;
        QTest::newRow("normal: escape") << Setup::Normal << stroke("escape") << true;
        QTest::newRow("normal: arrow") << Setup::Normal << stroke("left") << true;
        QTest::newRow("normal: enter") << Setup::Normal << stroke("enter") << true;
        QTest::newRow("normal: backspace") << Setup::Normal << stroke("backspace") << true;
        QTest::newRow("normal: tab") << Setup::Normal << stroke("tab") << true;
        // Claiming a bare Shift keeps it from the editor; that it leaves a pending command alone
        // is checked in keys_data.
        QTest::newRow("normal: Shift alone") << Setup::Normal << stroke("shift", true) << true;
        QTest::newRow("normal: Alt+letter") << Setup::Normal << stroke("j", false, false, false, true) << true;
        QTest::newRow("normal: Meta+letter") << Setup::Normal << stroke("j", false, false, true) << true;
        // Redo is the one Ctrl chord taken here, with or without Shift.
        QTest::newRow("normal: Ctrl+R is redo") << Setup::Normal << stroke("r", false, true) << true;
        QTest::newRow("normal: Ctrl+Shift+R is redo") << Setup::Normal << stroke("r", true, true) << true;
        QTest::newRow("normal: Ctrl+S passes") << Setup::Normal << stroke("s", false, true) << false;
        QTest::newRow("normal: Ctrl+J passes") << Setup::Normal << stroke("j", false, true) << false;
        // This chord closes a tab, so it has to get past modal editing to the tab shortcuts.
        QTest::newRow("normal: Ctrl+W passes") << Setup::Normal << stroke("w", false, true) << false;
        QTest::newRow("normal: Ctrl+Shift+V passes") << Setup::Normal << stroke("v", true, true) << false;
        QTest::newRow("normal: Ctrl+1 passes") << Setup::Normal << stroke("1", false, true) << false;
        QTest::newRow("normal: Ctrl alone passes") << Setup::Normal << stroke("control", false, true) << false;
        // No command is a function key; the window's (F7 spelling, F3 find) reach it.
        QTest::newRow("normal: F7 passes") << Setup::Normal << stroke("f7") << false;
        QTest::newRow("normal: Shift+F3 passes") << Setup::Normal << stroke("f3", true) << false;

        QTest::newRow("insert: letter") << Setup::Insert << stroke("j") << false;
        QTest::newRow("insert: enter") << Setup::Insert << stroke("enter") << false;
        // Insert mode leaves typing to the editor and claims escape alone, the way back to Normal
        // mode. With Ctrl held even that passes.
        QTest::newRow("insert: escape") << Setup::Insert << stroke("escape") << true;
        QTest::newRow("insert: Shift+escape") << Setup::Insert << stroke("escape", true) << true;
        QTest::newRow("insert: Ctrl+escape passes") << Setup::Insert << stroke("escape", false, true) << false;
        QTest::newRow("insert: Ctrl+R passes") << Setup::Insert << stroke("r", false, true) << false;
    }
    void claims()
    {
        QFETCH(Setup, setup);
        QFETCH(Keystroke, key);
        QFETCH(bool, claimed);
        WorkspaceFixture f;
        // The bar in the text stands for the cursor, here at the start of the second line, and
        // marked_text writes it back in the same form.
        show_marked(f.w, "one\n|two\nthree");
        if (setup != Setup::Off) f.w.toggle_vim_mode();
        // The mode is set directly, so no keystroke has gone through the parser before the one
        // being tested.
        if (setup == Setup::Insert) f.w.active_document().vim_state.mode = VimMode::Insert;
        // Something pending, so a claim that touched the parser would show.
        if (setup == Setup::Normal) press_keys(f.w, "d2");
        // This is a copy, while after further down refers to the live state, so the comparison
        // shows whether asking about a key changed anything.
        const VimState before = f.w.active_document().vim_state;
        QSignalSpy changed(&f.w, &Workspace::changed);

        // Asking must be free of side effects: the pending d and its count, the mode, the text and
        // the cursor stay, and no signal goes out. Only the interceptor below may act.
        QCOMPARE(f.w.claims_vim_key(key), claimed);

        const VimState &after = f.w.active_document().vim_state;
        QCOMPARE(after.count_buffer, before.count_buffer);
        QCOMPARE(after.pending_operator, before.pending_operator);
        QCOMPARE(after.mode, before.mode);
        QCOMPARE(marked_text(f.w), QString("one\n|two\nthree"));
        QCOMPARE(changed.count(), 0);
        // The handler takes exactly what the claim says, and nothing else.
        QCOMPARE(f.w.intercept_vim_keys(key), claimed);
        // A key that is passed on leaves no trace, so the window is not redrawn for it.
        if (!claimed) QCOMPARE(changed.count(), 0);
    }

    // Keys pressed through the interceptor; keys it leaves alone are typed.
    void keys_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<VimMode>("mode");

        // j goes down to the start of "two" and l one to the right, which puts the cursor before
        // the w.
        QTest::newRow("letters move, nothing is typed")
            << "|one\ntwo" << "jl" << "one\nt|wo" << VimMode::Normal;
        // The keys are taken and dropped: neither the arrow nor enter reaches the editor, so the
        // cursor and text stay.
        QTest::newRow("keys without an entry do nothing")
            << "one\nt|wo" << "<left><enter><backspace><tab>zq" << "one\nt|wo" << VimMode::Normal;
        QTest::newRow("Ctrl chords pass and type nothing")
            << "one\nt|wo" << "<C-s><C-j>" << "one\nt|wo" << VimMode::Normal;
        // The count 2 has to survive the Shift press: the cursor goes from a to c. Were it lost, j
        // would stop at b.
        QTest::newRow("Shift alone keeps a count")
            << "|a\nb\nc\nd" << "2<shift>j" << "a\nb\n|c\nd" << VimMode::Normal;
        // The two d presses still join into one line deletion, and the cursor lands on the line
        // that moves up.
        QTest::newRow("Shift alone keeps an operator")
            << "a\n|b\nc" << "d<shift>d" << "a\n|c" << VimMode::Normal;
        QTest::newRow("Shift alone keeps the first g")
            << "a\nb\n|c" << "g<shift>g" << "|a\nb\nc" << VimMode::Normal;
        // Escape drops the 3, so j moves one line and not three.
        QTest::newRow("escape cancels a pending count")
            << "|a\nb\nc\nd" << "3<esc>j" << "a\n|b\nc\nd" << VimMode::Normal;
        // After typing, the cursor stands behind the y. Escape moves it back by one, onto the y,
        // as leaving Insert mode does in Vim.
        QTest::newRow("insert mode types until escape")
            << "|ab" << "ixy<esc>" << "x|yab" << VimMode::Normal;
        // Only the a is a command: it steps past the x and enters Insert mode, and the b and c are
        // then typed there.
        QTest::newRow("abc enters insert after the a")
            << "|xy" << "abc" << "xbc|y" << VimMode::Insert;
        // dd removes the b line, u brings it back and Ctrl+R removes it again, so the result
        // matches a single dd.
        QTest::newRow("Ctrl+R redoes after u")
            << "a\n|b\nc" << "ddu<C-r>" << "a\n|c" << VimMode::Normal;
        // The o opens a line below the cursor's. Both k presses are then typed, though in Normal
        // mode they would move up.
        QTest::newRow("o opens a line and types there")
            << "|a\nb" << "okk<esc>" << "a\nk|k\nb" << VimMode::Normal;
    }
    void keys()
    {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QFETCH(VimMode, mode);
        WorkspaceFixture f;
        show_marked(f.w, start);
        f.w.toggle_vim_mode();
        press_keys(f.w, keys);
        QCOMPARE(marked_text(f.w), expected);
        QCOMPARE(f.w.active_document().vim_state.mode, mode);
        // Commands change the input, and content must follow, or a save would write an old text.
        QCOMPARE(f.w.active_document().content, f.w.active_document().input->text());
    }

    void toggle_is_per_tab()
    {
        WorkspaceFixture f;
        const TabId first = f.w.active_tab();
        f.w.toggle_vim_mode();
        press_keys(f.w, "i");
        QCOMPARE(f.w.active_document().vim_state.mode, VimMode::Insert);

        f.w.new_file();
        const TabId second = f.w.active_tab();
        QVERIFY(!f.w.active_document().vim_state.enabled);
        QVERIFY(!f.w.claims_vim_key(stroke("j")));
        // Modal editing is off in this tab, so the same helper that sent commands before now types
        // the letter.
        press_keys(f.w, "j");
        QCOMPARE(f.w.active_document().content, QString("j"));

        f.w.toggle_vim_mode();
        QCOMPARE(f.w.active_document().vim_state.mode, VimMode::Normal);
        QVERIFY(f.w.claims_vim_key(stroke("j")));
        // Switching the second tab on must not reset the first, which still waits in Insert mode.
        QVERIFY(f.w.find_tab(first)->vim_state.enabled);
        QCOMPARE(f.w.find_tab(first)->vim_state.mode, VimMode::Insert);

        // Back on the first tab its own Insert mode decides: letters are typed.
        f.w.activate_tab(first);
        // An unclaimed letter alone could also mean that the mode is off, which is why enabled was
        // checked above.
        QVERIFY(!f.w.claims_vim_key(stroke("j")));
        f.w.toggle_vim_mode();
        QVERIFY(!f.w.find_tab(first)->vim_state.enabled);
        QVERIFY(f.w.find_tab(second)->vim_state.enabled);
        // Switching the mode on again starts in Normal mode.
        f.w.toggle_vim_mode();
        QCOMPARE(f.w.find_tab(first)->vim_state.mode, VimMode::Normal);
    }

    void register_survives_toggling()
    {
        WorkspaceFixture f;
        show_marked(f.w, "|one\ntwo");
        f.w.toggle_vim_mode();
        // yy copies the first line, and j then moves down, so the paste has to land below "two".
        press_keys(f.w, "yyj");
        f.w.toggle_vim_mode();
        QVERIFY(!f.w.claims_vim_key(stroke("p")));
        f.w.toggle_vim_mode();
        press_keys(f.w, "p");
        // The register holds "one" without a line end, yet the paste makes a line of its own and
        // puts the cursor at its start.
        QCOMPARE(marked_text(f.w), QString("one\ntwo\n|one"));
        QCOMPARE(f.w.active_document().vim_state.register_, QString("one"));

        // Each tab has its own register.
        f.w.new_file();
        f.w.toggle_vim_mode();
        QCOMPARE(f.w.active_document().vim_state.register_, QString());
        // Pasting from an empty register leaves the text alone and does not open a blank line.
        press_keys(f.w, "p");
        QCOMPARE(f.w.active_document().content, QString());
    }

    void undo_and_redo_follow_content_and_dirty()
    {
        WorkspaceFixture f;
        show_marked(f.w, "a\n|b\nc");
        f.w.toggle_vim_mode();
        QSignalSpy changed(&f.w, &Workspace::changed);
        // A reference, so each check below sees the document as the latest command left it.
        const TabDocument &doc = f.w.active_document();

        press_keys(f.w, "dd");
        QCOMPARE(doc.content, QString("a\nc"));
        QVERIFY(doc.is_dirty());
        QVERIFY(changed.count() > 0);

        changed.clear();
        press_keys(f.w, "u");
        QCOMPARE(doc.content, QString("a\nb\nc"));
        QCOMPARE(doc.input->text(), doc.content);
        // Undo restores the saved text, and that alone makes the tab clean again.
        QVERIFY(!doc.is_dirty());
        QVERIFY(changed.count() > 0);

        changed.clear();
        press_keys(f.w, "<C-r>");
        QCOMPARE(doc.content, QString("a\nc"));
        QVERIFY(doc.is_dirty());
        QVERIFY(changed.count() > 0);

        // Nothing left to redo: the text stays, the redo count does not spin.
        press_keys(f.w, "99<C-r>");
        QCOMPARE(doc.content, QString("a\nc"));
        // Nine undos meet one change and stop at the text that show_marked set up, so the setup is
        // not an undo step itself. The tab being clean shows that this text also counts as saved.
        press_keys(f.w, "9u");
        QCOMPARE(doc.content, QString("a\nb\nc"));
        QVERIFY(!doc.is_dirty());
    }

    // The status bar shows the mode and the cursor, so both must re-render.
    void notifies_for_the_status_bar()
    {
        WorkspaceFixture f;
        show_marked(f.w, "|one\ntwo");
        TextInput &input = *f.w.active_document().input;
        QSignalSpy changed(&f.w, &Workspace::changed);

        // Positions are line and column counted from 0, so this is the second character of "two".
        input.set_cursor({1, 1});
        QCOMPARE(changed.count(), 0); // modal editing off: cursor moves cost nothing

        f.w.toggle_vim_mode();
        // Whatever toggling sent is dropped, so the count below belongs to the cursor move.
        changed.clear();
        input.set_cursor({0, 2});
        QCOMPARE(changed.count(), 1); // e.g. a mouse click while modal editing is on

        changed.clear();
        // The operator waits for a motion. Neither mode nor cursor has changed, so a redraw would
        // show nothing new.
        f.w.handle_vim_keystroke("d", false, false);
        QCOMPARE(changed.count(), 0); // nothing parsed yet, nothing to show
        // Escape discards the pending d and stays in Normal mode, so this is silent too, and the i
        // that follows is read as a command of its own.
        f.w.handle_vim_keystroke("escape", false, false);
        QCOMPARE(changed.count(), 0);
        f.w.handle_vim_keystroke("i", false, false);
        QVERIFY(changed.count() > 0); // the mode changed, the text did not

        // An inactive tab's cursor does not re-render the window.
        const TabId first = f.w.active_tab();
        // Modal editing is still on in the first tab, so the silence that follows can come only
        // from that tab being inactive.
        f.w.new_file();
        changed.clear();
        f.w.find_tab(first)->input->set_cursor({1, 0});
        QCOMPARE(changed.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceVim)
#include "test_workspace_vim.moc"
