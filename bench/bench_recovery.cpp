// What keeping unsaved tabs for crash recovery costs typing: keystroke to
// repaint in a 10 MB document with recovery on and off, in turns; and the
// UI thread's share of writing one record. Typing
// comes in bursts with pauses long enough for the recovery record to be
// written, some keys landing while the writer thread is still at work.
#include "bench.h"

#include "editor/editor_input.h"
#include "platform/qt_timers.h"
#include "workspace/workspace.h"
#include "workspace/recovery.h"
#include "workspace/recovery_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <memory>

namespace {

using namespace lumen;

struct Side {
    EditorInputFactory inputs;
    QtTimers timers;
    OpenUrlQueue queue;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<RecoveryFolder> store;
    std::unique_ptr<Recovery> recovery;
    CodeEditor *editor = nullptr;

    Side(const QString &path, const QString &recovery_root)
    {
        workspace = std::make_unique<Workspace>(Services{&inputs, nullptr, &timers, nullptr}, queue);
        if (!recovery_root.isEmpty()) {
            store = std::make_unique<RecoveryFolder>(recovery_root);
            recovery = std::make_unique<Recovery>(*workspace, *store, timers);
        }
        workspace->load_path(path);
        static_cast<EditorInput *>(workspace->active_document().input.get())->fill_now();
        editor = static_cast<EditorInput *>(workspace->active_document().input.get())->editor();
        editor->resize(480, 760);
        editor->show();
        QTextBlock block = editor->document()->findBlockByNumber(editor->document()->blockCount() / 2);
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock);
        editor->setTextCursor(cursor);
        editor->ensureCursorVisible();
        QCoreApplication::processEvents();
    }
    ~Side()
    {
        if (recovery) recovery->finish();
    }
    double key(int n)
    {
        const QChar c = QChar(u'a' + n % 26);
        return bench::type_to_frame(editor, editor->viewport(), Qt::Key_A + n % 26, QString(c));
    }
};

void wait_ms(double ms)
{
    const double until = bench::now_ms() + ms;
    while (bench::now_ms() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

LUMEN_BENCH_GROUP(recovery_typing)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("ten.md");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write the document");
        f.write(bench::realistic_markdown(10 << 20));
    }
    Side on(path, tmp.filePath("state/lumenpad/recovery"));
    Side off(path, QString());
    // The first edits after a load pay once for what typing then reuses.
    for (int i = 0; i < 5; ++i) {
        on.key(i);
        off.key(i);
    }

    QRandomGenerator pause(7);
    std::vector<double> with, without;
    int n = 0;
    for (int burst = 0; burst < 12; ++burst) {
        for (int i = 0; i < 20; ++i, ++n) {
            with.push_back(on.key(n));
            without.push_back(off.key(n));
            wait_ms(pause.bounded(10, 40));
        }
        // Long enough for the record to be written; the shorter pauses end
        // while the writer is still busy.
        wait_ms(Recovery::PAUSE_MS + pause.bounded(0, 400));
    }
    const bench::Percentiles a = bench::percentiles(with), b = bench::percentiles(without);
    bench::report(QStringLiteral("typing_p95_ms_10mb_recovery_on"), a.p95, "ms");
    bench::report(QStringLiteral("typing_p95_ms_10mb_recovery_off"), b.p95, "ms");
    bench::report(QStringLiteral("typing_max_ms_10mb_recovery_on"), a.max, "ms");
    bench::report(QStringLiteral("typing_max_ms_10mb_recovery_off"), b.max, "ms");
    bench::report(QStringLiteral("typing_p95_ratio_10mb_recovery_on_off"), b.p95 > 0 ? a.p95 / b.p95 : 0, "x");

    // Turning the text into a record's bytes, which the disk lane does
    // once typing has paused.
    const RecoveryRecord record{path, on.workspace->active_document().content, {}, std::nullopt};
    std::vector<double> encode;
    for (int i = 0; i < 10; ++i) {
        const double start = bench::now_ms();
        const QByteArray bytes = encode_recovery_record(record);
        encode.push_back(bench::now_ms() - start);
    }
    bench::report(QStringLiteral("recovery_encode_ms_10mb"), bench::percentiles(encode).p50, "ms");
}
