#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractAnimation;
class QPauseAnimation;
class QVariantAnimation;
class QWidget;
class QWindow;

namespace ui {

// Runs a decorative animation only while its owner can be seen: the owner is visible, in a
// window that is shown, exposed (mapped, on the current workspace) and not minimised. At any
// other moment the animation is paused, so when nothing decorative is seen Qt's animation
// timer stops and the process sleeps. The animation starts from its beginning the first time
// the owner is seen and resumes where it was after that; a one-shot animation that has ended
// is left alone until restart().
// Motion is decoration only: nothing that runs it may change the game state or what a
// screen reader is told. Owned by the owner; the animation becomes the motion's child.
class ShownMotion : public QObject {
    Q_OBJECT

public:
    ShownMotion(QAbstractAnimation* animation, QWidget* owner);
    // Takes the animation down with it without a word to anyone connected to it.
    ~ShownMotion() override;

    // Decorations on or off for the whole process (tests and benchmarks hold the game still).
    // Off, nothing starts and running motions pause; on by default.
    static void setEnabled(bool enabled);
    static bool enabled();

    // A decoration that plays once and goes: an animation from 0 to 1 over durationMs, run as
    // owner's motion, which deletes owner as it ends. Like every motion it starts only once its
    // owner is seen, so a widget connects to it in its constructor, before it is shown.
    static QVariantAnimation* playOnce(QWidget* owner, int durationMs);

    // The clock of a decoration that changes its picture seldom: onFrame is told the
    // milliseconds run so far once every frameMs while owner is seen. It loops a pause one frame
    // long, since with only pauses running Qt's animation timer sleeps until the next one ends
    // rather than ticking at 60 Hz.
    static QPauseAnimation* everyFrame(QWidget* owner, int frameMs,
                                       std::function<void(qint64 ms)> onFrame);

    QAbstractAnimation* animation() const;

    // Runs the animation again from its beginning, as if it had never run: at once where the
    // owner is seen, else the next time it is. A one-shot run again on every press, or with new
    // values, goes through here.
    void restart();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Follows the owner's present window, which changes when the owner moves into one.
    void follow();
    void refresh();

    QWidget* owner_;
    QPointer<QAbstractAnimation> animation_;
    QPointer<QWindow> window_;
    bool started_ = false;
};

} // namespace ui
