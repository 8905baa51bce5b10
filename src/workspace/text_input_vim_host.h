#pragma once
// The modal engine's view of a tab's text input.
#include "core/vim/vim_host.h"
#include "core/text_store.h"
#include "workspace/text_input.h"

namespace lumen {

// Lives only for one command: it borrows the input and owns nothing. The
// text is the tab's `content`, which takes the input's edits as they are
// made, so it is read without going back to the widget.
class TextInputVimHost : public VimHost {
public:
    TextInputVimHost(TextInput &input, const TextSnapshot &content) : input_(input), content_(content) {}

    QString text() const override;
    TextPosition cursor() const override;
    void set_cursor(TextPosition position) override;
    void set_selection(TextPosition anchor, TextPosition position) override;
    void replace_text(const QString &new_text, TextPosition cursor_after) override;
    bool undo() override;
    bool redo() override;

private:
    TextInput &input_;
    const TextSnapshot &content_;
};

} // namespace lumen
