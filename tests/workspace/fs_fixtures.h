#pragma once
// File-system set-ups for the save tests: fixture files, and the faults a
// save must survive (read-only places, a full disk, a file-size limit).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <sys/resource.h>

namespace lumen::test {

void write_file(const QString &path, const QByteArray &bytes); // fails the run on error
QByteArray read_file(const QString &path);                     // empty when missing
QStringList entries(const QString &dir);                       // names, sorted
bool running_as_root();

// Makes a file or folder read-only for this process while it lives. Mode bits
// for ordinary users; root ignores those, so for root a read-only bind mount.
class ReadOnly {
public:
    explicit ReadOnly(const QString &path);
    ~ReadOnly();
    ReadOnly(const ReadOnly &) = delete;
    ReadOnly &operator=(const ReadOnly &) = delete;
    bool ok() const { return ok_; }
    QString why_not() const { return why_not_; }

private:
    QString path_;
    bool mounted_ = false;
    int old_mode_ = -1;
    bool ok_ = false;
    QString why_not_;
};

// A tmpfs of a few KiB mounted on `dir` (root only), so the disk fills up.
class SmallDisk {
public:
    SmallDisk(const QString &dir, int kib);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool ok() const { return ok_; }
    QString why_not() const { return why_not_; }

private:
    QString dir_;
    bool ok_ = false;
    QString why_not_;
};

// A limit on the size of files this process writes: writing past it fails
// like a full disk does, and it works without root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

} // namespace lumen::test
