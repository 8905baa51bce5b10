#pragma once
// "Next Misspelling": the next word after the caret that spelling flags,
// wrapping at the end of the document, found off the UI thread so that a
// long walk through a large document never stalls the window; then the word
// is selected and its suggestions open at it.
#include "core/background_service.h"
#include "core/writing/spell_words.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>

namespace lumen {

class CodeEditor;
class Spelling;

// A word of a text: [start, start + length).
struct TextWord {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const TextWord &) const = default;
};

// The first misspelt word starting at or after `from`, or else the first
// one before it (the walk wraps); nothing when there is none, or when
// `stop` was set meanwhile. Safe on any thread: the dictionary is taken
// through Spelling's lock.
std::optional<TextWord> next_misspelling(QStringView text, qsizetype from, Spelling &spelling,
                                         const std::atomic_bool &stop);

class MisspellingSearch : public QObject {
    Q_OBJECT
public:
    // Walks run on the Workers lane of `background` (null: a service of
    // this search's own).
    explicit MisspellingSearch(Spelling &spelling, Background *background = nullptr, QObject *parent = nullptr);
    // Stops a walk still running and waits for it: it reads the dictionary.
    ~MisspellingSearch() override;

    // Walks `text` (the editor's whole text, logical) from the end of the
    // editor's selection. A newer search replaces one still running; an
    // edit before the answer comes makes it search again.
    void next(CodeEditor *editor, const QString &text);

signals:
    // The word is selected and its menu open (true), or there is none.
    void finished(bool found);

private:
    void start(qsizetype from);
    void show(std::optional<TextWord> word, int revision);

    Spelling &spelling_;
    Background *background_ = nullptr;
    std::unique_ptr<Background> own_background_;
    // The walks under way use spelling_: the search waits for them before it goes.
    JobGroup jobs_;
    QPointer<CodeEditor> editor_;
    QString text_;
    std::shared_ptr<Background::Cancel> stop_;
    quint64 generation_ = 0;
};

} // namespace lumen
