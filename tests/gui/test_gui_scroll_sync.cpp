// The editor and the preview in the whole window, offscreen, moving together:
// wheel steps over either side (sent to the window's platform handle), and
// every other move of the editor's view (keys, the scroll bar, Find, modal
// motions, a resize) or of the focused preview's (its paging keys), bring
// the other to the same source line, typing keeps the edit in the preview's
// view, a double-click in the preview puts the editor on the block's line,
// and each tab and the preview-only layout keep their place.
#include "editor/code_editor.h"
#include "editor/code_editor_pieces.h"
#include "preview/source_lines.h"
#include "support/app_window.h"
#include "support/sync_probe.h"
#include "support/window_parts.h"
#include "view/main_window.h"
#include "view/preview_view.h"
#include "workspace/workspace.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>
#include <QtTest>

using namespace lumen;
using lumen::test::AppWindow;
using namespace lumen::test;

namespace {

// Every block kind, again and again: a long document with long code blocks
// and tables whose lines must track one by one.
QString every_kind(int sections)
{
    QString out;
    for (int s = 0; s < sections; ++s) {
        out += QStringLiteral("## Section %1\n\nA paragraph with *emphasis* and a [link](x) in section %1,\n"
                              "written over two source lines.\n\n- first item\n- second item\n  - nested\n\n"
                              "1. one\n2. two\n\n```\n")
                   .arg(s);
        for (int l = 0; l < 14; ++l) out += QStringLiteral("code line %1 of %2\n").arg(l).arg(s);
        out += QStringLiteral("```\n\n| name | value |\n|------|-------|\n");
        for (int r = 0; r < 9; ++r) out += QStringLiteral("| row %1 | %2 |\n").arg(r).arg(s);
        out += QStringLiteral("\n> quoted words in section %1\n\n---\n\n").arg(s);
    }
    return out + QStringLiteral("The end.\n");
}

int find_piece(const PreviewDocument &d, const QByteArray &text)
{
    for (int i = 0; i < d.piece_count(); ++i) {
        const auto [c, p] = d.piece(i);
        if (p.kind != PieceKind::TableRow && c->bytes(p.begin, p.end).find(text.toStdString()) != std::string::npos)
            return i;
    }
    return -1;
}

bool piece_in_view(PreviewView *v, int index)
{
    return v->piece_top(index) >= v->view_top() - 0.5
           && v->piece_top(index) + v->piece_height(index) <= v->view_top() + v->view_height() + 0.5;
}


// Runs `moves`, steps separated by ";": a key chord ("PgDown", "Ctrl+End",
// "Shift+G"), optionally repeated ("Down*60"); "type:<text>" types text
// ("\\n" a line break); "wheel:<notches>"; "bar:click" and "bar:drag" on the
// editor's scroll bar; "resize:<w>x<h>" of the window.
void run_moves(AppWindow &a, const QString &moves)
{
    for (const QString &raw : moves.split(u';', Qt::SkipEmptyParts)) {
        const QString step = raw.trimmed();
        if (step.startsWith(u"type:")) {
            a.keys(step.mid(5).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
        } else if (step.startsWith(u"wheel:")) {
            wheel(a.editor()->viewport(), step.mid(6).toInt());
        } else if (step == u"bar:click") {
            QScrollBar *bar = a.editor()->verticalScrollBar();
            a.click(bar, QPoint(bar->width() / 2, bar->height() - 40));
        } else if (step == u"bar:drag") {
            QScrollBar *bar = a.editor()->verticalScrollBar();
            QWidget *top = a.window();
            const QPoint from = bar->mapTo(top, QPoint(bar->width() / 2, 30));
            const QPoint to = bar->mapTo(top, QPoint(bar->width() / 2, bar->height() / 3));
            QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, from);
            for (int y = from.y(); y <= to.y(); y += 20) QTest::mouseMove(top->windowHandle(), QPoint(from.x(), y));
            QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, to);
        } else if (step.startsWith(u"resize:")) {
            const QStringList wh = step.mid(7).split(u'x');
            a.window()->resize(wh[0].toInt(), wh[1].toInt());
        } else {
            const QStringList times = step.split(u'*');
            const QKeySequence chord = QKeySequence::fromString(times[0], QKeySequence::PortableText);
            QVERIFY2(!chord.isEmpty(), qPrintable(step));
            for (int i = 0, n = times.size() > 1 ? times[1].toInt() : 1; i < n; ++i)
                a.key(chord[0].key(), chord[0].keyboardModifiers());
        }
        settle(a);
    }
}
} // namespace

