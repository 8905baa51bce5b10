#pragma once
// Save panels answered at once with a path in a scratch folder, so that an
// export's figure times the export and not a person at a panel.
#include "workspace/services.h"

#include <QString>

namespace lumen::bench {

class AnsweringDialogs : public Dialogs {
public:
    explicit AnsweringDialogs(QString path) : path_(std::move(path)) {}
    void choose_open_path(QObject *, PathCallback done) override { done(std::nullopt); }
    void choose_save_path(QObject *, const QString &, const QString &, PathCallback done, const QString &) override
    {
        done(path_);
    }
    void ask(QObject *, const Prompt &, AnswerCallback done) override { done(std::nullopt); }
    bool showing() const override { return false; } // each answers at once

private:
    QString path_;
};

} // namespace lumen::bench
