// Selecting, copying and reading the preview: drags and the clicks that
// select words and blocks, the plain text a copy gives, the selection's
// colours and its life across re-renders, and what assistive technology
// reads through Qt's accessibility interfaces.
#include "support/shown_preview.h"
#include "platform/fonts.h"
#include "view/preview_view.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace lumen;

namespace {

// Adds to the shared fixture what a user does with mouse and keys, in terms of places in the text,
// so that tests need no pixel numbers.
struct Shown : test::ShownPreview {
    using ShownPreview::ShownPreview;
    // The middle of the caret line at a place, in the view's coordinates.
    QPoint point(PreviewPosition p) { return view->position_rect(p).center().toPoint(); }
    QString copied()
    {
        // Cleared first, so a copy that puts nothing there reads as empty and not as the text of
        // an earlier copy.
        QApplication::clipboard()->clear();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    }
    // As the platform delivers one: press, release, double-click, release.
    void double_click(QPoint p)
    {
        // The tests send the final release themselves, after any moves, because a drag may go on
        // from the second press.
        QTest::mouseClick(view, Qt::LeftButton, {}, p);
        QTest::mouseDClick(view, Qt::LeftButton, {}, p);
    }
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        // The stop halfway makes the drag arrive as two moves, the last one at the end point.
        QTest::mouseMove(view, (from + to) / 2);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    }
};

// A piece is a block or a run of one, or a table row; the part picks the cell within a row and is
// 0 for plain text. The offset counts characters as drawn, a list marker included.
PreviewPosition at(int piece, int part, int offset) { return {piece, part, offset}; }

// The accessibility test counts the texts this produces and names pieces by number, so a block
// added here changes both.
const char *const EVERY_KIND = "# Title\n\nSome *words* and a [link](x).\n\n- one\n- two\n\n"
                               "```\ncode 1\ncode 2\n```\n\n---\n\n| a | b |\n|---|---|\n| c | d |\n\n"
                               "> quoted\n\nend";

} // namespace

// Lets a PreviewPosition be a test data column. The macro has to stand outside any namespace and
// take the full name.
Q_DECLARE_METATYPE(lumen::PreviewPosition)

