#include "platform/single_instance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <unistd.h>

namespace lumen {

namespace {

constexpr QByteArrayView MAGIC("LUMENPAD-OPEN-1\n");
constexpr QByteArrayView ACK("OK\n");
constexpr int IO_TIMEOUT_MS = 2000;

QString socket_path(const QString &dir) { return dir + QStringLiteral("/lumenpad.sock"); }

void put_u32(QByteArray &out, quint32 v)
{
    char buf[4];
    qToBigEndian(v, buf);
    out.append(buf, 4);
}

bool take_u32(QByteArrayView &in, quint32 &v)
{
    if (in.size() < 4) return false;
    v = qFromBigEndian<quint32>(in.data());
    in = in.sliced(4);
    return true;
}

} // namespace

SingleInstance::SingleInstance(QString dir, QObject *parent)
    : QObject(parent), dir_(dir.isEmpty() ? default_runtime_dir() : std::move(dir))
{
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::on_connection);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::default_runtime_dir()
{
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && QFileInfo(xdg).isDir()) return xdg + QStringLiteral("/lumenpad");
    return QDir::tempPath() + QStringLiteral("/lumenpad-") + QString::number(getuid());
}

QByteArray SingleInstance::encode(const QStringList &documents)
{
    QByteArray out(MAGIC.data(), MAGIC.size());
    put_u32(out, quint32(documents.size()));
    for (const QString &doc : documents) {
        const QByteArray bytes = doc.toUtf8();
        put_u32(out, quint32(bytes.size()));
        out += bytes;
    }
    return out;
}

std::optional<QStringList> SingleInstance::decode(const QByteArray &message)
{
    if (message.size() > MAX_MESSAGE_BYTES || !message.startsWith(MAGIC)) return std::nullopt;
    QByteArrayView in = QByteArrayView(message).sliced(MAGIC.size());
    quint32 count = 0;
    if (!take_u32(in, count) || count > quint32(MAX_ENTRIES)) return std::nullopt;
    QStringList out;
    for (quint32 i = 0; i < count; ++i) {
        quint32 len = 0;
        if (!take_u32(in, len) || len > quint32(MAX_ENTRY_BYTES) || qsizetype(len) > in.size())
            return std::nullopt;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString doc = decoder.decode(in.first(len));
        if (decoder.hasError() || doc.isEmpty() || doc.contains(QChar(0))) return std::nullopt;
        // Only absolute paths and file URLs: a relative path means nothing here.
        if (!doc.startsWith(u'/') && !doc.startsWith(QStringLiteral("file://"))) return std::nullopt;
        out.append(doc);
        in = in.sliced(len);
    }
    if (!in.isEmpty()) return std::nullopt;
    return out;
}

SingleInstance::Role SingleInstance::start(const QStringList &documents)
{
    if (!QDir().mkpath(dir_)) return Role::Standalone;
    QFile::setPermissions(dir_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QFileInfo info(dir_);
    if (info.ownerId() != getuid() || (info.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther |
                                                             QFileDevice::ReadGroup | QFileDevice::WriteGroup)))
        return Role::Standalone; // a folder someone else controls is no safe channel

    lock_ = std::make_unique<QLockFile>(dir_ + QStringLiteral("/lumenpad.lock"));
    lock_->setStaleLockTime(0); // stale only when its process is gone
    if (lock_->tryLock(0)) return listen() ? Role::Primary : Role::Standalone;

    // Another instance holds the lock; it may still be starting its server.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        if (forward(documents)) return Role::Forwarded;
        if (lock_->tryLock(0)) return listen() ? Role::Primary : Role::Standalone;
        QThread::msleep(50);
    }
    return Role::Standalone;
}

bool SingleInstance::listen()
{
    const QString path = socket_path(dir_);
    if (QFileInfo::exists(path)) {
        // Only a socket nobody answers on may be removed.
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(200)) return false;
        QLocalServer::removeServer(path);
    }
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    return server_.listen(path);
}

bool SingleInstance::forward(const QStringList &documents)
{
    QLocalSocket socket;
    socket.connectToServer(socket_path(dir_));
    if (!socket.waitForConnected(IO_TIMEOUT_MS)) return false;
    socket.write(encode(documents));
    if (!socket.waitForBytesWritten(IO_TIMEOUT_MS)) return false;
    QByteArray reply;
    QElapsedTimer clock;
    clock.start();
    while (reply.size() < ACK.size() && clock.elapsed() < IO_TIMEOUT_MS) {
        if (!socket.waitForReadyRead(IO_TIMEOUT_MS)) break;
        reply += socket.readAll();
    }
    return reply.startsWith(ACK);
}

void SingleInstance::on_connection()
{
    while (QLocalSocket *socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        struct Peer { QByteArray buffer; bool done = false; };
        auto peer = std::make_shared<Peer>();
        auto finish = [socket, peer] {
            if (peer->done) return;
            peer->done = true;
            socket->disconnectFromServer();
            socket->deleteLater();
        };
        // A peer that never completes its message is dropped after a while.
        QTimer::singleShot(IO_TIMEOUT_MS, socket, finish);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket, peer, finish] {
            if (peer->done) return;
            peer->buffer += socket->readAll();
            if (peer->buffer.size() > MAX_MESSAGE_BYTES) { finish(); return; }
            auto docs = decode(peer->buffer);
            if (!docs) return; // incomplete, or malformed and left to the deadline
            socket->write(ACK.data(), ACK.size());
            socket->flush();
            emit received(*docs);
            finish();
        });
    }
}

QStringList documents_from_arguments(const QStringList &arguments, const QString &working_dir)
{
    QStringList out;
    for (const QString &arg : arguments) {
        if (arg.isEmpty()) continue;
        if (arg.startsWith(QStringLiteral("file://")) || arg.startsWith(u'/')) out.append(arg);
        else out.append(QDir(working_dir).absoluteFilePath(arg));
    }
    return out;
}

} // namespace lumen
