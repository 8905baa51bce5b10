#pragma once
// The modal engine's view of a tab's text input.
#include "core/vim/vim_host.h"
#include "workspace/text_input.h"

namespace lumen {

// Lives only for one command: it borrows the input and owns nothing. The
// text is the tab's `content`, which follows the input edit by edit, so
// reading it costs no copy out of the widget.
class TextInputVimHost : public VimHost {
public:
    TextInputVimHost(TextInput &input, const QString &content) : input_(input), content_(content) {}

    QString text() const override;
    TextPosition cursor() const override;
    void set_cursor(TextPosition position) override;
    void set_selection(TextPosition anchor, TextPosition position) override;
    void replace_text(const QString &new_text, TextPosition cursor_after) override;
    bool undo() override;
    bool redo() override;

private:
    TextInput &input_;
    const QString &content_;
};

} // namespace lumen
