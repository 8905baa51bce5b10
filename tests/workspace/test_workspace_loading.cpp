// Opening a file into a new tab: the text that goes into the editor step by step, the tab
// while its file is read, and what closing, quitting or cancelling does
// meanwhile; documents dropped or handed over while a panel or prompt is on
// screen.
#include "core/open_url.h"
#include "support/fakes.h"
#include "support/workspace_helpers.h"
#include "workspace/fs_fixtures.h"
#include "workspace/workspace.h"
#include "workspace/welcome_text.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {

// A document several fill steps long whose step boundaries fall in awkward
// places: inside a line longer than a step, next to surrogate pairs and
// multi-byte characters, on blank lines.
QByteArray awkward_document()
{
    QString text;
    const qsizetype step = TextInput::FILL_STEP;
    text += QString(step + 17, u'x') + u'\n';              // one line longer than a step
    while (text.size() < 2 * step) text += QStringLiteral("\U0001F600\u00E9 caf\u00E9\n"); // pairs everywhere
    text += QString(step - 1, u'y');                       // a pair across the next boundary
    text += QStringLiteral("\U0001F600\n\n\n# end\n");
    while (text.size() < 4 * step) text += QStringLiteral("- item \u4E2D\u6587\n");
    text += QStringLiteral("no final line break");
    return text.toUtf8();
}

} // namespace

class TestWorkspaceLoading : public QObject {
    Q_OBJECT
private slots:
    void a_chunked_open_delivers_exactly_the_files_text()
    {
        QTemporaryDir dir;
        const QByteArray bytes = awkward_document();
        const QString path = dir.filePath("big.md");
        write_file(path, bytes);
        WorkspaceFixture f;
        open_into_new_tab(f.w, path);

        TabDocument &doc = f.w.active_document();
        auto *input = fake_input(doc.input.get());
        int turns = 0;
        while (doc.is_loading() && turns < 10000) {
            f.fx.timers.advance(0);
            ++turns;
        }
        QVERIFY(!doc.is_loading());
        const QString expected = QString::fromUtf8(bytes);
        QCOMPARE(input->text().size(), expected.size());
        QVERIFY(input->text() == expected);
        QVERIFY(doc.content == expected);
        QVERIFY(!doc.is_dirty());
        QCOMPARE(doc.display_name(), QString("big.md"));
        QVERIFY(input->steps.size() > 3);
        QCOMPARE(input->expected_lines, expected.count(u'\n') + 1);
        // No step ends between the two halves of a character.
        qsizetype at = 0;
        for (qsizetype size : input->steps) {
            at += size;
            QVERIFY(size > 0);
            QVERIFY2(!expected.at(at - 1).isHighSurrogate(), qPrintable(QString::number(at)));
        }
        QCOMPARE(at, expected.size());
    }

    // While its file is read, the tab is named, clean, and refuses to be
    // saved or edited by modal commands; once the text is in it is an
    // ordinary tab.
    void the_tab_while_reading()
    {
        QTemporaryDir dir;
        const QByteArray bytes = awkward_document();
        const QString path = dir.filePath("big.md");
        write_file(path, bytes);
        FakeServices fx;
        fx.background.hold = true;
        Workspace w(fx.services());
        open_into_new_tab(w, path);
        TabDocument &doc = w.active_document();
        QVERIFY(doc.is_loading());
        QCOMPARE(doc.display_name(), QString("big.md"));
        QVERIFY(!doc.is_dirty());

        w.save_file();
        w.save_file_as();
        QVERIFY(!fx.dialogs.has_request());
        w.toggle_vim_mode();
        w.handle_vim_keystroke("x", false, false);
        QVERIFY(doc.is_loading());
        QVERIFY(!doc.is_dirty());

        fx.background.finish_next();
        QVERIFY(!doc.is_loading());
        QCOMPARE(doc.content, QString::fromUtf8(bytes));
        QVERIFY(doc.input->text() == QString::fromUtf8(bytes));
        // The saved text is the tab's text, held once: the tab is clean
        // without comparing, and the first keystroke copies one chunk.
        QVERIFY(doc.content.shares_with(doc.saved_content));
        QCOMPARE(doc.saved_content, doc.content);
        QVERIFY(!doc.is_dirty());
        w.handle_vim_keystroke("x", false, false);
        QVERIFY(doc.is_dirty());
        QCOMPARE(doc.content, QString::fromUtf8(bytes).mid(1));
    }

