// Finding one's way in the whole window, keys sent to it as the platform
// sends them: the "Go to Heading" popup (filter, keys, jump, Esc, in modal
// mode and with the preview alone) and the zoom of the editor's and the
// preview's text (keys, Ctrl+wheel, limits, across tabs and appearances).
#include "editor/line_number_gutter.h"
#include "support/sync_probe.h"
#include "support/window_parts.h"
#include "view/outline_popup.h"
#include "view/zoom.h"
#include "support/workspace_helpers.h"
#include "workspace/fs_fixtures.h"
#include "workspace/workspace.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {

// Headings of every kind with enough text between them that each jump
// scrolls; the code block holds a line that only looks like a heading.
QString guide()
{
    QString out;
    const auto filler = [&out](int lines) {
        for (int i = 0; i < lines; ++i) out += QStringLiteral("Filler line %1 of plain prose.\n").arg(i);
        out += u'\n';
    };
    out += QStringLiteral("# Guide\n\n");
    filler(60);
    out += QStringLiteral("## Install on Linux\n\n");
    filler(60);
    out += QStringLiteral("## Install on macOS\n\n");
    filler(60);
    out += QStringLiteral("Usage notes\n-----------\n\n```\n# fake heading in code\n```\n\n");
    filler(60);
    out += QStringLiteral("### Deep level\n\n");
    filler(60);
    return out;
}

int line_of(const QString &text, const QString &start)
{
    return int(text.left(text.indexOf(start)).count(u'\n'));
}

OutlinePopup *popup(AppWindow &a) { return outline_popup_of(a.window()); }

QStringList listed(OutlinePopup *p)
{
    QStringList out;
    for (int r = 0; r < p->list()->model()->rowCount(); ++r) out << p->list()->model()->index(r, 0).data().toString();
    return out;
}

QString current_title(OutlinePopup *p) { return p->list()->currentIndex().data().toString(); }

void open_outline(AppWindow &a) { a.key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier); }

// The pixel size the preview draws a paragraph's text in.
int preview_text_px(PreviewView *preview)
{
    for (int i = 0; i < preview->piece_count(); ++i) {
        const Piece &p = preview->document()->piece(i).piece;
        if (p.kind == PieceKind::Text && p.block == BlockKind::Paragraph)
            return preview->piece_model(i).texts.front().layout->font().pixelSize();
    }
    return 0;
}

// The height of the first line's ink in `image`, right of `left`: the first
// run of rows holding a pixel far from the row's own background (its
// rightmost pixel). For a line of capital letters, their painted height.
int first_ink_height(const QImage &image, int left)
{
    const auto ink_in = [&](int y) {
        const QRgb ground = image.pixel(image.width() - 1, y);
        for (int x = left; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (std::abs(qRed(c) - qRed(ground)) + std::abs(qGreen(c) - qGreen(ground)) + std::abs(qBlue(c) - qBlue(ground)) > 150)
                return true;
        }
        return false;
    };
    int y = 0;
    while (y < image.height() && !ink_in(y)) ++y;
    const int top = y;
    while (y < image.height() && ink_in(y)) ++y;
    return y - top;
}

} // namespace

