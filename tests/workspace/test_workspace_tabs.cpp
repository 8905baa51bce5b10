/*
 * Drives a Workspace through opening, switching and closing tabs, toggling its modes and replacing
 * a pending task, and checks the outcome through tab ids, positions and the changed signal. Every
 * test starts from a new fixture with one welcome tab, id 0, and new tabs get the next ids in
 * order. An id stays with its tab, while a position shifts when a tab before it closes. Activating
 * and closing take an id, switch_to_tab takes a position counted from 1, and position_of returns
 * one counted from 0, so the tests convert between them.
 */
#include "core/markdown/blocks.h"
#include "support/fakes.h"
#include "support/workspace_helpers.h"
#include "workspace/workspace.h"
#include "workspace/welcome_text.h"

#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {
// Builds a keystroke with Ctrl held. A brace is passed as the key itself, and shift keeps its
// default, which the tab shortcuts do not look at.
Keystroke ctrl(const QString &key, bool alt = false, bool meta = false)
{
    Keystroke k;
    k.key = key;
    k.ctrl = true;
    k.alt = alt;
    k.meta = meta;
    return k;
}
// Lists the ids in tab order, so one comparison covers which tabs exist and how they are arranged.
QList<TabId> ids(const Workspace &w)
{
    QList<TabId> out;
    for (const Tab &t : w.tabs()) out.append(t.id);
    return out;
}
} // namespace

class TestWorkspaceTabs : public QObject {
    Q_OBJECT
private slots:
    void starts_with_clean_welcome_tab()
    {
        WorkspaceFixture f;
        QCOMPARE(ids(f.w), QList<TabId>{0});
        QCOMPARE(f.w.active_tab(), TabId(0));
        QCOMPARE(f.w.active_document().content, welcome_text());
        // The document keeps its text in content and the input has its own copy; both must start
        // out the same.
        QCOMPARE(f.w.active_document().input->text(), welcome_text());
        QVERIFY(!f.w.active_document().is_dirty());
        QVERIFY(!f.w.active_document().path);
        QVERIFY(f.w.dark_mode());
        QVERIFY(!f.w.preview_mode());
        // The fake host records each appearance it is given, so the list also proves that dark
        // mode was applied once at startup and not repeated.
        QCOMPARE(f.fx.host.appearance, std::vector<bool>{true});
    }

    // What a reader of the welcome tab sees: its headings in order, a code
    // example, a nested list and a rule.
    void welcome_text_reads_as_a_tour()
    {
        const auto blocks = render_preview(welcome_text().toUtf8());
        QStringList headings;
        int code_blocks = 0, rules = 0, nested_items = 0;
        for (const PreviewBlock &b : blocks) {
            if (b.kind == BlockKind::Heading)
                headings << QStringLiteral("%1 %2").arg(b.level).arg(QString::fromUtf8(b.content.text));
            // A bool adds as 0 or 1, so these lines count the blocks that meet both conditions.
            code_blocks += b.kind == BlockKind::CodeBlock && b.content.text.contains("Hello, world!");
            rules += b.kind == BlockKind::Rule;
            nested_items += b.kind == BlockKind::ListItem && b.content.text.contains("Nested bullet");
        }
        // The inner parentheses keep the commas of the list from being taken as further macro
        // arguments.
        QCOMPARE(headings, (QStringList{"1 Markdown Editor", "2 Features", "2 Code Example", "2 Lists",
                                        "3 Smaller Headings", "4 H4 heading", "5 H5 heading", "6 H6 heading"}));
        QCOMPARE(code_blocks, 1);
        QCOMPARE(rules, 1);
        QCOMPARE(nested_items, 1);
        // The tour must arrive whole, down to its last line.
        QVERIFY(welcome_text().endsWith("or the toolbar button.\n"));
        // In pure ASCII each character is one byte in UTF-8, so offsets into the text and into its
        // encoded form agree.
        for (QChar c : welcome_text()) QVERIFY(c.unicode() < 128);
    }

    void typing_and_undoing_tracks_dirty()
    {
        WorkspaceFixture f;
        // The spy is attached after the fixture is built, so signals sent during setup are not
        // counted.
        QSignalSpy changed(&f.w, &Workspace::changed);
        FakeInput *input = fake_input(f.w.active_document().input.get());
        input->type(welcome_text() + "x");
        QVERIFY(f.w.active_document().is_dirty());
        QCOMPARE(changed.count(), 1);
        // Dirty follows from comparing with the saved text, so going back to it by typing cleans
        // the tab just as an undo would.
        input->type(welcome_text());
        QVERIFY(!f.w.active_document().is_dirty());
        QCOMPARE(changed.count(), 2);
        // An unchanged text is no change.
        emit input->text_changed();
        QCOMPARE(changed.count(), 2);
    }

