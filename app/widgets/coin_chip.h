#pragma once

#include <QPointer>
#include <QWidget>

class QVariantAnimation;

// A small coin chip ("+17") that rises from a control and fades out, once: the decoration of
// a paid task on the fresh task screen. It starts the first time it is seen (ui::ShownMotion),
// runs for durationMs and then deletes itself; held still, paused or not yet started it draws
// nothing. It takes no input or focus and screen readers pass over it (an invisible, nameless
// node while it lives); it repaints only the rectangles its chip leaves and enters, and only
// when the chip moves by a pixel or its opacity by a step.
class CoinChip : public QWidget {
    Q_OBJECT

public:
    static constexpr int durationMs = 600;
    // How far the chip rises, in logical pixels.
    static constexpr int rise = 30;

    // Over anchor (a descendant of parent), which it rises from; text is what it says.
    CoinChip(const QString& text, QWidget* anchor, QWidget* parent);

    // Whether the chip is drawn now: its motion is running.
    bool drawn() const;
    QVariantAnimation* animation() const { return animation_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The chip's rectangle when it has risen by offset pixels.
    QRect chipAt(int offset) const;
    // What to repaint for a chip drawn in chip: it and its shadow.
    static QRect dirty(const QRect& chip);
    // Follows the anchor, which the layout may still move.
    void place();
    void setProgress(qreal progress);

    QString text_;
    QPointer<QWidget> anchor_;
    QVariantAnimation* animation_;
    QSize chip_;
    int offset_ = 0;
    int alphaStep_ = 0;
};
