// The editor widget: indentation keys, the highlighter as it follows edits,
// theming, the gutter and the current-line highlight.
#include "editor/code_editor.h"
#include "editor/editor_input.h"
#include "editor/line_number_gutter.h"
#include "editor/markdown_highlighter.h"
#include "core/markdown/markdown_syntax.h"

#include <QClipboard>
#include <QTextBlock>
#include <QTextLayout>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

using namespace lumen;

namespace {

// Text with its selection marked: "[" anchor ... "]" position, or "|" for a
// bare cursor.
void set_marked(CodeEditor &editor, QString marked)
{
    // The marks are taken out before the text reaches the editor, so the remembered indices must
    // fit the bare text. One kind of mark has to be present: with neither, both indices stay -1
    // and no valid cursor position results.
    const qsizetype bar = marked.indexOf(u'|');
    qsizetype open = marked.indexOf(u'['), close = -1;
    if (bar >= 0) marked.remove(bar, 1);
    // "[" goes first, so that the index of "]" is counted in text holding neither mark. "a[bc]d"
    // gives open 1, then "abc]d" gives close 3, and positions 1 to 3 select "bc".
    if (open >= 0) {
        marked.remove(open, 1);
        close = marked.indexOf(u']');
        marked.remove(close, 1);
    }
    // This also clears the undo history, so a test that finds an undo step afterwards knows its
    // own edit made it.
    editor.setPlainText(marked);
    QTextCursor c = editor.textCursor();
    c.setPosition(int(open >= 0 ? open : bar));
    if (open >= 0) c.setPosition(int(close), QTextCursor::KeepAnchor);
    // textCursor() returned a copy; the widget's selection changes when the copy is handed back.
    editor.setTextCursor(c);
}

// The reverse of set_marked(), but with the brackets at the selection's start and end. A selection
// made backwards reads the same as one made forwards, so comparisons through this do not check the
// direction.
QString marked(const CodeEditor &editor)
{
    QString text = editor.toPlainText();
    const QTextCursor c = editor.textCursor();
    if (!c.hasSelection()) return text.insert(c.position(), u'|');
    // The closing mark goes in first: inserting "[" before it would push the end one place to the
    // right.
    text.insert(c.selectionEnd(), u']');
    return text.insert(c.selectionStart(), u'[');
}

// Blocks count from 0, so a line's block number is one less than its line number.
QTextBlock block(const CodeEditor &editor, int n) { return editor.document()->findBlockByNumber(n); }

// The highlight format over the first character of a block.
QTextCharFormat format_at(const CodeEditor &editor, int block_number, int column = 0)
{
    // The highlighter's styles live in the block's layout, not in the document's own character
    // formats, so they are read from there. A range covers its start but not start + length.
    for (const QTextLayout::FormatRange &r : block(editor, block_number).layout()->formats())
        if (column >= r.start && column < r.start + r.length) return r.format;
    // Without a range over the column an empty format comes back, which is neither bold nor
    // italic; the "not styled" checks rely on that.
    return {};
}

// Tests compare a fresh editor with accent(true), so they expect the dark palette until
// set_palette() is called.
QColor accent(bool dark) { return QColor::fromRgb(Palette::for_mode(dark).accent.to_rgb()); }

} // namespace

class TestCodeEditor : public QObject {
    Q_OBJECT
private slots:
    void indentation_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("edits");

