#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the update checker's tests: each
// path answers with a canned raw response, or never answers at all.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace lumen::test {

inline QByteArray http_response(int status, const QByteArray &body, const QByteArray &extra_headers = {},
                                bool with_length = true)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + " Canned\r\n";
    out += "Content-Type: application/json\r\n";
    // Without a length the body ends where the connection does.
    out += with_length ? "Content-Length: " + QByteArray::number(body.size()) + "\r\n" : "Connection: close\r\n";
    out += extra_headers;
    out += "\r\n";
    out += body;
    return out;
}

inline QByteArray redirect_to(const QByteArray &location)
{
    return http_response(302, {}, "Location: " + location + "\r\n");
}

class FeedServer : public QObject {
public:
    FeedServer()
    {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, &FeedServer::accept);
    }

    bool is_listening() const { return server_.isListening(); }
    QUrl url(const QString &path = QStringLiteral("/latest.json")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }
    // An unknown path gets no answer: the connection stays open and silent.
    void set_route(const QByteArray &path, const QByteArray &raw_response) { routes_.insert(path, raw_response); }
    // A 200 answer without a length whose body never ends.
    void set_endless_route(const QByteArray &path) { routes_.insert(path, kEndless); }
    const QList<QByteArray> &requests() const { return requests_; } // request lines, in order

private:
    void accept()
    {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read_request(socket); });
        }
    }

    // Keeps the connection open between requests, as HTTP/1.1 clients expect,
    // unless the response itself says it closes.
    void read_request(QTcpSocket *socket)
    {
        QByteArray &buffer = pending_[socket];
        buffer += socket->readAll();
        qsizetype end;
        while ((end = buffer.indexOf("\r\n\r\n")) >= 0) {
            const QByteArray request_line = buffer.left(buffer.indexOf("\r\n"));
            buffer.remove(0, end + 4);
            requests_.append(request_line);
            const QByteArray path = request_line.split(' ').value(1);
            if (!routes_.contains(path))
                return;
            const QByteArray response = routes_.value(path);
            if (response == kEndless) {
                stream_forever(socket);
                return;
            }
            socket->write(response);
            if (response.contains("\r\nConnection: close\r\n")) {
                socket->disconnectFromHost();
                return;
            }
        }
    }

    void stream_forever(QTcpSocket *socket)
    {
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
        const QByteArray chunk(16 * 1024, ' ');
        connect(socket, &QTcpSocket::bytesWritten, socket, [socket, chunk] {
            if (socket->bytesToWrite() < chunk.size())
                socket->write(chunk);
        });
        socket->write(chunk);
    }

    static constexpr char kEndless[] = "<endless>";
    QTcpServer server_;
    QHash<QByteArray, QByteArray> routes_;
    QHash<QTcpSocket *, QByteArray> pending_;
    QList<QByteArray> requests_;
};

} // namespace lumen::test
