#include "workspace/text_input.h"

#include <algorithm>

namespace lumen {

qsizetype TextInput::piece_end(const QString &text, qsizetype from, qsizetype size)
{
    qsizetype end = std::min(text.size(), from + size);
    if (end == text.size()) return end;
    const qsizetype newline = text.lastIndexOf(u'\n', end - 1);
    if (newline >= from + size / 2) return newline + 1;
    if (text.at(end - 1).isHighSurrogate()) --end;
    return end;
}

namespace {

qsizetype offset_of(const QString &text, TextPosition p)
{
    qsizetype at = 0;
    for (qsizetype line = 0; line < p.line; ++line) {
        const qsizetype next = text.indexOf(u'\n', at);
        if (next < 0) return text.size();
        at = next + 1;
    }
    qsizetype end = text.indexOf(u'\n', at);
    if (end < 0) end = text.size();
    return std::min(at + std::max<qsizetype>(p.column, 0), end);
}

TextPosition position_at(const QString &text, qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    const qsizetype line_start = offset == 0 ? 0 : text.lastIndexOf(u'\n', offset - 1) + 1;
    return {text.first(line_start).count(u'\n'), offset - line_start};
}

} // namespace

TextSelection TextInput::selection() const
{
    const qsizetype at = offset_of(text(), cursor());
    return {at, at};
}

void TextInput::replace_range(qsizetype from, qsizetype to, const QString &with, TextSelection after)
{
    QString changed = text();
    changed.replace(from, to - from, with);
    const TextPosition caret = position_at(changed, after.position);
    replace_text(changed, caret);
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
