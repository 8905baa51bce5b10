// The editor's figures: keystroke-to-repaint on a 1 MB document with and
// without Markdown highlighting, the cost of a keystroke that opens a code
// fence above the whole document, and opening a 10 MB document up to the
// first painted frame.
#include "bench.h"

#include "editor/code_editor.h"
#include "editor/editor_input.h"
#include "editor/markdown_highlighter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

namespace {

using namespace lumen;

constexpr int EDITOR_WIDTH = 480;
constexpr int EDITOR_HEIGHT = 760;

void settle(CodeEditor &editor)
{
    if (editor.highlighter()) editor.highlighter()->finish();
    QCoreApplication::processEvents();
}

std::unique_ptr<EditorInput> shown_editor(bool highlighting)
{
    auto input = std::make_unique<EditorInput>();
    CodeEditor *editor = input->editor();
    editor->set_highlighting_enabled(highlighting);
    editor->resize(EDITOR_WIDTH, EDITOR_HEIGHT);
    editor->show();
    QCoreApplication::processEvents();
    return input;
}

// The end of a paragraph line near the middle of the document, on screen.
void cursor_to_middle(CodeEditor &editor)
{
    QTextBlock block = editor.document()->findBlockByNumber(editor.document()->blockCount() / 2);
    while (block.isValid() && !block.text().startsWith(QStringLiteral("Some *emphasised*"))) block = block.next();
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock);
    editor.setTextCursor(cursor);
    editor.ensureCursorVisible();
    QCoreApplication::processEvents();
}

// One key, as the window would deliver it, and the frame that shows it.
double keystroke(CodeEditor &editor, Qt::Key key, const QString &text)
{
    return bench::type_to_frame(&editor, editor.viewport(), key, text);
}

} // namespace

LUMEN_BENCH_GROUP(editor_typing)
{
    const QString text = QString::fromUtf8(bench::realistic_markdown(1 << 20));
    auto on = shown_editor(true);
    auto off = shown_editor(false);
    on->set_text(text);
    off->set_text(text);
    settle(*on->editor());
    settle(*off->editor());
    cursor_to_middle(*on->editor());
    cursor_to_middle(*off->editor());

    // The two editors take turns, so background load on the machine falls on
    // both figures alike.
    std::vector<double> with, without;
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 100; ++i) {
            const bool type = round % 2 == 0;
            const Qt::Key key = type ? Qt::Key_X : Qt::Key_Backspace;
            const QString chars = type ? QStringLiteral("x") : QString();
            with.push_back(keystroke(*on->editor(), key, chars));
            without.push_back(keystroke(*off->editor(), key, chars));
        }
    }
    const bench::Percentiles a = bench::percentiles(with), b = bench::percentiles(without);
    bench::report(QStringLiteral("typing_p95_ms_1mb_highlight_on"), a.p95, "ms");
    bench::report(QStringLiteral("typing_p95_ms_1mb_highlight_off"), b.p95, "ms");
    bench::report(QStringLiteral("typing_p50_ms_1mb_highlight_on"), a.p50, "ms");
    bench::report(QStringLiteral("typing_p50_ms_1mb_highlight_off"), b.p50, "ms");
    bench::report(QStringLiteral("typing_p95_ratio_1mb_highlight_on_off"), b.p95 > 0 ? a.p95 / b.p95 : 0, "x");

    // Four backticks on the blank line under the first heading: from the
    // third on they open a fence, and a four-backtick fence is closed by no
    // later fence of the document, so every following line changes style.
    // The keystrokes must stay cheap all the same.
    CodeEditor &editor = *on->editor();
    editor.setTextCursor(QTextCursor(editor.document()->findBlockByNumber(1)));
    editor.ensureCursorVisible();
    settle(editor);
    double worst = 0;
    for (int i = 0; i < 4; ++i) worst = std::max(worst, keystroke(editor, Qt::Key_QuoteLeft, QStringLiteral("`")));
    const double restyle_start = bench::now_ms();
    const bool pending = editor.highlighter()->busy();
    editor.highlighter()->finish();
    const double restyle = bench::now_ms() - restyle_start;
    if (!pending) qWarning("the fence did not leave background work: the figure below measures nothing");
    bench::report(QStringLiteral("fence_keystroke_ms_1mb"), worst, "ms");
    bench::report(QStringLiteral("fence_restyle_background_ms_1mb"), restyle, "ms");
}

LUMEN_BENCH_GROUP(editor_open)
{
    const QString text = QString::fromUtf8(bench::realistic_markdown(10 << 20));
    {
        // Unreported: the first 10 MB load also pays for growing the heap,
        // which would otherwise fall on whichever figure comes first.
        QTextDocument warm_up;
        warm_up.setPlainText(text);
    }
    for (const bool highlighting : {true, false}) {
        auto input = shown_editor(highlighting);
        const double start = bench::now_ms();
        input->set_text(text);
        input->editor()->repaint();
        const double first_frame = bench::now_ms() - start;
        bench::report(highlighting ? QStringLiteral("open_ms_10mb") : QStringLiteral("open_ms_10mb_highlight_off"),
                      first_frame, "ms");
        if (highlighting) {
            // What the background slices add up to after the first frame.
            const double rest_start = bench::now_ms();
            input->editor()->highlighter()->finish();
            bench::report(QStringLiteral("highlight_rest_ms_10mb"), bench::now_ms() - rest_start, "ms");
        }
    }
}
