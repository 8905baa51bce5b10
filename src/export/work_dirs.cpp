#include "export/work_dirs.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumen {

namespace {
constexpr QLatin1StringView PREFIX("lumenpad-pdf-");
}

QString work_dir_template(const QString &temp_dir)
{
    return temp_dir + u'/' + PREFIX + QString::number(::getpid()) + QStringLiteral("-XXXXXX");
}

namespace {

// Removes the work folders in `temp_dir` whose owning process `gone` says
// may lose them. Only real folders of this user; links are never followed.
template <typename Gone>
void remove_work_dirs(const QString &temp_dir, Gone gone)
{
    static const QRegularExpression name(QStringLiteral("^lumenpad-pdf-([0-9]{1,10})-[A-Za-z0-9]{6}$"));
    const QStringList candidates =
        QDir(temp_dir).entryList({PREFIX + u'*'}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : candidates) {
        const auto match = name.match(entry);
        if (!match.hasMatch()) continue;
        bool ok = false;
        const qint64 pid = match.captured(1).toLongLong(&ok);
        if (!ok || pid <= 0 || pid > 0x7fffffff || !gone(pid_t(pid))) continue;
        const QString path = temp_dir + u'/' + entry;
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
            continue;
        // Links inside are removed, not followed.
        QDir(path).removeRecursively();
    }
}

} // namespace

void remove_abandoned_work_dirs(const QString &temp_dir)
{
    remove_work_dirs(temp_dir, [](pid_t pid) {
        // EPERM means it runs under another user: only "no such process" is gone.
        return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
    });
}

void remove_own_work_dirs(const QString &temp_dir)
{
    remove_work_dirs(temp_dir, [](pid_t pid) { return pid == ::getpid(); });
}

} // namespace lumen
