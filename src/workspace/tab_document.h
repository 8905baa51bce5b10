#pragma once
#include "core/document_text.h"
#include "core/vim/vim_state.h"
#include "workspace/disk_state.h"
#include "workspace/text_input.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace lumen {

using TabId = quint64;

// One open document. `content` follows the text input; `saved_content` is the
// text as last loaded or written. Both hold the editor's form of the text (LF
// line breaks, no BOM); `format` and `saved_bytes` say how it sits on disk.
struct TabDocument {
    QString content;
    // Names this content among every text any tab has held, so that a view
    // can tell whether the text changed without comparing it. Call touch()
    // after each change of `content`.
    quint64 revision = new_revision();
    QString saved_content;
    VimState vim_state;
    std::optional<QString> path;
    DocumentFormat format;
    // The exact bytes of the last load or save, so that writing an unedited
    // document reproduces the file byte for byte (mixed line endings too).
    QByteArray saved_bytes;
    // The file as this tab last read or wrote it; nothing for a tab that has
    // no file yet. A save compares it with the disk before replacing the file.
    std::optional<DiskState> disk;
    std::unique_ptr<TextInput> input;

    // A saved or loaded text shares its data with `content` until the next
    // edit, so the usual answer costs no comparison of the whole text.
    bool is_dirty() const { return !content.isSharedWith(saved_content) && content != saved_content; }
    void touch() { revision = new_revision(); }
    static quint64 new_revision();
    QString display_name() const;
};

} // namespace lumen
