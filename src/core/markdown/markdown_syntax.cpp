// Block structure of one line given the previous line's state: container
// markers (block quotes, list items), then the leaf block the line starts or
// continues. Inline styling is markdown_inline.cpp's.
#include "core/markdown/markdown_syntax.h"

#include "core/markdown/markdown_scan.h"

#include <QList>

#include <algorithm>
#include <array>

namespace lumen::md {

namespace {

// A line's state is packed into the int a QSyntaxHighlighter keeps per block
// (see LineState::encode), and these limits are the widths of its fields.
// Beyond them the highlighting of the following lines may differ from the
// preview's; no writer nests quotes eight deep or indents a list item past
// column 63, and a fence longer than 255 is still closed by any run of 255.
constexpr int MAX_QUOTE = 7;    // 3 bits
constexpr int MAX_COLUMN = 63;  // 6 bits, for the list column and its outer list's
constexpr int MAX_CELLS = 63;   // 6 bits: the table's header cells
constexpr int MAX_FENCE = 255;  // 8 bits, after one for the fence character

// Deliberately narrower than QChar::isSpace: just these two characters count as indentation or
// separators here, so a no-break space is treated as content.
bool is_space(QChar c) { return c == u' ' || c == u'\t'; }

// The two values part ways once a tab appears: pos indexes the string, while col measures visual
// width, which the list and indented-code rules compare against.
struct Indent {
    int pos; // first character that is not a space or tab
    int col; // its column, tabs advancing to the next multiple of 4
};

// The caller passes the column that pos stands at, since a tab's width depends on it: at column 1
// a tab adds 3 and lands on 4, at column 4 it adds 4. At the end of the line pos equals s.size(),
// so test it before indexing.
Indent skip_indent(QStringView s, int pos, int col)
{
    while (pos < s.size()) {
        if (s[pos] == u' ') ++col;
        else if (s[pos] == u'\t') col += 4 - col % 4;
        else break;
        ++pos;
    }
    return {pos, col};
}

// Only the position is used, so the starting column of 0 has no effect. A pos at the end of the
// string counts as blank.
bool blank_from(QStringView s, int pos) { return skip_indent(s, pos, 0).pos >= s.size(); }

int run_of(QStringView s, int pos, QChar c)
{
    int j = pos;
    while (j < s.size() && s[j] == c) ++j;
    return j - pos;
}

// A length of 0 means there is no fence; fence_opener returns that value for every rejected line.
struct FenceRun {
    QChar ch;
    int length = 0;
};

// Indentation is not checked here: fresh_line() has already rejected lines four or more columns
// deep. The run may be longer than MAX_FENCE; leaf_start() clamps it when it stores the state.
FenceRun fence_opener(QStringView s, int pos)
{
    if (pos >= s.size() || (s[pos] != u'`' && s[pos] != u'~')) return {};
    const QChar c = s[pos];
    const int n = run_of(s, pos, c);
    if (n < 3) return {};
    // A backtick fence's info string cannot contain backticks (it would be a code span).
    if (c == u'`' && s.sliced(pos + n).contains(u'`')) return {};
    return {c, n};
}

// The closing run must use the same character, be at least as long as the opener and have nothing
// but blanks after it. A fence opened with four backticks is therefore not closed by three, nor by
// four followed by a word. The min() matches the clamping of the stored length.
bool closes_fence(QStringView s, int pos, QChar c, int length)
{
    const int n = run_of(s, pos, c);
    return n >= std::min(length, MAX_FENCE) && blank_from(s, pos + n);
}

// Returns 1 to 6, or 0 for no heading. The run must be followed by a blank or the end of the line,
// so `#tag` stays text while a lone `##` is an empty heading.
int atx_level(QStringView s, int pos)
{
    const int n = run_of(s, pos, u'#');
    if (n < 1 || n > 6) return 0;
    return pos + n >= s.size() || is_space(s[pos + n]) ? n : 0;
}

// Needs pos < s.size(), because s[pos] is read unchecked; callers pass the first non-blank
// character. Blanks may stand between the characters, so `- - -` counts 3 and qualifies, but
// mixing characters as in `-*-` does not.
bool thematic_break(QStringView s, int pos)
{
    const QChar c = s[pos];
    if (c != u'-' && c != u'*' && c != u'_') return false;
    int count = 0;
    for (int j = pos; j < s.size(); ++j) {
        if (s[j] == c) ++count;
        else if (!is_space(s[j])) return false;
    }
    return count >= 3;
}

// 1 for a '=' underline, 2 for '-', 0 otherwise.
int setext_level(QStringView s, int pos)
{
    // Read without a bounds check, so pos must be inside the line; underline() runs only after
    // fresh_line() has dealt with blank lines.
    const QChar c = s[pos];
    if (c != u'=' && c != u'-') return 0;
    return blank_from(s, pos + run_of(s, pos, c)) ? (c == u'=' ? 1 : 2) : 0;
}

// Which kind of HTML block starts at pos (1..7, see the end conditions), or 0.
int html_block_start(QStringView s, int pos, bool interrupts_paragraph)
{
    const int n = int(s.size());
    if (pos >= n || s[pos] != u'<') return 0;
    const QStringView rest = s.sliced(pos);
    // What may follow a block tag's name: the end of the line, a blank, `>` or `/>`. This keeps a
    // longer word that merely begins with a tag name from matching.
    auto followed_by_end = [&](int j) {
        return j >= n || is_space(s[j]) || s[j] == u'>' || (s[j] == u'/' && j + 1 < n && s[j + 1] == u'>');
    };
    // Kind 1 has to be tested before the general tag rules, because these blocks may contain blank
    // lines and run until a closing tag, whereas kinds 6 and 7 stop at the first blank line.
    for (QStringView tag : {u"<script", u"<pre", u"<style"}) {
        if (rest.startsWith(tag, Qt::CaseInsensitive)) {
            const int j = pos + int(tag.size());
            if (j >= n || is_space(s[j]) || s[j] == u'>') return 1;
        }
    }
    if (rest.startsWith(u"<!--")) return 2;
    if (rest.startsWith(u"<?")) return 3;
    // The letter test keeps `<![CDATA[` out of kind 4, so it reaches the test for kind 5 below.
    // The size check guards the read of rest[2].
    if (rest.size() > 2 && rest.startsWith(u"<!") && rest[2] >= u'A' && rest[2] <= u'Z') return 4;
    if (rest.startsWith(u"<![CDATA[")) return 5;

    static const std::array<QStringView, 62> block_tags = {
        u"address", u"article", u"aside", u"base", u"basefont", u"blockquote", u"body", u"caption",
        u"center", u"col", u"colgroup", u"dd", u"details", u"dialog", u"dir", u"div", u"dl", u"dt",
        u"fieldset", u"figcaption", u"figure", u"footer", u"form", u"frame", u"frameset", u"h1", u"h2",
        u"h3", u"h4", u"h5", u"h6", u"head", u"header", u"hr", u"html", u"iframe", u"legend", u"li",
        u"link", u"main", u"menu", u"menuitem", u"nav", u"noframes", u"ol", u"optgroup", u"option", u"p",
        u"param", u"section", u"source", u"summary", u"table", u"tbody", u"td", u"tfoot", u"th",
        u"thead", u"title", u"tr", u"track", u"ul"};
    // Steps over the `/` of a closing tag, so `</div>` starts a block just as `<div>` does.
    const int name_start = pos + 1 + (pos + 1 < n && s[pos + 1] == u'/' ? 1 : 0);
    const int name_end = scan::tag_name(s, name_start, n);
    if (name_end > 0 && followed_by_end(name_end)) {
        const QStringView name = s.sliced(name_start, name_end - name_start);
        for (QStringView tag : block_tags)
            if (name.compare(tag, Qt::CaseInsensitive) == 0) return 6;
    }
    // Kind 7, any other complete tag alone on its line, may not interrupt a paragraph. Without
    // this exit a line holding just `<span>` inside running text would turn the following lines
    // into HTML.
    if (interrupts_paragraph) return 0;
    const int end = scan::html_tag(s, pos, n);
    if (end > 0 && blank_from(s, end)) {
        // Reached for forms the kind 1 test did not take, such as a lone `</pre>`; these must not
        // open a block of kind 7 either.
        const QStringView name = s.sliced(name_start, name_end - name_start);
        for (QStringView raw : {u"script", u"style", u"pre"})
            if (name.compare(raw, Qt::CaseInsensitive) == 0) return 0;
        return 7;
    }
    return 0;
}

// Looks for the end marker anywhere in s. For kind 1 any of the three closing tags ends the block,
// whichever tag opened it. leaf_start() also calls this on the opening line, so `<!-- x -->` opens
// and closes at once.
bool html_block_ends(QStringView s, int condition)
{
    const int n = int(s.size());
    switch (condition) {
    case 1:
        return scan::find_ci(s, 0, n, u"</script>") >= 0 || scan::find_ci(s, 0, n, u"</pre>") >= 0
               || scan::find_ci(s, 0, n, u"</style>") >= 0;
    case 2: return s.contains(u"-->");
    case 3: return s.contains(u"?>");
    case 4: return s.contains(u'>');
    case 5: return s.contains(u"]]>");
    default: return false; // 6 and 7 end at a blank line
    }
}

// width counts the marker's own characters without the blanks after it: 1 for `-`, 3 for `10.`.
struct ItemMarker {
    int width = 0; // 0: no marker
    bool ordered = false;
    bool starts_at_one = true;
};

// Needs pos inside the line. At most nine digits are read, which keeps the number within an int; a
// tenth digit is then found where `.` or `)` is required and the line is no item.
ItemMarker list_marker(QStringView s, int pos)
{
    const int n = int(s.size());
    const QChar c = s[pos];
    ItemMarker m;
    if (c == u'-' || c == u'+' || c == u'*') {
        m.width = 1;
    } else {
        int j = pos;
        while (j < n && j - pos < 9 && scan::is_ascii_digit(s[j])) ++j;
        if (j == pos || j >= n || (s[j] != u'.' && s[j] != u')')) return {};
        m.ordered = true;
        m.starts_at_one = s.sliced(pos, j - pos).toInt() == 1;
        m.width = j - pos + 1;
    }
    const int after = pos + m.width;
    // A marker must be followed by a blank or the end of the line, which keeps `-5`, `*emphasis*`
    // and `1.5` from becoming list items.
    if (after < n && !is_space(s[after])) return {};
    return m;
}

// Positions of the unescaped pipes in s[pos..).
std::vector<int> pipes(QStringView s, int pos)
{
    std::vector<int> out;
    for (int j = pos; j < s.size(); ++j) {
        // Skipping the character after a backslash covers both `\|`, which is cell text, and `\\`,
        // whose second backslash must not escape the pipe after it.
        if (s[j] == u'\\') ++j;
        else if (s[j] == u'|') out.push_back(j);
    }
    return out;
}

// Cells of a possible table row: 0 when it has no pipe at all.
int row_cells(QStringView s, int pos)
{
    // Runs for every paragraph line: counts without keeping the positions.
    int count = 0, first = -1, back = -1;
    for (int j = pos; j < s.size(); ++j) {
        if (s[j] == u'\\') {
            ++j;
        } else if (s[j] == u'|') {
            if (count++ == 0) first = j;
            back = j;
        }
    }
    if (count == 0) return 0;
    int last = int(s.size()) - 1;
    while (last > pos && is_space(s[last])) --last;
    // N pipes separate N + 1 cells, less one for each outer pipe. `| a | b |` has 3 pipes: 4
    // cells, minus the leading and the trailing one, gives 2; `a | b` gives 2 directly.
    int cells = count + 1;
    if (first == pos) --cells;
    // When the only pipe is also the first character it has already been discounted as the leading
    // one, so a lone `|` counts as 1 cell instead of 0.
    if (back == last && (count > 1 || first != pos)) --cells;
    return std::clamp(cells, 1, MAX_CELLS);
}

// Cells of a table delimiter row (`| :--- | ---: |`), or 0.
int delimiter_cells(QStringView s, int pos)
{
    // Requires a pipe even for a single column, so a plain `---` is left to the setext and
    // thematic break rules.
    if (pipes(s, pos).empty()) return 0;
    QStringView row = s.sliced(pos).trimmed();
    if (row.startsWith(u'|')) row = row.sliced(1);
    if (row.endsWith(u'|')) row.chop(1);
    int cells = 0;
    for (QStringView cell : row.split(u'|')) {
        cell = cell.trimmed();
        if (cell.startsWith(u':')) cell = cell.sliced(1);
        if (cell.endsWith(u':')) cell.chop(1);
        // After removing the optional alignment colons, at least one dash and nothing else must
        // remain. One bad cell rejects the whole row. `| :--- | ---: |` leaves `---` twice and
        // returns 2.
        if (cell.isEmpty() || run_of(cell, 0, u'-') != cell.size()) return 0;
        ++cells;
    }
    // Clamped just as row_cells() clamps, since table_delimiter() compares the two counts for
    // equality.
    return std::min(cells, MAX_CELLS);
}

// `[label]: destination "title"` at pos; end of the label's colon or -1.
int link_definition(QStringView s, int pos)
{
    if (s[pos] != u'[') return -1;
    for (int j = pos + 1; j < s.size() && j - pos <= 1000; ++j) {
        if (s[j] == u'\\') { ++j; continue; }
        if (s[j] == u'[') return -1;
        if (s[j] == u']') {
            // An empty label or a missing colon means this is no definition. For `[a]: /x` the
            // bracket closes at 2 and the result is 4, the index just past the colon; definition()
            // relies on that to find the bracket again at colon - 2.
            if (j == pos + 1 || j + 1 >= s.size() || s[j + 1] != u':') return -1;
            return blank_from(s, j + 2) ? -1 : j + 2;
        }
    }
    return -1;
}

// Merges neighbouring characters of equal style into runs of start, length and style, and leaves
// out unstyled stretches. Styles 1, 1, 0, 2 become {0, 2, 1} and {3, 1, 2}, so runs come out
// sorted and never overlap.
std::vector<Run> to_runs(const std::vector<quint16> &styles)
{
    std::vector<Run> runs;
    for (int i = 0; i < int(styles.size());) {
        const quint16 st = styles[size_t(i)];
        int j = i + 1;
        while (j < int(styles.size()) && styles[size_t(j)] == st) ++j;
        if (st) runs.push_back({i, j - i, st});
        i = j;
    }
    return runs;
}

// One line's classification in progress.
class LinePass {
public:
    // Without `styled`, only the line's kind and the next line's state.
    LinePass(QStringView line, const LineState &prev, const Lookahead &ahead, bool styled = true)
        : s_(line), n_(int(line.size())), prev_(prev), ahead_(ahead), styled_(styled),
          styles_(styled ? size_t(line.size()) : 0, 0)
    {
    }

