// Feedback on long work: exports, copies and opens that outlast the delay show
// a progress toast; quicker ones show none; cancelling leaves no trace; the
// completion toasts stay as they were. Virtual time throughout.
#include "export/copy_preview.h"
#include "export/export_fakes.h"
#include "export/html_export.h"
#include "export/pdf_export.h"
#include "support/fakes.h"
#include "support/temp_home.h"
#include "support/workspace_helpers.h"
#include "workspace/workspace.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {

const QByteArray DOCUMENT = "# Report\n\nSome *text*.\n";
const QByteArray SOME_PDF = "%PDF-1.4\n%%EOF\n";

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// One operation of each kind, driven step by step: the background work and
// the renderer answer only when the test says so.
struct Run {
    FakeServices fx;
    FakePdfRenderer renderer;
    FakeClipboard clipboard;
    QTemporaryDir dir;
    std::unique_ptr<Workspace> w;
    QString kind;
    QString source; // the document the tab or the open shows
    QString target; // the export's file

    explicit Run(const QString &k) : kind(k)
    {
        fx.background.hold = true;
        source = dir.filePath("report.md");
        QFile f(source);
        if (!f.open(QIODevice::WriteOnly) || f.write(DOCUMENT) != DOCUMENT.size()) qFatal("fixture");
        f.close();
        target = dir.filePath(kind == u"pdf" ? "report.pdf" : "report.html");
        w = std::make_unique<Workspace>(fx.services());
        if (kind != u"open") {
            open_into_new_tab(*w, source);
            fx.background.finish_next();
            settle_load();
        }
    }

    void settle_load()
    {
        for (int i = 0; i < 1000 && w->active_document().is_loading(); ++i) fx.timers.advance(0);
    }

    void start()
    {
        if (kind == u"html" || kind == u"pdf") {
            if (kind == u"html") export_html(*w);
            else export_pdf(*w, renderer);
            fx.dialogs.answer_path(target);
        } else if (kind == u"copy") {
            copy_preview(*w, clipboard);
        } else {
            open_into_new_tab(*w, source);
        }
    }

    // Lets the work run to its end: the parse or read, then the render or
    // the pieces of the text.
    void finish()
    {
        if (fx.background.waiting()) fx.background.finish_next();
        if (kind == u"pdf" && !renderer.requests.empty()) renderer.finish({SOME_PDF, {}});
        if (kind == u"open") settle_load();
    }
};

QString expected_progress(const QString &kind)
{
    if (kind == u"html") return QStringLiteral("Exporting HTML\u2026");
    if (kind == u"pdf") return QStringLiteral("Exporting PDF\u2026");
    if (kind == u"copy") return QStringLiteral("Copying Preview\u2026");
    return QStringLiteral("Opening report.md\u2026");
}

QString expected_completion(const QString &kind)
{
    if (kind == u"html") return QStringLiteral("HTML exported!");
    if (kind == u"pdf") return QStringLiteral("PDF exported!");
    if (kind == u"copy") return QStringLiteral("Copied to clipboard!");
    return QString();
}

} // namespace

class TestLongWork : public QObject {
    Q_OBJECT
    TempHome home_;

private slots:
    void initTestCase() { QVERIFY(home_.enter()); }
    void cleanupTestCase() { home_.leave(); }

