#pragma once
// The About window: the mark, the name, the version and a credit line that
// links to the maker's web site. It always looks dark, whatever the main
// window's appearance.
#include <QSize>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

namespace lumen {

// Opens a web address for the user; replaceable so tests see the address
// instead of a browser starting.
using AboutUrlOpener = std::function<void(const QUrl &)>;

// The system's default handler for web addresses (QDesktopServices).
void open_in_browser(const QUrl &url);

// "© 2026 Lumenpad Labs", from maker.h.
QString about_credit_line();

// The content of one About window. Labels carry the object names
// "about-mark", "about-name", "about-version" and "about-link".
class AboutView : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kWindowSize{320, 220};

    explicit AboutView(AboutUrlOpener open_url = open_in_browser, QWidget *parent = nullptr);
};

// Opens a new About window each time (an open one is neither reused nor
// raised): 320 x 220, titled "About Lumenpad", centred on the primary
// screen, deleted when closed.
void open_about_window(AboutUrlOpener open_url = open_in_browser);

} // namespace lumen
