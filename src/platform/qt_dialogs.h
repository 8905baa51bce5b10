#pragma once
// Window-modal, asynchronous file panels and prompts.
#include "workspace/services.h"

#include <QPointer>

#include <QWidget>

namespace lumen {

class QtDialogs : public Dialogs {
public:
    void set_parent_window(QWidget *window) { window_ = window; }

    void choose_open_path(QObject *context, PathCallback done) override;
    void choose_save_path(QObject *context, const QString &start_dir, const QString &suggested_name,
                          PathCallback done) override;
    void ask(QObject *context, const Prompt &prompt, AnswerCallback done) override;

private:
    QPointer<QWidget> window_;
};

} // namespace lumen
