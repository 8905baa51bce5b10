#pragma once
// The editor's find and replace bar, along its bottom edge.
//
// Find is incremental: each change of the query selects the first match at or
// after where the search started. Enter/F3 go to the next match and
// Shift+Enter/Shift+F3 to the previous one, wrapping at either end; the count
// reads "3 of 12". Escape closes the bar and gives focus back to the editor.
// The replace row (Ctrl+H) replaces the selected match and moves on, or
// replaces every match as one undo step.
#include "core/palette.h"

#include <QWidget>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class QToolButton;

namespace lumen {

class LinePieces;

// Start positions of the non-overlapping occurrences of `query` in `text`.
std::vector<int> find_all(const QString &text, const QString &query, Qt::CaseSensitivity cs);

class SearchBar : public QWidget {
    Q_OBJECT
public:
    // Matches are kept as offsets in the logical text of `pieces` (the
    // editor's text with very long lines whole), so a match may span pieces.
    SearchBar(QPlainTextEdit *editor, const LinePieces *pieces, QWidget *parent);

    // Shows the bar (with the replace row when asked), seeds the query from a
    // one-line selection and puts the focus in the query field.
    void open(bool with_replace);
    void close_bar();
    void find_next();
    void find_previous();
    // Replaces the selected match (if the selection is one) and selects the next.
    void replace_one();
    void replace_all();
    void set_case_sensitive(bool on);

    bool replace_shown() const;
    QString status_text() const;
    QString query() const;
    QLineEdit *query_field() const { return query_field_; }
    QLineEdit *replacement_field() const { return replacement_field_; }
    QToolButton *case_button() const { return case_button_; }

    // Matches overlapping document positions [from, to), as document
    // (start, length), at most `limit` of them.
    std::vector<std::pair<int, int>> matches_between(int from, int to, int limit);

    void set_palette(const Palette &palette);

signals:
    void matches_changed();
    // Before a search of the whole text: the editor puts in whatever part
    // of a document is still to go in (CodeEditor::need_whole_text()).
    void whole_text_needed();
    void height_changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ensure_matches();
    void invalidate();
    void search_from(int position);
    void select_match(int index);
    // Index of the match the editor's selection is, or -1.
    int selected_match();
    void update_status();
    bool handle_key(QKeyEvent *event, bool in_replacement);
    int to_logical(int position) const;
    int to_document(int offset) const;
    void select_logical(int from, int to);

    QPlainTextEdit *editor_;
    const LinePieces *pieces_;
    QLineEdit *query_field_;
    QLineEdit *replacement_field_;
    QLabel *status_;
    QToolButton *case_button_;
    QToolButton *previous_button_;
    QToolButton *next_button_;
    QToolButton *close_button_;
    QToolButton *replace_button_;
    QToolButton *replace_all_button_;
    QWidget *replace_row_;
    QTimer *recount_;

    Qt::CaseSensitivity case_ = Qt::CaseInsensitive;
    int anchor_ = 0; // where the incremental search started
    std::vector<int> matches_; // logical offsets
    bool matches_valid_ = false;
    QString note_; // shown instead of the count until the next change
};

} // namespace lumen
