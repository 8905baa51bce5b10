/*
 * Stands in for the text input, dialogs, timers and background work so that a test decides when
 * each thing happens. Dialog requests, timers and held work wait in queues until the test answers,
 * advances or finishes them. Entries leave their queue before their callback runs, so a callback
 * may queue more. Dialogs and timers skip a callback whose context object is gone, and first carry
 * out pending deferred deletes so that such objects really are gone; background work goes by its
 * cancel token instead.
 */
#include "support/fakes.h"

#include <QCoreApplication>
#include <algorithm>

namespace lumen::test {

void FakeInput::set_text(const QString &text)
{
    text_ = text;
    undo_.clear();
    redo_.clear();
    cursor_ = {};
    report_change();
}

// Loading runs begin_load(), any number of append_loaded(), then end_load(). None of them reports
// a change, unlike set_text(), and the announced line count and the size of each step stay
// readable for the test.
void FakeInput::begin_load(qsizetype line_count)
{
    expected_lines = line_count;
    text_.clear();
    undo_.clear();
    redo_.clear();
    cursor_ = {};
    steps.clear();
    loading = true;
}

void FakeInput::append_loaded(QStringView step)
{
    Q_ASSERT(loading);
    text_ += step;
    steps.push_back(step.size());
}

void FakeInput::end_load()
{
    loading = false;
    undo_.clear();
    redo_.clear();
    cursor_ = {};
}

// The snapshot must be taken before the text and cursor change, as it is what undo() returns to. A
// new edit drops the redo history.
void FakeInput::replace_text(const QString &text, TextPosition cursor_after)
{
    undo_.push_back({text_, cursor_});
    redo_.clear();
    text_ = text;
    cursor_ = cursor_after;
    report_change();
    emit cursor_changed();
}

void FakeInput::set_cursor(TextPosition p)
{
    cursor_ = p;
    emit cursor_changed();
}

// Moves one snapshot between the two histories: after "a" was replaced by "b", undo() puts "b" on
// the redo side and restores "a", and redo() does the reverse. With nothing to go back to it
// changes nothing and emits nothing.
bool FakeInput::step(std::vector<Snapshot> &from, std::vector<Snapshot> &to)
{
    if (from.empty()) return false;
    to.push_back({text_, cursor_});
    text_ = from.back().text;
    cursor_ = from.back().cursor;
    from.pop_back();
    report_change();
    emit cursor_changed();
    return true;
}

bool FakeInput::undo() { return step(undo_, redo_); }
bool FakeInput::redo() { return step(redo_, undo_); }

// The argument is the whole new text, not an insertion, and the cursor stays where it was.
void FakeInput::type(const QString &text)
{
    undo_.push_back({text_, cursor_});
    redo_.clear();
    text_ = text;
    report_change();
}

void FakeDialogs::choose_open_path(QObject *context, PathCallback done)
{
    requests.push_back({Request::Open, context, {}, {}, {}, std::move(done), {}, {}});
}

void FakeDialogs::choose_save_path(QObject *context, const QString &start_dir,
                                   const QString &suggested_name, PathCallback done, const QString &title)
{
    requests.push_back({Request::Save, context, start_dir, suggested_name, {}, std::move(done), {}, title});
}

void FakeDialogs::ask(QObject *context, const Prompt &prompt, AnswerCallback done)
{
    requests.push_back({Request::Ask, context, {}, {}, prompt, {}, std::move(done), {}});
}

// A request whose context was destroyed stays queued but no longer counts as showing.
bool FakeDialogs::showing() const
{
    return std::any_of(requests.begin(), requests.end(), [](const Request &r) { return !r.context.isNull(); });
}

// Needs a queued request, and answers the oldest. One whose context is gone is used up without a
// call.
void FakeDialogs::answer_path(std::optional<QString> path)
{
    Request r = std::move(requests.front());
    requests.pop_front();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (r.context && r.path_done) r.path_done(std::move(path));
}

void FakeDialogs::answer(std::optional<int> index)
{
    Request r = std::move(requests.front());
    requests.pop_front();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (r.context && r.answer_done) r.answer_done(index);
}

void FakeTimers::start(QObject *context, int ms, std::function<void()> fn)
{
    timers_.push_back({now_ + ms, seq_++, context, std::move(fn)});
}

// Runs what is due now without moving the clock. Timers started by the callbacks get a number of
// at least `before` and wait for a later step, even with a delay of 0.
void FakeTimers::step()
{
    const quint64 before = seq_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<Entry> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->due <= now_ && it->seq < before) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(), [](const Entry &a, const Entry &b) { return a.seq < b.seq; });
    // The context is checked just before each call, since an earlier callback may have destroyed
    // it.
    for (Entry &e : due)
        if (e.context) e.fn();
}

void FakeTimers::advance(int ms)
{
    const qint64 end = now_ + ms;
    for (;;) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto next = std::min_element(timers_.begin(), timers_.end(), [](const Entry &a, const Entry &b) {
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        });
        if (next == timers_.end() || next->due > end) break;
        Entry e = std::move(*next);
        timers_.erase(next);
        // The clock stands at the timer's due time during its callback, so new timers count from
        // there: in advance(100) from 0, one that fires at 30 and starts another of 50 has it run
        // at 80, within the same call.
        now_ = e.due;
        if (e.context) e.fn();
    }
    now_ = end;
}

FakeInput *fake_input(TextInput *input) { return qobject_cast<FakeInput *>(input); }

// Without `hold`, the work and its continuation both run before this returns.
void FakeBackground::run(Work work, Options options)
{
    Held held{std::move(work), std::move(options.cancel)};
    if (hold) works_.push_back(std::move(held));
    else finish(std::move(held));
}

void FakeBackground::finish(Held held)
{
    // Asked twice, as the work itself may lead to a cancel, and then its continuation must not
    // run. Work without a token always goes through.
    const auto cancelled = [&held] { return held.cancel && held.cancel->cancelled(); };
    if (cancelled()) return;
    Continuation next = held.work();
    if (next && !cancelled()) next();
}

void FakeBackground::flush()
{
    while (!works_.empty()) finish_next();
}

// Finishes the newest first, so a test can have results arrive out of order.
void FakeBackground::finish_last()
{
    if (works_.empty()) return;
    Held held = std::move(works_.back());
    works_.pop_back();
    finish(std::move(held));
}

void FakeBackground::finish_next()
{
    if (works_.empty()) return;
    Held held = std::move(works_.front());
    works_.pop_front();
    finish(std::move(held));
}

} // namespace lumen::test
