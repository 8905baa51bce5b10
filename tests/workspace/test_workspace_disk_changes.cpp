// A save never silently replaces what another program wrote since the tab
// read or wrote the file: it asks first, through Save, close and quit.
#include "fs_fixtures.h"
#include "support/fakes.h"
#include "support/temp_home.h"
#include "support/workspace_helpers.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <utime.h>

using namespace lumen;
using namespace lumen::test;

namespace {
const QByteArray ORIGINAL("# Notes\r\nfirst line\r\n");
const QStringList CHANGED_BUTTONS{"Overwrite", "Cancel"};

// Sets the modification time well into the past, so that size and time
// alone are trusted and the bytes are not read again.
void age(const QString &path)
{
    struct utimbuf times{1000000000, 1000000000};
    QVERIFY(::utime(QFile::encodeName(path).constData(), &times) == 0);
}
} // namespace

class TestWorkspaceDiskChanges : public QObject {
    Q_OBJECT
    TempHome home_;

private slots:
    void initTestCase() { QVERIFY(home_.enter()); }
    void cleanupTestCase() { home_.leave(); }

    void save_checks_the_disk_first_data()
    {
        QTest::addColumn<QString>("route");  // save, close, quit
        QTest::addColumn<bool>("edited");
        // none, other-size, same-size, touched, or same-size with its time set
        // back (a rewrite in place and `touch -d`, or `cp -p`).
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("answer");     // to the changed-on-disk prompt: 0 Overwrite, 1 Cancel
        for (const char *route : {"save", "close", "quit"})
            for (bool edited : {false, true})
                for (const char *change : {"none", "other-size", "same-size", "touched", "time-kept"})
                    for (int answer : {0, 1})
                        QTest::addRow("%s, %s, %s, %s", route, edited ? "edited" : "unedited", change,
                                      answer ? "Cancel" : "Overwrite")
                            << QString(route) << edited << QString(change) << answer;
    }
    void save_checks_the_disk_first()
    {
        QFETCH(QString, route);
        QFETCH(bool, edited);
        QFETCH(QString, change);
        QFETCH(int, answer);
        QTemporaryDir tmp;
        const QString path = tmp.filePath("a.md");
        write_file(path, ORIGINAL);
        if (change != "same-size") age(path); // the bytes are compared when in doubt

        WorkspaceFixture f;
        open_into_new_tab(f.w, path);
        const TabId id = f.w.active_tab();
        if (edited) type(f.w, "# Notes\nmine\n");

        // Another program (a git pull) writes meanwhile.
        QByteArray on_disk = ORIGINAL;
        if (change == "other-size") on_disk = "# Notes\r\ntheirs, longer\r\n";
        else if (change == "same-size" || change == "time-kept") on_disk = "# Notes\r\nthird line\r\n";
        if (change != "none") write_file(path, on_disk);
        if (change == "touched") QVERIFY(::utime(QFile::encodeName(path).constData(), nullptr) == 0);
        if (change == "time-kept") age(path);
        const bool really_changed = change == "other-size" || change == "same-size" || change == "time-kept";
        const QByteArray mine = edited ? QByteArray("# Notes\r\nmine\r\n") : ORIGINAL;

        if (route == "save") f.w.save_file();
        else if (route == "close") f.w.close_tab(id);
        else f.w.quit_with_dirty_check();

        const bool writes = route == "save" || edited;
        if (writes && route != "save") {
            QVERIFY(f.fx.dialogs.has_request());
            QCOMPARE(f.fx.dialogs.front().prompt.buttons.first(), QString("Save"));
            f.fx.dialogs.answer(0);
        }
        const bool asks = writes && really_changed;
        QCOMPARE(f.fx.dialogs.has_request(), asks);
        bool written = writes && !really_changed;
        if (asks) {
            const Prompt prompt = f.fx.dialogs.front().prompt;
            QCOMPARE(prompt.message, QString("\u201Ca.md\u201D changed on disk since it was opened here."));
            QCOMPARE(prompt.buttons, CHANGED_BUTTONS);
            f.fx.dialogs.answer(answer);
            written = answer == 0;
            QVERIFY(!f.fx.dialogs.has_request());
        }

        QCOMPARE(read_file(path), written ? mine : on_disk);
        if (route == "save") {
            QCOMPARE(toast(f.w), written ? QString("Saved!") : QString());
            QCOMPARE(f.w.active_document().is_dirty(), edited && !written);
        } else if (route == "close") {
            // Cancel keeps the tab open and dirty, as a failed save does.
            QCOMPARE(f.w.find_tab(id) != nullptr, edited && !written);
        } else {
            QCOMPARE(f.fx.host.quit_count, (!edited || written) ? 1 : 0);
            QCOMPARE(f.w.find_tab(id)->is_dirty(), edited && !written);
        }
    }

    // After a save the tab knows the file as written: saving again does not ask.
    void own_writes_are_not_changes()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath("a.md");
        write_file(path, ORIGINAL);
        WorkspaceFixture f;
        open_into_new_tab(f.w, path);
        for (const char *text : {"one\n", "two, longer\n", "thr\n"}) {
            type(f.w, text);
            f.w.save_file();
            QVERIFY(!f.fx.dialogs.has_request());
            QCOMPARE(read_file(path), QByteArray(text).replace("\n", "\r\n"));
        }
    }

    // The same file open in two tabs by two spellings: the second save must
    // not discard what the first one wrote without asking.
    void second_spelling_asks_before_overwriting_data()
    {
        QTest::addColumn<QString>("second");
        QTest::newRow("dot-dot") << "dir/../dir/a.md";
        QTest::newRow("link") << "link.md";
        QTest::newRow("linked folder") << "linked/a.md";
    }
    void second_spelling_asks_before_overwriting()
    {
        QFETCH(QString, second);
        QTemporaryDir tmp;
        QVERIFY(QDir(tmp.path()).mkdir("dir"));
        const QString first = tmp.filePath("dir/a.md");
        write_file(first, ORIGINAL);
        QVERIFY(QFile::link(first, tmp.filePath("link.md")));
        QVERIFY(QFile::link(tmp.filePath("dir"), tmp.filePath("linked")));

        WorkspaceFixture f;
        open_into_new_tab(f.w, first);
        const TabId a = f.w.active_tab();
        open_into_new_tab(f.w, tmp.filePath(second));
        const TabId b = f.w.active_tab();
        QVERIFY(a != b);

        f.w.activate_tab(a);
        type(f.w, "from the first tab\n");
        f.w.save_file();
        QVERIFY(!f.fx.dialogs.has_request());
        f.w.activate_tab(b);
        type(f.w, "from the second tab\n");
        f.w.save_file();
        QVERIFY(f.fx.dialogs.has_request());
        f.fx.dialogs.answer(1);
        QCOMPARE(read_file(first), QByteArray("from the first tab\r\n"));
        QVERIFY(f.w.find_tab(b)->is_dirty());
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceDiskChanges)
#include "test_workspace_disk_changes.moc"
