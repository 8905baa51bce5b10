/*
 * Finds the pandoc program and runs it once as a child process, gathering its output and error
 * text as they arrive. The ways a run can end (exit, crash, failure to start, time limit, no
 * program) all pass through finish(), which hands over one result and ignores later calls.
 * cancel() empties the callback first, so a run that is cancelled or destroyed ends silently.
 */
#include "platform/pandoc.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <unistd.h>

namespace lumen {

namespace {
// pandoc writes warnings, one a line, for every resource it refuses; a
// hostile document could make this grow without end.
constexpr qsizetype MAX_STDERR = 64 * 1024;
}

QString pandoc_program()
{
    // A variable set to the empty string counts as unset and falls through to the search on PATH.
    const QByteArray chosen = qgetenv("LUMENPAD_PANDOC");
    if (!chosen.isEmpty()) {
        const QString path = QString::fromLocal8Bit(chosen);
        const QFileInfo info(path);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(QStringLiteral("pandoc"));
}

QString first_complaint(const QByteArray &stderr_text)
{
    // Remembers the first warning as a fallback: "[WARNING] a" followed by "b" gives "b", while
    // two warnings alone give the first.
    QString first;
    for (const QByteArray &raw : stderr_text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty()) continue;
        if (!line.startsWith(u"[WARNING]")) return line;
        if (first.isEmpty()) first = line;
    }
    return first;
}

PandocRun::PandocRun(const QString &program, const QStringList &arguments, QByteArray input, Done done,
                     int time_limit_ms, QObject *parent, Priority priority)
    : QObject(parent), process_(new QProcess(this)), limit_(new QTimer(this)), time_limit_ms_(time_limit_ms),
      done_(std::move(done))
{
    connect(process_, &QProcess::readyReadStandardOutput, this, [this] { output_ += process_->readAllStandardOutput(); });
    connect(process_, &QProcess::readyReadStandardError, this, [this] {
        // Read even when the cap is reached, so the text does not pile up inside QProcess. With
        // 65,000 bytes held, 1,000 more are cut to the 536 that still fit.
        const QByteArray more = process_->readAllStandardError();
        if (errors_.size() < MAX_STDERR) errors_ += more.left(MAX_STDERR - errors_.size());
    });
    connect(process_, &QProcess::finished, this,
            [this](int code, QProcess::ExitStatus status) { on_finished(code, status == QProcess::CrashExit); });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return; // the others end in finished()
        finish({{}, QCoreApplication::translate("PandocRun", "pandoc could not be started (%1)")
                        .arg(process_->errorString())});
    });
    limit_->setSingleShot(true);
    connect(limit_, &QTimer::timeout, this, [this] {
        // The kill leads to finished() later, but finish() has used up the callback by then, so
        // the time limit stays the one reported reason.
        process_->kill();
        // Whole seconds, rounded down but at least 1: 1,500 ms reads as "within a second", 120,000
        // ms as 120 seconds.
        const int seconds = std::max(1, time_limit_ms_ / 1000);
        finish({{}, seconds == 1 ? QCoreApplication::translate("PandocRun", "pandoc did not finish within a second")
                                 : QCoreApplication::translate("PandocRun", "pandoc did not finish within %1 seconds")
                                       .arg(seconds)});
    });
    if (program.isEmpty()) {
        // Reported once the caller is ready for it, as every other outcome is.
        QTimer::singleShot(0, this, [this] {
            finish({{}, QCoreApplication::translate("PandocRun", "pandoc is not installed")});
        });
        return;
    }
    // Must be set before start(), since it runs in the child between fork and exec. If nice()
    // fails, the run simply keeps normal priority.
    if (priority == Priority::Low) process_->setChildProcessModifier([] { (void)::nice(5); });
    process_->setProgram(program);
    process_->setArguments(arguments);
    limit_->start(time_limit_ms_);
    process_->start(QIODevice::ReadWrite);
    if (process_->state() == QProcess::NotRunning) return; // reported through errorOccurred
    // Written as the pipe takes it; closing tells pandoc the input is all there.
    process_->write(input);
    process_->closeWriteChannel();
}

PandocRun::~PandocRun() { cancel(); }

void PandocRun::cancel()
{
    // Cleared before the kill, because waitForFinished() can emit finished(), which would
    // otherwise deliver a result for a cancelled run.
    done_ = nullptr;
    limit_->stop();
    if (process_->state() != QProcess::NotRunning) {
        process_->kill();
        // A killed process is gone at once; reaping it here leaves no zombie.
        process_->waitForFinished(1000);
    }
}

QString PandocRun::complaint() const { return first_complaint(errors_); }

void PandocRun::on_finished(int code, bool crashed)
{
    // Picks up what is left in the pipe before the output is judged. A crash is tested first, as
    // the exit code means nothing then, and a clean exit without output still counts as a failure.
    output_ += process_->readAllStandardOutput();
    if (crashed) {
        const QString why = complaint();
        finish({{}, why.isEmpty() ? QCoreApplication::translate("PandocRun", "pandoc stopped unexpectedly")
                                  : QCoreApplication::translate("PandocRun", "pandoc stopped unexpectedly: %1").arg(why)});
    } else if (code != 0) {
        const QString why = complaint();
        finish({{}, why.isEmpty() ? QCoreApplication::translate("PandocRun", "pandoc ended with status %1").arg(code)
                                  : why});
    } else if (output_.isEmpty()) {
        finish({{}, QCoreApplication::translate("PandocRun", "pandoc wrote nothing")});
    } else {
        finish({std::move(output_), std::nullopt});
    }
}

void PandocRun::finish(PandocResult result)
{
    limit_->stop();
    if (!done_) return;
    // Moved to a local and cleared before the call, so running() is already false inside the
    // callback and a nested finish() does nothing.
    Done done = std::move(done_);
    done_ = nullptr;
    done(std::move(result));
}

} // namespace lumen
