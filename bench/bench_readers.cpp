// A keystroke while readers in the background hold the whole text of a
// 10 MB document: the outline build that starts once the text has rested,
// and a recovery record of it being written.
//
// first_key_after_reader_ms_10mb: from the key to the editor's frame, the
// key landing while both run; the median of the samples.
// first_key_after_reader_max_ms_10mb: the slowest of them.
// Compare with typing_p95_ms_10mb_preview_on from the same run.
#include "bench_window.h"

#include "view/outline_cache.h"
#include "workspace/recovery.h"

#include <QTemporaryDir>

namespace lumen::bench {

namespace {

void wait_ms(double ms)
{
    const double until = now_ms() + ms;
    while (now_ms() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

LUMEN_BENCH_GROUP(readers_first_key)
{
    QTemporaryDir tmp;
    OpenUrlQueue queue;
    LumenApp app{queue};
    app.enable_recovery(tmp.filePath(QStringLiteral("state/lumenpad/recovery")));
    app.setup();
    MainWindow *win = app.main_window();
    TabDocument &doc = app.workspace()->active_document();
    doc.input->set_text(QString::fromUtf8(realistic_markdown(10 << 20)));
    auto *editor = qobject_cast<CodeEditor *>(doc.input->widget());
    if (!editor) return fail_group(QStringLiteral("no editor"));
    editor->setFocus();
    const auto settle = [&] {
        if (editor->highlighter()) editor->highlighter()->finish();
        QCoreApplication::processEvents();
        win->flush_updates();
        win->preview()->flush();
        QCoreApplication::processEvents();
    };
    settle();
    QTextBlock block = editor->document()->findBlockByNumber(editor->document()->blockCount() / 2);
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock);
    editor->setTextCursor(cursor);
    editor->ensureCursorVisible();
    const auto key = [&](int n) {
        return type_to_frame(editor, editor->viewport(), Qt::Key_A + n % 26, QString(QChar(u'a' + n % 26)));
    };
    // The first edits after a load pay once for what typing then reuses.
    for (int i = 0; i < 5; ++i) key(i);
    settle();

    std::vector<double> first;
    for (int i = 0; i < 12; ++i) {
        key(i); // the text moves on
        settle();
        // The outline build of this text has started, and a recovery
        // record of it goes to disk.
        wait_ms(OutlineCache::REST_MS + 20);
        app.preserve_unsaved_work();
        first.push_back(key(i + 1));
        // Everything ends before the next sample.
        wait_ms(Recovery::PAUSE_MS + 500);
        settle();
    }
    const Percentiles p = percentiles(first);
    report(QStringLiteral("first_key_after_reader_ms_10mb"), p.p50, "ms", int(first.size()));
    report(QStringLiteral("first_key_after_reader_max_ms_10mb"), p.max, "ms", int(first.size()));
}

} // namespace lumen::bench
