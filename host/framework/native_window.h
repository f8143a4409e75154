#pragma once

#include "host/framework/view_controller.h"

#include <QFlags>
#include <QMainWindow>
#include <QPointer>
#include <QRect>

namespace framework {

// A top-level window created in two steps, like the windows an interface file describes:
// construct, then initWithContentRect() once with the file's values, then awakeFromNib() once
// the whole interface is loaded. Subclasses overriding either must call the base version.
//
// Frames are whole windows in screen coordinates, the decorations (title bar, borders) included,
// whether the window manager or the window draws them. The content is the frame less the
// decorations, which a window learns of only once it is on screen: until then the content is the
// whole frame. The first time the decorations become known while the window is shown in its normal
// state, the window shrinks its content once so that the frame keeps the last size and position
// set. It never does so again: later changes of the decorations (a window manager drops the
// borders of a maximised or full-screen window, say) and the window manager's own moves and
// resizes stand. A window first shown maximised, full screen or minimised skips that fix-up.
// Moved to a screen of another scale, a window in its normal state that the window system leaves
// below its minimum size (in device-independent pixels) grows to it.
class NativeWindow : public QMainWindow {
    Q_OBJECT
public:
    enum class Style : unsigned {
        Borderless = 0,
        Titled = 1U << 0,
        Closable = 1U << 1,
        Miniaturizable = 1U << 2,
        Resizable = 1U << 3,
    };
    Q_DECLARE_FLAGS(StyleMask, Style)

    // Qt always double-buffers its windows; buffered is the only backing there is.
    enum class Backing { Buffered };

    explicit NativeWindow(QWidget* parent = nullptr);
    ~NativeWindow() override;

    // Applies the style (a window without Resizable keeps the frame's size), sets the frame to
    // contentRect and, unless defer is true, creates the platform window at once instead of when
    // first shown.
    virtual void initWithContentRect(const QRect& contentRect, StyleMask styleMask, Backing backing,
                                     bool defer);

    // Called once after the interface is loaded and before the window is first shown. The base
    // marks the window awake and emits awoke().
    virtual void awakeFromNib();

    QRect frame() const { return frameGeometry(); }
    // Sets the frame, kept wholly inside the available area of the screen it is on (see
    // fitFrame(): moved rather than shrunk where it can be). With display true the window
    // redraws at once rather than at the next paint event.
    virtual void setFrame(const QRect& frame, bool display);

    // Shows controller's view as the window's content, takes ownership of controller (deleting
    // any earlier one) and resizes the window to fit the view's size hint.
    virtual void setContentViewController(ViewController* controller);
    ViewController* contentViewController() const { return contentViewController_; }

    StyleMask styleMask() const { return styleMask_; }
    Backing backing() const { return backing_; }
    bool isDeferred() const { return deferred_; }
    bool isAwake() const { return awake_; }

signals:
    void awoke();

protected:
    bool event(QEvent* event) override;

private:
    void applySize(const QSize& size);
    void keepMinimumAcrossScales();
    QMargins decorationMargins() const;

    QRect requestedFrame_;
    QMargins appliedMargins_;
    // Set once the frame was fixed up for the decorations, or can no longer be.
    bool decorationsSettled_ = false;
    // The device pixel ratio at the last resize; 0 before the first.
    qreal shownRatio_ = 0;
    QPointer<ViewController> contentViewController_;
    StyleMask styleMask_ =
        StyleMask(Style::Titled) | Style::Closable | Style::Miniaturizable | Style::Resizable;
    Backing backing_ = Backing::Buffered;
    bool deferred_ = true;
    bool awake_ = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(NativeWindow::StyleMask)

} // namespace framework
