// Inline constructs of one line: code spans, escapes, autolinks, raw HTML,
// links and images, and emphasis/strong/strikethrough by the delimiter-run
// rules. Every step is linear or n log n in the line length, so a long line
// cannot stall typing.
#include "core/markdown/markdown_scan.h"
#include "core/markdown/markdown_syntax.h"

#include <algorithm>
#include <unordered_map>

namespace lumen::md {

namespace {

using scan::is_ascii_punct;
using scan::is_punct;

// Past this many characters a line keeps only its block styles: no Markdown
// writer produces such lines, and QTextLayout is the bottleneck there anyway.
constexpr int INLINE_LIMIT = 100000;
// CommonMark allows at most 999 characters between a link label's brackets;
// a longer run is text, in the preview as here.
constexpr int MAX_LABEL = 999;
// The preview's parser gives up on a link destination nested deeper than
// this; the same cut keeps the two agreeing and the scan of a hostile line
// of parentheses short.
constexpr int MAX_PAREN_DEPTH = 32;

bool is_space(QChar c) { return c.isSpace(); }

class InlinePass {
public:
    InlinePass(QStringView s, int from, int to, std::vector<quint16> &styles)
        : s_(s), from_(from), to_(to), styles_(styles)
    {
    }

    void run()
    {
        collect_backtick_runs();
        int i = from_;
        while (i < to_) {
            const QChar c = s_[i];
            if (c == u'\\') i = escape(i);
            else if (c == u'`') i = code_span(i);
            else if (c == u'<') i = angle(i);
            else if (c == u'!' && i + 1 < to_ && s_[i + 1] == u'[') { brackets_.push_back({i, true, true, delims_.size()}); i += 2; }
            else if (c == u'[') { brackets_.push_back({i, false, true, delims_.size()}); ++i; }
            else if (c == u']') i = close_bracket(i);
            else if (c == u'*' || c == u'_' || c == u'~') i = delimiter_run(i);
            else ++i;
        }
        process_emphasis(0);
    }

private:
    struct Delim {
        int pos;       // first character of the run
        int count;     // original run length
        int remaining; // characters not yet used by a match
        int start;     // first unused character (closers are used from the left)
        QChar ch;
        bool can_open, can_close;
    };
    struct Bracket {
        int pos;
        bool image;
        bool active;
        size_t delim_bottom; // delimiters after this belong to the bracket's text
    };

    void add(int a, int b, quint16 style)
    {
        for (int k = std::max(a, from_); k < std::min(b, to_); ++k) styles_[size_t(k)] |= style;
    }

    int escape(int i)
    {
        if (i + 1 < to_ && is_ascii_punct(s_[i + 1].unicode())) {
            add(i, i + 1, Marker);
            return i + 2;
        }
        return i + 1;
    }

    int run_length(int i, QChar c) const
    {
        int j = i;
        while (j < to_ && s_[j] == c) ++j;
        return j - i;
    }

    void collect_backtick_runs()
    {
        for (int i = from_; i < to_;) {
            if (s_[i] != u'`') { ++i; continue; }
            const int n = run_length(i, u'`');
            backtick_runs_[n].push_back(i);
            i += n;
        }
    }

    int code_span(int i)
    {
        const int n = run_length(i, u'`');
        const auto found = backtick_runs_.find(n);
        if (found != backtick_runs_.end()) {
            const std::vector<int> &starts = found->second;
            const auto close = std::upper_bound(starts.begin(), starts.end(), i);
            if (close != starts.end()) {
                add(i, i + n, Code | Marker);
                add(i + n, *close, Code);
                add(*close, *close + n, Code | Marker);
                return *close + n;
            }
        }
        return i + n;
    }

    int angle(int i)
    {
        if (const int end = scan::autolink(s_, i, to_); end > 0) {
            add(i, i + 1, Marker);
            add(i + 1, end - 1, Link);
            add(end - 1, end, Marker);
            return end;
        }
        if (const int end = scan::inline_html(s_, i, to_); end > 0) {
            add(i, end, Html);
            return end;
        }
        return i + 1;
    }

