/*
 * Draws a row of tabs, each with a close button, and reports clicks by tab id. TabBar::set_items
 * matches the new list by id against the buttons it holds, reuses, creates or deletes them, then
 * places them side by side from their size hints. A click leaves TabButton or TabCloseButton as a
 * plain signal, and TabBar adds the id. The tabs live in strip_, a child that may be wider than
 * the bar.
 */
#include "view/tab_bar.h"

#include "platform/colors.h"
#include "view/icons.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumen {

namespace {
constexpr int PAD_X = 12;
constexpr int CLOSE_GAP = 6;
constexpr int CLOSE_SIZE = 12; // the icon itself; its hover background is as large
constexpr int LABEL_PX = 12;

// sizeHint measures with this font and paintEvent draws with it; if the two differed, labels would
// be cut or leave a gap.
QFont label_font(const QWidget *w)
{
    QFont f = w->font();
    f.setPixelSize(LABEL_PX);
    return f;
}
} // namespace

TabCloseButton::TabCloseButton(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(CLOSE_SIZE, CLOSE_SIZE);
}

QSize TabCloseButton::sizeHint() const { return {CLOSE_SIZE, CLOSE_SIZE}; }

void TabCloseButton::set_palette(const Palette &palette)
{
    palette_ = palette;
    update();
}

void TabCloseButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (hover_) {
        p.setPen(Qt::NoPen);
        p.setBrush(to_qcolor(palette_.subtle));
        p.drawRoundedRect(rect(), 3, 3);
    }
    p.drawPixmap(QPoint(0, 0), icon_pixmap(Icon::Close, CLOSE_SIZE, to_qcolor(palette_.muted), devicePixelRatioF()));
}

void TabCloseButton::enterEvent(QEnterEvent *) { hover_ = true; update(); }
void TabCloseButton::leaveEvent(QEvent *) { hover_ = false; update(); }
// An ignored press would be passed on to the tab, the parent widget.
void TabCloseButton::mousePressEvent(QMouseEvent *e) { e->accept(); }

void TabCloseButton::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    e->accept(); // the tab itself does not also activate a tab that is closing
}

TabButton::TabButton(TabId id, QWidget *parent) : QWidget(parent), id_(id), close_(new TabCloseButton(this))
{
    setObjectName(QStringLiteral("tab-%1").arg(id));
    close_->setObjectName(QStringLiteral("tab-close-%1").arg(id));
    setCursor(Qt::PointingHandCursor);
}

void TabButton::set_item(const TabItem &item, const Palette &palette)
{
    // Compared before label_ is overwritten; the palette and the active state do not change the
    // width.
    const bool resized = item.label != label_;
    label_ = item.label;
    active_ = item.active;
    palette_ = palette;
    close_->set_palette(palette);
    if (resized) updateGeometry();
    update();
}

QSize TabButton::sizeHint() const
{
    const int text = QFontMetrics(label_font(this)).horizontalAdvance(label_);
    // A label 50 px wide gives 12 + 50 + 6 + 12 + 12 = 92 px. resizeEvent and paintEvent divide
    // the width by the same constants, so the three must change together.
    return {PAD_X + text + CLOSE_GAP + CLOSE_SIZE + PAD_X, TabBar::HEIGHT - 1};
}

void TabButton::resizeEvent(QResizeEvent *)
{
    close_->move(width() - PAD_X - CLOSE_SIZE, (height() - CLOSE_SIZE) / 2);
}

void TabButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (active_) {
        p.fillRect(rect(), to_qcolor(palette_.surface));
        p.fillRect(QRect(0, height() - 2, width(), 2), to_qcolor(palette_.accent));
    }
    p.setFont(label_font(this));
    p.setPen(to_qcolor(active_ ? palette_.body : palette_.muted));
    const QRect text_rect(PAD_X, 0, width() - 2 * PAD_X - CLOSE_GAP - CLOSE_SIZE, height());
    p.drawText(text_rect, Qt::AlignVCenter | Qt::AlignLeft, label_);
}

void TabButton::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

TabBar::TabBar(QWidget *parent) : QWidget(parent), strip_(new QWidget(this))
{
    setObjectName(QStringLiteral("tab-bar"));
    setFixedHeight(HEIGHT);
}

TabButton *TabBar::button(TabId id) const
{
    auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second;
}

void TabBar::set_items(const std::vector<TabItem> &items, const Palette &palette)
{
    // items_ holds no list before the first call, so even an empty first list gets through.
    if (items_ == items && palette == palette_) return;
    items_ = items;
    palette_ = palette;
    std::map<TabId, TabButton *> kept;
    for (const TabItem &item : items) {
        TabButton *b = button(item.id);
        if (!b) {
            b = new TabButton(item.id, strip_);
            // The lambdas outlive the loop's item, so they hold a copy of the id.
            const TabId id = item.id;
            connect(b, &TabButton::clicked, this, [this, id] { emit tab_clicked(id); });
            connect(b->close_button(), &TabCloseButton::clicked, this, [this, id] { emit close_clicked(id); });
            b->show();
        }
        b->set_item(item, palette);
        kept[item.id] = b;
        // What stays in buttons_ after the loop has no item any more and is deleted below. Each id
        // must occur once in items, as the map has one button per id.
        buttons_.erase(item.id);
    }
    for (auto &[id, b] : buttons_) delete b;
    buttons_ = std::move(kept);
    // Order follows the items.
    int x = 0;
    for (const TabItem &item : items) {
        TabButton *b = buttons_[item.id];
        const QSize hint = b->sizeHint();
        b->setGeometry(x, 0, hint.width(), hint.height());
        x += hint.width();
    }
    // Hints of 92 and 70 px put the second tab at x = 92 and make the strip 162 px wide. Its
    // height leaves the bar's bottom row free for the border.
    strip_->setGeometry(0, 0, std::max(x, 1), HEIGHT - 1);
    update();
}

void TabBar::relayout() { strip_->move(0, 0); }

void TabBar::resizeEvent(QResizeEvent *) { relayout(); }

void TabBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), to_qcolor(palette_.background));
    p.fillRect(QRect(0, height() - 1, width(), 1), to_qcolor(palette_.border));
}

} // namespace lumen
