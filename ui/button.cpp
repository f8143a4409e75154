/*
 * Sets up a push button whose "kind" property records its look and whose key presses go to
 * pressOnKey() before the base class.
 */
#include "button.h"

#include "key_press.h"

namespace ui {

Button::Button(Kind kind, const QString& text, QObject* context, std::function<void()> onPress,
               QWidget* parent)
    : QPushButton(text, parent) {
    setProperty("kind", kind == Kind::raised ? "raised" : "text");
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setAccessibleName(text);
    // Qt drops the connection when context is destroyed, so onPress cannot run after that.
    connect(this, &QPushButton::clicked, context, [onPress = std::move(onPress)] { onPress(); });
}

void Button::setTextSize(int pixels) {
    QFont f = font();
    if (pixels > 0)
        f.setPixelSize(pixels);
    setFont(f);
}

void Button::setBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void Button::keyPressEvent(QKeyEvent* event) {
    if (!pressOnKey(this, event))
        QPushButton::keyPressEvent(event);
}

} // namespace ui