    // Call once per object: the passes advance the member positions and finish() moves the result
    // out.
    LineResult run()
    {
        // Has to come first, because both continue_ methods and fresh_line() work from the
        // quotes_, indent_ and blank_ values it sets. If a continue_ method returns false, the
        // fence or HTML block has ended and the line is classified afresh.
        quote_markers();
        if ((prev_.block == Block::Fence && continue_fence()) || (prev_.block == Block::Html && continue_html()))
            return finish();
        fresh_line();
        return finish();
    }

private:
    // Ors the bits in, so styles set by separate passes add up, and clips the range to the line.
    // Without styled_ the vector is empty, hence the early return.
    void add(int a, int b, quint16 st)
    {
        if (!styled_) return;
        for (int k = std::max(a, 0); k < std::min(b, n_); ++k) styles_[size_t(k)] |= st;
    }

    LineResult finish()
    {
        if (styled_) result_.runs = to_runs(styles_);
        return std::move(result_);
    }

    // Captures the containers as they are at the time of the call, so list_, outer_ and quotes_
    // must be final first. Data that belongs to the block, such as the fence or the cells, is
    // added by the caller.
    LineState state(Block b) const
    {
        LineState st;
        st.block = b;
        st.quote = quotes_;
        st.list_column = list_;
        st.outer_list_column = outer_;
        return st;
    }

