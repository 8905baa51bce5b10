#pragma once
// The row of tabs above the panes. Tabs that do not fit are clipped at the
// right edge; there is no scrolling (keyboard switching reaches them).
#include "core/palette.h"
#include "view/main_view_model.h"

#include <QWidget>
#include <map>
#include <optional>

namespace lumen {

class TabButton;

class TabBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int HEIGHT = 36;

    explicit TabBar(QWidget *parent = nullptr);
    void set_items(const std::vector<TabItem> &items, const Palette &palette);
    TabButton *button(TabId id) const;

signals:
    void tab_clicked(TabId id);
    void close_clicked(TabId id);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void relayout();

    QWidget *strip_; // holds the tabs at their natural width; the bar clips it
    std::map<TabId, TabButton *> buttons_;
    // What the buttons show; every keystroke passes by here, and repainting
    // the bar for nothing would cost a frame of the whole window.
    std::optional<std::vector<TabItem>> items_;
    Palette palette_;
};

class TabCloseButton : public QWidget {
    Q_OBJECT
public:
    explicit TabCloseButton(QWidget *parent);
    void set_palette(const Palette &palette);
    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    Palette palette_;
    bool hover_ = false;
};

class TabButton : public QWidget {
    Q_OBJECT
public:
    explicit TabButton(TabId id, QWidget *parent);
    void set_item(const TabItem &item, const Palette &palette);
    QString label() const { return label_; }
    bool is_active() const { return active_; }
    TabCloseButton *close_button() const { return close_; }
    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    TabId id_;
    QString label_;
    bool active_ = false;
    Palette palette_;
    TabCloseButton *close_;
};

} // namespace lumen