    void new_file_appends_and_activates()
    {
        WorkspaceFixture f;
        f.w.new_file();
        f.w.new_file();
        QCOMPARE(ids(f.w), (QList<TabId>{0, 1, 2}));
        QCOMPARE(f.w.active_tab(), TabId(2));
        QVERIFY(!f.w.active_document().is_dirty());
        QCOMPARE(f.w.active_document().content, QString());
        QCOMPARE(f.w.active_document().display_name(), QString("Untitled"));
    }

    void switching_data()
    {
        QTest::addColumn<int>("start_pos");  // 1-based position of the active tab
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("expected_pos");
        // All rows run with three tabs, so the last position is 3.
        QTest::newRow("next wraps to first") << 3 << "next" << 1;
        QTest::newRow("next moves on") << 1 << "next" << 2;
        QTest::newRow("prev wraps to last") << 1 << "prev" << 3;
        QTest::newRow("prev moves back") << 3 << "prev" << 2;
        QTest::newRow("switch to 2") << 1 << "switch2" << 2;
        QTest::newRow("switch out of range") << 2 << "switch5" << 2;
        // The chord is taken although there is no fifth tab: it does nothing, but it does not
        // travel on to the editor either.
        QTest::newRow("ctrl+5 swallowed") << 2 << "ctrl5" << 2;
        QTest::newRow("ctrl+1") << 3 << "ctrl1" << 1;
        QTest::newRow("ctrl+{") << 1 << "ctrl{" << 3;
        QTest::newRow("ctrl+}") << 3 << "ctrl}" << 1;
    }
    void switching()
    {
        QFETCH(int, start_pos);
        QFETCH(QString, op);
        QFETCH(int, expected_pos);
        WorkspaceFixture f;
        f.w.new_file();
        f.w.new_file();
        // The position given here starts at 1 and position_of starts at 0, hence the subtraction
        // in both checks.
        f.w.switch_to_tab(start_pos);
        QCOMPARE(f.w.position_of(f.w.active_tab()), start_pos - 1);
        // The operation name carries its argument: "switch5" leaves 5 after six characters, and
        // "ctrl{" leaves the brace after four. For a chord the interceptor must also report that
        // it took the key.
        if (op == "next") f.w.next_tab();
        else if (op == "prev") f.w.prev_tab();
        else if (op.startsWith("switch")) f.w.switch_to_tab(op.mid(6).toInt());
        else QVERIFY(f.w.intercept_tab_shortcuts(ctrl(op.mid(4))));
        QCOMPARE(f.w.position_of(f.w.active_tab()), expected_pos - 1);
    }

    void single_tab_cycles_to_itself()
    {
        // With one tab, stepping either way wraps round to the same tab.
        WorkspaceFixture f;
        f.w.next_tab();
        QCOMPARE(f.w.active_tab(), TabId(0));
        f.w.prev_tab();
        QCOMPARE(f.w.active_tab(), TabId(0));
    }

