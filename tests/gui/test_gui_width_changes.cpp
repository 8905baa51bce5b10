// Changes of the editor's width in the whole window, each way the window
// makes one: the lines on screen are laid out at the new width (their rows
// as a fresh layout of the same text gives them, none painted past the
// edge), the caret and clicks land where the text is drawn, and a document
// of many lines is handled the same as one of few.
#include "support/sync_probe.h"
#include "support/window_parts.h"
#include "view/writing_modes.h"
#include "view/zoom.h"

#include <QImage>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {

QString paragraphs(int count)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += QStringLiteral("Paragraph %1 runs on with words enough to wrap over several rows of a narrow pane, "
                              "and then some more words after those.\n")
                   .arg(i);
    return out;
}

// The rows `block` takes at the editor's width, laid out afresh.
int fresh_rows(CodeEditor *e, const QTextBlock &block)
{
    QTextLayout layout(block.text(), e->font());
    layout.setTextOption(e->document()->defaultTextOption());
    const qreal width = e->viewport()->width() - 2 * e->document()->documentMargin();
    int rows = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++rows;
    }
    layout.endLayout();
    return rows;
}

// Every block on screen: "rows shown/fresh" where they differ.
QString wrong_rows(CodeEditor *e)
{
    QStringList out;
    for (QTextBlock b = e->first_visible_block(); b.isValid(); b = b.next()) {
        const QRectF r = e->block_rect(b);
        if (r.top() > e->viewport()->height()) break;
        if (b.layout()->lineCount() != fresh_rows(e, b))
            out << QStringLiteral("%1: %2/%3").arg(b.blockNumber()).arg(b.layout()->lineCount()).arg(fresh_rows(e, b));
    }
    return out.join(u", ");
}

} // namespace

class TestGuiWidthChanges : public QObject {
    Q_OBJECT

private slots:
    void lines_follow_the_width_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("change");
        for (const int lines : {200, 6000}) {
            const QString size = lines > CodeEditor::FEW_BLOCKS ? QStringLiteral("many lines") : QStringLiteral("few lines");
            for (const char *change : {"split narrower", "split wider", "window narrower", "preview-only and back",
                                       "zoom in", "zoom in and Ctrl+0", "reading column", "full screen and back"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(size, QLatin1String(change)))) << lines << QString(change);
        }
    }
    void lines_follow_the_width()
    {
        QFETCH(int, lines);
        QFETCH(QString, change);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.window()->resize(1400, 700);
        split_of(a.window())->setSizes({900, 500});
        a.doc().input->set_text(paragraphs(lines));
        settle(a);
        CodeEditor *e = a.editor();
        // Somewhere in the middle, where the rows above are estimates.
        const int middle = lines / 2;
        e->scroll_to_line(middle);
        settle(a);
        QCOMPARE(wrong_rows(e), QString());
        const int width_before = e->viewport()->width();

        const QList<int> sizes = split_of(a.window())->sizes();
        if (change == "split narrower") split_of(a.window())->setSizes({sizes[0] - 400, sizes[1] + 400});
        else if (change == "split wider") split_of(a.window())->setSizes({sizes[0] + 300, sizes[1] - 300});
        else if (change == "window narrower") a.window()->resize(700, 700);
        else if (change == "preview-only and back") {
            a.key(Qt::Key_Slash, Qt::ControlModifier);
            settle(a);
            split_of(a.window())->setSizes({sizes[0] - 300, sizes[1] + 300});
            a.key(Qt::Key_Slash, Qt::ControlModifier);
        } else if (change == "zoom in") {
            a.key(Qt::Key_Equal, Qt::ControlModifier);
            a.key(Qt::Key_Equal, Qt::ControlModifier);
        } else if (change == "zoom in and Ctrl+0") {
            a.key(Qt::Key_Equal, Qt::ControlModifier);
            settle(a);
            a.key(Qt::Key_0, Qt::ControlModifier);
        } else if (change == "reading column") {
            QVERIFY(a.pick_menu_item("View", "Reading Column"));
        } else if (change == "full screen and back") {
            a.key(Qt::Key_F11);
            QTRY_VERIFY(a.window()->isFullScreen());
            settle(a);
            QCOMPARE(wrong_rows(e), QString());
            a.key(Qt::Key_F11);
            QTRY_VERIFY(!a.window()->isFullScreen());
            split_of(a.window())->setSizes({sizes[0] - 200, sizes[1] + 200});
        }
        settle(a);
        if (change != "zoom in and Ctrl+0") QVERIFY(e->viewport()->width() != width_before);
        QCOMPARE(wrong_rows(e), QString());
        // The view stayed near where it was.
        QVERIFY2(std::abs(editor_top_line(e) - middle) < 30, qPrintable(QString::number(editor_top_line(e))));

        // A click lands on the word drawn under it, and the caret shows.
        QTextCursor target(e->first_visible_block().next().next());
        target.movePosition(QTextCursor::NextWord);
        target.movePosition(QTextCursor::NextWord);
        const QRect at = e->cursorRect(target);
        a.click(e->viewport(), at.center() + QPoint(2, 0));
        settle(a);
        QCOMPARE(e->textCursor().block().blockNumber(), target.block().blockNumber());
        QVERIFY(std::abs(e->textCursor().positionInBlock() - target.positionInBlock()) <= 1);

        // The end is reached and shown, laid out at the width.
        a.key(Qt::Key_End, Qt::ControlModifier);
        settle(a);
        QVERIFY(e->viewport()->rect().contains(e->cursorRect()));
        QCOMPARE(wrong_rows(e), QString());
        // Nothing scrolls sideways: every row fits.
        QCOMPARE(e->horizontalScrollBar()->value(), 0);
    }

    // A width change lays out the lines shown (and the last screen, for the
    // scroll range), not the rest.
    void only_the_lines_shown_are_laid_out()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        split_of(a.window())->setSizes({700, 500});
        a.doc().input->set_text(paragraphs(6000));
        settle(a);
        CodeEditor *e = a.editor();
        e->scroll_to_line(3000);
        settle(a);
        const QList<int> sizes = split_of(a.window())->sizes();
        split_of(a.window())->setSizes({sizes[0] - 250, sizes[1] + 250});
        settle(a);
        const qreal width = e->viewport()->width() - 2 * e->document()->documentMargin();
        int at_new_width = 0;
        for (QTextBlock b = e->document()->firstBlock(); b.isValid(); b = b.next()) {
            const QTextLayout *layout = b.layout();
            if (layout->lineCount() > 0 && std::abs(layout->lineAt(0).width() - width) < 0.1) ++at_new_width;
        }
        const int rows_on_screen = e->viewport()->height() / e->fontMetrics().lineSpacing();
        QVERIFY2(at_new_width > 0 && at_new_width <= 3 * rows_on_screen, qPrintable(QString::number(at_new_width)));
    }
};

QTEST_MAIN(TestGuiWidthChanges)
#include "test_gui_width_changes.moc"
