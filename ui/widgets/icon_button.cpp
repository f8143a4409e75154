/*
 * Sets up a tool button of fixed size and paints it through the current style. Mouse and keyboard
 * presses end in the clicked signal, which runs onPress.
 */
#include "ui/widgets/icon_button.h"

#include "ui/style/style.h"
#include "ui/widgets/key_press.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace ui {

IconButton::IconButton(const QIcon& icon, const QString& name, const QString& description,
                       std::function<void()> onPress, QWidget* parent)
    : QToolButton(parent) {
    setObjectName("iconButton");
    Style::setLook(this, Style::Look::iconButton);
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
    // onPress must hold a function, since calling an empty one throws. The connection ends with
    // the button.
    connect(this, &QToolButton::clicked, this, std::move(onPress));
}

void IconButton::keyPressEvent(QKeyEvent* event) {
    // Space is not asked for here, so it goes on to QToolButton, which has its own handling for
    // it.
    if (!pressOnKey(this, event))
        QToolButton::keyPressEvent(event);
}

void IconButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // These flags must be set after initStyleOption(), which fills in the state they adjust.
    option.state.setFlag(QStyle::State_MouseOver, underMouse());
    option.state.setFlag(QStyle::State_Sunken, isDown());
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

} // namespace ui
