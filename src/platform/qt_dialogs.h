/*
 * Declares the Qt version of the Dialogs service, whose calls open a dialog and answer later
 * through a callback, and which keeps track of its dialogs so that it can tell whether one is
 * visible.
 */
#pragma once
// Window-modal, asynchronous file panels and prompts.
#include "workspace/services.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <QWidget>

namespace lumen {

class QtDialogs : public Dialogs {
public:
    void set_parent_window(QWidget *window) { window_ = window; }

    void choose_open_path(QObject *context, PathCallback done) override;
    void choose_save_path(QObject *context, const QString &start_dir, const QString &suggested_name,
                          PathCallback done) override;
    void choose_titled_save_path(QObject *context, const QString &title, const QString &start_dir,
                                 const QString &suggested_name, PathCallback done) override;
    void ask(QObject *context, const Prompt &prompt, AnswerCallback done) override;
    // Also drops deleted dialogs from the list, which is why `shown_` is mutable.
    bool showing() const override;

private:
    void track(QDialog *dialog) { shown_.append(dialog); }

    QPointer<QWidget> window_;
    // Each goes away (deleted on close) by itself.
    mutable QList<QPointer<QDialog>> shown_;
};

} // namespace lumen
