// What a save must survive: each fault leaves the file on disk byte for byte
// as it was, keeps the tab dirty with its path, and says why in a toast.
// Links are written through and permissions kept.
#include "fs_fixtures.h"
#include "support/fakes.h"
#include "support/workspace_helpers.h"
#include "workspace/document_writer.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace lumen;
using namespace lumen::test;

namespace {
// Short on purpose: it fits where the edited text does not, so the file can be set up and loaded
// before the save fails.
const QByteArray ORIGINAL("original bytes\n");

// Large enough to overflow the small disk and the file-size limit.
QString big_text()
{
    QString line = QStringLiteral("The quick brown fox jumps over the lazy dog.\n");
    return line.repeated(6000); // about 270 KB
}

} // namespace

// The faults here are made on real files and folders, and a row is skipped where the system does
// not let the test create one. Each test compares the disk before and after the save as well as
// the tab and its toast, since a save that reports its failure may still have done damage.
class TestWorkspaceSaveFaults : public QObject {
    Q_OBJECT
private slots:
    void failed_save_changes_nothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("save_as");
        QTest::addColumn<QString>("reason");
        const struct {
            const char *name;
            const char *fault;
            QString reason;
        } faults[] = {
            {"read-only file", "ro-file", "The file is read-only"},
            {"read-only folder", "ro-folder", "The folder is read-only"},
            {"missing folder", "missing-folder", "The folder does not exist"},
            {"full disk", "full-disk", "No space left on device"},
            {"file-size limit", "size-limit", "File too large"},
            {"a folder in the way", "folder", "It is a folder"},
        };
        // Each fault gives two rows with the same reason, since Save and Save As must fail alike.
        for (const auto &f : faults) {
            QTest::addRow("%s, Save", f.name) << f.fault << false << f.reason;
            QTest::addRow("%s, Save As", f.name) << f.fault << true << f.reason;
        }
    }
    void failed_save_changes_nothing()
    {
        QFETCH(QString, fault);
        QFETCH(bool, save_as);
        QFETCH(QString, reason);
        QTemporaryDir tmp;
        const QString dir = tmp.filePath("target");
        QVERIFY(QDir(tmp.path()).mkdir("target"));
        const QString target = QDir(dir).filePath("doc.md");
        const QString source = tmp.filePath("source.md"); // the tab's own file for Save As

        std::unique_ptr<SmallDisk> disk;
        if (fault == "full-disk") {
            // Set up before the files are written, so that the original lands on the small disk
            // and only the larger edited text overflows it.
            disk = std::make_unique<SmallDisk>(dir, 64);
            if (!disk->ok()) QSKIP(qPrintable(disk->why_not()));
        }
        write_file(target, ORIGINAL);
        write_file(source, ORIGINAL);

        WorkspaceFixture f;
        const QString tab_path = save_as ? source : target;
        open_into_new_tab(f.w, tab_path);
        const QString edited = big_text();
        type(f.w, edited);

        // The fault arrives after the file was opened, as it would in use.
        std::unique_ptr<ReadOnly> read_only;
        std::unique_ptr<FileSizeLimit> limit;
        if (fault == "ro-file" || fault == "ro-folder") {
            // Held to the end of the test and declared after tmp, so it is destroyed before
            // QTemporaryDir removes the tree.
            read_only = std::make_unique<ReadOnly>(fault == "ro-file" ? target : dir);
            if (!read_only->ok()) QSKIP(qPrintable(read_only->why_not()));
        } else if (fault == "missing-folder") {
            // Takes doc.md with it, so here the save finds neither the file nor its folder.
            QVERIFY(QDir(dir).removeRecursively());
        } else if (fault == "folder") {
            QVERIFY(QFile::remove(target));
            QVERIFY(QDir(dir).mkdir("doc.md"));
        }
        // Listed after the fault is in place, so any difference later comes from the save itself.
        const QStringList before = QFileInfo::exists(dir) ? entries(dir) : QStringList();

        // The limit names no file, so it is set last and lifted straight after the save, before
        // the checks do any work of their own. 16 * 1024 is 16,384 bytes against about 270,000, so
        // the write fails partway and not at its first byte.
        if (fault == "size-limit") limit = std::make_unique<FileSizeLimit>(16 * 1024);
        if (save_as) {
            f.w.save_file_as();
            f.fx.dialogs.answer_path(target);
        } else {
            f.w.save_file();
        }
        limit.reset();

        QCOMPARE(f.w.toast_message().value_or(QString()), "Save failed: " + reason);
        QCOMPARE(f.w.toast_kind(), ToastKind::Failure);
        QVERIFY(f.w.active_document().is_dirty());
        QCOMPARE(f.w.active_document().content, edited);
        // For Save As this is still source.md: the tab may move to the chosen path only once the
        // write has succeeded.
        QCOMPARE(*f.w.active_document().path, tab_path);
        if (fault == "missing-folder") {
            // The save must not create the folder again to make itself succeed.
            QVERIFY(!QFileInfo::exists(dir));
        } else {
            // No half-written file and no temporary file left behind.
            QCOMPARE(entries(dir), before);
            // In the "folder" case doc.md is a directory by now and has no bytes to compare.
            if (fault != "folder") QCOMPARE(read_file(target), ORIGINAL);
        }
        // With Save As this is the tab's own file, which must not serve as a fallback when the
        // chosen one cannot be written.
        QCOMPARE(read_file(source), ORIGINAL);
        // The failure toast holds longer than a success.
        f.fx.timers.advance(2499);
        QVERIFY(!f.w.toast_leaving());
        f.fx.timers.advance(1);
        QVERIFY(f.w.toast_leaving());
    }

    void save_writes_through_links_data()
    {
        QTest::addColumn<QStringList>("links"); // link -> target pairs, the first is opened
        QTest::addColumn<QString>("file");      // where the bytes must land
        QTest::newRow("relative link") << QStringList{"link.md", "real.md"} << "real.md";
        QTest::newRow("link into another folder") << QStringList{"link.md", "sub/real.md"} << "sub/real.md";
        // Two pairs: a.md points to b.md and b.md to real.md. Stopping after one step would
        // replace b.md by a plain file.
        QTest::newRow("chain of links") << QStringList{"a.md", "b.md", "b.md", "real.md"} << "real.md";
        QTest::newRow("link to a file not yet there") << QStringList{"link.md", "new.md"} << "new.md";
    }
    void save_writes_through_links()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, file);
        QTemporaryDir tmp;
        QVERIFY(QDir(tmp.path()).mkdir("sub"));
        const bool dangling = file == "new.md";
        if (!dangling) write_file(tmp.filePath(file), ORIGINAL);
        // The targets are bare names, so each link is stored as relative and is resolved from the
        // folder it lies in, not from the working directory. A link may be made before its target
        // exists, as a.md is in the chain.
        for (qsizetype i = 0; i < links.size(); i += 2)
            QVERIFY(QFile::link(links[i + 1], tmp.filePath(links[i])));
        const QString opened = tmp.filePath(links.first());

        WorkspaceFixture f;
        if (dangling) {
            // A tab cannot load a dangling link; it gets there by Save As.
            f.w.new_file();
            type(f.w, "through the link\n");
            f.w.save_file_as();
            f.fx.dialogs.answer_path(opened);
        } else {
            open_into_new_tab(f.w, opened);
            type(f.w, "through the link\n");
            f.w.save_file();
        }
        QCOMPARE(f.w.toast_message().value_or(QString()), QString("Saved!"));
        QCOMPARE(f.w.toast_kind(), ToastKind::Done);
        QVERIFY(!f.w.active_document().is_dirty());
        // The tab keeps the path it was given, the link's, and not that of the file behind it.
        QCOMPARE(*f.w.active_document().path, opened);
        QCOMPARE(read_file(tmp.filePath(file)), QByteArray("through the link\n"));
        for (qsizetype i = 0; i < links.size(); i += 2) {
            const QFileInfo link(tmp.filePath(links[i]));
            // Putting a finished file in place of the opened path would leave the right bytes
            // there but destroy the link; this catches it.
            QVERIFY2(link.isSymLink(), qPrintable(links[i]));
            // symLinkTarget() gives an absolute path even for a relative link, and follows one
            // step only, so a.md is compared with b.md and not with real.md.
            QCOMPARE(link.symLinkTarget(), QFileInfo(tmp.filePath(links[i + 1])).absoluteFilePath());
        }
    }

    void link_cycle_is_refused()
    {
        QTemporaryDir tmp;
        QVERIFY(QFile::link("b.md", tmp.filePath("a.md")));
        QVERIFY(QFile::link("a.md", tmp.filePath("b.md")));
        // Called directly, because no tab could load such a path. The links point at each other,
        // so following them has to stop by itself; the returned value carries the reason for the
        // failure.
        QCOMPARE(write_file_atomically(tmp.filePath("a.md"), "x"),
                 std::optional<QString>("Too many levels of symbolic links"));
        QVERIFY(QFileInfo(tmp.filePath("a.md")).isSymLink());
    }

    void save_keeps_permissions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("owner only") << int(QFile::ReadOwner | QFile::WriteOwner);
        QTest::newRow("group readable") << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QTest::newRow("executable script")
            << int(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                   | QFile::ReadOther | QFile::ExeOther);
    }
    void save_keeps_permissions()
    {
        QFETCH(int, mode);
        QTemporaryDir tmp;
        const QString path = tmp.filePath("doc.md");
        write_file(path, ORIGINAL);
        QVERIFY(QFile::setPermissions(path, QFile::Permissions(mode)));
        // Read back instead of using mode, since QFile also reports flags for the current user,
        // such as ReadUser, that were never set by hand.
        const QFile::Permissions before = QFile::permissions(path);

        WorkspaceFixture f;
        open_into_new_tab(f.w, path);
        type(f.w, "changed\n");
        f.w.save_file();
        QCOMPARE(read_file(path), QByteArray("changed\n"));
        // A save that puts a new file in place of the old one gets default permissions unless it
        // carries these over; the script would then lose its executable bits.
        QCOMPARE(QFile::permissions(path), before);
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceSaveFaults)
#include "test_workspace_save_faults.moc"
