#include "workspace/save_snapshot.h"

namespace lumen {

SaveSnapshot snapshot_for_save(const TabDocument &doc)
{
    // An edited text differs from what those bytes read as (the saved text
    // is what they read as): no need to decode megabytes to learn that.
    if (doc.is_dirty()) return {doc.content, encode_document(doc.content, doc.format)};
    const auto on_disk = decode_document(doc.saved_bytes);
    if (on_disk && on_disk->text == doc.content) return {doc.content, doc.saved_bytes};
    return {doc.content, encode_document(doc.content, doc.format)};
}

void mark_saved(TabDocument &doc, const SaveSnapshot &written, const DiskState &disk)
{
    doc.disk = disk;
    doc.saved_content = written.text;
    doc.saved_bytes = written.bytes;
    // Written as it stands: clean until the next edit, also once the saved
    // text has a copy of its own.
    if (doc.content.isSharedWith(written.text)) doc.saved_revision = doc.revision;
}

} // namespace lumen
