/*
 * Builds the dark About window and shows it. The view's constructor stacks four centred labels,
 * and the last one, the credit line, also reacts to the mouse. The opener passed to
 * open_about_window is moved through the view into that label, which calls it with the maker's web
 * site after a completed click; the view keeps no copy. Colours are set through widget palettes,
 * both for the fixed look and for the hover change.
 */
#include "app/about/about_view.h"

#include "app/about/maker.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace lumen {

namespace {

constexpr QColor kBackground(0x17, 0x17, 0x17);
constexpr QColor kPrimaryText(0xED, 0xED, 0xED);
constexpr QColor kVersionText(0x8C, 0x8C, 0x8C);
constexpr QColor kLinkText(0x66, 0x66, 0x66);
constexpr QColor kLinkHoverText(0x52, 0x9C, 0xE0);

// Sets only size and weight, so the family still follows the application's
// UI font.
void style_label(QLabel *label, int pixel_size, QFont::Weight weight, const QColor &colour)
{
    QFont font;
    font.setPixelSize(pixel_size);
    font.setWeight(weight);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Plain text format keeps Qt from reading markup into the string. The parent owns the label.
QLabel *make_label(const QString &object_name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(object_name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The credit line: grey, blue under the pointer, opens the web site on a
// click that starts and ends on it.
class AboutLink : public QLabel {
public:
    AboutLink(const QString &text, AboutUrlOpener open_url, QWidget *parent)
        : QLabel(text, parent), open_url_(std::move(open_url))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void enterEvent(QEnterEvent *event) override
    {
        set_colour(kLinkHoverText);
        QLabel::enterEvent(event);
    }
    void leaveEvent(QEvent *event) override
    {
        set_colour(kLinkText);
        QLabel::leaveEvent(event);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        // Pressing another button while the left one is held clears the flag, so the later left
        // release is no click. Accepting the event keeps it from going on to the parent widget.
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Qt sends the release to the widget that got the press, even when the pointer has left
        // it, hence the test against rect(). Pressing on the link, dragging off and releasing
        // opens nothing.
        const bool clicked = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        // Cleared before the opener runs, so no press is left over whatever the opener does. An
        // empty opener is skipped, as calling one would throw.
        pressed_ = false;
        event->accept();
        if (clicked && open_url_)
            open_url_(QUrl(QString::fromUtf8(maker::kWebsite)));
    }

private:
    void set_colour(const QColor &colour)
    {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, colour);
        setPalette(p);
    }

    AboutUrlOpener open_url_;
    bool pressed_ = false;
};

} // namespace

void open_in_browser(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

QString about_credit_line()
{
    // Each arg() fills the lowest-numbered marker left, so the year has to come before the name.
    return QStringLiteral("© %1 %2").arg(maker::kCopyrightYear).arg(QString::fromUtf8(maker::kName));
}

AboutView::AboutView(AboutUrlOpener open_url, QWidget *parent) : QWidget(parent)
{
    // Explicitly set palette roles survive application palette changes, which
    // is what keeps this window dark when the main window turns light.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    setPalette(palette);
    // A child widget paints no background of its own by default, so without this the dark colour
    // would be missing when the view has a parent.
    setAutoFillBackground(true);

    QLabel *mark = make_label(QStringLiteral("about-mark"), QStringLiteral("{M}"), this);
    style_label(mark, 36, QFont::Bold, kPrimaryText);
    QLabel *name = make_label(QStringLiteral("about-name"), QStringLiteral("Lumenpad"), this);
    style_label(name, 16, QFont::DemiBold, kPrimaryText);
    // The number is put in after translation, so translators see only the pattern.
    // LUMENPAD_VERSION must expand to a string literal for QStringLiteral to accept it.
    QLabel *version = make_label(QStringLiteral("about-version"), tr("Version %1").arg(QStringLiteral(LUMENPAD_VERSION)), this);
    style_label(version, 12, QFont::Normal, kVersionText);
    // make_label creates a plain QLabel, so the link repeats its settings by hand. open_url is
    // moved from here and must not be used below.
    auto *link = new AboutLink(about_credit_line(), std::move(open_url), this);
    link->setObjectName(QStringLiteral("about-link"));
    link->setTextFormat(Qt::PlainText);
    link->setAlignment(Qt::AlignCenter);
    style_label(link, 11, QFont::Normal, kLinkText);

    // Equal stretch above and below centres the column as a group; each
    // label keeps its natural width so only the text itself is hoverable.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addStretch(1);
    // The cast gives the braced list a single element type, without which the loop would not
    // compile.
    for (QLabel *label : {mark, name, version, static_cast<QLabel *>(link)})
        column->addWidget(label, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

void open_about_window(AboutUrlOpener open_url)
{
    // The window has no parent; WA_DeleteOnClose is what frees it, so the pointer must not be kept
    // past closing.
    auto *window = new AboutView(std::move(open_url));
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A free function has no tr(), so the context is spelled out to match the one the class's own
    // strings use.
    window->setWindowTitle(QCoreApplication::translate("lumen::AboutView", "About Lumenpad"));
    // Without a primary screen the window stays at the origin. On an available area of 1920 x 1040
    // at 0,0 its top left lands at 800,410. The size is that of the content, with the title bar
    // and frame added outside it.
    QRect bounds(QPoint(0, 0), AboutView::kWindowSize);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        bounds.moveCenter(screen->availableGeometry().center());
    window->setGeometry(bounds);
    window->show();
    // Showing a window need not put it in front or give it the keyboard focus, so both are asked
    // for once it is visible.
    window->raise();
    window->activateWindow();
}

} // namespace lumen
