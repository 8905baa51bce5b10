#include "platform/qt_dialogs.h"

#include <algorithm>

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace lumen {

namespace {

// Delivers exactly one answer per dialog, and none once the context is gone.
struct Once {
    bool fired = false;
};

// A panel or prompt whose task was cancelled (a newer operation took its
// place) would answer no one: it goes away with its task.
void close_with_task(QDialog *dialog, QObject *context, std::shared_ptr<Once> once)
{
    QObject::connect(context, &QObject::destroyed, dialog, [dialog, once] {
        once->fired = true;
        dialog->reject();
    });
}

// A QFileDialog saves its history, sidebar and last folder to the shared
// QtProject.conf in the user's config folder as it goes away, and nothing
// turns that off. The program keeps no state between runs, so the toolkit's
// user settings point below /dev/null, where no file can be made (not even by
// root): the save fails quietly, as the read at start-up does. The program
// itself uses no settings. Within a run the dialog still remembers its folder.
void keep_dialog_state_off_disk()
{
    static const bool done = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
        return true;
    }();
    Q_UNUSED(done);
}

QFileDialog *make_file_dialog(QWidget *window, QFileDialog::AcceptMode mode, QFileDialog::FileMode files)
{
    keep_dialog_state_off_disk();
    auto *dialog = new QFileDialog(window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(files);
    dialog->setWindowModality(Qt::WindowModal);
    return dialog;
}

void open_file_dialog(QFileDialog *dialog, QObject *context, Dialogs::PathCallback done)
{
    auto once = std::make_shared<Once>();
    auto finish = [done = std::move(done), once](std::optional<QString> path) {
        if (once->fired) return;
        once->fired = true;
        done(std::move(path));
    };
    QObject::connect(dialog, &QFileDialog::fileSelected, context, [finish](const QString &p) { finish(p); });
    QObject::connect(dialog, &QDialog::rejected, context, [finish] { finish(std::nullopt); });
    close_with_task(dialog, context, once);
    dialog->open();
}

} // namespace

void QtDialogs::choose_open_path(QObject *context, PathCallback done)
{
    QFileDialog *dialog = make_file_dialog(window_, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    track(dialog);
    open_file_dialog(dialog, context, std::move(done));
}

void QtDialogs::choose_save_path(QObject *context, const QString &start_dir,
                                 const QString &suggested_name, PathCallback done)
{
    QFileDialog *dialog = make_file_dialog(window_, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    dialog->setDirectory(start_dir);
    dialog->selectFile(suggested_name);
    track(dialog);
    open_file_dialog(dialog, context, std::move(done));
}

void QtDialogs::choose_titled_save_path(QObject *context, const QString &title, const QString &start_dir,
                                        const QString &suggested_name, PathCallback done)
{
    QFileDialog *dialog = make_file_dialog(window_, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    if (!title.isEmpty()) dialog->setWindowTitle(title);
    dialog->setDirectory(start_dir);
    dialog->selectFile(suggested_name);
    track(dialog);
    open_file_dialog(dialog, context, std::move(done));
}

void QtDialogs::ask(QObject *context, const Prompt &prompt, AnswerCallback done)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QString(), prompt.message, QMessageBox::NoButton, window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Prompts name files; a file name is text, never markup or a link.
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(prompt.detail);
    // setTextFormat reaches the main text only.
    if (auto *informative = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::WindowModal);
    QList<QAbstractButton *> buttons;
    for (int i = 0; i < prompt.buttons.size(); ++i) {
        // Roles give the platform's order and Escape handling: Save accepts,
        // Don't Save destroys, Cancel rejects.
        const auto role = i == 0 ? QMessageBox::AcceptRole
                          : i == prompt.buttons.size() - 1 ? QMessageBox::RejectRole
                                                           : QMessageBox::DestructiveRole;
        buttons.append(box->addButton(prompt.buttons.at(i), role));
    }
    if (prompt.default_button >= 0 && prompt.default_button < buttons.size())
        box->setDefaultButton(qobject_cast<QPushButton *>(buttons.at(prompt.default_button)));
    auto once = std::make_shared<Once>();
    QObject::connect(box, &QMessageBox::buttonClicked, context, [done, once, buttons](QAbstractButton *b) {
        if (once->fired) return;
        once->fired = true;
        const int index = int(buttons.indexOf(b));
        done(index >= 0 ? std::optional<int>(index) : std::nullopt);
    });
    QObject::connect(box, &QDialog::finished, context, [done, once] {
        if (once->fired) return;
        once->fired = true;
        done(std::nullopt);
    });
    close_with_task(box, context, once);
    track(box);
    box->open();
}

bool QtDialogs::showing() const
{
    shown_.removeIf([](const QPointer<QDialog> &d) { return d.isNull(); });
    return std::any_of(shown_.begin(), shown_.end(), [](const QPointer<QDialog> &d) { return d->isVisible(); });
}

} // namespace lumen