class TestGuiScrollSync : public QObject {
    Q_OBJECT
private slots:
    void editor_scrolling_moves_the_preview_data()
    {
        QTest::addColumn<int>("notches");
        QTest::newRow("top") << 0;
        QTest::newRow("one notch") << 1;
        QTest::newRow("into the first code block") << 4;
        QTest::newRow("into the first table") << 9;
        QTest::newRow("a few sections down") << 70;
        QTest::newRow("far down") << 400;
        QTest::newRow("past the end") << 100000;
    }
    void editor_scrolling_moves_the_preview()
    {
        QFETCH(int, notches);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(every_kind(60));
        settle(a);
        CodeEditor *editor = a.editor();
        PreviewView *preview = a.window()->preview();
        const int cursor = cursor_line(editor);
        wheel(editor->viewport(), std::min(notches, 3000));
        if (notches == 100000) {
            editor->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        }
        settle(a);
        QCOMPARE(cursor_line(editor), cursor);
        const QScrollBar *bar = editor->verticalScrollBar();
        if (bar->value() == bar->minimum()) {
            QCOMPARE(preview->view_top(), 0.0);
            return;
        }
        if (bar->value() == bar->maximum()) {
            QVERIFY(preview->at_edge(true));
            return;
        }
        const int line = editor_top_line(editor);
        const auto [piece, fraction] = preview->top_piece();
        const PreviewDocument &c = *preview->document();
        QVERIFY2(shows_line(c, piece, line), qPrintable(QStringLiteral("line %1 at the editor's top, %2 at the "
                                                                       "preview's")
                                                            .arg(line)
                                                            .arg(describe(c, piece))));
        // Inside a block of many lines, the view is as far into the block
        // as the line is into its lines (the editor may be part-way into a
        // wrapped line: up to one line more).
        const Piece &p = c.piece(piece).piece;
        if (p.last_line > p.first_line && line >= p.first_line) {
            const double expected = double(line - p.first_line) / (p.last_line + 1 - p.first_line);
            QVERIFY2(fraction >= expected - 0.01 && fraction < expected + 1.0 / (p.last_line + 1 - p.first_line),
                     qPrintable(QStringLiteral("%1 into %2, expected %3").arg(fraction).arg(describe(c, piece)).arg(expected)));
        }
    }

