/*
 * Builds a fixed 48-pixel button around a 24-pixel icon and adds Enter and Return to the keys that
 * press it, through pressOnKey().
 */
#include "icon_button.h"

#include "key_press.h"

namespace ui {

IconButton::IconButton(const QIcon& icon, const QString& name, const QString& description,
                       QObject* context, std::function<void()> onPress, QWidget* parent)
    : QToolButton(parent) {
    setObjectName("iconButton");
    setIcon(icon);
    setIconSize(QSize(24, 24));
    setFixedSize(48, 48);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(name);
    setAccessibleDescription(description);
    setToolTip(name);
    // Passing context ties the connection to that object's life: once it is destroyed, clicks no
    // longer call onPress.
    connect(this, &QToolButton::clicked, context, [onPress = std::move(onPress)] { onPress(); });
}

void IconButton::keyPressEvent(QKeyEvent* event) {
    if (!pressOnKey(this, event))
        QToolButton::keyPressEvent(event);
}

} // namespace ui
