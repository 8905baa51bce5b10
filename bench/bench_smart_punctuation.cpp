// Typing with smart punctuation on against off: keystroke-to-repaint on a
// 1 MB document, the keys a space, a quote, a letter and two dashes over
// and over, so that with it on three keys in five are looked at and two
// make a substitution (a curly quote, an en dash).
#include "bench.h"

#include "editor/code_editor.h"
#include "editor/editor_input.h"
#include "editor/markdown_highlighter.h"
#include "editor/smart_typing.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QWindow>
#include <memory>

namespace {

using namespace lumen;

std::unique_ptr<EditorInput> shown_editor(const QString &text, const SmartPunctuation &smart)
{
    auto input = std::make_unique<EditorInput>();
    CodeEditor *editor = input->editor();
    editor->set_smart_punctuation(&smart);
    editor->resize(480, 760);
    editor->show();
    input->set_text(text);
    editor->highlighter()->finish();
    // A paragraph line near the middle, its end on screen.
    QTextBlock block = editor->document()->findBlockByNumber(editor->document()->blockCount() / 2);
    while (block.isValid() && !block.text().startsWith(QStringLiteral("Some *emphasised*"))) block = block.next();
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock);
    editor->setTextCursor(cursor);
    editor->ensureCursorVisible();
    QCoreApplication::processEvents();
    return input;
}

} // namespace

LUMEN_BENCH_GROUP(smart_punctuation)
{
    const QString text = QString::fromUtf8(bench::realistic_markdown(1 << 20));
    SmartPunctuation on_setting, off_setting;
    on_setting.set_enabled(true);
    auto on = shown_editor(text, on_setting);
    auto off = shown_editor(text, off_setting);

    // Turns of 50 keys each, so background load on the machine falls on
    // both figures alike: a space and a quote, a letter and a dash pair.
    const bench::ScheduledKey keys[] = {{Qt::Key_Space, QStringLiteral(" ")}, {Qt::Key_QuoteDbl, QStringLiteral("\"")},
                                        {Qt::Key_A, QStringLiteral("a")},     {Qt::Key_Minus, QStringLiteral("-")},
                                        {Qt::Key_Minus, QStringLiteral("-")}};
    std::vector<double> with, without;
    for (int round = 0; round < 8; ++round) {
        CodeEditor &editor = *(round % 2 == 0 ? on : off)->editor();
        editor.setFocus();
        const bench::ScheduledTyping typed = bench::type_on_schedule(
            editor.window()->windowHandle(), editor.viewport(), 50, [&](int i) { return keys[i % 5]; });
        auto &into = round % 2 == 0 ? with : without;
        into.insert(into.end(), typed.latency_ms.begin(), typed.latency_ms.end());
        editor.highlighter()->finish();
        QCoreApplication::processEvents();
    }
    const bench::Percentiles a = bench::percentiles(with), b = bench::percentiles(without);
    bench::report_spread(QStringLiteral("typing"), QStringLiteral("1mb_smart_punctuation_on"), with);
    bench::report_spread(QStringLiteral("typing"), QStringLiteral("1mb_smart_punctuation_off"), without);
    bench::report(QStringLiteral("typing_p95_ratio_1mb_smart_punctuation_on_off"), b.p95 > 0 ? a.p95 / b.p95 : 0, "x", 0);
}
