#pragma once

#include <QPixmap>
#include <QWidget>

#include <utility>

namespace ui {

// What a page transition shows: pictures of the two pages, taken once at the window's device
// pixel ratio, the one beneath at rest and the moving one over it, faded and lifted by
// presence. Painting two pictures costs the same at any scale factor and nothing of either
// page is laid out or drawn again while it runs, so a transition keeps its frame rate at 3x.
// The live page lies under it the whole time and has the focus and the input: the fade takes
// no focus, lets every click through and is no node of the accessibility tree.
class PageFade : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal presence READ presence WRITE setPresence)

public:
    // lift: how far down, in device-independent pixels, the moving page is when absent.
    PageFade(const QPixmap& beneath, const QPixmap& moving, int lift, QWidget* parent);

    // 0: the moving page absent (transparent and lifted); 1: seen at rest. Repaints only when
    // the drawn frame changes.
    qreal presence() const { return presence_; }
    void setPresence(qreal presence);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The drawn frame for presence: the moving page's opacity in 1/255ths and its offset in
    // device pixels.
    std::pair<int, int> frameOf(qreal presence) const;

    QPixmap beneath_;
    QPixmap moving_;
    int lift_;
    qreal presence_ = 1;
};

} // namespace ui
