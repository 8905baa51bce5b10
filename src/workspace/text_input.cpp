/*
 * Reduces a change of an input's text to one small edit and brings the tab's store in line with
 * it, with selection, range replacement and stepwise loading built on whole-text calls.
 * report_change() compares the input's text with the store, applies the edit and then emits
 * text_changed, so listeners find the store already updated.
 */
#include "workspace/text_input.h"

#include <algorithm>

namespace lumen {

// Trims what both texts share at each end: "abcd" becoming "abXd" has prefix 2 and suffix 1,
// giving one character removed at `from` + 2 and "X" added.
std::optional<TextEdit> smallest_edit(const TextSnapshot &before, qsizetype from, qsizetype to, QString now,
                                      QChar (*fold)(QChar))
{
    const QString was = from == 0 && to == before.size() ? before.toString() : before.mid(from, to - from);
    const auto folded = [fold](QChar c) { return fold ? fold(c) : c; };
    const qsizetype shorter = std::min(now.size(), was.size());
    qsizetype prefix = 0, suffix = 0;
    while (prefix < shorter && now.at(prefix) == folded(was.at(prefix))) ++prefix;
    // Two characters outside the BMP can share a high surrogate; stepping back keeps the edit from
    // splitting a pair.
    if (prefix > 0 && now.at(prefix - 1).isHighSurrogate()) --prefix;
    // Stopping at `shorter - prefix` keeps the ends from overlapping: "aa" to "aaa" has prefix 2,
    // suffix 0.
    while (suffix < shorter - prefix && now.at(now.size() - 1 - suffix) == folded(was.at(was.size() - 1 - suffix)))
        ++suffix;
    if (suffix > 0 && now.at(now.size() - suffix).isLowSurrogate()) --suffix;
    if (now.size() == was.size() && prefix + suffix == now.size()) return std::nullopt;
    const qsizetype removed = was.size() - prefix - suffix, middle = now.size() - prefix - suffix;
    // A change larger than a journal holds (a new document, a large paste)
    // takes `now` whole instead of a copy of its middle, when the ends it
    // then replaces are the very characters they were.
    const auto ends_as_they_were = [&] {
        // Compared without `fold`, since taking `now` whole would overwrite characters that only
        // matched when folded.
        return QStringView(now).first(prefix) == QStringView(was).first(prefix)
               && QStringView(now).last(suffix) == QStringView(was).last(suffix);
    };
    if (prefix + suffix == 0 || (middle > EditJournal::MAX_ADDED && ends_as_they_were()))
        return TextEdit{from, was.size(), std::move(now)};
    return TextEdit{from + prefix, removed, now.mid(prefix, now.size() - prefix - suffix)};
}

std::optional<TextEdit> TextInput::change_from(const TextSnapshot &before) const
{
    return smallest_edit(before, 0, before.size(), text());
}

void TextInput::report_change()
{
    if (store_) {
        std::optional<TextEdit> edit = change_from(*store_);
        if (!edit) return;
        store_->apply(std::move(*edit));
    }
    emit text_changed();
}

bool TextInput::apply_change(QString &text, TextEdit *edit) const
{
    // The snapshot shares the string's data only until the edit is known,
    // so the string is then edited in place, not copied.
    std::optional<TextEdit> change = change_from(TextSnapshot(text));
    if (!change) return false;
    text.replace(change->from, change->removed, change->added);
    // Moved out only after the replacement has used it. A larger change leaves `edit` untouched
    // though the result is true.
    if (edit && change->added.size() <= EditJournal::MAX_ADDED) *edit = std::move(*change);
    return true;
}

qsizetype TextInput::fill_step_end(const QString &text, qsizetype from, qsizetype size)
{
    qsizetype end = std::min(text.size(), from + size);
    if (end == text.size()) return end;
    // Prefers to cut after a newline in the step's second half: with `from` 0 and `size` 100, one
    // at index 50 or later.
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
    // Offset 0 is handled apart because lastIndexOf() takes -1 as the last character.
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
    // `after` counts in the changed text, so the caret is worked out from that.
    const TextPosition caret = position_at(changed, after.position);
    replace_text(changed, caret);
}

void TextInput::load(std::shared_ptr<const QString> text)
{
    // An empty text counts as one line and appends nothing.
    begin_load(text->count(u'\n') + 1);
    for (qsizetype done = 0; done < text->size();) {
        const qsizetype end = fill_step_end(*text, done);
        append_loaded(QStringView(*text).sliced(done, end - done));
        done = end;
    }
    end_load();
}

} // namespace lumen
