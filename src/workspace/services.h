#pragma once
// What the workspace needs from the platform, as small interfaces so that the
// workspace runs in tests with scripted answers and virtual time.
//
// Every asynchronous call takes a context object: when the context is
// destroyed before the answer arrives, the callback never runs. The workspace
// passes its pending-task context, so replacing the task cancels the answer.
#include "core/background.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace lumen {

struct Prompt {
    QString message;
    QString detail;
    QStringList buttons; // in order; the answer is an index into this list
    int default_button = 0; // the one Enter presses
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    using PathCallback = std::function<void(std::optional<QString>)>;
    using AnswerCallback = std::function<void(std::optional<int>)>;

    // Files only, one selection. Nothing when the user cancels.
    virtual void choose_open_path(QObject *context, PathCallback done) = 0;
    // `title` names the panel after what it saves ("Export as PDF"); empty
    // leaves the toolkit's own.
    virtual void choose_save_path(QObject *context, const QString &start_dir,
                                  const QString &suggested_name, PathCallback done,
                                  const QString &title = {}) = 0;
    // A warning-level prompt; nothing when it goes away without an answer.
    virtual void ask(QObject *context, const Prompt &prompt, AnswerCallback done) = 0;
    // Whether one of these panels or prompts is on screen now.
    virtual bool showing() const = 0;
};

class Timers {
public:
    virtual ~Timers() = default;
    // Runs `fn` once after `ms` on the UI thread, unless `context` is gone by then.
    virtual void start(QObject *context, int ms, std::function<void()> fn) = 0;
};

// The application and the main window, as far as the workspace drives them.
class AppHost {
public:
    virtual ~AppHost() = default;
    virtual void quit() = 0;
    virtual void bring_to_front() = 0;
    // The toolkit theme and the native window follow the dark/light mode.
    virtual void apply_appearance(bool dark) = 0;
};

struct Services {
    class TextInputFactory *inputs = nullptr;
    Dialogs *dialogs = nullptr;
    Timers *timers = nullptr;
    AppHost *host = nullptr;
    Background *background = nullptr;
};

} // namespace lumen
