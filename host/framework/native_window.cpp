#include "host/framework/native_window.h"

#include "host/framework/frame_fit.h"
#include "host/framework/view_controller.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace framework {

NativeWindow::NativeWindow(QWidget* parent) : QMainWindow(parent) {}

NativeWindow::~NativeWindow() {
    // The controller may still reach into its view (an engine running a game does); end it first.
    delete contentViewController_;
}

void NativeWindow::initWithContentRect(const QRect& contentRect, StyleMask styleMask,
                                       Backing backing, bool defer) {
    // contentRect may be this window's own geometry(), which setWindowFlags() resets.
    const QRect frame = contentRect;
    styleMask_ = styleMask;
    backing_ = backing;
    deferred_ = defer;

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    flags |= styleMask.testFlag(Style::Titled) ? Qt::WindowTitleHint : Qt::FramelessWindowHint;
    if (styleMask.testFlag(Style::Closable)) {
        flags |= Qt::WindowCloseButtonHint;
    }
    if (styleMask.testFlag(Style::Miniaturizable)) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (styleMask.testFlag(Style::Resizable)) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);
    setFrame(frame, false);
    if (!defer) {
        create();
    }
}

void NativeWindow::awakeFromNib() {
    awake_ = true;
    emit awoke();
}

void NativeWindow::setFrame(const QRect& frame, bool display) {
    requestedFrame_ = frame;
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (screen == nullptr) {
        screen = this->screen();
    }
    const QRect placed = fitFrame(frame, screen != nullptr ? screen->availableGeometry() : QRect());
    appliedMargins_ = decorationMargins();
    const QSize contentSize = placed.size().shrunkBy(appliedMargins_).expandedTo(QSize(1, 1));
    applySize(contentSize);
    resize(contentSize);
    // A top-level window's position is its frame's.
    move(placed.topLeft());
    if (display && isVisible()) {
        repaint();
    }
}

bool NativeWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Resize) {
        keepMinimumAcrossScales();
    }
    // The window manager tells a window its decorations only once it is on screen; the frame set
    // before then stays the frame, once. Re-applying it on every later change of the decorations
    // would undo a maximise: maximising drops or thins the borders, which then restored the frame
    // at once.
    const QEvent::Type type = event->type();
    if (decorationsSettled_ || !requestedFrame_.isValid() || !isVisible() ||
        (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show)) {
        return handled;
    }
    if ((windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) != 0) {
        decorationsSettled_ = true;
    } else if (decorationMargins() != appliedMargins_) {
        decorationsSettled_ = true;
        setFrame(requestedFrame_, false);
    }
    return handled;
}

void NativeWindow::keepMinimumAcrossScales() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == shownRatio_) {
        return;
    }
    const bool scaleChanged = shownRatio_ != 0;
    shownRatio_ = ratio;
    // The window system keeps a window's size in device pixels as it moves to a screen of another
    // scale: at a higher one that can leave it below its minimum, which Qt enforces only on the
    // sizes the window itself asks for.
    const QSize least = size().expandedTo(minimumSize());
    if (scaleChanged && least != size() &&
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) == 0) {
        resize(least);
    }
}

QMargins NativeWindow::decorationMargins() const {
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void NativeWindow::setContentViewController(ViewController* controller) {
    if (controller == contentViewController_) {
        return;
    }
    delete contentViewController_;
    contentViewController_ = controller;
    if (controller == nullptr) {
        return;
    }
    // Parented before the view is adopted, so it is destroyed before the view.
    controller->setParent(this);
    setCentralWidget(controller->view());
    applySize(sizeHint());
    resize(sizeHint());
}

void NativeWindow::applySize(const QSize& size) {
    if (styleMask_.testFlag(Style::Resizable)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size);
    }
}

} // namespace framework
