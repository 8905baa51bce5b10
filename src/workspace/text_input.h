#pragma once
// The multi-line text input a tab edits in, as the workspace sees it. The
// widget behind it is the code editor (src/editor/); tests use an in-memory one.
#include "core/text_store.h"
#include "core/text_position.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class QWidget;

namespace lumen {

class TextInput : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~TextInput() override = default;

    virtual QString text() const = 0;
    // The store this input's edits go into, each as it is made (null: none).
    // The store outlives the input, or is unset first.
    void set_store(TextStore *store) { store_ = store; }
    // What the change just reported did to `before`, this input's
    // text from just before it: the smallest edit that takes it to text(),
    // never starting or ending between the halves of a surrogate pair;
    // nothing when the text is as it was. An input that knows what changed
    // reads only that much of `before`; the default compares the whole text.
    virtual std::optional<TextEdit> change_from(const TextSnapshot &before) const;
    // The same for a listener keeping a string of its own: brings `text` up
    // to date in place and says what changed in `edit` (when given, and
    // unless the change adds more than an EditJournal holds).
    bool apply_change(QString &text, TextEdit *edit = nullptr) const;
    // Shows a new document: replaces everything and starts a fresh undo history.
    virtual void set_text(const QString &text) = 0;
    // Shows a new document in steps, for a text too large to go in at once
    // without the window stalling. begin_load() empties the input and learns
    // how many lines the whole text has (so the line numbers' room is set
    // once, not widened halfway, which lays out everything again); each
    // append_loaded() adds the next step at the end, keeping no undo
    // history; end_load() starts a fresh history with the cursor at the
    // start. None of them reports a change: the store holds the whole text
    // already.
    virtual void begin_load(qsizetype line_count) = 0;
    virtual void append_loaded(QStringView step) = 0;
    virtual void end_load() = 0;
    // Shows a new document as the three calls above do, all at once here.
    // An input that can, puts the first screen in at once and the rest in
    // steps between events, taking edits meanwhile as if the whole text
    // were in (what is not in yet lies after every edit); whatever needs
    // the rest (an edit or a move reaching into it, an undo) first puts it
    // all in. Only the user's edits report a change.
    virtual void load(std::shared_ptr<const QString> text);
    // Whether part of the text given to load() is still to go in.
    virtual bool filling() const { return false; }
    // Steps of about this many characters, as many as fit in FILL_SLICE_MS,
    // then the event loop runs before the next.
    static constexpr qsizetype FILL_STEP = 32 * 1024;
    static constexpr int FILL_SLICE_MS = 12;
    // Where the step of about `size` characters from `from` ends: after a
    // line break when there is one in its second half, so lines mostly go in
    // whole, and never between the two halves of a surrogate pair.
    static qsizetype fill_step_end(const QString &text, qsizetype from, qsizetype size = FILL_STEP);
    // An edit made by a command: one undo step, applied as the smallest
    // change, then the cursor goes to `cursor_after` (a position in `text`).
    virtual void replace_text(const QString &text, TextPosition cursor_after) = 0;

    virtual TextPosition cursor() const = 0;
    virtual void set_cursor(TextPosition position) = 0;
    // The selection as offsets into text(); an input without selections
    // reports its cursor.
    virtual TextSelection selection() const;
    // Selects from `anchor` to `position`, the cursor at `position`; an
    // input without selections just moves its cursor.
    virtual void set_selection(TextPosition anchor, TextPosition position)
    {
        Q_UNUSED(anchor);
        set_cursor(position);
    }
    // An edit made by a command on part of the text: [from, to) becomes
    // `with` as one undo step, then `after` (offsets into the new text) is
    // selected. The default goes through replace_text() and keeps only the
    // caret.
    virtual void replace_range(qsizetype from, qsizetype to, const QString &with, TextSelection after);
    // One step of the input's own history; false, changing nothing, when
    // there is none left.
    virtual bool undo() = 0;
    virtual bool redo() = 0;
    virtual void focus() = 0;

    // The widget to place in the window; null for inputs without one.
    virtual QWidget *widget() const { return nullptr; }

signals:
    // The text changed; the store, when there is one, holds the edit already.
    void text_changed();
    void cursor_changed();

protected:
    // The text may have changed (the widget says so): with a store, the
    // edit goes into it, and text_changed() follows only when there was one.
    void report_change();

private:
    TextStore *store_ = nullptr;
};

// The smallest edit that replaces before[from, to) by `now`: the characters
// at both ends that `now` has already stay as they were, and neither end of
// the edit falls between the halves of a surrogate pair of `now`. `fold`
// gives a character of `before` in the form `now` has it (null: as it is).
// Nothing when nothing differs. An edit adding more than an EditJournal
// holds is all of `now`, not a copy of its middle, when its ends are the
// very characters they replace.
std::optional<TextEdit> smallest_edit(const TextSnapshot &before, qsizetype from, qsizetype to, QString now,
                                      QChar (*fold)(QChar) = nullptr);

class TextInputFactory {
public:
    virtual ~TextInputFactory() = default;
    virtual std::unique_ptr<TextInput> create_input() = 0;
};

} // namespace lumen
