/*
 * Shows a document's headings in a popup list under a filter field, and emits the chosen heading's
 * line. Opening it stores the outline, fills the list and preselects the heading at the cursor;
 * each edit of the field then refills the list and selects its first row. The model holds only
 * indices into the shared outline, and a delegate paints the rows from its roles. Keyboard focus
 * stays in the field, so an event filter there passes movement keys to the list and handles Enter
 * and Escape.
 */
#include "view/outline_popup.h"

#include "platform/colors.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace lumen {

namespace {

constexpr int LEVEL_INDENT = 16;
constexpr int ROW_PADDING = 10;
constexpr int LINE_ROLE = Qt::UserRole;
constexpr int LEVEL_ROLE = Qt::UserRole + 1;

} // namespace

// The listed headings: indices into the outline, nothing copied.
class OutlineModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // Outline and rows change together inside one reset, so the view never pairs old rows with a
    // new outline. Each row must be a valid index into that outline's headings.
    void show(std::shared_ptr<const Outline> outline, std::vector<int> rows)
    {
        beginResetModel();
        outline_ = std::move(outline);
        rows_ = std::move(rows);
        endResetModel();
    }
    // With rows_ {0, 3}, row 1 gives heading 3. Nothing is checked here: callers pass a row that
    // is in the list.
    const Heading &heading(int row) const { return outline_->headings()[size_t(rows_[size_t(row)])]; }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(rows_.size())) return {};
        const Heading &h = heading(index.row());
        switch (role) {
        case Qt::DisplayRole: return h.title;
        case LINE_ROLE: return h.line;
        case LEVEL_ROLE: return h.level;
        default: return {};
        }
    }

private:
    std::shared_ptr<const Outline> outline_;
    std::vector<int> rows_;
};

// A row: the title indented by its level, the line number at the right.
class OutlinePopup::Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QColor number_colour;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        // With the text cleared the style draws only the row's background and selection; title and
        // number are painted by hand below.
        o.text.clear();
        const QWidget *w = option.widget;
        w->style()->drawControl(QStyle::CE_ItemViewItem, &o, painter, w);
        const QRect r = option.rect.adjusted(ROW_PADDING, 0, -ROW_PADDING, 0);
        // Lines count from 0 inside the program and from 1 on screen.
        const QString number = QString::number(index.data(LINE_ROLE).toInt() + 1);
        const int number_width = option.fontMetrics.horizontalAdvance(number);
        // Level 1 starts at the edge and level 3 is indented by 2 * 16 = 32 pixels; the clamp
        // keeps a level outside 1 to 6 from giving a negative or huge indent.
        const int indent = LEVEL_INDENT * (std::clamp(index.data(LEVEL_ROLE).toInt(), 1, 6) - 1);
        // Room for the number and a gap is taken off the right, so a long title is elided before
        // it reaches the number.
        const QRect title_rect = r.adjusted(indent, 0, -(number_width + ROW_PADDING), 0);
        painter->save();
        painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                  : QPalette::Text));
        painter->drawText(title_rect, Qt::AlignVCenter | Qt::AlignLeft,
                          option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, title_rect.width()));
        painter->setPen(number_colour);
        painter->drawText(r, Qt::AlignVCenter | Qt::AlignRight, number);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), option.fontMetrics.height() + 10};
    }
};

OutlinePopup::OutlinePopup(QWidget *window) : QFrame(window, Qt::Popup)
{
    setObjectName(QStringLiteral("outline-popup"));
    setFrameShape(QFrame::StyledPanel);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("outline-filter"));
    filter_->setPlaceholderText(tr("Go to heading"));
    filter_->setClearButtonEnabled(false);
    column->addWidget(filter_);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("outline-list"));
    list_->setUniformItemSizes(true); // thousands of rows: one measure for all
    // A click on the list must not take the keyboard from the filter field, where eventFilter()
    // listens.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    model_ = new OutlineModel(this);
    list_->setModel(model_);
    // The view does not take ownership of its delegate, so the list is made its parent to have it
    // deleted along with it.
    delegate_ = new Delegate(list_);
    list_->setItemDelegate(delegate_);
    column->addWidget(list_, 1);
    empty_ = new QLabel(this);
    empty_->setObjectName(QStringLiteral("outline-empty"));
    empty_->setAlignment(Qt::AlignCenter);
    column->addWidget(empty_, 1);
    empty_->hide();

    filter_->installEventFilter(this);
    connect(filter_, &QLineEdit::textChanged, this, &OutlinePopup::refilter);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex &index) {
        // choose_current() reads the list's current index, so the clicked row is made current
        // first.
        select_row(index.row());
        choose_current();
    });
}

OutlinePopup::~OutlinePopup() = default;