    void shortcut_filter_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<bool>("meta");
        QTest::addColumn<bool>("taken");
        QTest::newRow("ctrl+1") << "1" << true << false << false << true;
        // Alt or Meta beside Ctrl makes it a different chord, which is left alone.
        QTest::newRow("ctrl+alt+1") << "1" << true << true << false << false;
        QTest::newRow("ctrl+meta+1") << "1" << true << false << true << false;
        QTest::newRow("plain 1") << "1" << false << false << false << false;
        // Positions start at 1, so zero names no tab.
        QTest::newRow("ctrl+0") << "0" << true << false << false << false;
        QTest::newRow("ctrl+n") << "n" << true << false << false << false;
        QTest::newRow("ctrl+w") << "w" << true << false << false << true;
        QTest::newRow("ctrl+escape") << "escape" << true << false << false << false;
    }
    void shortcut_filter()
    {
        QFETCH(QString, key);
        QFETCH(bool, ctrl);
        QFETCH(bool, alt);
        QFETCH(bool, meta);
        QFETCH(bool, taken);
        // The local ctrl hides the helper of that name, so the keystroke is built in place. Its
        // members run ctrl, meta, alt, shift, while the columns have alt before meta; swapping the
        // two would mix up the rows.
        Keystroke k{key, ctrl, meta, alt, false};
        QCOMPARE(Workspace::is_tab_shortcut(k), taken);
        k.shift = true; // Shift is not examined
        QCOMPARE(Workspace::is_tab_shortcut(k), taken);
    }

    void activate_ignores_unknown_ids()
    {
        WorkspaceFixture f;
        f.w.new_file();
        f.w.activate_tab(0);
        QCOMPARE(f.w.active_tab(), TabId(0));
        // An id that no tab has is ignored, and the active tab stays as it was.
        f.w.activate_tab(42);
        QCOMPARE(f.w.active_tab(), TabId(0));
    }

    void closing_chooses_neighbour_data()
    {
        QTest::addColumn<int>("active_pos");
        QTest::addColumn<int>("close_pos");
        QTest::addColumn<QList<TabId>>("remaining");
        QTest::addColumn<TabId>("active_after");
        // The tabs are 0, 1 and 2. Closing the second removes id 1, and the tab that moves into
        // its place, id 2, becomes active.
        QTest::newRow("close active middle") << 2 << 2 << QList<TabId>{0, 2} << TabId(2);
        // Nothing follows the last tab, so the one before it is chosen.
        QTest::newRow("close active last") << 3 << 3 << QList<TabId>{0, 1} << TabId(1);
        // The active tab keeps its id although its position drops from 3 to 2.
        QTest::newRow("close other keeps active") << 3 << 1 << QList<TabId>{1, 2} << TabId(2);
    }
    void closing_chooses_neighbour()
    {
        QFETCH(int, active_pos);
        QFETCH(int, close_pos);
        QFETCH(QList<TabId>, remaining);
        QFETCH(TabId, active_after);
        WorkspaceFixture f;
        f.w.new_file();
        f.w.new_file();
        f.w.switch_to_tab(active_pos);
        // close_tab wants an id, so the 1-based position is looked up first. These tabs are clean
        // and close without a question.
        f.w.close_tab(f.w.tabs()[size_t(close_pos - 1)].id);
        QCOMPARE(ids(f.w), remaining);
        QCOMPARE(f.w.active_tab(), active_after);
    }

    void closing_last_tab_leaves_fresh_untitled()
    {
        WorkspaceFixture f;
        f.w.intercept_tab_shortcuts(ctrl("w"));
        // The workspace is never left empty: the replacement gets the next id, 1, and does not
        // take over 0.
        QCOMPARE(ids(f.w), QList<TabId>{1});
        QCOMPARE(f.w.active_tab(), TabId(1));
        QVERIFY(!f.w.active_document().is_dirty());
    }

    void modes_toggle_per_tab()
    {
        WorkspaceFixture f;
        f.w.toggle_preview_mode();
        QVERIFY(f.w.preview_mode());
        f.w.toggle_preview_mode();
        QVERIFY(!f.w.preview_mode());

        // The register is filled by hand, because the test is about it outliving the mode being
        // switched on and off.
        f.w.active_document().vim_state.register_ = "kept\n";
        f.w.toggle_vim_mode();
        QVERIFY(f.w.active_document().vim_state.enabled);
        f.w.new_file();
        // Modal editing belongs to the tab, so a new one starts without it even when the tab
        // before had it on.
        QVERIFY(!f.w.active_document().vim_state.enabled);
        f.w.switch_to_tab(1);
        f.w.toggle_vim_mode();
        QVERIFY(!f.w.active_document().vim_state.enabled);
        QCOMPARE(f.w.active_document().vim_state.register_, QString("kept\n"));

        f.w.toggle_dark_mode();
        QVERIFY(!f.w.dark_mode());
        // Unlike the modes above, the appearance goes to the host, and each toggle adds one entry.
        QCOMPARE(f.fx.host.appearance, (std::vector<bool>{true, false}));
    }

    void replacing_pending_task_cancels_it()
    {
        WorkspaceFixture f;
        QObject *first = f.w.begin_pending_task();
        // A QPointer turns null when its object is destroyed, which makes the deletion visible
        // without touching the old pointer.
        QPointer<QObject> first_ptr(first);
        QObject *second = f.w.begin_pending_task();
        // Starting a second task puts the first out of force at once, so a late result can be
        // recognised by asking is_pending_task.
        QVERIFY(!f.w.is_pending_task(first));
        QVERIFY(f.w.is_pending_task(second));
        // No event loop runs in this test, so deferred deletions are carried out only when sent by
        // hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first_ptr.isNull());
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceTabs)
#include "test_workspace_tabs.moc"
