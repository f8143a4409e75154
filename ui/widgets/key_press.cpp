/*
 * Turns a key press into a button click and tells the caller whether the key was taken.
 */
#include "ui/widgets/key_press.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace ui {

bool pressOnKey(QAbstractButton* button, QKeyEvent* event, bool withSpace,
                const std::function<void()>& beforeClick) {
    const int key = event->key();
    const bool presses =
        key == Qt::Key_Return || key == Qt::Key_Enter || (withSpace && key == Qt::Key_Space);
    if (!presses)
        return false;
    // A held key still returns true, so the caller does not pass its repeats on. The button must
    // outlive beforeClick.
    if (!event->isAutoRepeat()) {
        if (beforeClick)
            beforeClick();
        button->click();
    }
    return true;
}

} // namespace ui
