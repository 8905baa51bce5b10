#pragma once
// In-memory stand-ins for the platform services, so the workspace runs in
// tests with scripted dialog answers and virtual time.
#include "workspace/services.h"
#include "workspace/text_input.h"

#include <QPointer>
#include <deque>
#include <vector>

namespace lumen::test {

class FakeInput : public TextInput {
    Q_OBJECT
public:
    QString text() const override { return text_; }
    void set_text(const QString &text) override;
    void begin_load(qsizetype line_count) override;
    void append_loaded(QStringView piece) override;
    void end_load() override;
    void replace_text(const QString &text, TextPosition cursor_after) override;
    TextPosition cursor() const override { return cursor_; }
    void set_cursor(TextPosition p) override;
    bool undo() override;
    bool redo() override;
    void focus() override { focused = true; }

    // What a user's typing does: change the text and report it.
    void type(const QString &text);

    bool focused = false;
    bool loading = false;
    qsizetype expected_lines = 0; // as the last load announced
    std::vector<qsizetype> steps; // the sizes of the last fill's steps

private:
    // A history step keeps the cursor too, so undo puts it back on a real
    // position of the restored text, as an editor does.
    struct Snapshot {
        QString text;
        TextPosition cursor;
    };
    bool step(std::vector<Snapshot> &from, std::vector<Snapshot> &to);

    QString text_;
    TextPosition cursor_;
    std::vector<Snapshot> undo_, redo_;
};

class FakeInputFactory : public TextInputFactory {
public:
    std::unique_ptr<TextInput> create_input() override { return std::make_unique<FakeInput>(); }
};

// Records each request; the test answers them in order.
class FakeDialogs : public Dialogs {
public:
    struct Request {
        enum Kind { Open, Save, Ask } kind;
        QPointer<QObject> context;
        QString start_dir, suggested_name;
        Prompt prompt;
        PathCallback path_done;
        AnswerCallback answer_done;
        QString title; // a save panel's
    };

    void choose_open_path(QObject *context, PathCallback done) override;
    void choose_save_path(QObject *context, const QString &start_dir, const QString &suggested_name,
                          PathCallback done, const QString &title = {}) override;
    void ask(QObject *context, const Prompt &prompt, AnswerCallback done) override;
    // A request stays on screen until answered or until its task goes.
    bool showing() const override;

    bool has_request() const { return !requests.empty(); }
    Request &front() { return requests.front(); }
    // Answers the oldest request; the callback runs only if its context lives.
    void answer_path(std::optional<QString> path);
    void answer(std::optional<int> index);

    std::deque<Request> requests;
};

// Virtual time: nothing fires until advance() passes its due time.
class FakeTimers : public Timers {
public:
    void start(QObject *context, int ms, std::function<void()> fn) override;
    void advance(int ms);
    // One turn of the event loop: runs what is due now, but not what those
    // callbacks start for the next turn.
    void step();
    qint64 now() const { return now_; }
    int pending() const { return int(timers_.size()); }

private:
    struct Entry { qint64 due; quint64 seq; QPointer<QObject> context; std::function<void()> fn; };
    std::vector<Entry> timers_;
    qint64 now_ = 0;
    quint64 seq_ = 0;
};

class FakeHost : public AppHost {
public:
    void quit() override { ++quit_count; }
    void bring_to_front() override { ++front_count; }
    void apply_appearance(bool dark) override { appearance.push_back(dark); }
    int quit_count = 0;
    int front_count = 0;
    std::vector<bool> appearance;
};

// Background work on the test's own terms: at once on this thread (the
// default), or held until the test releases it, so a test can act while the
// work is "running".
class FakeBackground : public Background {
public:
    using Background::run;
    void run(Work work, Options options) override;
    // Runs every held work, oldest first, and what their continuations start.
    void flush() override;
    bool hold = false;
    int waiting() const { return int(works_.size()); }
    // Runs the oldest (newest) held work and its continuation, unless it
    // was cancelled meanwhile.
    void finish_next();
    void finish_last();

private:
    struct Held {
        Work work;
        std::shared_ptr<const Cancel> cancel;
    };
    static void finish(Held held);
    std::deque<Held> works_;
};

// All fakes together, ready to build a workspace from.
struct FakeServices {
    FakeInputFactory inputs;
    FakeDialogs dialogs;
    FakeTimers timers;
    FakeHost host;
    FakeBackground background;
    Services services() { return {&inputs, &dialogs, &timers, &host, &background}; }
};

FakeInput *fake_input(TextInput *input);

} // namespace lumen::test
