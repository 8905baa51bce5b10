#pragma once
// A tab's editor as the main window sees it: a widget to place, theme and
// switch between, and a view the scroll sync reads and moves. The window
// knows nothing else of the editor; how the editor holds its text (very long
// lines in several blocks, wrapped lines) stays on the editor's side.
//
// Places are logical source lines from 1 with a fraction: 12.25 is a quarter
// of the way into line 12, by its wrapped rows, or by its characters in a
// line long enough to be held in pieces.
//
// How the window finds it: the workspace holds each tab's input as a
// TextInput, which knows no widgets and must not know this interface (the
// workspace sits below the editor). The editor layer made that input, so it
// is the one to recognise it: editor_view_of() answers for the inputs this
// layer made and null for any other, such as the tests' in-memory input.
// That keeps the one lookup next to the type it looks for, and needs no
// registry that must be handed to the window and kept in step with the tabs.
#include "core/palette.h"

#include <QMetaObject>
#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace lumen {

class TextInput;

// How the text is set for writing, for the session. Focus dims everything
// outside the caret's sentence, line (the row on screen) or paragraph; the
// typewriter keeps the caret's line at the middle of the view; the reading
// column sets the text in a centred column of a comfortable measure when
// the pane is wider than that.
enum class FocusUnit { Off, Sentence, Line, Paragraph };

struct WritingLook {
    FocusUnit focus = FocusUnit::Off;
    bool typewriter = false;
    bool reading_column = false;
    bool operator==(const WritingLook &) const = default;
};

class EditorView {
public:
    // The widget to place in the window. It lives as long as the tab's
    // input; watch it (QPointer) to learn when the view is gone.
    virtual QWidget *widget() = 0;
    // Cheap when the palette is the one already applied.
    virtual void set_palette(const Palette &palette) = 0;
    // Off while every key is a command (the modal Normal mode): typing,
    // pastes, cuts, drops and input methods are refused.
    virtual void set_user_edits_enabled(bool on) = 0;
    // On while the text is not there yet (its file is still read): keys
    // typed into the editor wait instead of being refused, and go in, in the
    // order typed, once it is turned off again, as if typed then.
    virtual void set_typing_held(bool on) = 0;
    // The session's zoom (1 = 100 %) of the text, the gutter following;
    // cheap when it is the one already applied.
    virtual void set_zoom(double factor) = 0;
    // Cheap when it is the look already applied.
    virtual void set_writing_look(const WritingLook &look) = 0;

    // The logical line at the top of the view, with how far into it the view is.
    virtual double top_line() const = 0;
    // Puts `line` (a place as top_line() gives it) at the top, as far as
    // the view can scroll.
    virtual void scroll_to_line(double line) = 0;
    // Whether the view is scrolled to its start (or its end, `end`), and
    // scrolling there. The edges are places of their own: a short last line
    // can be on show without being at the top.
    virtual bool at_edge(bool end) const = 0;
    virtual void scroll_to_edge(bool end) = 0;
    // The logical line (from 1) the text cursor is on.
    virtual int cursor_line() const = 0;

    // Calls `call` whenever the view scrolls, for whatever reason (the
    // user, an edit, scroll_to_*), and whenever the text changes. Each ends
    // with `context` or when the returned connection is broken.
    virtual QMetaObject::Connection on_scrolled(QObject *context, std::function<void()> call) = 0;
    virtual QMetaObject::Connection on_edited(QObject *context, std::function<void()> call) = 0;
    // The selected text as the document has it (no piece breaks), and a
    // call whenever the selection changes.
    virtual QString selected_text() const = 0;
    virtual QMetaObject::Connection on_selection_changed(QObject *context, std::function<void()> call) = 0;
    // Calls `call` with a link's destination when the user Ctrl+clicks it.
    virtual QMetaObject::Connection on_link_activated(QObject *context,
                                                      std::function<void(const QString &)> call) = 0;

    // The find bar: opened (with the replace field when `replace`) with the
    // focus in it, and the next or previous match of its query (the bar
    // opens instead when there is no query yet).
    virtual void open_search(bool replace) = 0;
    virtual void find_again(bool backward) = 0;
    // Selects the next misspelt word after the selection (wrapping) and
    // opens its suggestions there; `text` is the tab's whole text. The walk
    // runs off the UI thread; the selection comes when it is done.
    virtual void next_misspelling(const QString &text) = 0;

protected:
    // Never deleted through this interface: the tab's input owns the editor.
    ~EditorView() = default;
};

// The editor view behind `input`; null when `input` was not made by this
// layer (it then has no view to show).
EditorView *editor_view_of(TextInput &input);

} // namespace lumen