    // Inside fenced code or an HTML block only as many '>' as the block was
    // opened under are markers; any further '>' is content.
    void quote_markers()
    {
        const bool in_leaf = prev_.block == Block::Fence || prev_.block == Block::Html;
        const int limit = in_leaf ? prev_.quote : MAX_QUOTE;
        int col = 0;
        while (quotes_ < limit) {
            const Indent in = skip_indent(s_, pos_, col);
            // A `>` four or more columns in is no marker. The end-of-line check comes before the
            // read of s_[in.pos].
            if (in.col - col > 3 || in.pos >= n_ || s_[in.pos] != u'>') break;
            add(in.pos, in.pos + 1, Quote | Marker);
            pos_ = in.pos + 1;
            col = in.col + 1;
            // One blank after `>` belongs to the marker and does not count as indentation. In `>
            // x` with five spaces the first is consumed, leaving an indent of 4, which makes
            // indented code.
            if (pos_ < n_ && is_space(s_[pos_])) {
                col += s_[pos_] == u'\t' ? 4 - col % 4 : 1;
                ++pos_;
            }
            ++quotes_;
        }
        const Indent in = skip_indent(s_, pos_, col);
        content_ = in.pos;
        indent_ = in.col - col;
        blank_ = content_ >= n_;
    }

