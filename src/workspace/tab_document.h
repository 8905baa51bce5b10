#pragma once
#include "core/document_text.h"
#include "core/text_store.h"
#include "core/vim/vim_state.h"
#include "workspace/disk_state.h"
#include "workspace/text_input.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace lumen {

using TabId = quint64;
using ProgressId = quint64;

// What a tab shows when its file cannot be read or the user cancels the
// open: a tab opened for the file stays empty (or goes, when cancelled); the
// first tab, loading the document named at launch, shows the welcome text.
enum class LoadFallback { EmptyTab, Welcome };

// A file going into a tab while it is read and decoded in the background;
// then the input takes the text (TextInput::load()).
struct TabLoading {
    QString path;
    ProgressId progress = 0;
    TabId opened_from = 0; // the tab that was active; a cancelled open goes back to it
    LoadFallback fallback = LoadFallback::EmptyTab;
    // Every callback of the load is bound to it: deleting it stops the load.
    std::unique_ptr<QObject> context;
};

// A text as it now stands on disk (or, for the welcome text, as it stands in
// for a file), with what a save needs to write it back unchanged.
struct DiskText {
    QString text;
    std::optional<QString> path;
    DocumentFormat format;
    QByteArray bytes;
    std::optional<DiskState> disk;
};

// One open document. `content` is the one owner of its text: the input
// pushes its edits into it, and every reader (preview, outline, recovery,
// save) takes a snapshot or the edits since a revision it holds, and may keep
// them as long as it likes. `saved_content` is the text as last loaded or
// written, a snapshot sharing its chunks with `content` until edits replace
// them, so an unedited tab holds its text once. Both hold the editor's form
// of the text (LF line breaks, no BOM); `format` and `saved_bytes` say how
// it sits on disk.
struct TabDocument {
    TextStore content;
    TextSnapshot saved_content;
    VimState vim_state;
    std::optional<QString> path;
    DocumentFormat format;
    // The exact bytes of the last load or save, so that writing an unedited
    // document reproduces the file byte for byte (mixed line endings too).
    // Empty for a large file whose bytes are exactly what encoding its text
    // in `format` gives: a save writes that, and the tab does not hold the
    // file a second time.
    QByteArray saved_bytes;
    // The file as this tab last read or wrote it; nothing for a tab that has
    // no file yet. A save compares it with the disk before replacing the file.
    std::optional<DiskState> disk;
    std::unique_ptr<TextInput> input;
    // Set while the tab's file is read. The tab then takes no edits, is
    // empty and clean (nothing saves or recovers it), and is usable once
    // this is gone: its input then holds the text, or puts it in behind
    // the first screen while taking edits (TextInput::load()).
    std::unique_ptr<TabLoading> loading;

    // The revision `saved_content` was taken from, when it was taken from
    // `content`: until the next edit the two are the same text, known
    // without comparing it.
    quint64 saved_revision = 0;

    bool is_loading() const { return loading != nullptr; }
    bool is_dirty() const
    {
        if (content.revision() == saved_revision || content.shares_with(saved_content)) return false;
        return !(content == saved_content);
    }
    // The tab now holds `from` as its saved, clean text. The input is the
    // caller's to fill: at once or in steps.
    void adopt_as_saved(DiskText from);
    // The file the tab stands for: its own, or the one being opened into it.
    QString shown_path() const;
    QString display_name() const;
};

} // namespace lumen
