#pragma once
// pandoc as a child process: where it is, and one run of it that feeds it
// bytes on its standard input and collects what it writes to its standard
// output. Arguments go to the program as a list, never through a shell, so
// nothing in a document or a title can become a command.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QProcess;
class QTimer;

namespace lumen {

// The program to run: $LUMENPAD_PANDOC when set (even when it names nothing,
// so a missing pandoc can be tried out), otherwise "pandoc" on PATH. Empty
// when there is none to run.
QString pandoc_program();

struct PandocResult {
    QByteArray output;            // its standard output, whole
    std::optional<QString> error; // set when the run failed: the reason, for a person
};

// One run. `done` is called once on this thread, unless the run is cancelled
// or destroyed first, which kills the process.
class PandocRun : public QObject {
    Q_OBJECT
public:
    // Long enough for pandoc to convert a book on a slow machine; a run past
    // it is taken to hang (a pathological input) and is killed.
    static constexpr int DEFAULT_TIME_LIMIT_MS = 120'000;
    using Done = std::function<void(PandocResult)>;
    // Low: background work (an export), which gives way to the window's
    // thread when the two compete for the processor, so typing stays as
    // quick. Normal: work the user waits for (a paste).
    enum class Priority { Normal, Low };

    PandocRun(const QString &program, const QStringList &arguments, QByteArray input, Done done,
              int time_limit_ms = DEFAULT_TIME_LIMIT_MS, QObject *parent = nullptr,
              Priority priority = Priority::Normal);
    ~PandocRun() override;

    void cancel();
    bool running() const { return bool(done_); }

private:
    void finish(PandocResult result);
    void on_finished(int code, bool crashed);
    QString complaint() const;

    QProcess *process_ = nullptr;
    QTimer *limit_ = nullptr;
    int time_limit_ms_ = 0;
    QByteArray output_;
    QByteArray errors_;
    Done done_;
};

// The first line of pandoc's complaint in `stderr_text`: the first line that
// is not a warning, else the first line; empty for no text.
QString first_complaint(const QByteArray &stderr_text);

} // namespace lumen
