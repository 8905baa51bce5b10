#pragma once
// The 24 px bar under the panes while modal editing is on: mode badge left,
// cursor position right.
#include "core/palette.h"
#include "view/main_view_model.h"

#include <QWidget>

class QLabel;

namespace lumen {

class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget *parent = nullptr);
    void set_status(const StatusLine &status, const Palette &palette);
    QString mode_text() const;
    QString position_text() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QLabel *mode_;
    QLabel *position_;
    Palette palette_;
    bool styled_ = false;
};

} // namespace lumen