    // Whatever moves the editor's view moves the preview to the same place;
    // `where` is where the editor's view must end up, so no row passes by
    // not moving at all.
    void every_editor_move_brings_the_preview_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("where"); // start, middle or end of the document
        QTest::newRow("wheel") << "wheel:30" << "middle";
        QTest::newRow("scroll bar click") << "bar:click;bar:click" << "middle";
        QTest::newRow("scroll bar drag") << "bar:drag" << "middle";
        QTest::newRow("Page Down") << "PgDown*5" << "middle";
        QTest::newRow("Page Up") << "PgDown*12;PgUp*4" << "middle";
        QTest::newRow("Ctrl+End") << "Ctrl+End" << "end";
        QTest::newRow("Ctrl+Home") << "PgDown*8;Ctrl+Home" << "start";
        QTest::newRow("Down past the edge") << "Down*90" << "middle";
        QTest::newRow("Up past the edge") << "Ctrl+End;Up*150" << "middle";
        QTest::newRow("typing at the bottom") << "PgDown*3;End;Return*30;type:words typed at the bottom" << "middle";
        QTest::newRow("Find next") << "Ctrl+F;type:code line 7 of 33;Return" << "middle";
        QTest::newRow("Find previous") << "Ctrl+End;Ctrl+F;type:code line 3 of 21;Shift+Return" << "middle";
        QTest::newRow("F3 after the bar closed") << "Ctrl+F;type:line 2 of 4;Esc;F3*5" << "middle";
        QTest::newRow("modal G") << "Ctrl+Shift+V;Shift+G" << "end";
        QTest::newRow("modal gg") << "Ctrl+Shift+V;Shift+G;G;G" << "start";
        QTest::newRow("modal count and j") << "Ctrl+Shift+V;4;0;0;J" << "middle";
        QTest::newRow("modal j past the edge") << "Ctrl+Shift+V;J*70" << "middle";
        QTest::newRow("window resize") << "wheel:40;resize:700x500" << "middle";
    }
    void every_editor_move_brings_the_preview()
    {
        QFETCH(QString, moves);
        QFETCH(QString, where);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(every_kind(60));
        settle(a);
        a.editor()->setFocus();
        CodeEditor *editor = a.editor();
        PreviewView *preview = a.window()->preview();
        run_moves(a, moves);
        settle(a);
        const QScrollBar *bar = editor->verticalScrollBar();
        if (where == "start") {
            QCOMPARE(bar->value(), bar->minimum());
            QCOMPARE(preview->view_top(), 0.0);
            return;
        }
        if (where == "end") {
            // The last line in full view; the cursor put it at the bottom,
            // maybe short of the scroll range's end.
            QTextCursor last(editor->document());
            last.movePosition(QTextCursor::End);
            QVERIFY(editor->cursorRect(last).bottom() < editor->viewport()->height());
            QVERIFY(preview->at_edge(true));
            return;
        }
        QVERIFY2(bar->value() > bar->minimum() && bar->value() < bar->maximum(), qPrintable(QString::number(bar->value())));
        const int line = editor_top_line(editor);
        const auto [piece, fraction] = preview->top_piece();
        QVERIFY2(shows_line(*preview->document(), piece, line),
                 qPrintable(QStringLiteral("line %1 at the editor's top, %2 at the preview's")
                                .arg(line)
                                .arg(describe(*preview->document(), piece))));
    }

    // A paragraph of hundreds of source lines is cut into runs that all
    // carry its lines; the preview is as far into the runs together as the
    // editor is into the paragraph's lines.
    void long_paragraph_tracks_through_its_runs()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        QString text = QStringLiteral("# Top\n\n");
        for (int i = 0; i < 400; ++i) text += QStringLiteral("words of source line %1 in one long paragraph\n").arg(i);
        a.doc().input->set_text(text + QStringLiteral("\nafter\n"));
        settle(a);
        CodeEditor *editor = a.editor();
        PreviewView *preview = a.window()->preview();
        const PreviewDocument &c = *preview->document();
        QVERIFY(size_t(c.piece_count()) > 4);
        wheel(editor->viewport(), 70);
        settle(a);
        const int line = editor_top_line(editor);
        QVERIFY(line > 150 && line < 300);
        const auto [piece, fraction] = preview->top_piece();
        const Piece &p = c.piece(piece).piece;
        QCOMPARE(p.first_line, 3);
        QVERIFY2(!p.first, qPrintable(describe(c, piece)));
        int last = piece;
        while (!c.piece(last).piece.last) ++last;
        const double y = preview->piece_top(piece) + fraction * preview->piece_height(piece);
        const double into = (y - preview->piece_top(1)) / (preview->piece_top(last) + preview->piece_height(last) - preview->piece_top(1));
        const double expected = double(line - 3) / 400;
        QVERIFY2(std::abs(into - expected) < 0.05, qPrintable(QStringLiteral("%1 into the runs, %2 expected").arg(into).arg(expected)));
    }

    // The preview leads: the editor follows without moving its cursor, and
    // its following does not move the preview again.
    void preview_scrolling_moves_the_editor_data()
    {
        QTest::addColumn<int>("notches");
        QTest::newRow("one notch") << 1;
        QTest::newRow("a few") << 6;
        QTest::newRow("far") << 150;
        QTest::newRow("there and back to the top") << -1;
    }
    void preview_scrolling_moves_the_editor()
    {
        QFETCH(int, notches);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(every_kind(60));
        settle(a);
        CodeEditor *editor = a.editor();
        PreviewView *preview = a.window()->preview();
        QWidget *area = preview_area_of(a.window())->viewport();
        const int cursor = cursor_line(editor);
        if (notches < 0) {
            wheel(area, 40);
            wheel(area, -400);
        } else {
            wheel(area, notches);
        }
        settle(a);
        const double preview_top = preview->view_top();
        settle(a);
        QCOMPARE(preview->view_top(), preview_top); // no echo from the editor
        QCOMPARE(cursor_line(editor), cursor);
        if (preview->at_edge(false)) {
            QCOMPARE(editor->verticalScrollBar()->value(), 0);
            return;
        }
        const auto [piece, fraction] = preview->top_piece();
        const PreviewDocument &c = *preview->document();
        const int line = editor_top_line(editor);
        QVERIFY2(shows_line(c, piece, line) || int(line_of_place(c, {piece, fraction})) == line,
                 qPrintable(QStringLiteral("line %1 at the editor's top, %2 at the preview's")
                                .arg(line)
                                .arg(describe(c, piece))));
    }

    // Keys in the focused preview page through it; the editor's view
    // follows, its cursor stays, in modal Normal mode too.
    void preview_keys_move_the_editor_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("modal");
        QTest::newRow("Page Down") << "PgDown*4" << "middle" << false;
        QTest::newRow("Page Up") << "PgDown*9;PgUp*3" << "middle" << false;
        QTest::newRow("Space") << "Space*5" << "middle" << false;
        QTest::newRow("Shift+Space") << "Space*9;Shift+Space*2" << "middle" << false;
        QTest::newRow("Down") << "Down*40" << "middle" << false;
        QTest::newRow("Up") << "PgDown*6;Up*30" << "middle" << false;
        QTest::newRow("End") << "End" << "end" << false;
        QTest::newRow("Home") << "PgDown*6;Home" << "start" << false;
        QTest::newRow("Ctrl+End") << "Ctrl+End" << "end" << false;
        QTest::newRow("Page Down, modal") << "PgDown*4" << "middle" << true;
        QTest::newRow("Space, modal") << "Space*4" << "middle" << true;
    }
    void preview_keys_move_the_editor()
    {
        QFETCH(QString, moves);
        QFETCH(QString, where);
        QFETCH(bool, modal);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(every_kind(60));
        settle(a);
        if (modal) a.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        CodeEditor *editor = a.editor();
        PreviewView *preview = a.window()->preview();
        const QString text = a.doc().content;
        const int cursor = cursor_line(editor);
        a.click(preview, QPoint(preview->width() / 2, 40));
        QCOMPARE(a.focus(), preview);
        run_moves(a, moves);
        QCOMPARE(cursor_line(editor), cursor);
        QCOMPARE(a.doc().content, text);
        const QScrollBar *bar = editor->verticalScrollBar();
        if (where == "start") {
            QCOMPARE(preview->view_top(), 0.0);
            QCOMPARE(bar->value(), bar->minimum());
            return;
        }
        if (where == "end") {
            QVERIFY(preview->at_edge(true));
            QCOMPARE(bar->value(), bar->maximum());
            return;
        }
        QVERIFY2(!preview->at_edge(false) && !preview->at_edge(true), qPrintable(QString::number(preview->view_top())));
        const auto [piece, fraction] = preview->top_piece();
        const PreviewDocument &c = *preview->document();
        const int line = editor_top_line(editor);
        QVERIFY2(shows_line(c, piece, line) || int(line_of_place(c, {piece, fraction})) == line,
                 qPrintable(QStringLiteral("line %1 at the editor's top, %2 at the preview's").arg(line).arg(describe(c, piece))));
    }

    // Typing keeps the edited block in the preview's view, also when the
    // preview was scrolled away from it before.
    void typing_keeps_the_edit_in_view_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("at the end") << "end";
        QTest::newRow("at the start, the preview scrolled away") << "start";
    }
    void typing_keeps_the_edit_in_view()
    {
        QFETCH(QString, where);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(every_kind(60));
        settle(a);
        a.editor()->setFocus();
        PreviewView *preview = a.window()->preview();
        if (where == "end") {
            a.key(Qt::Key_End, Qt::ControlModifier);
            a.keys("\n\nfresh words typed here");
        } else {
            a.key(Qt::Key_Home, Qt::ControlModifier);
            wheel(preview_area_of(a.window())->viewport(), 200);
            settle(a);
            QVERIFY(preview->view_top() > 1000);
            a.keys("fresh words typed here ");
        }
        settle(a);
        const int index = find_piece(*preview->document(), "fresh words typed here");
        QVERIFY(index >= 0);
        QVERIFY2(piece_in_view(preview, index), qPrintable(describe(*preview->document(), index)));
    }

    // A double-click on a block puts the editor's cursor at the start of the
    // block's first source line and gives the editor the keys.
    void double_click_goes_to_the_source_line_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("heading") << "heading";
        QTest::newRow("code run") << "code";
        QTest::newRow("table row") << "row";
        QTest::newRow("list item") << "item";
    }
    void double_click_goes_to_the_source_line()
    {
        QFETCH(QString, kind);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(every_kind(60));
        settle(a);
        PreviewView *preview = a.window()->preview();
        wheel(preview_area_of(a.window())->viewport(), 30);
        settle(a);
        auto wanted = [&](const Piece &p) {
            if (kind == "heading") return p.kind == PieceKind::Text && p.block == BlockKind::Heading;
            if (kind == "code") return p.kind == PieceKind::Code;
            if (kind == "row") return p.kind == PieceKind::TableRow && !p.header;
            return p.kind == PieceKind::Text && p.block == BlockKind::ListItem;
        };
        int index = -1;
        for (int tries = 0; index < 0 && tries < 20; ++tries) {
            for (int i = 0; i < preview->piece_count() && index < 0; ++i)
                if (wanted(preview->document()->piece(i).piece) && piece_in_view(preview, i)
                    && preview->document()->piece(i).piece.first_line != cursor_line(a.editor()))
                    index = i;
            if (index < 0) wheel(preview_area_of(a.window())->viewport(), 2), settle(a);
        }
        QVERIFY(index >= 0);
        const int line = preview->document()->piece(index).piece.first_line;
        const QRectF box = preview->piece_model(index).box.translated(PREVIEW_PADDING_HORIZONTAL,
                                                                       preview->piece_top(index));
        QWidget *top = a.window();
        QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {},
                           preview->mapTo(top, QPoint(int(box.left()) + 20, int(box.center().y()))));
        QTRY_COMPARE(cursor_line(a.editor()), line);
        QCOMPARE(a.editor()->textCursor().positionInBlock(), 0);
        QTRY_COMPARE(a.focus(), a.editor());
        // The block stays where it was clicked, give or take the snap to a line.
        settle(a);
        QVERIFY2(piece_in_view(preview, index) || std::abs(preview->piece_top(index) - preview->view_top()) < 40,
                 qPrintable(describe(*preview->document(), index)));
    }

    // Each tab keeps its own place; the preview comes back to it on a switch.
    void tabs_keep_their_places()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(every_kind(60));
        settle(a);
        wheel(a.editor()->viewport(), 120);
        settle(a);
        const int first_line = editor_top_line(a.editor());
        a.key(Qt::Key_N, Qt::ControlModifier);
        a.doc().input->set_text(every_kind(30));
        settle(a);
        wheel(a.editor()->viewport(), 20);
        settle(a);
        const int second_line = editor_top_line(a.editor());
        QVERIFY(second_line != first_line);

        PreviewView *preview = a.window()->preview();
        a.key(Qt::Key_1, Qt::ControlModifier);
        settle(a);
        QCOMPARE(editor_top_line(a.editor()), first_line);
        QVERIFY(shows_line(*preview->document(), preview->top_piece().first, first_line));
        a.key(Qt::Key_2, Qt::ControlModifier);
        settle(a);
        QCOMPARE(editor_top_line(a.editor()), second_line);
        QVERIFY(shows_line(*preview->document(), preview->top_piece().first, second_line));
    }

    // With the editor hidden the preview shows where the editor was, and the
    // editor comes back where the preview was left.
    void preview_only_keeps_the_place()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(every_kind(60));
        settle(a);
        a.editor()->setFocus();
        wheel(a.editor()->viewport(), 120);
        settle(a);
        const int line = editor_top_line(a.editor());
        PreviewView *preview = a.window()->preview();
        a.key(Qt::Key_Slash, Qt::ControlModifier);
        settle(a);
        QVERIFY(!a.editor()->isVisible());
        QVERIFY(shows_line(*preview->document(), preview->top_piece().first, line));

        wheel(preview_area_of(a.window())->viewport(), 60);
        settle(a);
        const auto [piece, fraction] = preview->top_piece();
        const int preview_line = int(line_of_place(*preview->document(), {piece, fraction}));
        a.key(Qt::Key_Slash, Qt::ControlModifier);
        settle(a);
        QVERIFY(a.editor()->isVisible());
        QVERIFY(std::abs(editor_top_line(a.editor()) - preview_line) <= 1);
    }
};

QTEST_MAIN(TestGuiScrollSync)
#include "test_gui_scroll_sync.moc"
