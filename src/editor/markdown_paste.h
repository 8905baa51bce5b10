#pragma once
// Rich text from the clipboard (a browser's, a word processor's, another
// Lumenpad's Copy Preview) made Markdown of the editor's dialect by pandoc's
// HTML reader and its GitHub-flavoured writer with raw HTML off: headings,
// emphasis, strong, strike-through, links, nested lists, quotes, code, pipe
// tables, images with their alternative text. Scripts, styles, comments and
// tags it does not know are dropped, never pasted as HTML (a page's <div>s are
// read as their content: with attributes, pandoc would write them as HTML). pandoc runs in its
// sandbox, so a page cannot make it read a file or fetch anything.
//
// Chosen over Qt's HTML-to-Markdown on real clipboard contents: Qt's loses
// strike-through and quotes, breaks code blocks and bold that ends a
// paragraph, and leaves "|" in table cells unescaped.
#include "platform/pandoc.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

namespace lumen {


QStringList html_to_markdown_arguments();
// pandoc's output as it goes into the text: no line breaks at its start
// nor white space at its end, so a phrase pasted into a line stays in the
// line.
QString tidy_pasted_markdown(const QByteArray &pandoc_output);
// What goes in when pandoc cannot convert: the HTML's text alone.
QString plain_text_of_html(const QString &html);

// A long paste cut between its top-level blocks into batches of about
// `batch_size` characters, which pandoc converts side by side: its HTML
// reader takes some 2.5 ms a kilobyte, a 100 KB page a quarter of a second
// in one process. The whole text in one batch when it is short, or when its
// tags do not nest as they should (a cut could then fall inside an element).
QStringList split_html_blocks(const QString &html, qsizetype batch_size);

// Converts pastes one after the other, in the order they were asked for,
// each in a pandoc process, and hands each result to `insert` on this thread.
// Pastes not converted yet are dropped with this object.
class MarkdownPaste : public QObject {
    Q_OBJECT
public:
    using Insert = std::function<void(const QString &markdown)>;
    MarkdownPaste(Insert insert, QObject *parent = nullptr);
    ~MarkdownPaste() override;

    void paste(const QString &html);
    bool busy() const { return pending_ > 0; }

private:
    void next();
    void batch_done(int index, const PandocResult &result);
    // pandoc wrote "[TABLE]" for a table of batch `index`: it goes again
    // through pandoc's JSON with its tables made simple (paste_tables.h).
    void convert_with_simple_tables(int index);
    void batch_finished(int index, const PandocResult &result);

    Insert insert_;
    std::deque<QString> waiting_;
    // The paste under way: its HTML, its batches' runs and results.
    QString html_;
    std::vector<QPointer<PandocRun>> runs_;
    QStringList batch_html_;
    std::vector<QString> batches_;
    int pending_ = 0;
    bool failed_ = false;
};

} // namespace lumen
