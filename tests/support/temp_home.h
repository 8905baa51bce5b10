#pragma once
// A throwaway HOME holding an empty Documents folder, where the save panels
// start; the test's own HOME comes back on leave().
#include <QDir>
#include <QTemporaryDir>

namespace lumen {

class TempHome {
public:
    bool enter()
    {
        old_ = qgetenv("HOME");
        if (!dir_.isValid()) return false;
        qputenv("HOME", dir_.path().toUtf8());
        return QDir(dir_.path()).mkpath("Documents");
    }
    void leave() { qputenv("HOME", old_); }

    QString path() const { return dir_.path(); }
    QString filePath(const QString &name) const { return dir_.filePath(name); }
    QString documents() const { return dir_.filePath("Documents"); }

private:
    QTemporaryDir dir_;
    QByteArray old_;
};

} // namespace lumen
