// Following links as a user does: Ctrl+click on a link in the preview and in
// the editor, for each kind of destination; a plain click that follows
// nothing; the hand pointer over a link while Ctrl is held.
#include "editor/code_editor.h"
#include "preview/plain_text.h"
#include "support/app_window.h"
#include "view/main_window.h"
#include "view/preview_view.h"
#include "workspace/tab_document.h"
#include "workspace/workspace.h"

#include <QDesktopServices>
#include <QTextBlock>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

// Stands in for the desktop's browser and mail program.
class Opened : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

namespace {

QString document_text()
{
    QString text = QStringLiteral(
        "# Intro\n\nRead [the guide](https://example.org/guide),\nmail [the team](mailto:team@example.org),\n"
        "see [usage](#usage-notes),\n[a file](file:///etc/passwd),\n[a script](javascript:alert(1)),\n"
        "[a path](notes/other.md),\n[gone](#no-such-heading) or <https://example.org/auto>.\n\n");
    // The heading far enough down to scroll to, and enough after it to
    // stand at the top of either pane.
    for (int i = 0; i < 60; ++i) text += QStringLiteral("Filler paragraph %1.\n\n").arg(i);
    text += QStringLiteral("## Usage notes\n\n");
    for (int i = 0; i < 60; ++i) text += QStringLiteral("More text %1.\n\n").arg(i);
    return text;
}

int heading_line() { return int(document_text().left(document_text().indexOf("## Usage")).count(u'\n')); }

// The middle of the second character of `words` where the preview draws it.
QPoint preview_point(PreviewView *preview, const QString &words)
{
    const PreviewDocument *doc = preview->document();
    for (int i = 0; doc && i < preview->piece_count(); ++i) {
        const PieceRef ref = doc->piece(i);
        if (part_count(*ref.content, ref.piece) == 0) continue;
        const int at = int(part_text(*ref.content, ref.piece, 0).indexOf(words));
        if (at < 0) continue;
        const QRectF a = preview->position_rect({i, 0, at + 1}), b = preview->position_rect({i, 0, at + 2});
        return QPointF((a.x() + b.x()) / 2, a.center().y()).toPoint();
    }
    return {-1, -1};
}

QPoint editor_point(CodeEditor *editor, const QString &words)
{
    QTextCursor c(editor->document());
    c.setPosition(int(editor->toPlainText().indexOf(words)) + 1);
    const QRect a = editor->cursorRect(c);
    c.setPosition(c.position() + 1);
    const QRect b = editor->cursorRect(c);
    return QPoint((a.left() + b.left()) / 2, a.center().y());
}

} // namespace

