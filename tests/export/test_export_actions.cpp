// The export and copy actions as the application wires them: menu actions,
// the preview toolbar's copy button, the real clipboard and the real PDF
// renderer behind a scripted save panel.
#include "support/app_window.h"
#include "view/main_window.h"
#include "wait_until.h"
#include "workspace/fs_fixtures.h"
#include "workspace/workspace.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace lumen;
using namespace lumen::test;

namespace {
bool clipboard_has_html()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasHtml();
}
} // namespace

// The tests share one window, and Qt Test runs the slots in the order they are declared. The table
// typed in initTestCase is what the copy tests expect, so the slow-parse test, which puts a new
// document in front, has to stay after them.
class TestExportActions : public QObject {
    Q_OBJECT
    QTemporaryDir home_;
    // The HOME of the process, kept so that cleanupTestCase can put it back.
    QByteArray old_home_;
    // Held by pointer because the window is built after HOME has moved and destroyed before HOME
    // is restored, not along with the test object.
    std::unique_ptr<AppWindow> app_;

private slots:
    void initTestCase()
    {
        old_home_ = qgetenv("HOME");
        qputenv("HOME", home_.path().toUtf8());
        // After HOME moves, so the save panel starts in the test's own home.
        app_ = std::make_unique<AppWindow>(AppWindow::AnswerDialogs);
        QVERIFY(QTest::qWaitForWindowExposed(app_->window()));
        // The second column alone is centred, so the copied HTML can show that alignment reaches
        // the right cells.
        app_->doc().input->set_text(QStringLiteral("| a | b |\n|---|:-:|\n| 1 | 2 |\n"));
        QCOMPARE(app_->doc().content, QString("| a | b |\n|---|:-:|\n| 1 | 2 |\n"));
    }
    void cleanupTestCase()
    {
        // The window goes first, while HOME still points at the test's folder, so nothing it does
        // on the way out sees the real one.
        app_.reset();
        qputenv("HOME", old_home_);
    }

    void copy_button_copies_the_preview()
    {
        // Emptied first, so that HTML found later can come only from this click.
        QGuiApplication::clipboard()->clear();
        auto *copy = app_->window()->findChild<QAbstractButton *>("copy-btn");
        QVERIFY(copy);
        copy->click();
        // The copy may land after click() has returned, so the test waits for HTML to turn up
        // instead of reading the clipboard at once.
        wait_until(clipboard_has_html);
        const QMimeData *held = QGuiApplication::clipboard()->mimeData();
        QVERIFY(held);
        QVERIFY(held->html().startsWith("<table><thead><tr><th>a</th><th style=\"text-align: center\">b</th>"));
        // The plain-text half of the copy is the Markdown source, not the text of the rendered
        // table.
        QCOMPARE(held->text(), app_->doc().content);
        QCOMPARE(app_->toast(), QString("Copied to clipboard!"));
    }

    void copy_preview_action_copies_the_preview()
    {
        QGuiApplication::clipboard()->clear();
        app_->app().dispatch(ActionId::CopyPreview);
        wait_until(clipboard_has_html);
        QVERIFY(QGuiApplication::clipboard()->mimeData()->html().startsWith("<table>"));
    }

    void export_actions_write_files_data()
    {
        QTest::addColumn<ActionId>("action");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("magic");
        QTest::addColumn<QString>("toast_text");
        QTest::newRow("HTML") << ActionId::ExportHtml << "untitled.html" << QByteArray("<!DOCTYPE html>")
                              << "HTML exported!";
        QTest::newRow("PDF") << ActionId::ExportPdf << "untitled.pdf" << QByteArray("%PDF-") << "PDF exported!";
    }
    void export_actions_write_files()
    {
        QFETCH(ActionId, action);
        QFETCH(QString, name);
        QFETCH(QByteArray, magic);
        QFETCH(QString, toast_text);
        app_->app().dispatch(action);
        QVERIFY(app_->dialogs()->has_request());
        QCOMPARE(app_->dialogs()->front().kind, FakeDialogs::Request::Save);
        // The document has no file, so the panel starts in Documents under the test's HOME and
        // suggests "untitled" with the format's extension.
        QCOMPARE(app_->dialogs()->front().start_dir, home_.filePath("Documents"));
        QCOMPARE(app_->dialogs()->front().suggested_name, name);
        QTemporaryDir out;
        app_->dialogs()->answer_path(out.filePath(name));
        // The two rows expect different toasts, so one left over from the row before cannot end
        // this wait early.
        wait_until([&] { return app_->toast() == toast_text; });
        QCOMPARE(app_->toast(), toast_text);
        QVERIFY(read_file(out.filePath(name)).startsWith(magic));
    }

