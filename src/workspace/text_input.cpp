/*
 * Cuts a text into pieces and appends them in order between begin_load() and end_load(), all in
 * one call.
 */
#include "workspace/text_input.h"

namespace lumen {

qsizetype TextInput::piece_end(const QString &text, qsizetype from, qsizetype size)
{
    qsizetype end = std::min(text.size(), from + size);
    if (end == text.size()) return end;
    const qsizetype newline = text.lastIndexOf(u'\n', end - 1);
    // With from 0 and size 100, a line break at 60 ends the piece at 61; one at 49 is too early.
    if (newline >= from + size / 2) return newline + 1;
    if (text.at(end - 1).isHighSurrogate()) --end;
    return end;
}

void TextInput::load(std::shared_ptr<const QString> text)
{
    begin_load(text->count(u'\n') + 1);
    for (qsizetype done = 0; done < text->size();) {
        const qsizetype end = piece_end(*text, done);
        append_loaded(QStringView(*text).sliced(done, end - done));
        done = end;
    }
    end_load();
}

} // namespace lumen
