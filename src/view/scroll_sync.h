#pragma once
// Keeps the editor's view and the preview's on the same place of the
// document. The side the user moves leads and the other follows; a move
// made to follow is never taken for a lead, so nothing echoes back. Neither
// side's text cursor moves.
//
// A place is a source line with a fraction: the editor's top visible line
// and how far the view is into its wrapped lines; in the preview, the piece
// that holds that line, at the same fraction of the piece's lines. At the
// very start and end of either side the other sits at its end too.
//
// Every step costs a few binary searches and laying out the pieces that come
// into view, whatever the document's size.
#include <QObject>
#include <QPointer>

namespace lumen {

class EditorView;
class PreviewView;

class ScrollSync : public QObject {
    Q_OBJECT
public:
    explicit ScrollSync(PreviewView *preview, QObject *parent = nullptr);

    // The editor on show (null: none). A new one leads: the preview goes to
    // its place once it shows that editor's document.
    void set_editor(EditorView *editor);
    // Places the preview where the editor is now (after a layout change).
    void follow_editor();
    // Places the editor where the preview is now.
    void follow_preview();
    // Puts source line `line` (from 1) at the top of the preview as far as
    // it scrolls, for a move of the editor made while it is hidden (its
    // view does not report moving then); the editor still leads.
    void show_line(int line);
    // After either side changed size: the follower goes back to the
    // leader's place, once the layout has settled.
    void refollow_later();

    // The source line (from 1) piece `index` starts on; 0 when unknown.
    int source_line_of(int index) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void editor_moved();
    void preview_moved();
    void preview_rendered();
    void editor_edited();
    void place_preview();
    void place_editor();
    void reveal_cursor_line();
    void watch_viewport();
    // The editor set, while its widget stands (it goes with its tab).
    EditorView *editor() const { return editor_widget_ ? editor_ : nullptr; }

    PreviewView *preview_;
    EditorView *editor_ = nullptr;
    QPointer<QWidget> editor_widget_;
    QPointer<QWidget> preview_viewport_; // the preview's scroll area viewport, once it has one
    QMetaObject::Connection scroll_connection_, edit_connection_;
    enum class Leader { Editor, Preview } leader_ = Leader::Editor;
    bool following_ = false; // inside a move made to follow
    bool edited_ = false;    // the text changed since the last render was placed
    bool refollow_pending_ = false;
};

} // namespace lumen
