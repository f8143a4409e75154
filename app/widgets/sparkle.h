#pragma once

#include <QVariantAnimation>
#include <QWidget>

#include <array>

// A short sparkle over a picture: a few golden four-pointed stars that grow and shrink in
// turn around it, once, the decoration of an item just bought or put on again on the fresh
// shop. It starts the first time it is seen (ui::ShownMotion), runs for durationMs and then
// deletes itself; held still, paused or not yet started it draws nothing. It takes no input
// or focus and screen readers pass over it (an invisible, nameless node while it lives); it
// repaints only the stars whose drawn size changes.
class Sparkle : public QWidget {
    Q_OBJECT

public:
    static constexpr int durationMs = 700;
    static constexpr int starCount = 5;

    // Over the square of side span centred in parent at centre (parent coordinates); the
    // caller keeps it there with setCentre when parent changes size.
    Sparkle(QPoint centre, int span, QWidget* parent);

    void setCentre(QPoint centre);
    // Whether the stars are drawn now: the motion is running.
    bool drawn() const;
    QVariantAnimation* animation() const { return animation_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Star i's box at its largest.
    QRect starBox(int i) const;
    void setProgress(qreal progress);

    QVariantAnimation* animation_;
    int span_;
    // Each star's drawn radius in half pixels: what a frame shows.
    std::array<int, starCount> halfRadii_{};
};