    bool continue_fence()
    {
        // Losing a quote level or dedenting out of the list item ends the fence even without a
        // closing line. Blank lines are exempt from the indent test, since they carry no reliable
        // indentation.
        if (quotes_ != prev_.quote || (!blank_ && indent_ < prev_.list_column)) return false;
        list_ = prev_.list_column;
        outer_ = prev_.outer_list_column;
        // The closing fence may be indented up to three columns past the item's content column;
        // deeper than that it is code.
        if (!blank_ && indent_ - list_ <= 3 && closes_fence(s_, content_, prev_.fence_char, prev_.fence_length)) {
            add(content_, n_, CodeBlock | Marker);
            result_.kind = LineKind::FenceClose;
            result_.state = state(Block::Normal);
        } else {
            add(pos_, n_, CodeBlock);
            result_.kind = LineKind::FenceContent;
            // Copies the previous state whole, so the fence character and length from the opening
            // line survive to the closing one.
            result_.state = prev_;
        }
        return true;
    }

    bool continue_html()
    {
        // Kinds 6 and 7 stop at a blank line. Returning false then lets fresh_line() record it as
        // Blank; for kinds 1 to 5 a blank line is still HTML.
        const bool ends_at_blank = prev_.html_end >= 6;
        if (quotes_ != prev_.quote || (blank_ && ends_at_blank) || (!blank_ && indent_ < prev_.list_column))
            return false;
        list_ = prev_.list_column;
        outer_ = prev_.outer_list_column;
        add(pos_, n_, Html);
        result_.kind = LineKind::Html;
        result_.state = !ends_at_blank && html_block_ends(s_.sliced(pos_), prev_.html_end) ? state(Block::Normal) : prev_;
        return true;
    }

