#include "native_window.h"

#include "view_controller.h"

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
    applySize(frame.size());
    setGeometry(frame);
    if (display && isVisible()) {
        repaint();
    }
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
