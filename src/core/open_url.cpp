#include "core/open_url.h"

#include "core/paths.h"

namespace lumen {

namespace {

int hex_value(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// QByteArray::fromPercentEncoding would also accept escapes we must keep, so
// decode by hand: only '%' followed by two hex digits is an escape.
QByteArray percent_decode(QByteArrayView in)
{
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '%' && i + 2 < in.size()) {
            const int hi = hex_value(in[i + 1]);
            const int lo = hex_value(in[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.append(char(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

} // namespace

std::optional<QString> file_url_to_path(const QByteArray &url)
{
    static constexpr QByteArrayView prefix("file://");
    if (url.size() < prefix.size() || QByteArrayView(url).first(prefix.size()) != prefix)
        return path_from_bytes(url);
    QByteArrayView rest = QByteArrayView(url).sliced(prefix.size());
    const qsizetype slash = rest.indexOf('/');
    // The host as written, escapes decoded, so "local%68ost" is no way around.
    const QByteArray host = percent_decode(slash < 0 ? rest : rest.first(slash)).toLower();
    if (!host.isEmpty() && host != "localhost") return std::nullopt;
    const QByteArray bytes = percent_decode(slash < 0 ? QByteArrayView() : rest.sliced(slash));
    // A name that is not UTF-8 keeps its bytes: it must open that file.
    return path_from_bytes(bytes);
}

std::optional<QString> file_url_to_path(const QString &url)
{
    return file_url_to_path(path_to_bytes(url));
}

OpenRequest open_request_for(const QString &url)
{
    if (auto path = file_url_to_path(url)) return {*path, false};
    return {url, true};
}

void OpenUrlQueue::append(const OpenRequest &request)
{
    {
        QMutexLocker lock(&mutex_);
        requests_.append(request);
    }
    // Outside the lock: a listener on this thread takes from the queue.
    emit arrived();
}

std::optional<OpenRequest> OpenUrlQueue::take_last()
{
    QMutexLocker lock(&mutex_);
    if (requests_.isEmpty()) return std::nullopt;
    return requests_.takeLast();
}

qsizetype OpenUrlQueue::size() const
{
    QMutexLocker lock(&mutex_);
    return requests_.size();
}

void OpenUrlQueue::clear()
{
    QMutexLocker lock(&mutex_);
    requests_.clear();
}

OpenUrlQueue &OPEN_URL_QUEUE()
{
    static OpenUrlQueue *queue = new OpenUrlQueue; // lives for the whole process
    return *queue;
}

void handle_open_urls(const QStringList &urls, OpenUrlQueue &queue)
{
    for (const QString &url : urls) queue.append(open_request_for(url));
}

} // namespace lumen