    void fresh_line()
    {
        const bool same_container = quotes_ == prev_.quote;
        const bool after_paragraph = prev_.block == Block::Paragraph;
        // List columns are measured inside the quote markers, so they mean nothing once the quote
        // depth changes.
        list_ = same_container ? prev_.list_column : 0;
        outer_ = same_container ? prev_.outer_list_column : 0;
        base_ = quotes_ > 0 ? Quote : 0;

        if (blank_) {
            result_.kind = LineKind::Blank;
            // The list columns are kept across the blank line, so after `- a` and a blank, a line
            // indented by 2 still belongs to the item.
            result_.state = state(Block::Normal);
            return;
        }
        // Dedented below the innermost list item's content: that item ends,
        // unless this is lazy paragraph text (decided below).
        const bool left_item = list_ > 0 && indent_ < list_;
        if (left_item) {
            // With a list column of 4 inside an outer one of 2, an indent of 2 or 3 returns to the
            // outer item, and an indent of 0 or 1 leaves both.
            if (outer_ > 0 && indent_ >= outer_) list_ = outer_;
            else list_ = 0;
            outer_ = 0;
        }
        // A paragraph continues only in the same containers; a line with fewer
        // '>' or dedented out of its item may still be a lazy continuation.
        const bool lazy_candidate = after_paragraph && (quotes_ < prev_.quote || left_item);
        paragraph_before_ = after_paragraph && same_container && !left_item;
        // Indentation relative to the item's content. After the adjustment above it cannot be
        // negative. Inside an item with column 2, an indent of 6 gives 4 and so indented code.
        const int rel = indent_ - list_;

        // Indented code cannot interrupt a paragraph, lazy or not; such a line falls through to
        // paragraph() below.
        if (rel >= 4 && !paragraph_before_ && !lazy_candidate) {
            add(content_, n_, CodeBlock);
            result_.kind = LineKind::IndentedCode;
            result_.state = state(Block::Normal);
            return;
        }
        if (rel < 4) {
            // The order of these tests decides ambiguous lines. Right after a paragraph `---` is
            // an underline, elsewhere a thematic break; and leaf_start() runs before list_item(),
            // so `* * *` is a break and not a bullet.
            if (paragraph_before_ && underline()) return;
            if (paragraph_before_ && prev_.cells > 0 && table_delimiter()) return;
            if (leaf_start(content_, paragraph_before_ || lazy_candidate)) {
                return;
            } else if (list_item()) {
                return;
            } else if (same_container && prev_.block == Block::Table && !left_item) {
                // A table goes on until a blank line, another block or a change of container. A
                // row needs no pipe to belong to it.
                if (styled_) table_row(content_, false);
                result_.kind = LineKind::TableRow;
                result_.state = state(Block::Table);
                result_.state.cells = prev_.cells;
                return;
            } else if (!paragraph_before_ && !lazy_candidate && definition()) {
                return;
            }
        }
        if (lazy_candidate) {
            // Lazy continuation: the paragraph goes on inside its containers.
            quotes_ = prev_.quote;
            // Puts back the columns cleared above. After `- a`, a plain `b` has indent 0, but the
            // state must still say column 2 or the next line would be judged outside the item.
            list_ = prev_.list_column;
            outer_ = prev_.outer_list_column;
            base_ = quotes_ > 0 ? Quote : 0;
            if (styled_) std::fill(styles_.begin() + content_, styles_.end(), 0);
            paragraph_before_ = true;
        }
        paragraph(content_);
    }

