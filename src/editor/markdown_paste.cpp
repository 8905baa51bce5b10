/*
 * Turns HTML into Markdown by running pandoc on several pieces of it at once, then puts the pieces
 * together and hands them to a callback. One paste is under way at a time and the others queue;
 * its pieces share arrays indexed by batch number and a count of those still out. A result passes
 * through batch_done, which may send it round again by way of JSON, to batch_finished, and the
 * last one in inserts the text and starts the next paste. If pandoc is missing or a batch fails,
 * the whole paste goes in as plain text.
 */
#include "editor/markdown_paste.h"

#include "editor/paste_tables.h"

#include <QTextDocumentFragment>

namespace lumen {

// convert_with_simple_tables swaps the --from and --to entries by their exact text, so a change to
// either must be made there too.
QStringList html_to_markdown_arguments()
{
    return {QStringLiteral("--sandbox"), QStringLiteral("--from=html-native_divs"),
            QStringLiteral("--to=gfm-raw_html"),
            QStringLiteral("--wrap=none")};
}

QString tidy_pasted_markdown(const QByteArray &pandoc_output)
{
    // Leading spaces are kept: they may be an indented code block's.
    QString text = QString::fromUtf8(pandoc_output);
    qsizetype from = 0;
    while (from < text.size() && (text[from] == u'\n' || text[from] == u'\r')) ++from;
    // Stopping at from keeps the length from going negative: "\n \n" gives from = to = 1 and an
    // empty string.
    qsizetype to = text.size();
    while (to > from && text[to - 1].isSpace()) --to;
    return text.sliced(from, to - from);
}

QString plain_text_of_html(const QString &html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

namespace {

bool is_void_element(QStringView name)
{
    static const QStringList names{"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta",
                                   "source", "track", "wbr"};
    return names.contains(name.toString(), Qt::CaseInsensitive);
}

// A batch may end only after one of these. Cutting after a top-level <b> would split a running
// sentence, as batches are joined with a blank line.
bool ends_a_block(QStringView name)
{
    static const QStringList names{"p", "div", "ul", "ol", "dl", "table", "pre", "blockquote", "h1", "h2", "h3",
                                   "h4", "h5", "h6", "section", "article", "figure", "hr"};
    return names.contains(name.toString(), Qt::CaseInsensitive);
}

} // namespace

QStringList split_html_blocks(const QString &html, qsizetype batch_size)
{
    // With batch_size 12288, anything under 18432 characters stays whole.
    if (html.size() < batch_size * 3 / 2) return {html};
    QStringList batches;
    qsizetype batch_start = 0, i = 0;
    int depth = 0;
    const qsizetype n = html.size();
    while (i < n) {
        if (html[i] != u'<') { ++i; continue; }
        // Comments are skipped whole, since tags inside them would upset the depth count.
        if (QStringView(html).sliced(i).startsWith(u"<!--")) {
            const qsizetype end = html.indexOf(QStringLiteral("-->"), i + 4);
            if (end < 0) return {html};
            i = end + 3;
            continue;
        }
        const bool closing = i + 1 < n && html[i + 1] == u'/';
        qsizetype name_end = i + (closing ? 2 : 1);
        while (name_end < n && (html[name_end].isLetterOrNumber() || html[name_end] == u'-')) ++name_end;
        const QStringView name = QStringView(html).sliced(i + (closing ? 2 : 1), name_end - i - (closing ? 2 : 1));
        const qsizetype tag_end = html.indexOf(u'>', name_end);
        if (tag_end < 0) return {html};
        if (name.isEmpty()) { i = tag_end + 1; continue; } // <!DOCTYPE>, <?xml?>, a stray "<"
        // Script and style bodies may hold "<" that opens no tag, so the scan jumps past their
        // closing tag.
        if (!closing && (name.compare(u"script", Qt::CaseInsensitive) == 0 || name.compare(u"style", Qt::CaseInsensitive) == 0)) {
            const qsizetype end = html.indexOf(QStringLiteral("</") + name.toString(), tag_end, Qt::CaseInsensitive);
            const qsizetype close = end < 0 ? -1 : html.indexOf(u'>', end);
            if (close < 0) return {html};
            i = close + 1;
            continue;
        }
        const bool self_closing = html[tag_end - 1] == u'/';
        // "<p>a</p>" goes to 1 and back to 0; "<p>a<p>b" ends at 2, and the HTML is then returned
        // uncut.
        if (!is_void_element(name) && !self_closing) depth += closing ? -1 : 1;
        if (depth < 0) return {html};
        i = tag_end + 1;
        if (depth == 0 && (closing || is_void_element(name)) && ends_a_block(name) && i - batch_start >= batch_size) {
            batches << html.sliced(batch_start, i - batch_start);
            batch_start = i;
        }
    }
    if (depth != 0) return {html};
    if (batch_start < n) batches << html.sliced(batch_start);
    return batches;
}

MarkdownPaste::MarkdownPaste(Insert insert, QObject *parent) : QObject(parent), insert_(std::move(insert)) {}

MarkdownPaste::~MarkdownPaste()
{
    // ~QObject would delete these children only after the members their callbacks use are gone, so
    // they go first.
    for (const QPointer<PandocRun> &run : runs_)
        if (run) delete run.data();
}

void MarkdownPaste::paste(const QString &html)
{
    waiting_.push_back(html);
    if (!busy()) next();
}

void MarkdownPaste::next()
{
    if (waiting_.empty()) return;
    html_ = std::move(waiting_.front());
    waiting_.pop_front();
    const QString program = pandoc_program();
    if (program.isEmpty()) {
        // Nothing is pending on this path, so the call below drains the queue at once.
        insert_(plain_text_of_html(html_));
        next();
        return;
    }
    // Eight batches at most, each worth a process of its own.
    const QStringList batches = split_html_blocks(html_, std::max<qsizetype>(12 * 1024, html_.size() / 8));
    batch_html_ = batches;
    // The slots and the count are set before any run starts, because the callbacks index and
    // decrement them.
    runs_.assign(size_t(batches.size()), nullptr);
    batches_.assign(size_t(batches.size()), QString());
    pending_ = int(batches.size());
    failed_ = false;
    for (int i = 0; i < int(batches.size()); ++i) {
        runs_[size_t(i)] = new PandocRun(
            program, html_to_markdown_arguments(), batches[i].toUtf8(),
            [this, i](PandocResult result) { batch_done(i, result); }, PandocRun::DEFAULT_TIME_LIMIT_MS, this);
    }
}

void MarkdownPaste::batch_done(int index, const PandocResult &result)
{
    if (!result.error && has_unwritten_table(QString::fromUtf8(result.output))) {
        if (PandocRun *run = runs_[size_t(index)]) run->deleteLater();
        // pending_ is left alone: the batch still counts as out until its second conversion ends.
        convert_with_simple_tables(index);
        return;
    }
    batch_finished(index, result);
}

void MarkdownPaste::convert_with_simple_tables(int index)
{
    const QString program = pandoc_program();
    QStringList read = html_to_markdown_arguments();
    read.replaceInStrings(QStringLiteral("--to=gfm-raw_html"), QStringLiteral("--to=json"));
    runs_[size_t(index)] = new PandocRun(
        program, read, batch_html_[index].toUtf8(),
        [this, index, program](PandocResult json) {
            if (PandocRun *run = runs_[size_t(index)]) run->deleteLater();
            const std::optional<QByteArray> simple = json.error ? std::nullopt : with_simple_tables(json.output);
            if (!simple) return batch_finished(index, {{}, QStringLiteral("unreadable")});
            QStringList write = html_to_markdown_arguments();
            write.replaceInStrings(QStringLiteral("--from=html-native_divs"), QStringLiteral("--from=json"));
            // This result goes straight to batch_finished, so a table is retried only once.
            runs_[size_t(index)] = new PandocRun(
                program, write, *simple, [this, index](PandocResult md) { batch_finished(index, md); },
                PandocRun::DEFAULT_TIME_LIMIT_MS, this);
        },
        PandocRun::DEFAULT_TIME_LIMIT_MS, this);
}

void MarkdownPaste::batch_finished(int index, const PandocResult &result)
{
    if (PandocRun *run = runs_[size_t(index)]) run->deleteLater();
    runs_[size_t(index)] = nullptr;
    // The other batches are still awaited after a failure, so no run of this paste reports into
    // the next one's slots.
    if (result.error) failed_ = true;
    else batches_[size_t(index)] = tidy_pasted_markdown(result.output);
    if (--pending_ > 0) return;
    QStringList blocks;
    for (const QString &batch : batches_)
        if (!batch.isEmpty()) blocks << batch;
    // A page pandoc cannot read still pastes its text.
    insert_(failed_ ? plain_text_of_html(html_) : blocks.join(QStringLiteral("\n\n")));
    next();
}

} // namespace lumen
