#include "workspace/save_snapshot.h"

namespace lumen {

SaveSnapshot snapshot_for_save(const TabDocument &doc)
{
    const auto on_disk = decode_document(doc.saved_bytes);
    if (on_disk && on_disk->text == doc.content) return {doc.content, doc.saved_bytes};
    return {doc.content, encode_document(doc.content, doc.format)};
}

void mark_saved(TabDocument &doc, const SaveSnapshot &written, const DiskState &disk)
{
    doc.disk = disk;
    doc.saved_content = written.text;
    doc.saved_bytes = written.bytes;
}

} // namespace lumen