class TestGuiNavigation : public QObject {
    Q_OBJECT
private slots:
    // A paragraph separator and the two noncharacters the editor's widget
    // keeps for itself are characters of a line in the file: the gutter, Go
    // to Heading and modal line motions count the file's lines through them.
    void lines_are_the_files_lines_data()
    {
        QTest::addColumn<QChar>("marker");
        QTest::newRow("U+2029") << QChar(0x2029);
        QTest::newRow("U+FDD0") << QChar(0xFDD0);
        QTest::newRow("U+FDD1") << QChar(0xFDD1);
    }
    void lines_are_the_files_lines()
    {
        QFETCH(QChar, marker);
        const QString text = QStringLiteral("# One\nab|cd|ef\nplain\n# Two\nlast").replace(u'|', marker);
        QTemporaryDir tmp;
        const QString path = tmp.filePath("markers.md");
        write_file(path, text.toUtf8());
        AppWindow a({}, {path});
        QVERIFY(a.wait_active());
        QTRY_COMPARE(a.doc().content, text);
        settle(a);
        CodeEditor *editor = a.editor();
        editor->setFocus();
        // The gutter numbers the last line as the file's fifth.
        const QTextBlock last = editor->document()->lastBlock();
        QCOMPARE(last.text(), QString("last"));
        QCOMPARE(editor->pieces()->line_number(last) + 1, 5);
        QCOMPARE(editor->pieces()->line_count(), 5);

        open_outline(a);
        OutlinePopup *p = popup(a);
        QVERIFY(p && p->isVisible());
        a.keys("two");
        a.key(Qt::Key_Return);
        settle(a);
        QCOMPARE(editor->textCursor().block().text(), QString("# Two"));
        QCOMPARE(cursor_line(editor), 4);

        // Modal: three lines down from the top is the file's fourth line.
        a.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        a.keys("gg3j");
        QCOMPARE(editor->textCursor().block().text(), QString("# Two"));
        a.keys("k");
        QCOMPARE(editor->textCursor().block().text(), QString("plain"));
        a.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        // Typed elsewhere and saved, the file keeps its characters.
        a.key(Qt::Key_End, Qt::ControlModifier);
        a.keys("!");
        a.key(Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(read_file(path), (text + "!").toUtf8());
    }

    void go_to_heading_data()
    {
        QTest::addColumn<QString>("before"); // keys to the window first: vim, preview, cursor
        QTest::addColumn<QString>("typed");  // into the popup; "Up", "Down" are keys
        QTest::addColumn<QString>("lands");  // the heading's line starts so; "" nothing moves
        QTest::newRow("filter, Enter") << "" << "macos|Return" << "## Install on macOS";
        QTest::newRow("two words, any order and case") << "" << "LINUX install|Return" << "## Install on Linux";
        QTest::newRow("Down from the first") << "" << "Down|Down|Return" << "## Install on macOS";
        QTest::newRow("Up past the top stays") << "" << "Up|Up|Return" << "# Guide";
        QTest::newRow("Page Down reaches the last") << "" << "PgDown|Return" << "### Deep level";
        QTest::newRow("setext heading") << "" << "usage|Return" << "Usage notes";
        QTest::newRow("Esc closes, nothing moves") << "" << "mac|Escape" << "";
        QTest::newRow("no match, Enter does nothing") << "" << "fake heading|Return|Escape" << "";
        QTest::newRow("upwards from the end") << "end" << "guide|Return" << "# Guide";
        QTest::newRow("modal mode") << "vim" << "deep|Return" << "### Deep level";
        QTest::newRow("modal mode, Esc") << "vim" << "deep|Escape" << "";
        QTest::newRow("preview alone") << "preview" << "deep|Return" << "### Deep level";
    }
    void go_to_heading()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, lands);
        AppWindow a;
        QVERIFY(a.wait_active());
        const QString text = guide();
        a.doc().input->set_text(text);
        settle(a);
        CodeEditor *editor = a.editor();
        editor->setFocus();
        if (before == "vim") a.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        if (before == "preview") a.key(Qt::Key_Slash, Qt::ControlModifier);
        if (before == "end") a.key(Qt::Key_End, Qt::ControlModifier);
        settle(a);
        const int cursor = cursor_line(editor), top = editor_top_line(editor);
        QWidget *focus = a.focus();

