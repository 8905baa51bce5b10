#pragma once
#include "core/document_text.h"
#include "core/text_edits.h"
#include "core/vim/vim_state.h"
#include "workspace/disk_state.h"
#include "workspace/text_input.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace lumen {

using TabId = quint64;
using WorkId = quint64;

// What a tab shows when its file cannot be read or the user cancels the
// open: a tab opened for the file stays empty (or goes, when cancelled); the
// first tab, loading the document named at launch, shows the welcome text.
enum class LoadFallback { EmptyTab, Welcome };

// A file going into a tab while it is read and decoded in the background;
// then the input takes the text (TextInput::load()).
struct TabLoading {
    QString path;
    WorkId work = 0;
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

// One open document. `content` follows the text input; `saved_content` is the
// text as last loaded or written. Both hold the editor's form of the text (LF
// line breaks, no BOM); `format` and `saved_bytes` say how it sits on disk.
struct TabDocument {
    QString content;
    // Names this content among every text any tab has held, so that a view
    // can tell whether the text changed without comparing it. Call touch()
    // after each change of `content`.
    quint64 revision = new_revision();
    // How `content` got from earlier revisions to this one, as far as the
    // input reported its edits; a change of `content` made without
    // recording one leaves a gap, and a reader behind it takes the whole text.
    EditJournal edits;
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
    // Set while the tab's file is read. The tab then takes no edits, is
    // empty and clean (nothing saves or recovers it), and is usable once
    // this is gone: its input then holds the text, or puts it in behind
    // the first screen while taking edits (TextInput::load()).
    std::unique_ptr<TabLoading> loading;

    // The revision `saved_content` was taken from, when it was taken from
    // `content`. Until the next edit the two are the same text, so the usual
    // answer costs no comparison of the whole text, also when they do not
    // share their data (after an open or a save of a large text, the saved
    // text gets a copy of its own off the UI thread).
    quint64 saved_revision = 0;

    bool is_loading() const { return loading != nullptr; }
    bool is_dirty() const
    {
        if (revision == saved_revision || content.isSharedWith(saved_content)) return false;
        return content != saved_content;
    }
    void touch() { revision = new_revision(); }
    // The tab now holds `from` as its saved, clean text. `own_copy`, when
    // given, is the same text with data of its own (made off the UI thread),
    // so that the first keystroke does not copy the whole text. The input is
    // the caller's to fill: at once or in pieces.
    void adopt_as_saved(DiskText from, std::optional<QString> own_copy = std::nullopt);
    static quint64 new_revision();
    // The file the tab stands for: its own, or the one being opened into it.
    QString shown_path() const;
    QString display_name() const;
};

} // namespace lumen
