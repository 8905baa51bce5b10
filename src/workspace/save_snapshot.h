#pragma once
// What a save writes, taken when the user gives the command: later edits
// (while a panel or prompt is up) belong to the next save, not this one.
#include "workspace/tab_document.h"

#include <QByteArray>
#include <QString>

namespace lumen {

struct SaveSnapshot {
    TextSnapshot text; // the editor's text at the command
    QByteArray bytes;  // what goes on disk for it
};

// An unedited document is written back as the exact bytes it was read from
// (BOM, CRLF, even mixed line endings); an edited one in its file's format.
SaveSnapshot snapshot_for_save(const TabDocument &doc);

// After a successful write: the tab is clean with the text that was written,
// which need not be what the editor holds by now.
void mark_saved(TabDocument &doc, const SaveSnapshot &written, const DiskState &disk);

} // namespace lumen