    bool underline()
    {
        const int level = setext_level(s_, content_);
        if (!level) return false;
        add(content_, n_, base_ | Heading | Marker);
        result_.kind = LineKind::SetextUnderline;
        result_.state = state(Block::Normal);
        return true;
    }

    bool table_delimiter()
    {
        const int cells = delimiter_cells(s_, content_);
        // A table needs as many delimiter cells as its header line has. On a mismatch the line
        // goes on to the other tests and may end up as paragraph text.
        if (cells == 0 || cells != prev_.cells) return false;
        add(content_, n_, base_ | Table | Marker);
        result_.kind = LineKind::TableDelimiter;
        result_.state = state(Block::Table);
        result_.state.cells = cells;
        return true;
    }

    // Blocks that can start at p without a container marker: thematic break,
    // ATX heading, fence, HTML block; otherwise nothing (returns false).
    bool leaf_start(int p, bool interrupts_paragraph)
    {
        if (thematic_break(s_, p)) {
            add(p, n_, base_ | Rule | Marker);
            result_.kind = LineKind::ThematicBreak;
            result_.state = state(Block::Normal);
            return true;
        }
        if (const int level = atx_level(s_, p)) {
            atx_heading(p, level);
            return true;
        }
        if (const FenceRun fence = fence_opener(s_, p); fence.length) {
            add(p, p + fence.length, CodeBlock | Marker);
            add(p + fence.length, n_, CodeBlock);
            result_.kind = LineKind::FenceOpen;
            result_.state = state(Block::Fence);
            result_.state.fence_char = fence.ch;
            result_.state.fence_length = std::min(fence.length, MAX_FENCE);
            return true;
        }
        if (const int html = html_block_start(s_, p, interrupts_paragraph)) {
            add(p, n_, Html);
            result_.kind = LineKind::Html;
            result_.state = state(Block::Html);
            result_.state.html_end = html;
            // Kinds 1 to 5 can end on the line that opens them; the next line must then start from
            // a normal state.
            if (html <= 5 && html_block_ends(s_.sliced(p), html)) result_.state = state(Block::Normal);
            return true;
        }
        return false;
    }

    void atx_heading(int p, int level)
    {
        add(p, p + level, base_ | Heading | Marker);
        int end = n_;
        while (end > p + level && is_space(s_[end - 1])) --end;
        // An optional closing run of '#', preceded by a space.
        int close = end;
        while (close > p + level && s_[close - 1] == u'#') --close;
        // In `## a ##` the closing run [5, 7) is marked and the text ends at 5. In `# a#` the
        // character before the final `#` is a letter, so the `#` stays heading text.
        if (close < end && (close == p + level || is_space(s_[close - 1]))) {
            add(close, end, base_ | Heading | Marker);
            end = close;
        }
        // style_inline() receives styles_ directly, without the check in add(), so each path to it
        // is guarded by styled_; table_row() relies on its callers for that.
        if (styled_) style_inline(s_, p + level, end, base_ | Heading, styles_);
        result_.kind = LineKind::AtxHeading;
        result_.state = state(Block::Normal);
    }

    bool list_item()
    {
        const ItemMarker m = list_marker(s_, content_);
        if (!m.width) return false;
        const int after = content_ + m.width;
        const bool empty = blank_from(s_, after);
        // Only a list that starts at 1 and has content may interrupt a paragraph.
        if (paragraph_before_ && (empty || (m.ordered && !m.starts_at_one))) return false;
        add(content_, after, base_ | ListMarker);

        const int marker_col = indent_;
        const Indent text = skip_indent(s_, after, marker_col + m.width);
        int spaces = text.col - (marker_col + m.width);
        // The content column normally follows the text: `- a` gives 2 and `10. a` gives 4. With no
        // text, or more than four columns of space, it is placed one column after the marker.
        if (empty || spaces > 4) spaces = 1;
        // fresh_line() has already lowered list_ for a dedented line. After `- a`, the line `  -
        // b` has marker column 2, so it nests with outer 2 and list 4; a sibling `  - c` first
        // falls back to list 2 and then nests the same way.
        const bool nested = list_ > 0 && marker_col >= list_;
        outer_ = nested ? list_ : outer_;
        list_ = std::min(marker_col + m.width + spaces, MAX_COLUMN);

        if (empty) {
            // An empty item has no paragraph to continue, so the next line starts fresh, but the
            // stored list column still lets it become the item's content.
            result_.kind = LineKind::Blank;
            result_.state = state(Block::Normal);
            return true;
        }
        paragraph_before_ = false;
        if (!leaf_start(text.pos, false)) paragraph(text.pos);
        return true;
    }

