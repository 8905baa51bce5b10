// The live preview in the whole window, offscreen: typing, switching tabs and
// the appearance each bring the preview up to date.
#include "app/lumen_app.h"
#include "support/app_window.h"
#include "editor/code_editor.h"
#include "view/main_window.h"
#include "view/preview_view.h"
#include "workspace/workspace.h"

#include <QScrollArea>
#include <QToolButton>
#include <QtTest>

using namespace lumen;
using lumen::test::AppWindow;

namespace {

// The texts the preview shows once the window has caught up with the workspace.
QList<QByteArray> shown_texts(AppWindow &a)
{
    // Both flushes come before the parts are read, so a caller sees the effect of its last key or
    // click and not a state still waiting to be drawn.
    a.window()->flush_updates();
    PreviewView *preview = a.window()->preview();
    preview->flush();
    QList<QByteArray> out;
    for (const PreviewPart &part : preview->document()->parts()) {
        const PreviewContent &c = *part.content;
        for (const Piece &p : c.pieces) {
            // The offsets of a piece count within its own part's content, so the bytes must come
            // from the same `c`. The view is copied into the list, which stays valid when the
            // preview changes later.
            const std::string_view bytes = c.bytes(p.begin, p.end);
            if (p.kind == PieceKind::Text) out.append(QByteArray(bytes.data(), qsizetype(bytes.size())));
        }
    }
    return out;
}

// Grabbing does not flush the window, so call shown_texts() first; otherwise the image may show
// the state before the last input.
QImage preview_pixels(AppWindow &a) { return a.window()->preview_area()->grab().toImage(); }

} // namespace

class TestGuiPreview : public QObject {
    Q_OBJECT
private slots:
    void typing_updates_the_preview()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        a.editor()->setFocus();
        // Selecting all and deleting gives an empty document whatever the window opened with.
        a.key(Qt::Key_A, Qt::ControlModifier);
        a.key(Qt::Key_Delete);
        QCOMPARE(shown_texts(a), QList<QByteArray>{});
        const QImage empty = preview_pixels(a);

        a.keys("# Hello");
        QCOMPARE(shown_texts(a), QList<QByteArray>{"Hello"});
        // The text piece lacks the "# " marker, so only the block kind tells a heading from a
        // paragraph reading "Hello".
        QCOMPARE(a.window()->preview()->document()->piece(0).piece.block, BlockKind::Heading);
        const QImage heading = preview_pixels(a);
        QVERIFY(heading != empty);

        a.key(Qt::Key_Return);
        a.key(Qt::Key_Return);
        a.keys("some *words*");
        QCOMPARE(shown_texts(a), (QList<QByteArray>{"Hello", "some words"}));
        QVERIFY(preview_pixels(a) != heading);
    }

    void tabs_and_appearance_render_the_new_state()
    {
        AppWindow a;
        MainWindow *win = a.window();
        QVERIFY(a.wait_active());
        a.workspace().active_document().input->set_text("first tab");
        QCOMPARE(shown_texts(a), QList<QByteArray>{"first tab"});

        a.key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(shown_texts(a), QList<QByteArray>{});
        // No setFocus() here: the keys arrive only if opening the tab gave its editor the focus.
        a.keys("second tab");
        QCOMPARE(shown_texts(a), QList<QByteArray>{"second tab"});
        a.key(Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(shown_texts(a), QList<QByteArray>{"first tab"});

        const QImage dark = preview_pixels(a);
        a.click(win->theme_button());
        // The text is the same as before the click, so the differing pixels below come from the
        // appearance.
        QCOMPARE(shown_texts(a), QList<QByteArray>{"first tab"});
        QCOMPARE(win->preview()->document()->palette(), Palette::for_mode(false));
        QVERIFY(preview_pixels(a) != dark);
    }
};

QTEST_MAIN(TestGuiPreview)
#include "test_gui_preview.moc"
