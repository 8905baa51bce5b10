/*
 * Checks MainViewModel::derive, which turns the state of a workspace into what the main window
 * shows: title, tabs, layout, palette, status line and preview revision. The workspace tests run
 * over fake services, change the state through the workspace or its active document, and compare a
 * derived model with the expected values. A model is a snapshot, so derive has to be called again
 * after a change. The palette test stands apart and reads the colours directly.
 */
#include "support/fakes.h"
#include "support/workspace_helpers.h"
#include "view/main_view_model.h"
#include "workspace/workspace.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

class TestMainViewModel : public QObject {
    Q_OBJECT
private slots:
    void palette_values_data()
    {
        QTest::addColumn<bool>("dark");
        // The nine colours are matched by position, so both rows must keep the order in which
        // palette_values collects them: background first, quote_rule last.
        QTest::addColumn<QList<quint32>>("rgb");
        QTest::newRow("dark") << true
                              << QList<quint32>{0x0A0A0A, 0x171717, 0x262626, 0x262626, 0xEDEDED,
                                                0xD4D4D4, 0x737373, 0x67A8E4, 0x4D4D4D};
        QTest::newRow("light") << false
                               << QList<quint32>{0xFFFFFF, 0xFAFAFA, 0xF5F5F5, 0xE5E5E5, 0x171717,
                                                 0x404040, 0x737373, 0x2276C3, 0xD4D4D4};
    }
    void palette_values()
    {
        QFETCH(bool, dark);
        QFETCH(QList<quint32>, rgb);
        const Palette p = Palette::for_mode(dark);
        const QList<quint32> got{p.background.to_rgb(), p.surface.to_rgb(), p.subtle.to_rgb(),
                                 p.border.to_rgb(),     p.body.to_rgb(),    p.heading.to_rgb(),
                                 p.muted.to_rgb(),      p.accent.to_rgb(),  p.quote_rule.to_rgb()};
        QCOMPARE(got, rgb);
    }

    void derives_titles_labels_and_modes()
    {
        WorkspaceFixture f;
        MainViewModel m = MainViewModel::derive(f.w);
        QCOMPARE(m.window_title, QString("Lumenpad"));
        QCOMPARE(m.tab_items, (std::vector<TabItem>{{0, "Untitled", true}}));
        QCOMPARE(m.layout, Layout::Split);
        // The icon shows the mode a click leads to: a sun while the window is dark, and a moon
        // after the switch to light below.
        QCOMPARE(m.theme_icon, ThemeIcon::Sun);
        QVERIFY(!m.status_line);
        QVERIFY(!m.toast);

        f.w.new_file();
        // Typing makes the new tab differ from its empty start, which puts the dot before its
        // title. The first tab stays unmarked and is no longer active.
        fake_input(f.w.active_document().input.get())->type("x");
        f.w.toggle_preview_mode();
        f.w.toggle_dark_mode();
        m = MainViewModel::derive(f.w);
        QCOMPARE(m.tab_items, (std::vector<TabItem>{{0, "Untitled", false}, {1, "\u25CF Untitled", true}}));
        QCOMPARE(m.layout, Layout::PreviewOnly);
        QCOMPARE(m.theme_icon, ThemeIcon::Moon);
        QCOMPARE(m.palette, Palette::for_mode(false));

        // Taking the text back to empty removes the dot, so the mark follows the content and not
        // the mere fact that an edit took place.
        fake_input(f.w.active_document().input.get())->type("");
        QCOMPARE(MainViewModel::derive(f.w).tab_items.back().label, QString("Untitled"));
    }

    void file_tabs_use_file_name_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::newRow("loaded") << false;
        QTest::newRow("still being read") << true;
    }
    void file_tabs_use_file_name()
    {
        QFETCH(bool, loading);
        QTemporaryDir dir;
        QFile file(dir.filePath("notes.md"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("# n\n");
        file.close();
        // The queued file is opened as the workspace starts. Holding background work keeps its
        // read from finishing, so the loading state stays put long enough to be examined.
        WorkspaceFixture f({.queued = {file.fileName()}, .hold_background = loading});
        QCOMPARE(f.w.active_document().is_loading(), loading);
        const MainViewModel m = MainViewModel::derive(f.w);
        QCOMPARE(m.window_title, QString("notes.md"));
        QCOMPARE(m.tab_items.front().label, QString("notes.md"));
        // A file still being read is previewed once its text is in.
        QCOMPARE(m.preview_revision == MainViewModel::LOADING_REVISION, loading);
    }

    // The window re-renders the preview when this slice changes: with each
    // edit and each switch to another tab, never for what leaves the text as it is.
    void preview_revision_follows_the_shown_text()
    {
        FakeServices fx;
        OpenUrlQueue queue;
        Workspace w(fx.services(), queue);
        const quint64 welcome = MainViewModel::derive(w).preview_revision;
        QVERIFY(welcome != MainViewModel::LOADING_REVISION);

        // None of these three touches the text: the cursor moves, and two view settings flip. A
        // new revision here would make the window render the preview again for nothing.
        w.active_document().input->set_cursor({1, 0});
        w.toggle_vim_mode();
        w.toggle_preview_mode();
        QCOMPARE(MainViewModel::derive(w).preview_revision, welcome);

        w.new_file();
        const quint64 fresh = MainViewModel::derive(w).preview_revision;
        // A new tab needs a revision of its own even before anything is typed, or the preview
        // would go on showing the previous tab.
        QVERIFY(fresh != welcome);
        fake_input(w.active_document().input.get())->type("x");
        const quint64 typed = MainViewModel::derive(w).preview_revision;
        QVERIFY(typed != fresh && typed != welcome);
        // Tabs are counted from 1 here, so this returns to the welcome tab. Its old revision comes
        // back, as its text has not changed in the meantime.
        w.switch_to_tab(1);
        QCOMPARE(MainViewModel::derive(w).preview_revision, welcome);
    }

    void status_line_counts_utf16_columns_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("label");
        QTest::newRow("start") << 0 << 0 << "Ln 1, Col 1";
        QTest::newRow("after two letters") << 0 << 2 << "Ln 1, Col 3";
        // The cursor counts UTF-16 units, and an emoji outside the basic plane takes two of them.
        // Position 2 is thus right behind it, and the label, counting from 1, says Col 3 and not
        // Col 2.
        QTest::newRow("after an emoji") << 1 << 2 << "Ln 2, Col 3";
    }
    void status_line_counts_utf16_columns()
    {
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QString, label);
        WorkspaceFixture f;
        // The status line exists only while vim mode is on; without this step the optional would
        // be empty, as in the first derive test.
        f.w.toggle_vim_mode();
        f.w.active_document().input->set_cursor({line, column});
        const MainViewModel m = MainViewModel::derive(f.w);
        QVERIFY(m.status_line);
        QCOMPARE(m.status_line->mode_label, QString("NORMAL"));
        QCOMPARE(m.status_line->position_label, label);
        // The mode is set on the document directly, without a key press, and shows up only in a
        // newly derived model.
        f.w.active_document().vim_state.mode = VimMode::Insert;
        QCOMPARE(MainViewModel::derive(f.w).status_line->mode_label, QString("INSERT"));
    }
};

QTEST_GUILESS_MAIN(TestMainViewModel)
#include "test_main_view_model.moc"