class TestPreviewSelection : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { register_bundled_fonts(); }

    // Ctrl+A, Ctrl+C: the whole preview as it reads.
    void copy_all_reads_as_shown_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("text");
        QTest::newRow("paragraphs") << "a *b*\n\nc" << "a b\n\nc";
        // Markers are part of the text a copy gives, and items are parted by one line break where
        // other blocks get two.
        QTest::newRow("list markers, then a blank line") << "- a\n- b\n\nc" << "• a\n• b\n\nc";
        QTest::newRow("ordered list") << "3. x\n4. y" << "3. x\n4. y";
        // The last row has one cell in the source and is filled up to two, which leaves a tab
        // after "e" with nothing behind it.
        QTest::newRow("table cells and rows") << "| a | b |\n|---|---|\n| c | d |\n| e |" << "a\tb\nc\td\ne\t";
        // The code keeps its own final line break, so one more is enough to make the blank line
        // before "z".
        QTest::newRow("code keeps its lines") << "```\nx\n  y\n```\nz" << "x\n  y\n\nz";
        // A rule has no text and adds no blank line of its own: heading and paragraph read as
        // neighbours.
        QTest::newRow("heading and rule") << "# T\n\n---\n\np" << "T\n\np";
        QTest::newRow("hard break") << "a\\\nb" << "a\nb";
        QTest::newRow("empty document") << "" << "";
    }
    void copy_all_reads_as_shown()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, text);
        Shown s;
        s.show(markdown);
        // Put there to tell "copied nothing" from "copied an empty text": for the empty document
        // the old clipboard must survive.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(s.view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(s.view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), text.isEmpty() ? QStringLiteral("before") : text);
    }

    // A long paragraph and a long code block are cut into runs; the copy
    // joins them back into the text they came from.
    void long_blocks_copy_whole_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("text");
        QString words, lines;
        // The multiplication scatters the numbers (w0, w7919, w5831, ...). They do not repeat,
        // since 10007 is prime and i stays below it, so a run that is lost, doubled or out of
        // order shows.
        for (int i = 0; i < 3000; ++i) words += QStringLiteral("w%1 ").arg(i * 7919 % 10007);
        // A paragraph does not keep its trailing space, so the expected text must not have one
        // either.
        words.chop(1);
        for (int i = 0; i < 2000; ++i) lines += QStringLiteral("line %1\n").arg(i);
        QTest::newRow("paragraph") << words << words;
        // The final line break before the closing fence belongs to the code, so it is expected in
        // the copy.
        QTest::newRow("code") << "```\n" + lines + "```" << lines;
    }
    void long_blocks_copy_whole()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, text);
        Shown s;
        s.show(markdown);
        // Without at least one cut inside the block there would be no joins to check.
        QVERIFY(s.view->piece_count() > 2);
        s.view->selectAll();
        QCOMPARE(s.copied(), text);
    }

    void drags_copy_their_text_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<PreviewPosition>("from");
        QTest::addColumn<PreviewPosition>("to");
        QTest::addColumn<QString>("text");
        const QString two = QStringLiteral("Hello world\n\nSecond para");
        // Two paragraphs make pieces 0 and 1; offset 6 is the "w" of "world" in the first and the
        // end of "Second" in the other.
        QTest::newRow("inside a word") << two << at(0, 0, 1) << at(0, 0, 4) << "ell";
        QTest::newRow("across blocks") << two << at(0, 0, 6) << at(1, 0, 6) << "world\n\nSecond";
        // Dragging up must give the text in reading order, the same as dragging down.
        QTest::newRow("backwards") << two << at(1, 0, 6) << at(0, 0, 6) << "world\n\nSecond";
        const QString table = QStringLiteral("| ab | cd |\n|---|---|\n| ef | gh |");
        // From the middle of "cd" to the middle of "ef": the rest of one row, a line break, the
        // start of the next.
        QTest::newRow("cells of two rows") << table << at(0, 1, 1) << at(1, 0, 1) << "d\ne";
        QTest::newRow("a whole row") << table << at(1, 0, 0) << at(1, 1, 2) << "ef\tgh";
        // Offset 2 skips the bullet and its space, so the drag starts at "one" and ends just
        // before "two", taking the second bullet with it.
        QTest::newRow("list items") << "- one\n- two" << at(0, 0, 2) << at(1, 0, 2) << "one\n• ";
    }
    void drags_copy_their_text()
    {
        QFETCH(QString, markdown);
        QFETCH(PreviewPosition, from);
        QFETCH(PreviewPosition, to);
        QFETCH(QString, text);
        Shown s;
        s.show(markdown);
        // The points can be asked for only after show(), as they come from the laid-out text.
        s.drag(s.point(from), s.point(to));
        QCOMPARE(s.copied(), text);
    }

    // Shift+click moves the end of the selection, the anchor stays.
    void shift_click_extends()
    {
        Shown s;
        s.show("Hello world\n\nSecond para");
        QTest::mouseClick(s.view, Qt::LeftButton, {}, s.point(at(0, 0, 6)));
        QTest::mouseClick(s.view, Qt::LeftButton, Qt::ShiftModifier, s.point(at(1, 0, 3)));
        QCOMPARE(s.copied(), "world\n\nSec");
        // The end now lies before the anchor, which is still at offset 6 of the first paragraph,
        // so the selection runs from 2 to 6.
        QTest::mouseClick(s.view, Qt::LeftButton, Qt::ShiftModifier, s.point(at(0, 0, 2)));
        QCOMPARE(s.copied(), "llo ");
    }

    // A double-click that stays put asks for the block's source once the
    // double-click interval passes; dragging on from it selects whole words
    // and asks for nothing.
    void double_click_jumps_or_selects_words()
    {
        Shown s;
        s.show("alpha beta gamma\n\ndelta epsilon");
        QSignalSpy activated(s.view, &PreviewView::piece_activated);
        // Offset 8 falls inside "epsilon", in the second paragraph.
        s.double_click(s.point(at(1, 0, 8)));
        QTest::mouseRelease(s.view, Qt::LeftButton, {}, s.point(at(1, 0, 8)));
        // The double-click alone selects nothing, not even the word under it.
        QVERIFY(!s.view->has_selection());
        // The signal waits for the double-click interval to run out, so the check has to poll. Its
        // argument is the piece that was clicked.
        QTRY_COMPARE(activated.size(), 1);
        QCOMPARE(activated.front().front().toInt(), 1);

        // Emptied so that the count below sees the second double-click alone.
        activated.clear();
        const QPoint start = s.point(at(0, 0, 7)); // in "beta"
        s.double_click(start);
        // A first move along the line, before the one that reaches the last word.
        QTest::mouseMove(s.view, start + QPoint(30, 0));
        QTest::mouseMove(s.view, s.point(at(0, 0, 13))); // in "gamma"
        QTest::mouseRelease(s.view, Qt::LeftButton, {}, s.point(at(0, 0, 13)));
        // Both ends widen to whole words: offsets 7 and 13 become 6, the start of "beta", and 16,
        // the end of "gamma".
        QCOMPARE(s.copied(), "beta gamma");
        // Waits past the moment the jump would have come, otherwise its absence would prove
        // nothing.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QCOMPARE(activated.size(), 0);
    }

    // The third click selects the whole block (every run of a long one) and
    // the jump of the double-click before it never happens.
    void triple_click_selects_the_block()
    {
        Shown s;
        QString words;
        for (int i = 0; i < 2000; ++i) words += QStringLiteral("w%1 ").arg(i);
        words.chop(1);
        s.show("before\n\n" + words + "\n\nafter");
        // One piece each for "before" and "after", so more than three means the long block was cut
        // at least once.
        QVERIFY(s.view->piece_count() > 3);
        QSignalSpy activated(s.view, &PreviewView::piece_activated);
        const QPoint p = s.point(at(1, 0, 10));
        s.double_click(p);
        QTest::mouseRelease(s.view, Qt::LeftButton, {}, p);
        // This press has to follow within the double-click interval to count as the third click,
        // so no wait may come between.
        QTest::mousePress(s.view, Qt::LeftButton, {}, p);
        QTest::mouseRelease(s.view, Qt::LeftButton, {}, p);
        // Neither neighbour is in the copy, so the selection stops at the block and not at the
        // view's ends.
        QCOMPARE(s.copied(), words);
        // Long enough for the jump to have fired if the third click had failed to cancel it.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QCOMPARE(activated.size(), 0);
    }

    // The selection takes the widget's selection colours, whatever the theme.
    void selection_drawn_in_palette_colours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        QTest::newRow("light") << false;
    }
    void selection_drawn_in_palette_colours()
    {
        QFETCH(bool, dark);
        Shown s;
        QPalette palette = s.view->palette();
        // A colour the preview does not otherwise paint, which the check before the drag confirms.
        const QColor highlight(200, 30, 160);
        palette.setColor(QPalette::Highlight, highlight);
        s.view->setPalette(palette);
        s.show("Hello world, a line of text", dark);
        // Looks for one pixel of exactly this colour in the top left part of the view, where the
        // one line of text is. Blended glyph edges do not match, but the flat ground between
        // letters does.
        auto has_highlight = [&] {
            const QImage image = s.view->grab(QRect(0, 0, 600, 100)).toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y) == highlight) return true;
            return false;
        };
        QVERIFY(!has_highlight());
        s.drag(s.point(at(0, 0, 0)), s.point(at(0, 0, 11)));
        QVERIFY(has_highlight());
    }

    // Edits elsewhere, a new look or width keep the selection on its text;
    // an edit inside it drops it.
    // A drag held still past the top or bottom edge keeps scrolling and
    // selecting until the button is let go.
    void a_drag_held_past_the_edge_keeps_scrolling_data()
    {
        QTest::addColumn<bool>("down");
        QTest::newRow("below the bottom") << true;
        QTest::newRow("above the top") << false;
    }
    void a_drag_held_past_the_edge_keeps_scrolling()
    {
        QFETCH(bool, down);
        Shown s;
        QStringList paragraphs;
        for (int i = 0; i < 80; ++i) paragraphs << QStringLiteral("Paragraph %1").arg(i);
        s.show(paragraphs.join(u"\n\n"));
        // The scroll must be able to travel the 600 pixels asked for below, with room to spare.
        QVERIFY(s.bar()->maximum() > 1000);
        // Scrolling up needs somewhere to go, so that case starts from the bottom.
        if (!down) s.bar()->setValue(s.bar()->maximum());
        const int start = s.bar()->value();
        // The view is the viewport's child and moves as it scrolls, so viewport places have to be
        // mapped, and the result holds only for the scroll offset at the time.
        const QPoint inside = s.view->mapFromParent(QPoint(100, s.area.viewport()->height() / 2));
        const QPoint outside =
            s.view->mapFromParent(QPoint(100, down ? s.area.viewport()->height() + 20 : -20));
        QTest::mousePress(s.view, Qt::LeftButton, {}, inside);
        QTest::mouseMove(s.view, outside);
        // No more moves: the view goes on by itself, selecting as it goes.
        QTRY_VERIFY(std::abs(s.bar()->value() - start) > 600);
        const QString selected = s.view->selected_text();
        // Far more than the half viewport below or above the starting point: the selection's end
        // followed the scrolling.
        QVERIFY2(selected.count(u"Paragraph") >= 10, qPrintable(selected));
        // Let go near the top of the viewport, mapped anew because the view has moved since the
        // press.
        QTest::mouseRelease(s.view, Qt::LeftButton, {}, s.view->mapFromParent(QPoint(100, 10)));
        const int stopped = s.bar()->value();
        // Several timer periods, so a timer still running would have moved the bar.
        QTest::qWait(4 * PreviewView::DRAG_SCROLL_INTERVAL_MS);
        QCOMPARE(s.bar()->value(), stopped);
        // Letting go must not shorten what was selected.
        QVERIFY(s.view->selected_text().size() >= selected.size());
    }

    void selection_survives_rerenders_of_its_text()
    {
        Shown s;
        s.show("first para\n\nsecond para\n\nthird para");
        // Piece 1 is the second paragraph, and offsets 0 to 6 are its first word.
        s.view->select(at(1, 0, 0), at(1, 0, 6));
        QCOMPARE(s.view->selected_text(), "second");

        s.show("first para changed\n\nsecond para\n\nthird para");
        QCOMPARE(s.view->selected_text(), "second");
        // The selected paragraph becomes piece 2, so the selection has to follow its text and not
        // its piece number.
        s.show("new\n\nfirst para changed\n\nsecond para\n\nthird para");
        QCOMPARE(s.view->selected_text(), "second");
        // From here on the light look is used, which lays the same text out anew.
        s.show("new\n\nfirst para changed\n\nsecond para\n\nthird para", false);
        QCOMPARE(s.view->selected_text(), "second");
        // A new width lays the text out again without any new render.
        s.area.resize(500, 400);
        QCOMPARE(s.view->selected_text(), "second");
        s.show("new\n\nfirst para changed\n\nsecond para\n\nthird para edited", false);
        QCOMPARE(s.view->selected_text(), "second");

        // The only change that touches the selected word itself, and the only one that may drop
        // the selection.
        s.show("new\n\nfirst para changed\n\nsecXond para\n\nthird para edited", false);
        QVERIFY(!s.view->has_selection());
    }

    // What the interface reads is what each piece draws, at the offsets the
    // interface gives its places; selections go both ways.
    void accessible_text_is_what_is_shown()
    {
        Shown s;
        s.show(EVERY_KIND);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(s.view);
        QVERIFY(iface);
        QAccessibleTextInterface *text = iface->textInterface();
        QVERIFY(text);
        QVERIFY(iface->state().readOnly);
        const QString all = text->text(0, text->characterCount());
        // The interface and the copy must offer one and the same text, otherwise offsets of one
        // would not fit the other.
        s.view->selectAll();
        QCOMPARE(all, s.view->selected_text());

        const PlainTextIndex &index = s.view->plain_text_index();
        int checked = 0;
        for (int i = 0; i < s.view->piece_count(); ++i) {
            const PieceModel &model = s.view->piece_model(i);
            for (int t = 0; t < int(model.texts.size()); ++t) {
                QString drawn = model.texts[size_t(t)].layout->text();
                // Layouts hold a line separator where the plain text has a line break. It is one
                // character for one, so offsets do not move.
                drawn.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
                QCOMPARE(all.mid(index.offset_of({i, t, 0}), drawn.size()), drawn);
                ++checked;
            }
        }
        // The title, the paragraph, two items, the code, four cells, the quote and the last
        // paragraph: 1 + 1 + 2 + 1 + 4 + 1 + 1. The rule and the list's end have none.
        QCOMPARE(checked, 11); // every piece with text, each cell on its own

        // From the interface to the view, by offsets into the whole text.
        text->setSelection(0, all.indexOf("words"), all.indexOf("words") + 5);
        QCOMPARE(s.view->selected_text(), "words");
        int start = -1, end = -1;
        // From the view to the interface: piece 2 is the first item, and offsets 2 to 5 are "one"
        // behind its bullet.
        s.view->select(at(2, 0, 2), at(2, 0, 5));
        text->selection(0, &start, &end);
        QCOMPARE(all.mid(start, end - start), "one");
        // The caret reported is the moving end of the selection, not its anchor.
        QCOMPARE(text->cursorPosition(), end);
    }

    void accessible_headings_and_links()
    {
        Shown s;
        s.show("# Title\n\nSee [the **site**](x) and [more](y).\n\n## Next");
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(s.view);
        QStringList got;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            // Parent and index must agree with the child list, as assistive technology walks the
            // tree in both directions.
            QCOMPARE(child->parent(), iface);
            QCOMPARE(iface->indexOfChild(child), i);
            got << QStringLiteral("%1 %2").arg(child->role() == QAccessible::Heading ? "heading" : "link",
                                               child->text(QAccessible::Name));
        }
        // Headings and links share one list in document order, and a link's name is its text
        // without the markup inside it.
        QCOMPARE(got, (QStringList{"heading Title", "link the site", "link more", "heading Next"}));

        // A new render: the children follow.
        s.show("plain [one](x)");
        // Asked of the same interface as before: it must not go on listing children of the earlier
        // render.
        QCOMPARE(iface->childCount(), 1);
        QCOMPARE(iface->child(0)->text(QAccessible::Name), "one");
    }
};

QTEST_MAIN(TestPreviewSelection)
#include "test_preview_selection.moc"