class TestGuiLinks : public QObject {
    Q_OBJECT
    Opened opened_;

private slots:
    void initTestCase()
    {
        for (const char *scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &opened_, "open");
    }
    void cleanupTestCase()
    {
        for (const char *scheme : {"http", "https", "mailto"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void ctrl_click_follows_data()
    {
        QTest::addColumn<bool>("in_preview");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("outcome"); // "open URL", "heading", or "toast TEXT"
        for (const bool preview : {true, false}) {
            const char *pane = preview ? "preview" : "editor";
            QTest::addRow("%s: https", pane) << preview << "the guide" << "open https://example.org/guide";
            QTest::addRow("%s: mailto", pane) << preview << "the team" << "open mailto:team@example.org";
            QTest::addRow("%s: autolink", pane) << preview << "example.org/auto" << "open https://example.org/auto";
            QTest::addRow("%s: heading", pane) << preview << "usage" << "heading";
            QTest::addRow("%s: missing heading", pane)
                << preview << "gone" << "toast Link not opened: no heading \u201C#no-such-heading\u201D in this document";
            QTest::addRow("%s: file URL", pane) << preview << "a file"
                                                << "toast Link not opened: links to local files are not opened";
            QTest::addRow("%s: javascript", pane) << preview << "a script"
                                                  << "toast Link not opened: javascript: links are not opened";
            QTest::addRow("%s: relative path", pane)
                << preview << "a path" << "toast Link not opened: relative links to files are not opened";
        }
    }
    void ctrl_click_follows()
    {
        QFETCH(bool, in_preview);
        QFETCH(QString, words);
        QFETCH(QString, outcome);
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(document_text());
        a.window()->flush_updates();
        PreviewView *preview = a.window()->preview();
        preview->flush();
        opened_.urls.clear();
        // A plain click follows nothing.
        if (in_preview) {
            const QPoint at = preview_point(preview, words);
            QVERIFY(at.x() >= 0);
            a.click(preview, at);
            a.click(preview, at, Qt::LeftButton, Qt::ControlModifier);
        } else {
            const QPoint at = editor_point(a.editor(), words);
            a.click(a.editor()->viewport(), at);
            QTest::qWait(QApplication::doubleClickInterval() + 50); // no double-click
            a.click(a.editor()->viewport(), at, Qt::LeftButton, Qt::ControlModifier);
        }
        if (outcome.startsWith("open ")) {
            QTRY_COMPARE(opened_.urls, QList<QUrl>{QUrl(outcome.mid(5))});
            QVERIFY(a.toast().isEmpty());
        } else if (outcome == u"heading") {
            QTRY_COMPARE(a.doc().input->cursor().line, heading_line());
            QCOMPARE(a.doc().input->cursor().column, 0);
            QVERIFY(a.editor()->hasFocus());
            // The preview went along: the heading is at its top.
            QTRY_COMPARE(preview->document()->piece(preview->top_piece().first).piece.first_line, heading_line() + 1);
            QVERIFY(opened_.urls.isEmpty());
        } else {
            QTRY_COMPARE(a.toast(), outcome.mid(6));
            QVERIFY(opened_.urls.isEmpty());
        }
    }

    void plain_click_does_nothing()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(document_text());
        a.window()->flush_updates();
        a.window()->preview()->flush();
        opened_.urls.clear();
        a.click(a.window()->preview(), preview_point(a.window()->preview(), "the guide"));
        a.click(a.editor()->viewport(), editor_point(a.editor(), "usage"));
        QTest::qWait(100);
        QVERIFY(opened_.urls.isEmpty());
        QVERIFY(a.toast().isEmpty());
        QCOMPARE(a.doc().input->cursor().line, 4); // the click placed the caret, nothing more
    }

    void the_pointer_shows_a_hand_over_links_with_ctrl()
    {
        AppWindow a;
        QVERIFY(a.wait_active());
        a.doc().input->set_text(document_text());
        a.window()->flush_updates();
        PreviewView *preview = a.window()->preview();
        preview->flush();
        QWidget *top = a.window();
        const auto hover = [&](QWidget *w, QPoint at, Qt::KeyboardModifiers mods) {
            QTest::mouseEvent(QTest::MouseMove, top->windowHandle(), Qt::NoButton, mods, w->mapTo(top, at));
            QApplication::processEvents();
        };
        struct Pane {
            QWidget *widget;
            QPoint link, text;
        };
        const Pane panes[] = {
            {preview, preview_point(preview, "the guide"), preview_point(preview, "Read")},
            {a.editor()->viewport(), editor_point(a.editor(), "the guide"), editor_point(a.editor(), "Read")},
        };
        for (const Pane &p : panes) {
            hover(p.widget, p.link, Qt::ControlModifier);
            QCOMPARE(p.widget->cursor().shape(), Qt::PointingHandCursor);
            hover(p.widget, p.text, Qt::ControlModifier);
            QCOMPARE(p.widget->cursor().shape(), Qt::IBeamCursor);
            hover(p.widget, p.link, Qt::NoModifier);
            QCOMPARE(p.widget->cursor().shape(), Qt::IBeamCursor);
        }
    }
};

QTEST_MAIN(TestGuiLinks)
#include "test_gui_links.moc"
