#pragma once
// The session's writing modes: full screen, focus, typewriter scrolling, the
// reading column, and distraction-free, which switches all four on at once
// and gives back exactly what was on before. Like the zoom they last as long
// as the window and are never written anywhere; the default layout is the
// one without any of them.
//
// Full screen is the window's own state (the window manager may also leave
// it); the other modes are what every editor and the preview are given.
#include "editor/editor_view.h"

#include <QObject>
#include <optional>

class QWidget;

namespace lumen {

class WritingModes : public QObject {
    Q_OBJECT
public:
    explicit WritingModes(QWidget *window);

    bool full_screen() const;
    void set_full_screen(bool on);

    // Focus on or off, and what it holds to: the unit stays chosen while
    // focus is off. Choosing a unit switches focus on.
    bool focus() const { return focus_; }
    FocusUnit focus_unit() const { return unit_; }
    void set_focus(bool on);
    void set_focus_unit(FocusUnit unit);

    bool typewriter() const { return typewriter_; }
    void set_typewriter(bool on);
    bool reading_column() const { return column_; }
    void set_reading_column(bool on);

    bool distraction_free() const { return before_distraction_free_.has_value(); }
    void set_distraction_free(bool on);

    // What the editors are given.
    WritingLook look() const;

signals:
    // Any mode changed, full screen included.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Modes {
        bool full_screen = false, focus = false, typewriter = false, column = false;
        FocusUnit unit = FocusUnit::Paragraph;
    };
    Modes modes() const;
    void set_modes(const Modes &m);

    QWidget *window_;
    bool focus_ = false;
    FocusUnit unit_ = FocusUnit::Paragraph;
    bool typewriter_ = false;
    bool column_ = false;
    std::optional<Modes> before_distraction_free_;
};

} // namespace lumen
