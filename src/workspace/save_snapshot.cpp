#include "workspace/save_snapshot.h"

namespace lumen {

SaveSnapshot snapshot_for_save(const TabDocument &doc)
{
    // An edited text differs from what those bytes read as (the saved text
    // is what they read as): no need to decode megabytes to learn that.
    const TextSnapshot text = doc.content.snapshot();
    if (doc.is_dirty()) return {text, encode_document(text, doc.format)};
    const auto on_disk = decode_document(doc.saved_bytes);
    if (on_disk && text == on_disk->text) return {text, doc.saved_bytes};
    return {text, encode_document(text, doc.format)};
}

void mark_saved(TabDocument &doc, const SaveSnapshot &written, const DiskState &disk)
{
    doc.disk = disk;
    doc.saved_content = written.text;
    doc.saved_bytes = written.bytes;
    // Written as it stands: clean until the next edit.
    if (doc.content.shares_with(written.text)) doc.saved_revision = doc.content.revision();
}

} // namespace lumen