    void closing_or_cancelling_while_loading_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close the tab") << "close";
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("quit") << "quit";
        QTest::newRow("workspace gone") << "gone";
    }
    void closing_or_cancelling_while_loading()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QString path = dir.filePath("big.md");
        write_file(path, awkward_document());
        FakeServices fx;
        fx.background.hold = true;
        auto w = std::make_unique<Workspace>(fx.services());
        type(*w, "kept"); // the welcome tab, edited: it must stay as it is
        const QString welcome = w->active_document().content;
        open_into_new_tab(*w, path);
        const TabId loading = w->active_tab();
        fx.timers.advance(Feedback::PROGRESS_DELAY_MS);
        QVERIFY(w->progress_message());
        if (how == u"close") w->close_tab(loading);
        if (how == u"cancel") QVERIFY(w->cancel_shown_progress());
        if (how == u"quit") {
            w->quit_with_dirty_check();
            QVERIFY(fx.dialogs.has_request()); // for the welcome tab's edits
            fx.dialogs.answer(1);              // Don't Save
            QCOMPARE(fx.host.quit_count, 1);
        }
        if (how == u"gone") w.reset();
        // Whatever was under way comes back late and finds nothing to do.
        while (fx.background.waiting()) fx.background.finish_next();
        fx.timers.advance(10000);
        if (!w || how == u"quit") return;

        QCOMPARE(w->tabs().size(), size_t(1));
        QVERIFY(!w->find_tab(loading));
        QCOMPARE(w->active_document().content, welcome);
        QVERIFY(!w->progress_message());
        QCOMPARE(toast(*w), QString());
    }

    // The document named at launch goes into the first tab in steps too, so
    // the window shows at once; given up, the tab welcomes as if none was named.
    void the_document_named_at_launch_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("loaded") << "loaded";
        QTest::newRow("cancelled while reading") << "cancel reading";
    }
    void the_document_named_at_launch()
    {
        QFETCH(QString, end);
        QTemporaryDir dir;
        const QString path = dir.filePath("named.md");
        const QByteArray bytes = awkward_document();
        write_file(path, bytes);
        FakeServices fx;
        fx.background.hold = true;
        OpenUrlQueue queue;
        handle_open_urls({path}, queue);
        Workspace w(fx.services(), queue);
        QCOMPARE(w.tabs().size(), size_t(1));
        TabDocument &doc = w.active_document();
        QVERIFY(doc.is_loading());
        QCOMPARE(doc.display_name(), QString("named.md"));
        QVERIFY(doc.content.isEmpty());
        QVERIFY(!doc.is_dirty());
        fx.timers.advance(Feedback::PROGRESS_DELAY_MS);
        QCOMPARE(w.progress_message().value_or("(none)"), QString("Opening named.md\u2026"));

        if (end == u"loaded") {
            fx.background.finish_next();
            QVERIFY(!doc.is_loading());
            QCOMPARE(doc.input->text(), QString::fromUtf8(bytes));
            QCOMPARE(doc.path.value_or(QString()), path);
        } else {
            QVERIFY(doc.is_loading());
            QVERIFY(w.cancel_shown_progress());
            while (fx.background.waiting()) fx.background.finish_next();
            fx.timers.advance(10000);
            QCOMPARE(w.tabs().size(), size_t(1));
            QVERIFY(!doc.is_loading());
            QCOMPARE(doc.content, welcome_text());
            QCOMPARE(doc.input->text(), welcome_text());
            QVERIFY(!doc.path);
            QCOMPARE(doc.display_name(), QString("Untitled"));
            QCOMPARE(toast(w), QString());
        }
        QVERIFY(!doc.is_dirty());
        QVERIFY(!w.progress_message());
        type(w, "x");
        QVERIFY(doc.is_dirty());
    }

    // Opening the same file again while it loads goes to its tab.
    void opening_a_loading_file_again_activates_its_tab()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.md");
        write_file(path, "# A\n");
        WorkspaceFixture f({.hold_background = true});
        open_into_new_tab(f.w, path);
        const TabId loading = f.w.active_tab();
        f.w.activate_tab(0);
        open_into_new_tab(f.w, dir.filePath("./a.md"));
        QCOMPARE(f.w.active_tab(), loading);
        QCOMPARE(f.w.tabs().size(), size_t(2));
        QCOMPARE(f.fx.background.waiting(), 1);
    }

    // A file dropped or handed over while a panel or prompt is on screen
    // waits until it has gone: opening it at once would drop the panel's
    // task behind the user's back.
    void documents_wait_for_panels_and_prompts_data()
    {
        QTest::addColumn<QString>("arrival");
        QTest::addColumn<QString>("panel");
        for (const char *arrival : {"drop", "hand-over"})
            for (const char *panel : {"save panel", "open panel", "close prompt"})
                QTest::addRow("%s during %s", arrival, panel) << arrival << panel;
    }
    void documents_wait_for_panels_and_prompts()
    {
        QFETCH(QString, arrival);
        QFETCH(QString, panel);
        QTemporaryDir dir;
        const QString path = dir.filePath("dropped.md");
        write_file(path, "# Dropped\n");
        WorkspaceFixture f;
        f.pick_up_queued(); // start-up documents done
        if (panel == u"save panel") f.w.save_file_as();
        if (panel == u"open panel") f.w.open_file();
        if (panel == u"close prompt") {
            type(f.w, "edit");
            f.w.close_tab(f.w.active_tab());
        }
        QVERIFY(f.fx.dialogs.showing());

        if (arrival == u"drop") f.w.request_open(open_request_for(path));
        else handle_open_urls({path}, f.queue);
        f.pick_up_queued(5);
        QCOMPARE(f.w.tabs().size(), size_t(1));
        QVERIFY(f.fx.dialogs.showing()); // its task is still there to answer

        if (panel == u"close prompt") f.fx.dialogs.answer(2); // Cancel
        else f.fx.dialogs.answer_path(std::nullopt);
        QVERIFY(!f.fx.dialogs.showing());
        f.pick_up_queued();
        QCOMPARE(f.w.tabs().size(), size_t(2));
        QCOMPARE(f.w.active_document().content, QString("# Dropped\n"));
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceLoading)
#include "test_workspace_loading.moc"