    void progress_shows_only_for_work_that_outlasts_the_delay_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("work_ms"); // how long the work takes
        for (const char *kind : {"html", "pdf", "copy", "open"}) {
            QTest::addRow("%s done in 399 ms: no toast", kind) << kind << 399;
            QTest::addRow("%s done in 401 ms: progress, then the usual outcome", kind) << kind << 401;
            QTest::addRow("%s done in 3 s", kind) << kind << 3000;
        }
    }
    void progress_shows_only_for_work_that_outlasts_the_delay()
    {
        QFETCH(QString, kind);
        QFETCH(int, work_ms);
        Run r(kind);
        r.start();
        const qint64 started = r.fx.timers.now();
        r.fx.timers.advance(399);
        QVERIFY(!r.w->progress_message());
        r.fx.timers.advance(work_ms - 399);
        QCOMPARE(r.w->progress_message().value_or(QString()),
                 work_ms >= Feedback::PROGRESS_DELAY_MS ? expected_progress(kind) : QString());
        r.finish();
        QVERIFY(!r.w->progress_message());
        // The outcome is the one quick work has: the same toast, held as long.
        QCOMPARE(toast(*r.w), expected_completion(kind));
        if (kind == u"open") {
            QCOMPARE(r.w->active_document().content, QString::fromUtf8(DOCUMENT));
            QCOMPARE(r.w->active_document().input->text(), QString::fromUtf8(DOCUMENT));
            QVERIFY(!r.w->active_document().is_dirty());
            return;
        }
        const int hold = kind == u"copy" ? Workspace::TOAST_HOLD_MS : Workspace::TOAST_LONG_HOLD_MS;
        const qint64 shown_at = r.fx.timers.now();
        r.fx.timers.advance(hold - 1);
        QVERIFY(!r.w->toast_leaving());
        r.fx.timers.advance(1);
        QVERIFY(r.w->toast_leaving());
        r.fx.timers.advance(Feedback::TOAST_EXIT_MS);
        QCOMPARE(toast(*r.w), QString());
        QCOMPARE(shown_at - started, qint64(work_ms));
        if (kind == u"copy") QCOMPARE(r.clipboard.writes, 1);
        else QVERIFY(read(r.target) != "<absent>");
    }

    void cancelling_leaves_everything_as_it_was_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("work_started"); // parse/read done, render or pieces under way
        QTest::addColumn<bool>("target_exists");
        QTest::newRow("html while building the document") << "html" << false << false;
        QTest::newRow("html over an existing file") << "html" << false << true;
        QTest::newRow("pdf while building the document") << "pdf" << false << false;
        QTest::newRow("pdf while rendering") << "pdf" << true << false;
        QTest::newRow("pdf while rendering, over an existing file") << "pdf" << true << true;
        QTest::newRow("copy") << "copy" << false << false;
        QTest::newRow("open while reading") << "open" << false << false;
    }
    void cancelling_leaves_everything_as_it_was()
    {
        QFETCH(QString, kind);
        QFETCH(bool, work_started);
        QFETCH(bool, target_exists);
        Run r(kind);
        if (target_exists) {
            QFile f(r.target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        const QByteArray before = read(r.target);
        r.clipboard.set_mime_data(std::make_unique<QMimeData>());
        const int clipboard_writes = r.clipboard.writes;
        const size_t tabs = r.w->tabs().size();
        const TabId active = r.w->active_tab();

        r.start();
        if (work_started) r.fx.background.finish_next();
        r.fx.timers.advance(Feedback::PROGRESS_DELAY_MS);
        QCOMPARE(r.w->progress_message().value_or(QString()), expected_progress(kind));
        QVERIFY(r.w->cancel_shown_progress());
        QVERIFY(!r.w->progress_message());

        // Whatever was still under way ends, late, and changes nothing.
        while (r.fx.background.waiting()) r.fx.background.finish_next();
        r.fx.timers.advance(10000);
        QCOMPARE(read(r.target), before);
        QCOMPARE(r.clipboard.writes, clipboard_writes);
        QCOMPARE(r.w->tabs().size(), tabs);
        QCOMPARE(r.w->active_tab(), active);
        QCOMPARE(toast(*r.w), QString());
        QVERIFY(!r.w->cancel_shown_progress());
        // The renderer was told to stop, not left to run to its end.
        QVERIFY(r.renderer.requests.empty());
        QCOMPARE(r.renderer.cancelled.size(), size_t(kind == u"pdf" && work_started ? 1 : 0));
    }

    // A newer export or copy supersedes a PDF render: the renderer drops it
    // at once, and the newer one's progress is what shows.
    void a_superseded_pdf_render_stops()
    {
        Run r("pdf");
        r.start();
        r.fx.background.finish_next();
        QCOMPARE(r.renderer.requests.size(), size_t(1));
        r.fx.timers.advance(Feedback::PROGRESS_DELAY_MS);
        QCOMPARE(r.w->progress_message().value_or(QString()), expected_progress("pdf"));

        copy_preview(*r.w, r.clipboard);
        QVERIFY(r.renderer.requests.empty());
        QCOMPARE(r.renderer.cancelled.size(), size_t(1));
        QVERIFY(!r.w->progress_message()); // the copy's own delay starts afresh
        r.fx.timers.advance(Feedback::PROGRESS_DELAY_MS);
        QCOMPARE(r.w->progress_message().value_or(QString()), expected_progress("copy"));
        r.fx.background.finish_next();
        QCOMPARE(toast(*r.w), QString("Copied to clipboard!"));
        QCOMPARE(read(r.target), QByteArray("<absent>"));
    }

    // A save's toast that comes while an open is in progress waits behind
    // the progress, which has the user's attention.
    void progress_replaces_a_completion_toast()
    {
        Run r("open");
        r.w->show_toast("Saved!", Workspace::TOAST_HOLD_MS);
        r.start();
        r.fx.timers.advance(Feedback::PROGRESS_DELAY_MS);
        QCOMPARE(r.w->progress_message().value_or(QString()), expected_progress("open"));
        QCOMPARE(toast(*r.w), QString()); // one toast at a time
        r.finish();
        QVERIFY(!r.w->progress_message());
        r.fx.timers.advance(5000);
        QCOMPARE(toast(*r.w), QString());
    }
};

QTEST_GUILESS_MAIN(TestLongWork)
#include "test_long_work.moc"
