#include "platform/single_instance.h"

#include "core/paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumen {

namespace {

// Version 2 adds the activation token before the documents; version 1 (no
// token) is still understood from an older second launch.
constexpr QByteArrayView MAGIC_V1("LUMENPAD-OPEN-1\n");
constexpr QByteArrayView MAGIC("LUMENPAD-OPEN-2\n");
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

// The channel's folder, made ours and private, judged by the folder itself and
// never by what a link points to: in the shared temp folder another user may
// have planted a link to a folder of theirs, or a folder of their own, under
// our name. A folder of ours that others could write into may hold their
// lock or socket, so it is not used either. Read access for others is only
// taken away.
bool make_private_dir(const QString &dir)
{
    const QByteArray path = QFile::encodeName(dir);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false; // a link (ELOOP), or no folder at all
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
        && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    if (ok && (st.st_mode & 0777) != 0700) ok = ::fchmod(fd, 0700) == 0;
    ::close(fd);
    return ok;
}

} // namespace

SingleInstance::SingleInstance(QString dir, QObject *parent)
    : QObject(parent), dir_(dir.isEmpty() ? default_runtime_dir() : std::move(dir))
{
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::on_connection);
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::stop()
{
    // The channel before the lock: a launch that takes the lock must find
    // no one listening.
    server_.close();
    lock_.reset();
}

QString SingleInstance::default_runtime_dir()
{
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && QFileInfo(xdg).isDir()) return xdg + QStringLiteral("/lumenpad");
    return QDir::tempPath() + QStringLiteral("/lumenpad-") + QString::number(getuid());
}

bool SingleInstance::is_valid_token(const QByteArray &token)
{
    if (token.size() > MAX_TOKEN_BYTES) return false;
    for (const char c : token)
        if (c < 0x21 || c > 0x7e || c == '"' || c == '\\') return false;
    return true;
}

QByteArray SingleInstance::activation_token_from_environment()
{
    QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    if (token.isEmpty()) token = qgetenv("DESKTOP_STARTUP_ID");
    return is_valid_token(token) ? token : QByteArray();
}

QByteArray SingleInstance::encode(const Message &message)
{
    QByteArray out(MAGIC.data(), MAGIC.size());
    put_u32(out, quint32(message.activation_token.size()));
    out += message.activation_token;
    put_u32(out, quint32(message.documents.size()));
    for (const QString &doc : message.documents) {
        // The name's bytes, which need not be UTF-8.
        const QByteArray bytes = path_to_bytes(doc);
        put_u32(out, quint32(bytes.size()));
        out += bytes;
    }
    return out;
}

std::optional<SingleInstance::Message> SingleInstance::decode(const QByteArray &bytes)
{
    if (bytes.size() > MAX_MESSAGE_BYTES) return std::nullopt;
    Message message;
    QByteArrayView in(bytes);
    if (in.startsWith(MAGIC)) {
        in = in.sliced(MAGIC.size());
        quint32 len = 0;
        if (!take_u32(in, len) || len > quint32(MAX_TOKEN_BYTES) || qsizetype(len) > in.size()) return std::nullopt;
        message.activation_token = in.first(len).toByteArray();
        if (!is_valid_token(message.activation_token)) return std::nullopt;
        in = in.sliced(len);
    } else if (in.startsWith(MAGIC_V1)) {
        in = in.sliced(MAGIC_V1.size());
    } else {
        return std::nullopt;
    }
    quint32 count = 0;
    if (!take_u32(in, count) || count > quint32(MAX_ENTRIES)) return std::nullopt;
    for (quint32 i = 0; i < count; ++i) {
        quint32 len = 0;
        if (!take_u32(in, len) || len > quint32(MAX_ENTRY_BYTES) || qsizetype(len) > in.size())
            return std::nullopt;
        // A file name is bytes: one that is not UTF-8 keeps them.
        const QString doc = path_from_bytes(in.first(len).toByteArray());
        if (doc.isEmpty() || doc.contains(QChar(0))) return std::nullopt;
        // Only absolute paths and file URLs: a relative path means nothing here.
        if (!doc.startsWith(u'/') && !doc.startsWith(QStringLiteral("file://"))) return std::nullopt;
        message.documents.append(doc);
        in = in.sliced(len);
    }
    if (!in.isEmpty()) return std::nullopt;
    return message;
}

SingleInstance::Role SingleInstance::start(const QStringList &documents, const QByteArray &activation_token)
{
    const QByteArray message =
        encode({documents, is_valid_token(activation_token) ? activation_token : QByteArray()});
    // Its parent (the runtime folder, or the temp folder) must exist already.
    if (!make_private_dir(dir_)) return Role::Standalone; // no safe channel: run on our own

    lock_ = std::make_unique<QLockFile>(dir_ + QStringLiteral("/lumenpad.lock"));
    lock_->setStaleLockTime(0); // stale only when its process is gone
    if (lock_->tryLock(0)) return listen() ? Role::Primary : Role::Standalone;

    // Another instance holds the lock; it may still be starting its server.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        if (forward(message)) return Role::Forwarded;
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

bool SingleInstance::forward(const QByteArray &message)
{
    QLocalSocket socket;
    socket.connectToServer(socket_path(dir_));
    if (!socket.waitForConnected(IO_TIMEOUT_MS)) return false;
    socket.write(message);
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
            auto message = decode(peer->buffer);
            if (!message) return; // incomplete, or malformed and left to the deadline
            socket->write(ACK.data(), ACK.size());
            socket->flush();
            emit received(message->documents, message->activation_token);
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
