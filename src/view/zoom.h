#pragma once
// The session's text size: the editor's and the preview's text scale
// together, in steps of 10 % from 50 % to 300 %. It lives as long as the
// window and is never written anywhere (the program keeps no settings);
// exports never see it.
//
// Ctrl with the mouse wheel over any of the watched panes zooms as well: a
// notch is a step, and a touchpad's small deltas add up to one.
#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace lumen {

class Zoom : public QObject {
    Q_OBJECT
public:
    static constexpr int MIN_PERCENT = 50;
    static constexpr int MAX_PERCENT = 300;
    static constexpr int STEP_PERCENT = 10;

    explicit Zoom(QObject *parent = nullptr);
    ~Zoom() override;

    int percent() const { return percent_; }
    double factor() const { return percent_ / 100.0; }
    // `steps` of 10 % up (positive) or down, held within the range.
    void step(int steps);
    void reset();

    // Ctrl+wheel over `pane` or anything inside it zooms instead of scrolling.
    void watch_wheel_over(QWidget *pane);

signals:
    void changed(double factor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void set_percent(int percent);

    int percent_ = 100;
    int wheel_rest_ = 0; // eighths of a degree not yet turned into a step
    std::vector<QPointer<QWidget>> panes_;
};

} // namespace lumen
