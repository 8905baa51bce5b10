// The export flow around both writers: the panel's start folder and name,
// answered, cancelled and superseded panels, the copy taken before the panel,
// the toasts, and failures that leave an existing file alone.
#include "core/markdown/html_document.h"
#include "export/copy_preview.h"
#include "export/export_target.h"
#include "export/html_export.h"
#include "export/pdf_export.h"
#include "export_fakes.h"
#include "support/fakes.h"
#include "support/workspace_helpers.h"
#include "support/temp_home.h"
#include "workspace/fs_fixtures.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;


// Each test builds its own workspace on fake dialogs, timers and background work, and shares just
// the temporary home. By default the background work is done by the time answer_path returns, so
// files and toasts are compared straight after it; with hold_background the jobs queue up until
// the test finishes them. Time passes when a test advances the fake timers.
class TestExportFlow : public QObject {
    Q_OBJECT
    TempHome home_;

    // The folder that exports of a document without a file are expected to start in.
    QString documents() const { return home_.documents(); }

private slots:
    void initTestCase()
    {
        QVERIFY(home_.enter());
    }
    void cleanupTestCase() { home_.leave(); }

    void suggested_target_data()
    {
        QTest::addColumn<QString>("path"); // empty: untitled
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("dir");  // "~" stands for $HOME/Documents
        QTest::addColumn<QString>("name");
        QTest::newRow("untitled, HTML") << "" << ".html" << "~" << "untitled.html";
        QTest::newRow("untitled, PDF") << "" << ".pdf" << "~" << "untitled.pdf";
        QTest::newRow("notes.md") << "/work/notes.md" << ".html" << "/work" << "notes.html";
        // Cut at the last dot: "archive.tar.gz" loses ".gz", keeps ".tar" and gains ".html".
        QTest::newRow("only the last extension goes") << "/work/archive.tar.gz" << ".html" << "/work"
                                                      << "archive.tar.html";
        // The dot at the very start belongs to the name. Cutting there would leave nothing but
        // ".html".
        QTest::newRow("a leading dot starts no extension") << "/home/ana/.profile" << ".html" << "/home/ana"
                                                           << ".profile.html";
        QTest::newRow("no extension") << "/work/README" << ".pdf" << "/work" << "README.pdf";
        // A last dot with nothing after it is still cut, so the result has one dot and not
        // "draft..pdf".
        QTest::newRow("a trailing dot") << "/work/draft." << ".pdf" << "/work" << "draft.pdf";
        // The folder of a file in the root must stay "/" and not become an empty string.
        QTest::newRow("in the root folder") << "/notes.md" << ".pdf" << "/" << "notes.pdf";
        QTest::newRow("non-ASCII") << "/work/r\u00E9sum\u00E9.md" << ".pdf" << "/work" << "r\u00E9sum\u00E9.pdf";
    }
    void suggested_target()
    {
        QFETCH(QString, path);
        QFETCH(QString, extension);
        QFETCH(QString, dir);
        QFETCH(QString, name);
        const ExportTarget target =
            suggest_export_target(path.isEmpty() ? std::nullopt : std::optional<QString>(path), extension);
        QCOMPARE(target.start_dir, dir == u"~" ? documents() : dir);
        QCOMPARE(target.suggested_name, name);
    }

    void html_export_writes_the_document_data()
    {
        QTest::addColumn<QString>("answer"); // file name in Documents; empty: cancel
        QTest::addColumn<QString>("superseded_by");
        QTest::newRow("path chosen") << "out.html" << "";
        QTest::newRow("panel cancelled") << "" << "";
        QTest::newRow("superseded by another export") << "out.html" << "export";
        QTest::newRow("superseded by a copy") << "out.html" << "copy";
        QTest::newRow("superseded by Save As") << "out.html" << "save as";
    }
    void html_export_writes_the_document()
    {
        QFETCH(QString, answer);
        QFETCH(QString, superseded_by);
        FakeClipboard clipboard;
        WorkspaceFixture f;
        f.w.new_file();
        type(f.w, "# Title\n\n| a | b |\n|:-:|--|\n| 1 | 2 |\n");
        export_html(f.w);
        QCOMPARE(f.fx.dialogs.requests.size(), size_t(1));
        QCOMPARE(f.fx.dialogs.front().kind, FakeDialogs::Request::Save);
        QCOMPARE(f.fx.dialogs.front().start_dir, documents());
        QCOMPARE(f.fx.dialogs.front().suggested_name, QString("untitled.html"));

        // The second operation starts while the first panel is still open. An export or a Save As
        // puts a panel of its own behind it; a copy asks nothing and is finished before the first
        // panel is answered.
        if (superseded_by == u"export") export_html(f.w);
        if (superseded_by == u"copy") copy_preview(f.w, clipboard);
        if (superseded_by == u"save as") f.w.save_file_as();
        QTemporaryDir out;
        const QString path = out.filePath(answer);
        // Hidden entries count too, so a temporary file left beside the target would show up as a
        // difference.
        const auto entries = [&] { return QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); };
        const QStringList before = entries();
        // This answers the oldest panel, the one from the first export. No path stands for a
        // cancelled panel.
        f.fx.dialogs.answer_path(answer.isEmpty() ? std::nullopt : std::optional<QString>(path));

