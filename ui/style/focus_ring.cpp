#include "ui/style/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

bool keyboardLast = true; // a game that opens before any input shows where the focus is

// Puts window in the mode of the last input, and repaints its focused control when that
// changes its ring.
void follow(QWidget* window) {
    if (!window || window->testAttribute(Qt::WA_KeyboardFocusChange) == keyboardLast)
        return;
    window->setAttribute(Qt::WA_KeyboardFocusChange, keyboardLast);
    if (QWidget* focused = window->focusWidget())
        focused->update();
}

class InputWatch : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::KeyPress:
            keyboardLast = true;
            if (QWidget* focused = QApplication::focusWidget())
                follow(focused->window());
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            keyboardLast = false;
            if (widget)
                follow(widget->window());
            break;
        case QEvent::Show:
            if (widget && widget->isWindow())
                follow(widget);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void FocusRing::install() {
    // One per application: a later application (as in tests) gets its own.
    static QPointer<InputWatch> watch;
    if (watch || !qApp)
        return;
    watch = new InputWatch(qApp);
    qApp->installEventFilter(watch);
}

bool FocusRing::shownOn(const QWidget* widget) {
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

} // namespace ui

#include "focus_ring.moc"
