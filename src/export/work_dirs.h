#pragma once
// The PDF renderer's temporary folders. Each is named after the process that
// made it, so a folder that a killed or crashed process left behind can be
// told from one that a running instance still uses, and removed.
#include <QString>

namespace lumen {

// A QTemporaryDir template in `temp_dir`: "lumenpad-pdf-<pid>-XXXXXX".
QString work_dir_template(const QString &temp_dir);

// Removes the folders of that pattern in `temp_dir` that belong to this user
// and whose process no longer runs. A link of that name is never followed,
// and folders of other users and of running processes stay.
void remove_abandoned_work_dirs(const QString &temp_dir);

// Removes this process's own folders, for an end that runs no destructors
// (a termination signal).
void remove_own_work_dirs(const QString &temp_dir);

} // namespace lumen
