#pragma once
// Documents handed to the program from outside (launch arguments, file-open
// events, a second launch) arrive as URL strings and wait here as paths until
// the workspace's poller picks them up.
#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <optional>

namespace lumen {

// "file://" + percent-decoded rest read as UTF-8 (invalid sequences become
// U+FFFD); any other string is taken verbatim. Malformed escapes stay as typed.
QString file_url_to_path(const QByteArray &url);
QString file_url_to_path(const QString &url);

// A process-wide, lock-guarded list of paths. Producers append at the end; the
// workspace takes the most recently appended path first.
class OpenUrlQueue {
public:
    void append(const QString &path);
    std::optional<QString> take_last();
    qsizetype size() const;
    void clear();

private:
    mutable QMutex mutex_;
    QStringList paths_;
};

// The single queue of this process (created on first use, never freed).
OpenUrlQueue &OPEN_URL_QUEUE();

// The open-URL handler: converts each string in order and appends it.
void handle_open_urls(const QStringList &urls, OpenUrlQueue &queue = OPEN_URL_QUEUE());

} // namespace lumen
