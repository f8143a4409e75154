#pragma once

#include <QWidget>

namespace ui {

// The sign at a scrolling page's bottom edge that more lies below: a fade and a down chevron.
// Hidden by setShown(false), it draws nothing but stays in place, so showing it sends nothing to
// screen readers. It takes no focus, is left out of the accessibility tree by its holder (a
// scroll area, which presents only its viewport and bars) and lets every click through.
class MoreBelow : public QWidget {
    Q_OBJECT

public:
    static constexpr int fadeHeight = 36;

    explicit MoreBelow(QWidget* parent = nullptr);

    void setShown(bool shown);
    bool shown() const { return shown_; }
    // Where the chevron's disc is drawn, in the widget's coordinates.
    QRect chevronDisc() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool shown_ = false;
};

} // namespace ui