        // Stops lie at multiples of four columns. In "ab|c" the cursor is at column 2, so two
        // spaces go in; in "a[bc]d" the selection is replaced from column 1, so three do.
        const int tab = Qt::Key_Tab, backtab = Qt::Key_Backtab;
        QTest::newRow("tab to the next stop") << "ab|c" << tab << "ab  |c" << true;
        QTest::newRow("tab at a line start") << "|x" << tab << "    |x" << true;
        QTest::newRow("tab over a selection in a line") << "a[bc]d" << tab << "a   |d" << true;
        QTest::newRow("tab indents selected lines") << "[a\nb]\nc" << tab << "[    a\n    b]\nc" << true;
        // The selection ends at position 2, the start of "b", without covering any of that line.
        // Only "a" is indented, and the selection is expected to end behind "a" afterwards.
        QTest::newRow("selection ending at a line start") << "[a\n]b" << tab << "[    a]\nb" << true;
        QTest::newRow("blank lines stay empty") << "[a\n\nb]" << tab << "[    a\n\n    b]" << true;
        QTest::newRow("shift+tab takes four spaces") << "      x|" << backtab << "  x|" << true;
        QTest::newRow("shift+tab takes a tab") << "\tx|" << backtab << "x|" << true;
        // At most four spaces come off each line and fewer if there are fewer: here four, two and
        // none.
        QTest::newRow("shift+tab on selected lines") << "[    a\n  b\nc]" << backtab << "[a\nb\nc]" << true;
        // A key that removes nothing must not leave an empty undo step, hence the false.
        QTest::newRow("shift+tab with nothing to take") << "x|" << backtab << "x|" << false;
    }

    void indentation()
    {
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(QString, after);
        QFETCH(bool, edits);

        CodeEditor editor;
        set_marked(editor, before);
        // Read back from the editor rather than taken from the row, because the row's text still
        // carries the marks.
        const QString original = editor.toPlainText();
        // Qt delivers Shift+Tab as Key_Backtab with the shift modifier set, and the test sends it
        // in that form.
        QTest::keyClick(&editor, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(marked(editor), after);
        // One undo step, whatever the number of lines.
        QCOMPARE(editor.document()->isUndoAvailable(), edits);
        if (edits) {
            editor.undo();
            QCOMPARE(editor.toPlainText(), original);
            // Had each line been a step of its own, another undo would still be on offer here.
            QVERIFY(!editor.document()->isUndoAvailable());
        }
    }

    // Opening a fence restyles the lines after it; closing or undoing it
    // brings their own styles back.
    void a_fence_restyles_the_lines_after_it()
    {
        CodeEditor editor;
        editor.setPlainText("a\n*b*\nc");
        // finish() completes the pending highlighting now, so the formats can be checked without
        // running the event loop.
        editor.highlighter()->finish();
        QVERIFY(format_at(editor, 1, 1).fontItalic());

        QTextCursor c(editor.document());
        // A new cursor stands at position 0, so the fence becomes block 0 and each old line moves
        // down by one: "*b*" from 1 to 2, "c" from 2 to 3.
        c.insertText("```\n");
        editor.highlighter()->finish();
        QVERIFY(!format_at(editor, 2, 1).fontItalic());
        // The block state carries the open fence from line to line. "c" has no marks of its own,
        // so its state shows that the fence reached past the line directly below.
        QCOMPARE(md::LineState::decode(block(editor, 3).userState()).block, md::Block::Fence);

        editor.undo();
        editor.highlighter()->finish();
        QVERIFY(format_at(editor, 1, 1).fontItalic());
        QCOMPARE(md::LineState::decode(block(editor, 2).userState()).block, md::Block::Paragraph);
    }

    // The line above looks different once an underline is typed under it.
    void typing_an_underline_makes_the_line_above_a_heading()
    {
        CodeEditor editor;
        editor.setPlainText("Title\n");
        editor.moveCursor(QTextCursor::End);
        QVERIFY(format_at(editor, 0).fontWeight() != QFont::Bold);
        // There is no finish() in this test: the heading style has to be there as soon as the keys
        // are handled, although the edit was in block 1 and the style belongs to block 0.
        QTest::keyClicks(&editor, "==");
        QCOMPARE(format_at(editor, 0).fontWeight(), int(QFont::Bold));
        QCOMPARE(format_at(editor, 0).foreground().color(), accent(true));
        QTest::keyClick(&editor, Qt::Key_Backspace);
        QTest::keyClick(&editor, Qt::Key_Backspace);
        QVERIFY(format_at(editor, 0).fontWeight() != QFont::Bold);
    }

    // A large document: the first lines are styled at once, the rest in the
    // background, and none of it counts as an edit of the tab. Lines far from
    // the view get no formats (each would cost a layout) until they scroll in.
    void a_large_document_is_highlighted_in_the_background()
    {
        EditorInput input;
        QSignalSpy edits(&input, &TextInput::text_changed);
        QString text;
        // Each round adds four line breaks, so 20000 rounds make 80000 and "**last**" is block
        // 80000. Headings are at multiples of four, and the lines with "*text*" two below them.
        for (int i = 0; i < 20000; ++i) text += QStringLiteral("# Heading %1\n\nSome *text* here.\n\n").arg(i);
        text += QStringLiteral("**last**");
        input.set_text(text);
        // Setting the text may itself be reported; counting from here leaves just the reports that
        // highlighting would cause.
        const qsizetype edits_after_set = edits.count();

        CodeEditor &editor = *input.editor();
        QCOMPARE(format_at(editor, 0).fontWeight(), int(QFont::Bold));
        QTRY_VERIFY_WITH_TIMEOUT(!editor.highlighter()->busy(), 60000);
        const int last = editor.document()->blockCount() - 1;
        // Block 40000 is a heading, which would have formats if it had been styled. Finding none
        // shows that the pass went by without laying it out.
        QVERIFY(block(editor, last / 2).layout()->formats().isEmpty());
        editor.resize(600, 400);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.verticalScrollBar()->setValue(editor.verticalScrollBar()->maximum());
        QCOMPARE(format_at(editor, last, 2).fontWeight(), int(QFont::Bold));
        // Block 79998 is the last "Some *text* here.", where column 6 is the first letter between
        // the stars.
        QVERIFY(format_at(editor, last - 2, 6).fontItalic());
        QCOMPARE(edits.count(), edits_after_set);
        // Formatting must not become something the user can undo.
        QCOMPARE(editor.document()->availableUndoSteps(), 0);
    }

    // Typing at the end of a document that is still being highlighted from
    // the top: the typed line is styled at once, not when the pass arrives.
    void an_edit_below_a_running_pass_is_styled_at_once()
    {
        EditorInput input;
        QString text;
        for (int i = 0; i < 20000; ++i) text += QStringLiteral("# Heading %1\n\nSome *text* here.\n\n").arg(i);
        input.set_text(text);
        CodeEditor &editor = *input.editor();
        // The pass must still be running, or the check on the typed line would pass without
        // proving anything.
        QVERIFY(editor.highlighter()->busy());
        QTextCursor c(editor.document());
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral("**bold**"));
        // Still busy after the edit, so the bold below comes from the edit itself and not from a
        // pass that has already reached the end.
        QVERIFY(editor.highlighter()->busy());
        const int last = editor.document()->blockCount() - 1;
        QCOMPARE(format_at(editor, last, 3).fontWeight(), int(QFont::Bold));
        // When the pass does arrive at the typed line, it must leave the style in place.
        editor.highlighter()->finish();
        QCOMPARE(format_at(editor, last, 3).fontWeight(), int(QFont::Bold));
    }

    void palette_change_restyles_from_the_visible_lines()
    {
        CodeEditor editor;
        // The size decides which lines count as visible, and both lines fit in this one.
        editor.resize(400, 300);
        editor.setPlainText("# Heading\ntext");
        editor.highlighter()->finish();
        QCOMPARE(format_at(editor, 0, 2).foreground().color(), accent(true));

        editor.set_palette(Palette::for_mode(false));
        // Visible lines change at once, before any background slice runs.
        QCOMPARE(format_at(editor, 0, 2).foreground().color(), accent(false));
        editor.highlighter()->finish();
    }

    void highlighting_off_leaves_plain_text()
    {
        CodeEditor editor;
        editor.setPlainText("# a\n*b*");
        editor.highlighter()->finish();
        QVERIFY(!block(editor, 0).layout()->formats().isEmpty());
        // Turning highlighting off must clear both lines before the next statement; turning it on
        // again is checked after finish().
        editor.set_highlighting_enabled(false);
        QVERIFY(block(editor, 0).layout()->formats().isEmpty());
        QVERIFY(block(editor, 1).layout()->formats().isEmpty());
        editor.set_highlighting_enabled(true);
        editor.highlighter()->finish();
        QVERIFY(format_at(editor, 1, 1).fontItalic());
    }

    void gutter_widens_with_the_line_count_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("digits");
        // The gutter has room for at least two digits, so its width stays the same from 1 to 99
        // lines and first grows at 100.
        QTest::newRow("one line") << 1 << 2;
        QTest::newRow("99 lines") << 99 << 2;
        QTest::newRow("100 lines") << 100 << 3;
        QTest::newRow("12345 lines") << 12345 << 5;
    }

    void gutter_widens_with_the_line_count()
    {
        QFETCH(int, lines);
        QFETCH(int, digits);
        CodeEditor editor;
        editor.resize(400, 300);
        // One line break fewer than lines, since the text after the last break is a line too. For
        // one line the text is empty and the document still has one block.
        editor.setPlainText(QString("x\n").repeated(lines - 1));
        const int digit = editor.fontMetrics().horizontalAdvance(u'9');
        const int expected = LineNumberGutter::LEFT_PADDING + digits * digit + LineNumberGutter::RIGHT_PADDING;
        QCOMPARE(editor.gutter()->width(), expected);
        // The text area has to begin where the gutter ends, or the numbers would cover the text.
        QCOMPARE(editor.viewport()->x(), expected);
    }

    // A document going in by steps: its first screen is styled as it
    // arrives, the pass over the rest waits for the last step (the steps
    // get the event loop's time) and then runs by itself.
    void the_background_pass_waits_for_a_load()
    {
        EditorInput input;
        CodeEditor &editor = *input.editor();
        editor.resize(400, 300);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const QString text = QStringLiteral("# Title\n\n") + QStringLiteral("Some *words* here.\n").repeated(3000);
        // begin_load() gets the number of lines, not of breaks: 2 + 3000 breaks make 3003 lines.
        input.begin_load(text.count(u'\n') + 1);
        for (qsizetype at = 0; at < text.size(); at += 4000) {
            input.append_loaded(QStringView(text).sliced(at, std::min<qsizetype>(4000, text.size() - at)));
            // This gives a waiting pass its chance between steps, so the unstyled end found below
            // means that it held back, not that it had no time.
            QCoreApplication::processEvents();
        }
        QCOMPARE(format_at(editor, 0, 2).fontWeight(), int(QFont::Bold));
        QVERIFY(editor.highlighter()->busy());
        // The text ends in a line break, so the last block is empty and the one before it holds
        // the last words. Qt reports -1 for a block whose state was never set.
        QCOMPARE(editor.document()->lastBlock().previous().userState(), -1);
        input.end_load();
        // The wait runs the event loop without calling finish(), so the pass has to start by
        // itself after end_load().
        QTRY_VERIFY(!editor.highlighter()->busy());
        QVERIFY(editor.document()->lastBlock().previous().userState() != -1);
    }

    // A whole new text brings the gutter's width and the scroll bar it needs
    // with it (both set while the document is empty), and a short text
    // afterwards gives them back.
    void a_whole_text_brings_its_gutter_and_scroll_bar()
    {
        CodeEditor editor;
        editor.resize(400, 300);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const int digit = editor.fontMetrics().horizontalAdvance(u'9');
        const auto gutter_for = [&](int digits) {
            return LineNumberGutter::LEFT_PADDING + digits * digit + LineNumberGutter::RIGHT_PADDING;
        };
        // 20000 breaks make 20001 blocks, a number of five digits.
        editor.set_text_wrapped(QString("line\n").repeated(20000));
        QCoreApplication::processEvents();
        QCOMPARE(editor.gutter()->width(), gutter_for(5));
        QVERIFY(editor.verticalScrollBar()->isVisible());
        // A policy left at "always on" would keep the bar visible for the short text that follows.
        QCOMPARE(editor.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(editor.document()->blockCount(), 20001);

        editor.set_text_wrapped(QStringLiteral("short"));
        QCoreApplication::processEvents();
        QCOMPARE(editor.gutter()->width(), gutter_for(2));
        QVERIFY(!editor.verticalScrollBar()->isVisible());
        QCOMPARE(editor.toPlainText(), QStringLiteral("short"));
    }

    // The band under the caret's line, as the screen shows it after each
    // move: the row it leaves goes back to the background.
    void current_line_is_highlighted()
    {
        CodeEditor editor;
        editor.resize(400, 200);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.setPlainText("one\ntwo\nthree");
        editor.setTextCursor(QTextCursor(block(editor, 1)));
        // Right of the text on line `n`, on screen.
        auto shade = [&](int n) {
            QCoreApplication::processEvents();
            const QPoint at(editor.viewport()->width() - 30, editor.cursorRect(QTextCursor(block(editor, n))).center().y());
            const QPoint in_window = editor.viewport()->mapTo(&editor, at);
            const QImage shot = editor.screen()->grabWindow(editor.winId()).toImage();
            return shot.pixelColor(in_window * shot.width() / editor.width());
        };
        const QColor background = shade(0);
        const QColor line = shade(1);
        QVERIFY(line != background);
        QCOMPARE(shade(2), background);

        editor.moveCursor(QTextCursor::End);
        QCOMPARE(shade(1), background);
        QCOMPARE(shade(2), line);
        editor.set_palette(Palette::for_mode(false));
        QVERIFY(shade(2) != line);
        QVERIFY(shade(2) != shade(0));
    }

    // A line of a million characters without a space took minutes to lay
    // out at word boundaries; such documents wrap at any character.
    void long_lines_wrap_at_any_character_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("anywhere");
        const QString letters(1000000, u'a');
        QString words;
        while (words.size() < 1000000) words += QStringLiteral("lorem ipsum dolor ");
        QTest::newRow("opened: a million letters") << "open" << letters << true;
        QTest::newRow("opened: a million characters of words") << "open" << words << true;
        // 550000 characters in all, yet no line is longer than ten: the limit applies to a line,
        // not to the document.
        QTest::newRow("opened: many short lines") << "open" << QString(QStringLiteral("short line\n")).repeated(50000)
                                                  << false;
        // A line of exactly LONG_LINE characters still wraps at words. The "type" row starts from
        // that length and adds two, which takes it over the limit.
        QTest::newRow("opened: a line at the limit") << "open" << QString(CodeEditor::LONG_LINE, u'b') << false;
        QTest::newRow("pasted into a line") << "paste" << letters << true;
        QTest::newRow("typed past the limit") << "type" << QString(CodeEditor::LONG_LINE, u'c') << true;
    }
    void long_lines_wrap_at_any_character()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(bool, anywhere);
        EditorInput input;
        CodeEditor &editor = *input.editor();
        editor.resize(480, 400);
        editor.show();
        // Each row starts from a short text that wraps at words, so the mode checked at the end
        // was brought about by the row's own action.
        input.set_text(QStringLiteral("first line"));
        QVERIFY(!editor.wraps_anywhere());
        if (how == "open") {
            input.set_text(text);
        } else if (how == "paste") {
            // Pasting at the end joins the letters to "first line", so an existing line grows too
            // long rather than a new one arriving.
            editor.moveCursor(QTextCursor::End);
            QGuiApplication::clipboard()->setText(text);
            editor.paste();
        } else {
            editor.setFocus();
            input.set_text(text);
            editor.moveCursor(QTextCursor::End);
            QTest::keyClicks(&editor, "cc");
        }
        editor.repaint();
        QCOMPARE(editor.wraps_anywhere(), anywhere);
        QCOMPARE(editor.wordWrapMode(),
                 anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
        // A shorter text opened afterwards wraps at words again.
        input.set_text(QStringLiteral("short"));
        QVERIFY(!editor.wraps_anywhere());
    }
};

// The tests need a QApplication for their widgets, which this main creates. The moc include
// follows because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestCodeEditor)
#include "test_code_editor.moc"