    // `(destination "title")` at i; returns the end after ')' or -1.
    int inline_destination(int i) const
    {
        int j = i + 1;
        while (j < to_ && is_space(s_[j])) ++j;
        if (j < to_ && s_[j] == u'<') {
            for (++j; j < to_ && s_[j] != u'>'; ++j) {
                if (s_[j] == u'<') return -1;
                if (s_[j] == u'\\' && j + 1 < to_) ++j;
            }
            if (j >= to_) return -1;
            ++j;
        } else {
            int depth = 0;
            for (; j < to_; ++j) {
                const QChar c = s_[j];
                if (c == u'\\' && j + 1 < to_ && is_ascii_punct(s_[j + 1].unicode())) { ++j; continue; }
                if (is_space(c) || c.unicode() < 0x20) break;
                if (c == u'(') { if (++depth > MAX_PAREN_DEPTH) return -1; }
                else if (c == u')') { if (depth == 0) break; --depth; }
            }
            if (depth != 0) return -1;
        }
        const int destination_end = j;
        while (j < to_ && is_space(s_[j])) ++j;
        if (j < to_ && (s_[j] == u'"' || s_[j] == u'\'' || s_[j] == u'(') && j > destination_end) {
            const QChar close = s_[j] == u'(' ? u')' : s_[j];
            for (++j; j < to_ && s_[j] != close; ++j)
                if (s_[j] == u'\\' && j + 1 < to_) ++j;
            if (j >= to_) return -1;
            ++j;
            while (j < to_ && is_space(s_[j])) ++j;
        }
        return j < to_ && s_[j] == u')' ? j + 1 : -1;
    }

    // `[label]` at i (possibly empty, the collapsed form); end or -1.
    int reference_label(int i) const
    {
        for (int j = i + 1; j < to_ && j - i <= MAX_LABEL; ++j) {
            if (s_[j] == u'\\' && j + 1 < to_) { ++j; continue; }
            if (s_[j] == u'[') return -1;
            if (s_[j] == u']') return j + 1;
        }
        return -1;
    }

    int close_bracket(int i)
    {
        if (brackets_.empty()) return i + 1;
        const Bracket opener = brackets_.back();
        brackets_.pop_back();
        if (!opener.active) return i + 1;
        const int after = i + 1;
        int end = -1;
        if (after < to_ && s_[after] == u'(') end = inline_destination(after);
        else if (after < to_ && s_[after] == u'[') end = reference_label(after);
        // A bare [text] is a link only when a definition exists elsewhere; the
        // line alone cannot tell, so it stays plain.
        if (end < 0) return i + 1;

        const int text_start = opener.pos + (opener.image ? 2 : 1);
        add(opener.pos, text_start, Marker);
        add(text_start, i, opener.image ? Image : Link);
        add(i, after + 1, Marker);
        add(after + 1, end - 1, Url);
        add(end - 1, end, Marker);

        // Emphasis inside the text pairs only within the text.
        process_emphasis(opener.delim_bottom);
        delims_.resize(opener.delim_bottom);
        if (!opener.image)
            for (Bracket &b : brackets_)
                if (!b.image) b.active = false; // no links inside links
        return end;
    }

    int delimiter_run(int i)
    {
        const QChar c = s_[i];
        const int n = run_length(i, c);
        // GFM strikethrough is one or two tildes; longer runs are text.
        if (c == u'~' && n > 2) return i + n;
        const QChar before = i > from_ ? s_[i - 1] : QChar(u' ');
        const QChar after = i + n < to_ ? s_[i + n] : QChar(u' ');
        const bool left = !is_space(after) && (!is_punct(after) || is_space(before) || is_punct(before));
        const bool right = !is_space(before) && (!is_punct(before) || is_space(after) || is_punct(after));
        bool can_open = left, can_close = right;
        if (c == u'_') {
            can_open = left && (!right || is_punct(before));
            can_close = right && (!left || is_punct(after));
        }
        if (can_open || can_close) delims_.push_back({i, n, n, i, c, can_open, can_close});
        return i + n;
    }