    // The File menu's pandoc items, as a user picks them: the panel is
    // titled after the format, and the file is that format's zip archive.
    void pandoc_exports_write_files_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("toast_text");
        QTest::newRow("Word") << "ExportWord" << "Export as Word" << "untitled.docx" << "Word document exported!";
        QTest::newRow("OpenDocument") << "ExportOpenDocument" << "Export as OpenDocument" << "untitled.odt"
                                      << "OpenDocument exported!";
        QTest::newRow("EPUB") << "ExportEpub" << "Export as EPUB" << "untitled.epub" << "EPUB exported!";
    }
    void pandoc_exports_write_files()
    {
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(QString, name);
        QFETCH(QString, toast_text);
        auto *action = app_->window()->menuBar()->findChild<QAction *>(item);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        // Goes through the menu's own QAction, found by object name, so the menu wiring is tested
        // as well as the export.
        action->trigger();
        QVERIFY(app_->dialogs()->has_request());
        QCOMPARE(app_->dialogs()->front().title, title);
        QCOMPARE(app_->dialogs()->front().suggested_name, name);
        QTemporaryDir out;
        app_->dialogs()->answer_path(out.filePath(name));
        wait_until([&] { return app_->toast() == toast_text; });
        QCOMPARE(app_->toast(), toast_text);
        // All three formats are zip archives and start with these bytes; the panel title and the
        // toast are what tell the rows apart.
        QVERIFY(read_file(out.filePath(name)).startsWith("PK\x03\x04"));
    }

    // Without pandoc the items say what they need and do nothing.
    void pandoc_items_without_pandoc()
    {
        const QByteArray old = qgetenv("LUMENPAD_PANDOC");
        qputenv("LUMENPAD_PANDOC", home_.filePath("no-pandoc-here").toUtf8());
        AppWindow other(AppWindow::AnswerDialogs);
        // qgetenv gives a null array for a variable that was not set, and then it is removed again
        // rather than left set to nothing. The variable is back before the checks below, so the
        // items must keep the state they got while the window was built.
        if (old.isNull()) qunsetenv("LUMENPAD_PANDOC");
        else qputenv("LUMENPAD_PANDOC", old);
        const std::pair<const char *, const char *> items[] = {
            {"ExportWord", "Export as Word\u2026 (needs pandoc)"},
            {"ExportOpenDocument", "Export as OpenDocument\u2026 (needs pandoc)"},
            {"ExportEpub", "Export as EPUB\u2026 (needs pandoc)"}};
        for (const auto &[name, text] : items) {
            auto *action = other.window()->menuBar()->findChild<QAction *>(name);
            QVERIFY(action);
            QCOMPARE(action->text(), QString::fromUtf8(text));
            QVERIFY(!action->isEnabled());
            // Triggering a disabled QAction emits nothing, so no save panel may be waiting
            // afterwards.
            action->trigger();
            QVERIFY(!other.dialogs()->has_request());
        }
    }

    // A document that keeps the parser busy for seconds: while it is copied
    // or exported, keys typed into the window reach the editor, and the copy
    // or file appears afterwards, with its toast.
    void window_stays_live_during_a_slow_parse_data()
    {
        QTest::addColumn<ActionId>("action");
        QTest::addColumn<QString>("toast_text");
        QTest::newRow("copy") << ActionId::CopyPreview << "Copied to clipboard!";
        QTest::newRow("HTML export") << ActionId::ExportHtml << "HTML exported!";
    }
    void window_stays_live_during_a_slow_parse()
    {
        QFETCH(ActionId, action);
        QFETCH(QString, toast_text);
        Workspace &w = app_->workspace();
        // An earlier test can leave "HTML exported!" on screen. With it still there, the check
        // that the toast has not come yet would fail, so the window has to be free of toasts
        // first.
        wait_until([&] { return !w.toast_message(); });
        w.new_file();
        // Six characters repeated 15000 times give 90000, all unfinished image and link openings.
        const QString hostile = QString("![[]()").repeated(15000);
        w.active_document().input->set_text(hostile);
        QCOMPARE(w.active_document().content, hostile);
        auto *editor = w.active_document().input->widget();
        app_->window()->activateWindow();
        editor->setFocus();
        // The key below is sent to the window and lands in the editor only if that has the focus,
        // which may arrive some event-loop turns after setFocus.
        QTRY_VERIFY(editor->hasFocus());
        QGuiApplication::clipboard()->clear();
        QTemporaryDir out;
        const QString path = out.filePath("hostile.html");

        app_->app().dispatch(action);
        // A copy asks nothing, while the HTML export needs its panel answered before there is work
        // under way for the key to overtake.
        if (action == ActionId::ExportHtml) app_->dialogs()->answer_path(path);
        app_->key(Qt::Key_Z);
        // One more character, 90001, shows that the key was taken as an edit at once.
        QCOMPARE(w.active_document().content.size(), hostile.size() + 1);
        // The key came through before the work was done.
        QVERIFY(!clipboard_has_html());
        QVERIFY(!QFile::exists(path));
        QVERIFY(app_->toast() != toast_text);

        // The checks above have to come before this wait, which runs until the work is done.
        wait_until([&] { return app_->toast() == toast_text; });
        QCOMPARE(app_->toast(), toast_text);
        if (action == ActionId::CopyPreview) {
            // What was copied is the text from before the key.
            QCOMPARE(QGuiApplication::clipboard()->mimeData()->text(), hostile);
            // Nothing in the text starts a heading, list or table, so it all comes out as one
            // paragraph.
            QVERIFY(QGuiApplication::clipboard()->mimeData()->html().startsWith("<p>"));
        } else {
            QVERIFY(read_file(path).startsWith("<!DOCTYPE html>"));
        }
    }
};

QTEST_MAIN(TestExportActions)
#include "test_export_actions.moc"