    bool definition()
    {
        const int colon = link_definition(s_, content_);
        if (colon < 0) return false;
        add(content_, content_ + 1, base_ | Marker);
        add(content_ + 1, colon - 2, base_ | Link);
        add(colon - 2, colon, base_ | Marker);
        add(colon, n_, base_ | Url);
        result_.kind = LineKind::LinkDefinition;
        result_.state = state(Block::Normal);
        return true;
    }

    void table_row(int p, bool header)
    {
        int cell_start = p;
        // For `| a |` the pipes are at 0 and 4, so the cell ranges are [0, 0), [1, 4) and [5, 5).
        // Styling each cell by itself keeps an inline span from crossing a pipe.
        for (const int pipe : pipes(s_, p)) {
            style_inline(s_, cell_start, pipe, base_ | (header ? TableHeader : 0), styles_);
            add(pipe, pipe + 1, base_ | Table | Marker);
            cell_start = pipe + 1;
        }
        style_inline(s_, cell_start, n_, base_ | (header ? TableHeader : 0), styles_);
    }

    void paragraph(int p)
    {
        result_.kind = LineKind::Paragraph;
        result_.state = state(Block::Paragraph);
        // The cell count is stored for every paragraph line, as the next line may be a delimiter
        // row. The state stays Block::Paragraph even for a table header, because table_delimiter()
        // is only tried after a paragraph. Lookahead affects the kind and the styles, never the
        // state.
        result_.state.cells = row_cells(s_, p);
        if (ahead_ && table_header_follows()) {
            if (styled_) table_row(p, true);
            result_.kind = LineKind::TableHeader;
            return;
        }
        const bool heading = ahead_ && setext_underline_follows();
        if (heading) result_.kind = LineKind::SetextHeading;
        if (styled_) style_inline(s_, p, n_, base_ | (heading ? Heading : 0), styles_);
    }

    bool table_header_follows() const
    {
        // Skips fetching the next line for text without pipes.
        if (result_.state.cells == 0) return false;
        const std::optional<QString> next = ahead_(1);
        return next && classify_line(*next, result_.state).kind == LineKind::TableDelimiter;
    }

    // Whether the paragraph this line belongs to ends, within a few lines, in
    // a setext underline (which makes every line of it heading text).
    bool setext_underline_follows() const
    {
        LineState st = result_.state;
        for (int k = 1; k <= SETEXT_LOOKAHEAD; ++k) {
            const std::optional<QString> next = ahead_(k);
            if (!next) return false;
            // Each following line is classified from the state of the one before it, so lazy
            // continuations and containers are judged by the same rules as in the main pass.
            const LineResult r = classify_line(*next, st);
            if (r.kind == LineKind::SetextUnderline) return true;
            // Any other kind of line, or a change of quote depth, means the paragraph ended
            // without an underline.
            if (r.kind != LineKind::Paragraph || r.state.quote != st.quote) return false;
            st = r.state;
        }
        return false;
    }

    QStringView s_;
    const int n_;
    // prev_ and ahead_ are references, so both arguments must outlive the object. classify_line()
    // and classify_block() use the pass within a single expression, which keeps even a temporary
    // lookahead alive.
    const LineState &prev_;
    const Lookahead &ahead_;
    const bool styled_;
    std::vector<quint16> styles_;
    LineResult result_;