        // The first panel leads to a file only when it got a path and nothing newer took over.
        const bool written = !answer.isEmpty() && superseded_by.isEmpty();
        QCOMPARE(entries(), written ? (before + QStringList{answer}) : before);
        // The copy's toast was up before the panel was answered and must survive the answer. In
        // the other rows a cancelled or superseded panel says nothing, neither success nor
        // failure.
        if (superseded_by == u"copy") QCOMPARE(toast(f.w), QString("Copied to clipboard!"));
        else QCOMPARE(toast(f.w), written ? QString("HTML exported!") : QString());
        // The expected bytes come from the same conversion function, so this checks that the whole
        // document arrives unchanged, not how the Markdown is rendered.
        if (written) QCOMPARE(read_file(path), markdown_to_html_doc("# Title\n\n| a | b |\n|:-:|--|\n| 1 | 2 |\n"));

        // The panel that took over still works: only it writes.
        if (superseded_by == u"export") {
            // The first request is gone from the queue, so this answer goes to the second export's
            // panel.
            f.fx.dialogs.answer_path(path);
            QVERIFY(QFile::exists(path));
            QCOMPARE(toast(f.w), QString("HTML exported!"));
        }
    }

    void export_uses_the_text_from_before_the_panel()
    {
        QTemporaryDir dir;
        write_file(dir.filePath("notes.md"), "first\n");
        WorkspaceFixture f;
        open_into_new_tab(f.w, dir.filePath("notes.md"));
        export_html(f.w);
        QCOMPARE(f.fx.dialogs.front().start_dir, dir.path());
        QCOMPARE(f.fx.dialogs.front().suggested_name, QString("notes.html"));
        // type replaces the whole text, so the document now holds two lines while the open panel
        // belongs to an export of one.
        type(f.w, "first\nsecond\n");
        f.fx.dialogs.answer_path(dir.filePath("notes.html"));
        // Just "first" may be in the file: the text is taken when the export is asked for, not
        // when the path is chosen.
        QCOMPARE(read_file(dir.filePath("notes.html")), markdown_to_html_doc("first\n"));
    }

    // The toast stays for 2500 ms, then spends 300 ms leaving. The steps stop 1 ms short of each
    // limit and then cross it: at 2499 it is still in place, at 2500 it is leaving, at 2799 the
    // message is still there, and at 2800 both message and leaving state are gone.
    void export_toast_cycle()
    {
        WorkspaceFixture f;
        export_html(f.w);
        f.fx.dialogs.answer_path(QDir(documents()).filePath("cycle.html"));
        QCOMPARE(toast(f.w), QString("HTML exported!"));
        f.fx.timers.advance(2499);
        QVERIFY(!f.w.toast_leaving());
        f.fx.timers.advance(1);
        QVERIFY(f.w.toast_leaving());
        f.fx.timers.advance(299);
        QVERIFY(f.w.toast_message());
        f.fx.timers.advance(1);
        QVERIFY(!f.w.toast_message());
        QVERIFY(!f.w.toast_leaving());
    }

    void html_export_failure_keeps_existing_file_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("toast_text");
        // The three faults differ in where they strike: there is no folder to write in, the write
        // itself breaks off, or the target cannot be replaced by a file.
        QTest::newRow("missing folder") << "missing-folder" << "Export failed: The folder does not exist";
        QTest::newRow("file-size limit") << "size-limit" << "Export failed: File too large";
        QTest::newRow("a folder in the way") << "folder" << "Export failed: It is a folder";
    }
    void html_export_failure_keeps_existing_file()
    {
        QFETCH(QString, fault);
        QFETCH(QString, toast_text);
        QTemporaryDir dir;
        QString path = dir.filePath("existing.html");
        write_file(path, "old\n");
        // The parent "missing" is not created, and the export must not create it either; the
        // listing at the end would show it.
        if (fault == u"missing-folder") path = dir.filePath("missing/out.html");
        if (fault == u"folder") {
            path = dir.filePath("folder");
            QVERIFY(QDir(dir.path()).mkdir("folder"));
        }
        WorkspaceFixture f;
        f.w.new_file();
        // 38 bytes a line times 2000 lines makes 76000 bytes of text, far over the 4096 allowed
        // below, so the write is sure to hit the limit.
        type(f.w, QString("A long line of text for the document.\n").repeated(2000));
        export_html(f.w);
        {
            // The limit is held just for this block. The export does its writing inside
            // answer_path, and the limit is gone again before the test goes on.
            std::unique_ptr<FileSizeLimit> limit;
            if (fault == u"size-limit") limit = std::make_unique<FileSizeLimit>(4096);
            f.fx.dialogs.answer_path(path);
        }
        QCOMPARE(toast(f.w), toast_text);
        QCOMPARE(f.w.toast_kind(), ToastKind::Failure);
        // In the size-limit row this file is the target itself, so writing straight over it would
        // have lost the old text.
        QCOMPARE(read_file(dir.filePath("existing.html")), QByteArray("old\n"));
        const QStringList expected_entries = fault == u"folder" ? QStringList{"existing.html", "folder"}
                                                                : QStringList{"existing.html"};
        // Nothing may be left behind either: a half-written or temporary file would be an extra
        // entry here.
        QCOMPARE(entries(dir.path()), expected_entries);
        // A failure stays up as long as a success, 2500 ms.
        f.fx.timers.advance(2499);
        QVERIFY(!f.w.toast_leaving());
        f.fx.timers.advance(1);
        QVERIFY(f.w.toast_leaving());
    }

    void pdf_export_flow_data()
    {
        QTest::addColumn<QString>("render_error"); // empty: the render succeeds
        QTest::addColumn<QString>("toast_text");
        QTest::newRow("rendered") << "" << "PDF exported!";
        QTest::newRow("render failed") << "The renderer stopped unexpectedly"
                                       << "Export failed: PDF export failed: The renderer stopped unexpectedly";
    }
    void pdf_export_flow()
    {
        QFETCH(QString, render_error);
        QFETCH(QString, toast_text);
        QTemporaryDir dir;
        write_file(dir.filePath("notes.md"), "# Notes\n");
        // Declared before the fixture and so destroyed after it: the workspace goes while the
        // renderer it was given is still there.
        FakePdfRenderer renderer;
        WorkspaceFixture f;
        open_into_new_tab(f.w, dir.filePath("notes.md"));
        export_pdf(f.w, renderer);
        QCOMPARE(f.fx.dialogs.front().start_dir, dir.path());
        QCOMPARE(f.fx.dialogs.front().suggested_name, QString("notes.pdf"));
        QVERIFY(renderer.requests.empty()); // nothing happens before the answer
        const QString path = dir.filePath("notes.pdf");
        f.fx.dialogs.answer_path(path);

        // Answering the panel starts one render, and the renderer gets the finished HTML document
        // and the folder of the source file, not the Markdown.
        QCOMPARE(renderer.requests.size(), size_t(1));
        QCOMPARE(renderer.requests.front().document, markdown_to_html_doc("# Notes\n"));
        QCOMPARE(renderer.requests.front().source_dir, dir.path());
        // The user has chosen the path: a new operation no longer stops the export.
        f.w.save_file_as();
        // A result is the PDF's bytes and an error text. With an empty error the bytes are
        // written; with an error the text ends up in the toast after its two prefixes.
        renderer.finish(render_error.isEmpty() ? PdfRenderer::Result{"%PDF-1.4 rendered\n", {}}
                                               : PdfRenderer::Result{{}, render_error});
        QCOMPARE(toast(f.w), toast_text);
        // In the failed row nothing was at the path before, and an empty read means that the
        // export put nothing there.
        QCOMPARE(read_file(path), render_error.isEmpty() ? QByteArray("%PDF-1.4 rendered\n") : QByteArray());
        f.fx.timers.advance(2500);
        QVERIFY(f.w.toast_leaving());
    }

    // Until a file is all in, its tab has no whole text to export or copy:
    // nothing is asked, written or copied, and the user learns why.
    void nothing_leaves_a_tab_still_opening_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("toast_text");
        QTest::newRow("HTML") << "html" << "Not exported: \u201Cslow.md\u201D is still opening";
        QTest::newRow("PDF") << "pdf" << "Not exported: \u201Cslow.md\u201D is still opening";
        QTest::newRow("copy") << "copy" << "Not copied: \u201Cslow.md\u201D is still opening";
    }
    void nothing_leaves_a_tab_still_opening()
    {
        QFETCH(QString, action);
        QFETCH(QString, toast_text);
        QTemporaryDir dir;
        write_file(dir.filePath("slow.md"), "# Slow\n");
        FakePdfRenderer renderer;
        FakeClipboard clipboard;
        // With the background held, the read of slow.md stays queued and the tab stays in its
        // loading state until finish_last.
        WorkspaceFixture f({.hold_background = true});
        open_into_new_tab(f.w, dir.filePath("slow.md"));
        QVERIFY(f.w.active_document().is_loading());
        if (action == u"html") export_html(f.w);
        else if (action == u"pdf") export_pdf(f.w, renderer);
        else copy_preview(f.w, clipboard);
        // The refusal comes before the panel, so the user is not asked for a path that would lead
        // nowhere.
        QVERIFY(!f.fx.dialogs.has_request());
        QCOMPARE(toast(f.w), toast_text);
        QCOMPARE(f.w.toast_kind(), ToastKind::Failure);
        // The one job waiting is the file's load. The refused command must not be picked up again
        // when it ends, even a second later, which the empty renderer, the untouched clipboard and
        // the empty queue show.
        f.fx.background.finish_last();
        f.fx.timers.advance(1000);
        QVERIFY(!f.w.active_document().is_loading());
        QVERIFY(renderer.requests.empty());
        QCOMPARE(clipboard.writes, 0);
        QCOMPARE(f.fx.background.waiting(), 0); // no parse was started either

        // Once it is in, the same command works.
        if (action == u"copy") {
            // The copy queues a parse of its own, so it needs one more finish before the toast can
            // change.
            copy_preview(f.w, clipboard);
            f.fx.background.finish_last();
            QCOMPARE(toast(f.w), QString("Copied to clipboard!"));
            QCOMPARE(f.w.toast_kind(), ToastKind::Done);
        } else {
            // An open panel is proof enough here, as the steps after it have tests of their own.
            action == u"html" ? export_html(f.w) : export_pdf(f.w, renderer);
            QVERIFY(f.fx.dialogs.has_request());
        }
    }

    // A quit while a PDF is rendered lets it finish: the user chose that file.
    // Cancelling it from its toast lets the quit go on without it; either way
    // the dirty tabs are asked about once the export is over, edits typed
    // meanwhile included.
    void quit_waits_for_a_running_export_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("by_window_close");
        QTest::newRow("finished, Quit") << false << false;
        QTest::newRow("finished, window closed") << false << true;
        QTest::newRow("cancelled from its toast") << true << false;
    }
    void quit_waits_for_a_running_export()
    {
        QFETCH(bool, cancel);
        QFETCH(bool, by_window_close);
        QTemporaryDir dir;
        write_file(dir.filePath("notes.md"), "# Notes\n");
        FakePdfRenderer renderer;
        WorkspaceFixture f;
        open_into_new_tab(f.w, dir.filePath("notes.md"));
        export_pdf(f.w, renderer);
        const QString path = dir.filePath("notes.pdf");
        f.fx.dialogs.answer_path(path);
        QCOMPARE(renderer.requests.size(), size_t(1));

        // False tells the window to stay open for now. Quit has no answer to give, and its effect
        // is seen in the host's quit count.
        if (by_window_close) QVERIFY(!f.w.confirm_window_close());
        else f.w.quit_with_dirty_check();
        f.w.quit_with_dirty_check(); // a second request joins the first
        QCOMPARE(f.fx.host.quit_count, 0);
        // The tab has no edits yet, so a dialog here could only be about the export, and that is
        // waited for without asking.
        QVERIFY(!f.fx.dialogs.has_request());
        // This makes the tab dirty after the quit was asked for. The check for unsaved edits must
        // therefore run when the export ends and not rely on what it would have found earlier.
        type(f.w, "typed while it renders");

        if (cancel) {
            // Progress is not shown at once, and what is cancelled here is the progress on screen.
            // Time moves on by the delay first so that there is some.
            f.fx.timers.advance(Feedback::PROGRESS_DELAY_MS);
            QVERIFY(f.w.cancel_shown_progress());
            QCOMPARE(renderer.cancelled.size(), size_t(1));
        } else {
            renderer.finish({"%PDF-1.4 rendered\n", {}});
            QCOMPARE(toast(f.w), QString("PDF exported!"));
        }
        // After a cancel the path has no data, though it had been chosen.
        QCOMPARE(read_file(path), cancel ? QByteArray() : QByteArray("%PDF-1.4 rendered\n"));
        // The edit made while waiting is asked about.
        QCOMPARE(f.fx.host.quit_count, 0);
        // The end of the export, by either way, has to bring the waiting quit back to life by
        // itself; the test makes no new request.
        QVERIFY(f.fx.dialogs.has_request());
        f.fx.dialogs.answer(1); // Don't Save
        // Two quit requests were made, yet the host is told once.
        QCOMPARE(f.fx.host.quit_count, 1);
        // With the question answered the window may close, and it is not asked again.
        QVERIFY(f.w.confirm_window_close());
    }

    void pdf_superseded_panel_renders_nothing()
    {
        FakePdfRenderer renderer;
        FakeClipboard clipboard;
        WorkspaceFixture f;
        export_pdf(f.w, renderer);
        QCOMPARE(f.fx.dialogs.front().suggested_name, QString("untitled.pdf"));
        // The copy takes over while the PDF panel is open, so the path given next must not even
        // start a render.
        copy_preview(f.w, clipboard);
        f.fx.dialogs.answer_path(QDir(documents()).filePath("never.pdf"));
        QVERIFY(renderer.requests.empty());
        QVERIFY(!QFile::exists(QDir(documents()).filePath("never.pdf")));
    }

    // The workspace is held by pointer here, not in the usual fixture, so that it can be destroyed
    // halfway through. The services and the renderer outlive it. The render's answer must then
    // reach the file without touching the workspace, its toasts included.
    void file_is_written_when_the_workspace_goes_first()
    {
        FakeServices fx;
        FakePdfRenderer renderer;
        OpenUrlQueue queue;
        auto w = std::make_unique<Workspace>(fx.services(), queue);
        export_pdf(*w, renderer);
        const QString path = QDir(documents()).filePath("orphan.pdf");
        fx.dialogs.answer_path(path);
        w.reset();
        renderer.finish({"%PDF-1.4 late\n", {}});
        QCOMPARE(read_file(path), QByteArray("%PDF-1.4 late\n"));
        // Documents belongs to the home shared by the whole class, so the file is taken away
        // again.
        QFile::remove(path);
    }

    // The document is built in the background and the toast comes when the
    // file is written. A newer export or copy supersedes one still under way
    // (being built, or rendered): only the newer one writes, copies and says
    // so, whichever finishes first.
    void later_run_supersedes_a_running_one_data()
    {
        QTest::addColumn<QString>("first");  // "html", "pdf", "copy"
        QTest::addColumn<QString>("stage");  // where the first one is: "parse", "render"
        QTest::addColumn<QString>("second"); // "html", "copy"
        // Matters where both parses are waiting at once; a PDF already at the renderer has no
        // parse left to reorder.
        QTest::addColumn<bool>("newest_first"); // the newer parse finishes first
        QTest::newRow("HTML, then HTML") << "html" << "parse" << "html" << false;
        QTest::newRow("HTML, then copy") << "html" << "parse" << "copy" << false;
        QTest::newRow("HTML, then copy that finishes first") << "html" << "parse" << "copy" << true;
        QTest::newRow("copy, then copy") << "copy" << "parse" << "copy" << false;
        QTest::newRow("copy, then copy that finishes first") << "copy" << "parse" << "copy" << true;
        QTest::newRow("copy, then HTML") << "copy" << "parse" << "html" << false;
        QTest::newRow("PDF being built, then copy") << "pdf" << "parse" << "copy" << false;
        QTest::newRow("PDF rendering, then HTML") << "pdf" << "render" << "html" << false;
        QTest::newRow("PDF rendering, then copy") << "pdf" << "render" << "copy" << false;
    }
    void later_run_supersedes_a_running_one()
    {
        QFETCH(QString, first);
        QFETCH(QString, stage);
        QFETCH(QString, second);
        QFETCH(bool, newest_first);
        FakePdfRenderer renderer;
        FakeClipboard clipboard;
        // Held work lets the test stop the first run at a chosen stage and decide which parse ends
        // first.
        WorkspaceFixture f({.hold_background = true});
        f.w.new_file();
        type(f.w, "first\n");
        QTemporaryDir out;
        // Brings a run up to its queued parse: a copy gets there at once, an export after its
        // panel is answered. The name counts for exports alone, so "first.copy" is a file that
        // nobody writes.
        auto start = [&](const QString &kind, const QString &name) {
            if (kind == u"copy") {
                copy_preview(f.w, clipboard);
                return;
            }
            if (kind == u"html") export_html(f.w);
            else export_pdf(f.w, renderer);
            f.fx.dialogs.answer_path(out.filePath(name));
        };
        start(first, "first." + first);
        // One job for each kind, as exports and copies alike build their document in the
        // background.
        QCOMPARE(f.fx.background.waiting(), 1);
        QVERIFY(!f.w.toast_message()); // nothing is said before it is done
        QCOMPARE(clipboard.writes, 0);
        QVERIFY(!QFile::exists(out.filePath("first." + first)));
        if (stage == u"render") {
            // The single parse ends and the PDF moves on to the renderer, where it waits for
            // finish.
            f.fx.background.finish_next();
            QCOMPARE(renderer.requests.size(), size_t(1));
        }

        // The two runs work on different texts, so the result shows which of them it came from.
        type(f.w, "first\nsecond\n");
        start(second, "second." + second);
        if (newest_first) {
            // Run the newer work, then the older one.
            QCOMPARE(f.fx.background.waiting(), 2);
            f.fx.background.finish_last();
        }
        while (f.fx.background.waiting()) f.fx.background.finish_next();
        while (!renderer.requests.empty()) renderer.finish({"%PDF-1.4 first\n", {}});

        // The first run has been allowed to end by now, parse and render both, and still must
        // leave no file.
        QVERIFY(!QFile::exists(out.filePath("first." + first)));
        if (second == u"copy") {
            // In the rows with two copies this is one write, not two: the older copy must stay off
            // the clipboard even when it finishes last.
            QCOMPARE(clipboard.writes, 1);
            QCOMPARE(clipboard.last->text(), QString("first\nsecond\n"));
            QCOMPARE(toast(f.w), QString("Copied to clipboard!"));
        } else {
            QCOMPARE(clipboard.writes, 0);
            QCOMPARE(read_file(out.filePath("second.html")), markdown_to_html_doc("first\nsecond\n"));
            QCOMPARE(toast(f.w), QString("HTML exported!"));
        }
    }

    void pdf_write_failure_keeps_existing_file()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("existing.pdf");
        write_file(path, "old\n");
        FakePdfRenderer renderer;
        std::optional<QString> error;
        // Calls the writer directly, without workspace or panel. The callback gets no value on
        // success and the error text on failure.
        write_pdf_export(renderer, {"# T\n", {}, path}, [&](std::optional<QString> e) { error = e; });
        {
            FileSizeLimit limit(4096);
            // 64 KiB is sixteen times the limit of 4096 bytes, so the write cannot get through.
            renderer.finish({QByteArray(64 * 1024, 'x'), {}});
        }
        // Without an error this compares "(none)", which makes a write that wrongly succeeded easy
        // to read in the test's output.
        QCOMPARE(error.value_or("(none)"), QString("PDF export failed: Failed to write PDF data to file"));
        QCOMPARE(read_file(path), QByteArray("old\n"));
        QCOMPARE(entries(dir.path()), QStringList{"existing.pdf"});
    }
};

QTEST_MAIN(TestExportFlow)
#include "test_export_flow.moc"