    // The delimiter-run algorithm over delims_[bottom..]: each closer looks
    // back for the nearest compatible opener. Skipped delimiters are unlinked
    // and a per-kind floor remembers failed searches, keeping it linear.
    void process_emphasis(size_t bottom)
    {
        const int n = int(delims_.size());
        const int lo = int(bottom);
        if (n - lo < 2) return;
        std::vector<int> prev(static_cast<size_t>(n)), next(static_cast<size_t>(n));
        for (int k = lo; k < n; ++k) {
            prev[size_t(k)] = k > lo ? k - 1 : -1;
            next[size_t(k)] = k + 1 < n ? k + 1 : -1;
        }
        auto unlink = [&](int k) {
            if (prev[size_t(k)] >= 0) next[size_t(prev[size_t(k)])] = next[size_t(k)];
            if (next[size_t(k)] >= 0) prev[size_t(next[size_t(k)])] = prev[size_t(k)];
        };
        int floors[3][2][3];
        for (auto &a : floors)
            for (auto &b : a)
                for (int &f : b) f = lo - 1;

        int closer = lo;
        while (closer >= 0) {
            Delim &c = delims_[size_t(closer)];
            if (!c.can_close || c.remaining == 0) { closer = next[size_t(closer)]; continue; }
            const int kind = c.ch == u'*' ? 0 : c.ch == u'_' ? 1 : 2;
            int &floor = floors[kind][c.can_open ? 1 : 0][c.count % 3];
            int found = -1;
            for (int o = prev[size_t(closer)]; o >= 0 && o > floor; o = prev[size_t(o)]) {
                const Delim &d = delims_[size_t(o)];
                if (d.ch != c.ch || !d.can_open || d.remaining == 0) continue;
                if (c.ch == u'~') {
                    if (d.remaining == c.remaining) { found = o; break; }
                    continue;
                }
                const bool odd = (d.can_close || c.can_open) && (d.count + c.count) % 3 == 0
                                 && !(d.count % 3 == 0 && c.count % 3 == 0);
                if (!odd) { found = o; break; }
            }
            if (found < 0) {
                floor = prev[size_t(closer)];
                const int following = next[size_t(closer)];
                if (!c.can_open) unlink(closer);
                closer = following;
                continue;
            }
            Delim &d = delims_[size_t(found)];
            const int use = c.ch == u'~' ? c.remaining : (d.remaining >= 2 && c.remaining >= 2 ? 2 : 1);
            const int open_end = d.pos + d.remaining; // openers are used from the right
            const quint16 style = c.ch == u'~' ? Strike : use == 2 ? Strong : Emphasis;
            add(open_end - use, open_end, Marker | style);
            add(c.start, c.start + use, Marker | style);
            add(open_end, c.start, style);
            d.remaining -= use;
            c.remaining -= use;
            c.start += use;
            next[size_t(found)] = closer;
            prev[size_t(closer)] = found;
            if (d.remaining == 0) unlink(found);
            if (c.remaining == 0) {
                const int following = next[size_t(closer)];
                unlink(closer);
                closer = following;
            }
        }
    }

    QStringView s_;
    int from_, to_;
    std::vector<quint16> &styles_;
    std::vector<Delim> delims_;
    std::vector<Bracket> brackets_;
    std::unordered_map<int, std::vector<int>> backtick_runs_;
};

} // namespace

void style_inline(QStringView line, int from, int to, quint16 base, std::vector<quint16> &styles)
{
    to = std::min(to, int(line.size()));
    if (from >= to) return;
    if (base)
        for (int k = from; k < to; ++k) styles[size_t(k)] |= base;
    if (to - from > INLINE_LIMIT) return;
    InlinePass(line, from, to, styles).run();
}

} // namespace lumen::md
