// The live preview in the whole window, offscreen: typing, switching tabs and
// the appearance each bring the preview up to date.
#include "app/lumen_app.h"
#include "editor/code_editor.h"
#include "view/main_window.h"
#include "view/preview_view.h"
#include "workspace/markdown_editor.h"

#include <QScrollArea>
#include <QToolButton>
#include <QtTest>

using namespace lumen;

namespace {

CodeEditor *active_editor(LumenApp &app)
{
    return qobject_cast<CodeEditor *>(app.workspace()->active_document().input->widget());
}

// The texts the preview shows once the window has caught up with the workspace.
QList<QByteArray> shown_texts(LumenApp &app)
{
    app.main_window()->flush_updates();
    PreviewView *preview = app.main_window()->preview();
    preview->flush();
    QList<QByteArray> out;
    const PreviewContent &c = *preview->content();
    for (const Piece &p : c.pieces) {
        const std::string_view bytes = c.bytes(p.begin, p.end);
        if (p.kind == PieceKind::Text) out.append(QByteArray(bytes.data(), qsizetype(bytes.size())));
    }
    return out;
}

QImage preview_pixels(LumenApp &app) { return app.main_window()->preview_area()->grab().toImage(); }

} // namespace

class TestGuiPreview : public QObject {
    Q_OBJECT
private slots:
    void typing_updates_the_preview()
    {
        OpenUrlQueue queue;
        LumenApp app(queue);
        app.setup();
        QVERIFY(QTest::qWaitForWindowActive(app.main_window()));
        CodeEditor *editor = active_editor(app);
        editor->setFocus();
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QCOMPARE(shown_texts(app), QList<QByteArray>{});
        const QImage empty = preview_pixels(app);

        QTest::keyClicks(editor, "# Hello");
        QCOMPARE(shown_texts(app), QList<QByteArray>{"Hello"});
        QCOMPARE(app.main_window()->preview()->content()->pieces.front().block, BlockKind::Heading);
        const QImage heading = preview_pixels(app);
        QVERIFY(heading != empty);

        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, "some *words*");
        QCOMPARE(shown_texts(app), (QList<QByteArray>{"Hello", "some words"}));
        QVERIFY(preview_pixels(app) != heading);
    }

    void tabs_and_appearance_render_the_new_state()
    {
        OpenUrlQueue queue;
        LumenApp app(queue);
        app.setup();
        MainWindow *win = app.main_window();
        QVERIFY(QTest::qWaitForWindowActive(win));
        app.workspace()->active_document().input->set_text("first tab");
        QCOMPARE(shown_texts(app), QList<QByteArray>{"first tab"});

        QTest::keyClick(active_editor(app), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(shown_texts(app), QList<QByteArray>{});
        QTest::keyClicks(active_editor(app), "second tab");
        QCOMPARE(shown_texts(app), QList<QByteArray>{"second tab"});
        QTest::keyClick(active_editor(app), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(shown_texts(app), QList<QByteArray>{"first tab"});

        const QImage dark = preview_pixels(app);
        QTest::mouseClick(win->theme_button(), Qt::LeftButton);
        QCOMPARE(shown_texts(app), QList<QByteArray>{"first tab"});
        QCOMPARE(win->preview()->content()->palette, Palette::for_mode(false));
        QVERIFY(preview_pixels(app) != dark);
    }
};

QTEST_MAIN(TestGuiPreview)
#include "test_gui_preview.moc"
