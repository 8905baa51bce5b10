// The file panels leave nothing behind: Qt's file dialog keeps its history
// and last folder in the user's config folder unless told otherwise.
#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumen;

namespace {
// Opens the save and open panels with the home and config folders moved to a temporary folder,
// closes them, and then lists everything below that folder. main() redirects the environment
// before it creates the application and shares the folder through a static pointer. The listing
// includes hidden entries, since a settings folder such as .config would otherwise go unnoticed.
QStringList files_under(const QString &dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) out.append(it.next());
    return out;
}
} // namespace

class TestFileDialogState : public QObject {
    Q_OBJECT
public:
    // Set before the application exists: Qt reads the config folder once.
    static inline QTemporaryDir *home = nullptr;

private slots:
    void panels_write_no_settings_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("answered");
        QTest::newRow("save panel, a path chosen") << "save" << true;
        QTest::newRow("save panel, cancelled") << "save" << false;
        QTest::newRow("open panel, cancelled") << "open" << false;
    }
    void panels_write_no_settings()
    {
        QFETCH(QString, panel);
        QFETCH(bool, answered);
        // The rows share one home, so this succeeds as well when the folder is already there.
        QVERIFY(QDir(home->path()).mkpath("Documents"));
        QWidget window;
        window.show();
        QtDialogs dialogs;
        dialogs.set_parent_window(&window);
        QObject context;
        bool done = false;
        auto callback = [&](std::optional<QString>) { done = true; };
        if (panel == u"save")
            dialogs.choose_save_path(&context, home->filePath("Documents"), "out.md", callback);
        else
            dialogs.choose_open_path(&context, callback);
        // The panel is found as a child of the parent window set above; the QPointer turns null
        // once the dialog is deleted, which the test waits for below.
        QPointer<QFileDialog> dialog = window.findChild<QFileDialog *>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        if (answered) QMetaObject::invokeMethod(dialog.data(), "accept");
        else dialog->reject();
        QTRY_VERIFY(done);
        QTRY_VERIFY(!dialog); // closed dialogs delete themselves, saving their state then
        // Choosing a path creates no out.md either: the panel only reports the name.
        QCOMPARE(files_under(home->path()), QStringList{home->filePath("Documents")});
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir home;
    TestFileDialogState::home = &home;
    qputenv("HOME", home.path().toUtf8());
    // Set along with HOME because a value inherited from the session would take precedence over
    // the default below HOME.
    qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
    QApplication app(argc, argv);
    TestFileDialogState test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_file_dialog_state.moc"
