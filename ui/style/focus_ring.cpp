#include "ui/style/focus_ring.h"

#include "ui/style/theme.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

namespace ui {

namespace {

bool keyboardLast = true; // a game that opens before any input shows where the focus is

class InputWatch : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        bool changed = false;
        switch (event->type()) {
        case QEvent::KeyPress:
            changed = !keyboardLast;
            keyboardLast = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            changed = keyboardLast;
            keyboardLast = false;
            break;
        default:
            break;
        }
        // The focused control draws its ring again for the new mode.
        if (changed)
            if (QWidget* focused = QApplication::focusWidget())
                focused->update();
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
    return widget->hasFocus() && keyboardLast;
}

void FocusRing::paintOn(QWidget* widget) {
    if (!shownOn(widget))
        return;
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::primaryFill(), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(widget->rect()).adjusted(1, 1, -1, -1), 6, 6);
}

void FocusRing::markOn(QStyleOption& option, const QWidget* widget) {
    option.state.setFlag(QStyle::State_KeyboardFocusChange, shownOn(widget));
}

} // namespace ui

#include "focus_ring.moc"
