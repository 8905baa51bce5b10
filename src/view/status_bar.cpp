/*
 * Shows a mode label at the left and a position label at the right of a painted strip; set_status
 * passes on both texts with every call, while paintEvent draws with the palette stored at the last
 * restyling.
 */
#include "view/status_bar.h"

#include "platform/fonts.h"
#include "platform/colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace lumen {

StatusBar::StatusBar(QWidget *parent) : QWidget(parent), mode_(new QLabel(this)), position_(new QLabel(this))
{
    setObjectName(QStringLiteral("status-bar"));
    setFixedHeight(24);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 1, 12, 0); // 1 px for the top border
    layout->setSpacing(0);
    layout->addWidget(mode_);
    layout->addStretch(1);
    layout->addWidget(position_);
    QFont font = monospace_font(11);
    position_->setFont(font);
    // position_ already has its own copy of the font, so the bold set here reaches mode_ alone.
    font.setBold(true);
    mode_->setFont(font);
}

void StatusBar::set_status(const StatusLine &status, const Palette &palette)
{
    mode_->setText(status.mode_label);
    position_->setText(status.position_label);
    // Every cursor move lands here while modal editing is on; restyling is
    // kept for palette changes.
    if (styled_ && palette == palette_) return;
    // Until this is set, the first palette is applied even if it equals the default-built one.
    styled_ = true;
    palette_ = palette;
    const QString color = QStringLiteral("color: %1;").arg(to_qcolor(palette.muted).name());
    mode_->setStyleSheet(color + QStringLiteral("padding: 1px 6px; border-radius: 3px; font-weight: 700;"));
    position_->setStyleSheet(color);
    // The bar's own background and border are painted from palette_, outside the labels' style
    // sheets.
    update();
}

QString StatusBar::mode_text() const { return mode_->text(); }
QString StatusBar::position_text() const { return position_->text(); }

void StatusBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), to_qcolor(palette_.background));
    p.fillRect(QRect(0, 0, width(), 1), to_qcolor(palette_.border));
}

} // namespace lumen
