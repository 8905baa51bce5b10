#pragma once
// "Go to Heading": a popup over the window with a filter field above the
// document's headings, each indented by its level and shown with its line
// number. Typing filters (every typed word, in any case); Up, Down, Page Up
// and Page Down move the selection while the field has the keys; Enter or a
// click chooses; Esc, or a click outside, closes with nothing chosen.
//
// It is a popup window, so while it is open it has every key: the modal
// mode's interceptor and the window's shortcuts stay out of its way.
//
// The filter reads only the outline's titles, never the text.
#include "core/markdown/outline.h"
#include "core/palette.h"

#include <QFrame>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QListView;

namespace lumen {

class OutlineModel;

class OutlinePopup : public QFrame {
    Q_OBJECT
public:
    explicit OutlinePopup(QWidget *window);
    ~OutlinePopup() override;

    // Shows the outline's headings over the window, with the heading
    // `cursor_line` (from 0) lies under selected.
    void open(std::shared_ptr<const Outline> outline, int cursor_line, const Palette &palette);

    QLineEdit *filter_field() const { return filter_; }
    QListView *list() const { return list_; }
    // "No headings" or "No matching headings" when nothing is listed, else empty.
    QString empty_text() const;

signals:
    // The user chose the heading that starts on `line` (from 0).
    void chosen(int line);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refilter();
    void select_row(int row);
    void choose_current();
    void apply_palette(const Palette &palette);
    void place();

    QLineEdit *filter_ = nullptr;
    QListView *list_ = nullptr;
    QLabel *empty_ = nullptr;
    OutlineModel *model_ = nullptr;
    class Delegate;
    Delegate *delegate_ = nullptr;
    std::shared_ptr<const Outline> outline_;
    std::optional<Palette> palette_;
};

} // namespace lumen