    int pos_ = 0;      // after the quote markers
    int quotes_ = 0;
    int content_ = 0;  // first non-blank character after the quote markers
    int indent_ = 0;   // its column, counted from after the quote markers
    bool blank_ = false;
    // Content column of the innermost list item, 0 outside lists. outer_ below is that of the item
    // around it, 0 if there is none; both are measured like indent_.
    int list_ = 0;
    int outer_ = 0;
    // Style shared by the line's text and markers: Quote inside a block quote, otherwise 0.
    quint16 base_ = 0;
    bool paragraph_before_ = false;
};

} // namespace

// Bits: 0-2 block, 3-5 quote depth, 6-11 list column, 12-17 outer list column,
// 18.. the block's own data (fence char and length, HTML end, cells).
int LineState::encode() const
{
    // Each value is clamped to its field, otherwise an oversized one would spill into its
    // neighbour. Quote 1 with list column 2 contributes 8 + 128 = 136. The widest layout, the
    // fence's, ends at bit 26, so the result is never negative.
    int packed = int(block) | std::clamp(quote, 0, MAX_QUOTE) << 3 | std::clamp(list_column, 0, MAX_COLUMN) << 6
                 | std::clamp(outer_list_column, 0, MAX_COLUMN) << 12;
    switch (block) {
    case Block::Fence:
        packed |= (fence_char == u'~' ? 1 : 0) << 18 | std::clamp(fence_length, 0, MAX_FENCE) << 19;
        break;
    case Block::Html: packed |= std::clamp(html_end, 0, 7) << 18; break;
    case Block::Paragraph:
    case Block::Table: packed |= std::clamp(cells, 0, MAX_CELLS) << 18; break;
    case Block::Normal: break;
    }
    return packed;
}

LineState LineState::decode(int packed)
{
    LineState st;
    // QSyntaxHighlighter reports -1 for a block with no state yet, as before the first line; that
    // gives the default state.
    if (packed < 0) return st;
    // Three bits can hold more values than there are blocks, so the number is capped before the
    // cast.
    st.block = Block(std::min(packed & 7, int(Block::Table)));
    st.quote = packed >> 3 & 7;
    st.list_column = packed >> 6 & 63;
    st.outer_list_column = packed >> 12 & 63;
    switch (st.block) {
    case Block::Fence:
        st.fence_char = packed >> 18 & 1 ? u'~' : u'`';
        st.fence_length = packed >> 19 & 255;
        break;
    case Block::Html: st.html_end = packed >> 18 & 7; break;
    case Block::Paragraph:
    case Block::Table: st.cells = packed >> 18 & 63; break;
    case Block::Normal: break;
    }
    return st;
}

// The length is stored as given: encode() clamps it, and closes_fence() caps it when comparing.
// The outer list column keeps its default, as in the other factories below.
LineState LineState::fence(QChar ch, int length, int quote, int list_column)
{
    LineState st;
    st.block = Block::Fence;
    st.fence_char = ch;
    st.fence_length = length;
    st.quote = quote;
    st.list_column = list_column;
    return st;
}

LineState LineState::html(int end_condition, int quote)
{
    LineState st;
    st.block = Block::Html;
    st.html_end = end_condition;
    st.quote = quote;
    return st;
}

LineState LineState::paragraph(int cells, int quote, int list_column)
{
    LineState st;
    st.block = Block::Paragraph;
    st.cells = cells;
    st.quote = quote;
    st.list_column = list_column;
    return st;
}

LineState LineState::table(int cells, int quote)
{
    LineState st;
    st.block = Block::Table;
    st.cells = cells;
    st.quote = quote;
    return st;
}

LineState LineState::in_list(int list_column, int quote)
{
    LineState st;
    st.list_column = list_column;
    st.quote = quote;
    return st;
}

LineResult classify_line(QStringView line, const LineState &previous, const Lookahead &ahead)
{
    return LinePass(line, previous, ahead).run();
}

// Passes no lookahead, so a table header or a setext heading line is reported as a plain
// Paragraph. The resulting state is the same as classify_line() gives, which suits passes that
// only need to carry the state forward.
LineResult classify_block(QStringView line, const LineState &previous)
{
    return LinePass(line, previous, {}, false).run();
}

// Works on a bare string without a line state, accepts only spaces around the markers and sets no
// limit on depth. For `> > x` it returns end 4 and depth 2.
QuoteMarkers quote_markers(QStringView s)
{
    QuoteMarkers q;
    for (;;) {
        qsizetype j = q.end;
        while (j < s.size() && j - q.end < 3 && s[j] == u' ') ++j;
        if (j >= s.size() || s[j] != u'>') break;
        // end moves only once a `>` is found, so spaces before ordinary text are left outside the
        // markers.
        q.end = j + 1;
        if (q.end < s.size() && s[q.end] == u' ') ++q.end;
        ++q.depth;
    }
    return q;
}

} // namespace lumen::md