        open_outline(a);
        OutlinePopup *p = popup(a);
        QVERIFY(p && p->isVisible());
        QCOMPARE(listed(p), (QStringList{"Guide", "Install on Linux", "Install on macOS", "Usage notes", "Deep level"}));
        for (const QString &step : typed.split(u'|')) {
            if (step == "Return") a.key(Qt::Key_Return);
            else if (step == "Escape") a.key(Qt::Key_Escape);
            else if (step == "Up") a.key(Qt::Key_Up);
            else if (step == "Down") a.key(Qt::Key_Down);
            else if (step == "PgDown") a.key(Qt::Key_PageDown);
            else a.keys(step);
        }
        settle(a);
        QVERIFY(!p->isVisible());
        QCOMPARE(a.doc().content, text); // no key reached the document
        if (lands.isEmpty()) {
            QCOMPARE(cursor_line(editor), cursor);
            QCOMPARE(editor_top_line(editor), top);
            QCOMPARE(a.focus(), focus);
            return;
        }
        const int line = line_of(text, lands) + 1;
        QCOMPARE(cursor_line(editor), line);
        QCOMPARE(editor->textCursor().positionInBlock(), 0);
        PreviewView *preview = a.window()->preview();
        const auto [piece, fraction] = preview->top_piece();
        QVERIFY2(shows_line(*preview->document(), piece, line) || preview->at_edge(true),
                 qPrintable(describe(*preview->document(), piece)));
        if (before == "preview") {
            QVERIFY(!editor->isVisible());
            a.key(Qt::Key_Slash, Qt::ControlModifier);
            settle(a);
        } else {
            QCOMPARE(a.focus(), editor);
        }
        // Near the top of the editor, as far as the editor can scroll.
        const int shown = editor_top_line(editor);
        QVERIFY2(std::abs(shown - line) <= 1 || editor->verticalScrollBar()->value() == editor->verticalScrollBar()->maximum(),
                 qPrintable(QStringLiteral("line %1 at the top, the heading on %2").arg(shown).arg(line)));
        if (before == "vim") QCOMPARE(a.window()->model().status_line->mode_label, QString("NORMAL"));
    }

    // The heading the cursor is under comes up selected; a document without
    // headings says so.
    void what_the_popup_shows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cursor_at"); // the cursor goes to the line starting so
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("empty");
        QTest::newRow("under a heading") << guide() << "Filler line 5 of" << "Install on Linux" << "";
        QTest::newRow("on a heading") << guide() << "Usage notes" << "Usage notes" << "";
        QTest::newRow("above the first") << "intro\n\n# First\n\n## Second\n" << "intro" << "First" << "";
        QTest::newRow("no headings") << "just prose\n\n```\n# code\n```\n" << "just" << "" << "No headings";
        QTest::newRow("untitled and empty") << "" << "" << "" << "No headings";
    }
    void what_the_popup_shows()
    {
        QFETCH(QString, text);
        QFETCH(QString, cursor_at);
        QFETCH(QString, selected);
        QFETCH(QString, empty);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(text);
        settle(a);
        // The second occurrence for the filler, so it lies past the first heading.
        int at = text.indexOf(cursor_at);
        if (cursor_at.startsWith("Filler")) at = text.indexOf(cursor_at, at + 1);
        a.doc().input->set_cursor(TextPosition{int(text.left(std::max(0, int(at))).count(u'\n')), 0});
        open_outline(a);
        OutlinePopup *p = popup(a);
        QVERIFY(p->isVisible());
        QCOMPARE(current_title(p), selected);
        QCOMPARE(p->empty_text(), empty);
        if (!empty.isEmpty()) QVERIFY(p->findChild<QLabel *>("outline-empty")->isVisible());
        a.key(Qt::Key_Escape);
        QVERIFY(!p->isVisible());
    }

    // A file whose rest still goes in behind the first screen: the popup
    // lists every heading, and going to one past what is in puts the rest
    // in first.
    void popup_while_the_rest_goes_in()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("slow.md");
        write_file(path, "# First\n\n" + QByteArray("Some text.\n").repeated(800000) + "## Last\n");
        AppWindow a(AppWindow::AnswerDialogs | AppWindow::VirtualTime | AppWindow::HeldReads);
        QVERIFY(a.wait_active());
        open_into_new_tab(a.workspace(), path);
        a.background()->finish_next();
        QVERIFY(a.doc().input->filling());
        open_outline(a);
        OutlinePopup *p = popup(a);
        QVERIFY(p->isVisible());
        QCOMPARE(listed(p), (QStringList{"First", "Last"}));
        a.keys("last");
        a.key(Qt::Key_Return);
        QVERIFY(!p->isVisible());
        QVERIFY(!a.doc().input->filling());
        QCOMPARE(a.doc().input->cursor(), (TextPosition{800002, 0}));
        QCOMPARE(a.editor()->textCursor().block().text(), QString("## Last"));
    }

    // Typing filters the list; taking words away brings rows back.
    void filtering_follows_the_field()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(guide());
        settle(a);
        open_outline(a);
        OutlinePopup *p = popup(a);
        a.keys("install");
        QCOMPARE(listed(p), (QStringList{"Install on Linux", "Install on macOS"}));
        QCOMPARE(current_title(p), QString("Install on Linux"));
        a.keys(" zz");
        QCOMPARE(listed(p), QStringList{});
        QCOMPARE(p->empty_text(), QString("No matching headings"));
        for (int i = 0; i < 3; ++i) a.key(Qt::Key_Backspace);
        QCOMPARE(listed(p).size(), 2);
        a.key(Qt::Key_Escape);
    }

    void zoom_data()
    {
        QTest::addColumn<QString>("moves"); // chords, "wheel:editor:+2" for Ctrl+wheel notches
        QTest::addColumn<int>("percent");
        QTest::newRow("Ctrl+=") << "Ctrl+=" << 110;
        QTest::newRow("Ctrl+Plus") << "Ctrl++" << 110;
        QTest::newRow("Ctrl+Minus") << "Ctrl+-" << 90;
        QTest::newRow("Ctrl+0 resets") << "Ctrl+=;Ctrl+=;Ctrl+=;Ctrl+0" << 100;
        QTest::newRow("held at 300 %") << QString("Ctrl+=;").repeated(30) << 300;
        QTest::newRow("held at 50 %") << QString("Ctrl+-;").repeated(10) << 50;
        QTest::newRow("Ctrl+wheel over the editor") << "wheel:editor:2" << 120;
        QTest::newRow("Ctrl+wheel over the preview") << "wheel:preview:-3" << 70;
        QTest::newRow("modal mode") << "Ctrl+Shift+V;Ctrl+=;Ctrl+=" << 120;
    }
    void zoom()
    {
        QFETCH(QString, moves);
        QFETCH(int, percent);
        AppWindow a;
        QVERIFY(a.wait_active());
        QString text;
        for (int i = 0; i < 200; ++i) text += QStringLiteral("Paragraph %1 with words enough to wrap once the text is large.\n\n").arg(i);
        a.doc().input->set_text(text);
        settle(a);
        CodeEditor *editor = a.editor();
        PreviewView *preview = a.window()->preview();
        editor->setFocus();
        wheel(editor->viewport(), 30);
        settle(a);
        const int editor_px = QFontInfo(editor->font()).pixelSize();
        const int preview_px = preview_text_px(preview);
        const int gutter = editor->gutter()->width();
        const int top = editor_top_line(editor);
        for (const QString &step : moves.split(u';', Qt::SkipEmptyParts)) {
            if (step.startsWith("wheel:")) {
                const QStringList parts = step.split(u':');
                QWidget *over = parts[1] == "editor" ? editor->viewport() : preview_area_of(a.window())->viewport();
                wheel(over, -parts[2].toInt(), Qt::ControlModifier); // up zooms in
            } else {
                const QKeySequence chord = QKeySequence::fromString(step, QKeySequence::PortableText);
                a.key(chord[0].key(), chord[0].keyboardModifiers());
            }
        }
        settle(a);
        const double f = percent / 100.0;
        QCOMPARE(a.window()->zoom().percent(), percent);
        // What is drawn: the editor's glyphs and the preview's text, by their fonts' measures.
        QCOMPARE(QFontInfo(editor->font()).pixelSize(), int(std::lround(editor_px * f)));
        QCOMPARE(preview_text_px(preview), int(std::lround(preview_px * f)));
        QCOMPARE(editor->gutter()->width() > gutter, percent > 100);
        // The editor keeps its place and the preview follows it.
        QVERIFY(std::abs(editor_top_line(editor) - top) <= 2);
        QVERIFY2(shows_line(*preview->document(), preview->top_piece().first, editor_top_line(editor)),
                 qPrintable(describe(*preview->document(), preview->top_piece().first)));
        QCOMPARE(a.doc().content, text);
    }

    // What the eye sees: the letters as painted in both panes grow and
    // shrink with the zoom, and Ctrl+0 gives back the size they had.
    void zoom_scales_the_painted_letters_data()
    {
        QTest::addColumn<QString>("chords");
        QTest::addColumn<double>("factor");
        QTest::newRow("200 %") << QString("Ctrl+=;").repeated(10) << 2.0;
        QTest::newRow("50 %") << QString("Ctrl+-;").repeated(5) << 0.5;
        QTest::newRow("back to 100 %") << QString("Ctrl+=;").repeated(4) + "Ctrl+0" << 1.0;
    }
    void zoom_scales_the_painted_letters()
    {
        QFETCH(QString, chords);
        QFETCH(double, factor);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(QStringLiteral("HHHH HHHH\n\nHHHH\n\n"));
        CodeEditor *editor = a.editor();
        // The text cursor, a line tall, stays off the measured line.
        editor->moveCursor(QTextCursor::End);
        settle(a);
        QWidget *preview = preview_area_of(a.window())->viewport();
        const auto editor_ink = [&] { return first_ink_height(editor->viewport()->grab().toImage(), 2); };
        const auto preview_ink = [&] { return first_ink_height(preview->grab().toImage(), 0); };
        const int editor_before = editor_ink(), preview_before = preview_ink();
        QVERIFY(editor_before >= 6 && preview_before >= 6);
        for (const QString &step : chords.split(u';', Qt::SkipEmptyParts)) {
            const QKeySequence chord = QKeySequence::fromString(step, QKeySequence::PortableText);
            a.key(chord[0].key(), chord[0].keyboardModifiers());
        }
        settle(a);
        // Hinting rounds each size to whole pixels: a pixel either way.
        const auto near = [factor](int after, int before) { return std::abs(after - before * factor) <= 1.5; };
        QVERIFY2(near(editor_ink(), editor_before), qPrintable(QString("editor %1 -> %2").arg(editor_before).arg(editor_ink())));
        QVERIFY2(near(preview_ink(), preview_before), qPrintable(QString("preview %1 -> %2").arg(preview_before).arg(preview_ink())));
    }

    // The size holds for the session: a new tab and the other appearance
    // keep it.
    void zoom_holds_across_tabs_and_appearances()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(QStringLiteral("Some words.\n"));
        settle(a);
        const int px = QFontInfo(a.editor()->font()).pixelSize();
        const int preview_px = preview_text_px(a.window()->preview());
        a.key(Qt::Key_Equal, Qt::ControlModifier);
        a.key(Qt::Key_Equal, Qt::ControlModifier);
        a.key(Qt::Key_N, Qt::ControlModifier);
        settle(a);
        QCOMPARE(QFontInfo(a.editor()->font()).pixelSize(), int(std::lround(px * 1.2)));
        a.key(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        settle(a);
        QCOMPARE(QFontInfo(a.editor()->font()).pixelSize(), int(std::lround(px * 1.2)));
        a.key(Qt::Key_1, Qt::ControlModifier);
        settle(a);
        QCOMPARE(QFontInfo(a.editor()->font()).pixelSize(), int(std::lround(px * 1.2)));
        QCOMPARE(preview_text_px(a.window()->preview()), int(std::lround(preview_px * 1.2)));
    }
};

QTEST_MAIN(TestGuiNavigation)
#include "test_gui_navigation.moc"