// The label keeps its text while hidden, so the row count decides whether that text counts.
QString OutlinePopup::empty_text() const { return model_->rowCount() == 0 ? empty_->text() : QString(); }

void OutlinePopup::open(std::shared_ptr<const Outline> outline, int cursor_line, const Palette &palette)
{
    outline_ = std::move(outline);
    if (palette_ != palette) apply_palette(palette);
    {
        // Clearing the field would run refilter() through textChanged, but only if it held text.
        // With the signal blocked, the call below is the one refill in either case.
        const QSignalBlocker quiet(filter_);
        filter_->clear();
    }
    refilter();
    // With the field empty every heading is listed: rows are headings.
    const int current = outline_->heading_at(cursor_line);
    // When heading_at() gives a negative index, the first row, selected by refilter(), stays
    // selected.
    if (current >= 0) select_row(current);
    place();
    show();
    raise();
    activateWindow();
    filter_->setFocus(Qt::PopupFocusReason);
    // The earlier scroll came before place() set the popup's size, so the row is centred again now
    // that the list is laid out.
    if (list_->currentIndex().isValid()) list_->scrollTo(list_->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void OutlinePopup::refilter()
{
    model_->show(outline_, outline_->matching(filter_->text()));
    const bool none = model_->rowCount() == 0;
    // Tells a document without headings from a filter that matches none. The text is set even when
    // rows exist, but the label is hidden then.
    empty_->setText(outline_->empty() ? tr("No headings") : tr("No matching headings"));
    list_->setVisible(!none);
    empty_->setVisible(none);
    // Enter therefore takes the first match straight after typing; with no rows this does nothing.
    select_row(0);
}

void OutlinePopup::select_row(int row)
{
    // Out-of-range rows are ignored and leave the selection as it is, which lets refilter() ask
    // for row 0 of an empty list.
    if (row < 0 || row >= model_->rowCount()) return;
    const QModelIndex index = model_->index(row);
    list_->setCurrentIndex(index);
    list_->scrollTo(index);
}

void OutlinePopup::choose_current()
{
    const QModelIndex index = list_->currentIndex();
    // With nothing listed, Enter leaves the popup open.
    if (!index.isValid()) return;
    const int line = model_->heading(index.row()).line;
    // The popup closes before the signal goes out, because the receiver may hand the keyboard to
    // the editor. The line was copied beforehand, so nothing is read from the model after closing.
    close();
    emit chosen(line);
}

bool OutlinePopup::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps a handled key from the field; other keys fall through to it and edit
    // the filter.
    if (watched == filter_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The list moves its selection; the field keeps the keys.
            QCoreApplication::sendEvent(list_, key);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            choose_current();
            return true;
        case Qt::Key_Escape:
            close();
            return true;
        default: break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void OutlinePopup::keyPressEvent(QKeyEvent *event)
{
    // Covers Escape when the popup itself, not the field, receives the key.
    if (event->key() == Qt::Key_Escape) close();
    else QFrame::keyPressEvent(event);
}

void OutlinePopup::apply_palette(const Palette &p)
{
    // Remembered so that open() rebuilds the style sheet only when the palette differs.
    palette_ = p;
    const auto css = [](const Hsla &c) { return to_qcolor(c).name(); };
    setStyleSheet(QStringLiteral(
        "#outline-popup { background: %1; border: 1px solid %2; border-radius: 8px; }"
        "#outline-filter { background: %3; color: %4; border: 1px solid %2; border-radius: 6px; padding: 4px 8px; }"
        "#outline-list { background: %1; color: %4; border: none; outline: none;"
        " selection-background-color: %5; selection-color: %4; }"
        "#outline-empty { color: %6; padding: 16px; }")
        .arg(css(p.surface), css(p.border), css(p.background), css(p.body), css(p.subtle), css(p.muted)));
    // The delegate paints the line numbers itself, so their colour is passed to it directly and
    // not through the style sheet.
    delegate_->number_colour = to_qcolor(p.muted);
}

void OutlinePopup::place()
{
    // Over the window's upper middle, as wide as reads well.
    QWidget *window = parentWidget()->window();
    const QRect area = window->rect();
    // A window 1000 wide and 700 high gives min(600, 920) = 600 by min(480, 580) = 480. One 250
    // wide gives max(200, 170) = 200, so the popup never gets narrower than 200 pixels, even in a
    // smaller window.
    const int width = std::min(600, std::max(200, area.width() - 80));
    const int height = std::min(480, std::max(120, area.height() - 120));
    // A popup is a top-level window placed in screen coordinates, hence the mapping. In the
    // 1000-pixel window it starts 200 pixels from the left and 48 from the top.
    const QPoint top_left = window->mapToGlobal(QPoint((area.width() - width) / 2, 48));
    setGeometry(QRect(top_left, QSize(width, height)));
}

} // namespace lumen
