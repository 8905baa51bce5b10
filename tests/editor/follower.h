#pragma once
// What editor-input tests compare: the document as text() must report it,
// and a listener's copies of the text kept from the input's reports.
#include "editor/editor_input.h"

#include <QTextDocument>

namespace lumen {

// What the document holds, the way text() must report it.
inline QString whole_document(QTextDocument *doc)
{
    QString text = doc->toRawText();
    if (text.size() == doc->characterCount()) text.chop(1);
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// A listener's copy of the text, kept as the workspace keeps a tab's content,
// and a second copy built only from the edits the input reports, as the
// preview's render thread keeps its own.
struct Follower {
    QString text, mirror;
    bool cut_pair = false; // an edit began or ended inside a surrogate pair
    int reports = 0;
    explicit Follower(EditorInput &input, QString start = {}) : text(std::move(start)), mirror(text)
    {
        if (text.isNull()) text = mirror = input.text();
        QObject::connect(&input, &TextInput::text_changed, &input, [this, &input] {
            ++reports;
            TextEdit edit{-1, 0, {}};
            if (!input.apply_change(text, &edit)) return;
            if (edit.from < 0) {
                mirror = text;
                return;
            }
            cut_pair = cut_pair || edit.touches_surrogate(text);
            mirror.replace(edit.from, edit.removed, edit.added);
        });
    }
};

} // namespace lumen
