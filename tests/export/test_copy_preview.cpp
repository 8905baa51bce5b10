// Copy Preview: the HTML body and the Markdown on the clipboard, the system
// clipboard's view of them, and the toast.
#include "export/clipboard.h"
#include "export/copy_preview.h"
#include "export_fakes.h"
#include "support/fakes.h"
#include "support/workspace_helpers.h"
#include "workspace/workspace.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {
// The colons in the delimiter row set the alignment: ":-----" makes the Name column left and
// "----:" makes Qty right. TABLE_HTML repeats that as a style on the header and body cells, so the
// two constants must change together.
const QString TABLE_DOC = QStringLiteral("| Name | Qty |\n|:-----|----:|\n| Tea | 2 |\n| *Cake* | 10 |\n\n"
                                         "Text with ~~old~~ words.\n");
const QString TABLE_HTML = QStringLiteral(
    "<table><thead><tr><th style=\"text-align: left\">Name</th><th style=\"text-align: right\">Qty</th>"
    "</tr></thead><tbody>\n"
    "<tr><td style=\"text-align: left\">Tea</td><td style=\"text-align: right\">2</td></tr>\n"
    "<tr><td style=\"text-align: left\"><em>Cake</em></td><td style=\"text-align: right\">10</td></tr>\n"
    "</tbody></table>\n"
    "<p>Text with <del>old</del> words.</p>\n");

} // namespace

class TestCopyPreview : public QObject {
    Q_OBJECT
private slots:
    void mime_data_holds_body_and_markdown_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("html");
        QTest::newRow("table") << TABLE_DOC << TABLE_HTML;
        // An empty document still has to offer both formats, each with empty content, because the
        // formats check runs for this row too.
        QTest::newRow("empty document") << QString() << QString();
        // The parser reads NUL as U+FFFD; nothing is cut at it.
        QTest::newRow("NUL character") << QStringLiteral("before%1after\n\nnext\n").arg(QChar(0))
                                       << QStringLiteral("<p>before\uFFFDafter</p>\n<p>next</p>\n");
        QTest::newRow("raw HTML and a task-list line")
            << "<div class=\"x\">kept</div>\n\n- [ ] task\n"
            << "<div class=\"x\">kept</div>\n<ul>\n<li>[ ] task</li>\n</ul>\n";
    }
    void mime_data_holds_body_and_markdown()
    {
        QFETCH(QString, content);
        QFETCH(QString, html);
        const std::unique_ptr<QMimeData> data = preview_mime_data(content);
        // The comparison covers order as well as content: HTML comes first, then plain text.
        QCOMPARE(data->formats(), (QStringList{"text/html", "text/plain"}));
        QCOMPARE(data->html(), html);
        QCOMPARE(data->text(), content);
        // The raw bytes are compared as well as text(), so in the NUL row the plain form must keep
        // the character itself. U+FFFD belongs to the HTML alone.
        QCOMPARE(data->data("text/plain"), content.toUtf8());
        // The clipboard gets a body fragment, without the wrapper or style sheet of a whole
        // document.
        for (const char *element : {"<html", "<head", "<style", "<body"})
            QVERIFY(!data->html().contains(QLatin1String(element)));
    }

    void system_clipboard_gets_both_forms()
    {
        SystemClipboard clipboard;
        clipboard.set_mime_data(preview_mime_data(TABLE_DOC));
        // The data is read back through Qt's own clipboard, not through the wrapper that wrote it.
        const QMimeData *held = QGuiApplication::clipboard()->mimeData();
        QVERIFY(held);
        QCOMPARE(held->html(), TABLE_HTML);
        QCOMPARE(held->text(), TABLE_DOC);
    }

    void copy_shows_toast_and_restarts_its_timer()
    {
        FakeClipboard clipboard;
        WorkspaceFixture f;
        f.w.new_file();
        type(f.w, TABLE_DOC);
        copy_preview(f.w, clipboard);
        // The checks follow without a wait: under this fixture the copy is complete when
        // copy_preview returns.
        QCOMPARE(clipboard.writes, 1);
        QCOMPARE(clipboard.last->html(), TABLE_HTML);
        QCOMPARE(clipboard.last->text(), TABLE_DOC);
        QCOMPARE(f.w.toast_message().value_or(QString()), QString("Copied to clipboard!"));

        // The second copy comes at 1000 ms. A toast timed from the first copy would start to leave
        // at 2000 ms; the restarted one starts at 1000 + 2000 = 3000 ms and is gone 300 ms later.
        f.fx.timers.advance(1000);
        type(f.w, "changed\n");
        copy_preview(f.w, clipboard);
        QCOMPARE(clipboard.writes, 2);
        QCOMPARE(clipboard.last->text(), QString("changed\n"));
        f.fx.timers.advance(1999);
        QVERIFY(!f.w.toast_leaving()); // 2999 ms after the first copy
        f.fx.timers.advance(1);
        QVERIFY(f.w.toast_leaving());
        f.fx.timers.advance(300);
        QVERIFY(!f.w.toast_message());
    }
};

QTEST_MAIN(TestCopyPreview)
#include "test_copy_preview.moc"
