#pragma once
// One running Lumenpad per user: a second launch hands its documents to the
// running instance over a local socket and exits.
//
// The socket lives in XDG_RUNTIME_DIR (or a 0700 folder of our own in the
// temp dir), is readable by its user only, and a lock file settles which of
// two instances started at the same moment serves. Messages are bounded and
// validated; anything malformed is dropped and the server keeps running.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <memory>

namespace lumen {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        Primary,    // this process serves; received() delivers forwarded documents
        Forwarded,  // the documents went to the running instance; exit now
        Standalone, // no channel could be set up; run on our own
    };

    static constexpr qsizetype MAX_MESSAGE_BYTES = 1 << 20;
    static constexpr int MAX_ENTRIES = 1024;
    static constexpr qsizetype MAX_ENTRY_BYTES = 64 * 1024;
    static constexpr qsizetype MAX_TOKEN_BYTES = 512;

    // What a second launch hands over: its documents, and the token its
    // launcher gave it to bring a window forward (XDG_ACTIVATION_TOKEN on
    // Wayland, DESKTOP_STARTUP_ID on X11; empty when there was none).
    struct Message {
        QStringList documents;
        QByteArray activation_token;
    };

    // `dir` overrides the runtime folder (tests).
    explicit SingleInstance(QString dir = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    Role start(const QStringList &documents, const QByteArray &activation_token = {});
    // Ends serving: a later launch starts on its own rather than handing its
    // documents to a process on its way out.
    void stop();

    static QString default_runtime_dir();
    // The launcher's token from the environment, read before the toolkit
    // starts (it takes DESKTOP_STARTUP_ID out of the environment on X11).
    // Empty when there is none or it is not a plausible token.
    static QByteArray activation_token_from_environment();
    // Printable ASCII without spaces, quotes or backslashes, bounded: what
    // launchers hand out, and safe to place in a startup-notification message.
    static bool is_valid_token(const QByteArray &token);
    // Wire format shared by both ends; decode() rejects anything malformed.
    static QByteArray encode(const Message &message);
    static std::optional<Message> decode(const QByteArray &bytes);

signals:
    void received(const QStringList &documents, const QByteArray &activation_token);

private:
    bool listen();
    bool forward(const QByteArray &message);
    void on_connection();

    QString dir_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
};

// Launch arguments as queued documents: file URLs stay as they are, and a
// relative path is made absolute against the launching process's folder.
QStringList documents_from_arguments(const QStringList &arguments, const QString &working_dir);

} // namespace lumen
