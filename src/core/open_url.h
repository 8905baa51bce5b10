#pragma once
// Documents handed to the program from outside (launch arguments, file-open
// events, a second launch) arrive as URL strings and wait here as paths until
// the workspace, told of each arrival, picks them up.
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QList>
#include <QStringList>
#include <optional>

namespace lumen {

// "file://" + percent-decoded path read as a file name's bytes (see
// path_from_bytes: a name that is not UTF-8 keeps its bytes); any other
// string is taken verbatim. Malformed escapes stay as typed.
// The authority before the path names the machine: empty or "localhost"
// (any case) is this one; any other host gives nothing, since reading its
// path here would open some local file of the same name.
std::optional<QString> file_url_to_path(const QByteArray &url);
std::optional<QString> file_url_to_path(const QString &url);

// A document handed over from outside, as the workspace opens it.
struct OpenRequest {
    QString path;         // the local path; the URL as given when refused
    bool refused = false; // a file URL naming another machine
    friend bool operator==(const OpenRequest &, const OpenRequest &) = default;
};

// The request for one URL or path string.
OpenRequest open_request_for(const QString &url);

// A process-wide, lock-guarded list of requests. Producers append at the end;
// the workspace takes the most recently appended one first.
class OpenUrlQueue : public QObject {
    Q_OBJECT
public:
    void append(const QString &path) { append(OpenRequest{path}); }
    void append(const OpenRequest &request);
    std::optional<OpenRequest> take_last();
    qsizetype size() const;
    void clear();

signals:
    // After each append, from the appending thread; a listener on another
    // thread hears of it through its own event loop.
    void arrived();

private:
    mutable QMutex mutex_;
    QList<OpenRequest> requests_;
};

// The single queue of this process (created on first use, never freed).
OpenUrlQueue &OPEN_URL_QUEUE();

// The open-URL handler: converts each string in order and appends it.
void handle_open_urls(const QStringList &urls, OpenUrlQueue &queue = OPEN_URL_QUEUE());

} // namespace lumen
