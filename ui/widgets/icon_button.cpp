#include "ui/widgets/icon_button.h"

#include "ui/style/focus_ring.h"
#include "ui/style/theme.h"
#include "ui/widgets/key_press.h"

#include <QPainter>

namespace ui {

IconButton::IconButton(const QIcon& icon, const QString& name, const QString& description,
                       QObject* context, std::function<void()> onPress, QWidget* parent)
    : QToolButton(parent) {
    setObjectName("iconButton");
    setIcon(icon);
    setIconSize(QSize(24, 24));
    setFixedSize(48, 48);
    setAutoRaise(true);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(name);
    setAccessibleDescription(description);
    setToolTip(name);
    connect(this, &QToolButton::clicked, context, [onPress = std::move(onPress)] { onPress(); });
}

void IconButton::keyPressEvent(QKeyEvent* event) {
    if (!pressOnKey(this, event))
        QToolButton::keyPressEvent(event);
}

void IconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = QRectF(rect()).adjusted(4, 4, -4, -4);
    const bool focusRing = FocusRing::shownOn(this);
    QColor fill = Qt::transparent;
    if (isDown())
        fill = QColor(0, 0, 0, 30);
    else if (focusRing)
        fill = Theme::tint(50);
    else if (underMouse())
        fill = QColor(0, 0, 0, 15);
    painter.setPen(focusRing ? QPen(Theme::tint(800), 3) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(disc);
    const QSize side = iconSize();
    icon().paint(&painter,
                 QRect(QPoint((width() - side.width()) / 2, (height() - side.height()) / 2), side));
}

} // namespace ui
