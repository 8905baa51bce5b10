// Typing while an export or a copy of a document that is slow to parse runs:
// `![[]()` repeated 40,000 times (240 KB), which Debian's cmark-gfm parses in
// seconds. Keystroke to editor repaint in the whole window, typed into that
// document itself with the preview hidden, so the figures hold the export's
// own cost to typing (the preview's parse is measured in bench_preview).
#include "bench.h"
#include "answering_dialogs.h"
#include "app/lumen_app.h"
#include "support/window_parts.h"
#include "view/main_window.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QTemporaryDir>

namespace {

using namespace lumen;

struct Typist {
    QPlainTextEdit *editor;
    QRandomGenerator pause{42};
    int key = 0;

    // One key and its frame, then an uneven pause as between keystrokes.
    double type()
    {
        const QChar c = QChar(u'a' + key % 26);
        const double ms = bench::type_to_frame(editor, editor->viewport(), Qt::Key_A + key % 26, QString(c));
        ++key;
        const double until = bench::now_ms() + pause.bounded(10, 60);
        while (bench::now_ms() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return ms;
    }
};

QString toast(LumenApp &app) { return app.workspace()->toast_message().value_or(QString()); }

void wait_for_toast_gone(LumenApp &app)
{
    while (app.workspace()->toast_message()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

LUMEN_BENCH_GROUP(export_busy)
{
    QTemporaryDir dir;
    bench::AnsweringDialogs dialogs(dir.filePath("hostile.html"));
    OpenUrlQueue queue;
    LumenApp app(queue);
    app.set_dialogs(&dialogs);
    app.setup();
    MainWindow *win = app.main_window();
    preview_area_of(win)->setVisible(false);
    Workspace &w = *app.workspace();
    w.active_document().input->set_text(QString("![[]()").repeated(40000) + QStringLiteral("\n\nend"));
    auto *editor = qobject_cast<QPlainTextEdit *>(w.active_document().input->widget());
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    win->flush_updates();
    QCoreApplication::processEvents();

    Typist typist{editor};
    // The first edits after a load pay once for what typing then reuses.
    for (int i = 0; i < 5; ++i) typist.type();

    std::vector<double> idle;
    for (int i = 0; i < 100; ++i) idle.push_back(typist.type());

    // Keys typed from the action until its toast appears (at most 200).
    auto during = [&](ActionId action, const QString &done_text, std::vector<double> &samples) {
        wait_for_toast_gone(app);
        const double start = bench::now_ms();
        app.dispatch(action);
        while (toast(app) != done_text && samples.size() < 200) samples.push_back(typist.type());
        while (toast(app) != done_text) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return bench::now_ms() - start;
    };
    std::vector<double> copying, exporting;
    const double copy_ms = during(ActionId::CopyPreview, QStringLiteral("Copied to clipboard!"), copying);
    const double export_ms = during(ActionId::ExportHtml, QStringLiteral("HTML exported!"), exporting);

    const bench::Percentiles a = bench::percentiles(idle), b = bench::percentiles(copying),
                             c = bench::percentiles(exporting);
    bench::report(QStringLiteral("typing_p95_ms_240kb_hostile_idle"), a.p95, "ms");
    bench::report(QStringLiteral("typing_p95_ms_240kb_hostile_during_copy_preview"), b.p95, "ms");
    bench::report(QStringLiteral("typing_p95_ms_240kb_hostile_during_html_export"), c.p95, "ms");
    bench::report(QStringLiteral("typing_max_ms_240kb_hostile_during_copy_preview"), b.max, "ms");
    bench::report(QStringLiteral("typing_keys_240kb_hostile_during_copy_preview"), double(copying.size()), "keys");
    bench::report(QStringLiteral("typing_keys_240kb_hostile_during_html_export"), double(exporting.size()), "keys");
    bench::report(QStringLiteral("copy_preview_ms_240kb_hostile"), copy_ms, "ms");
    bench::report(QStringLiteral("html_export_ms_240kb_hostile"), export_ms, "ms");
}
