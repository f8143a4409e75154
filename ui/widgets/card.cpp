#include "ui/widgets/card.h"

#include "ui/accessibility/accessible_role.h"

#include <QPainter>
#include <QVBoxLayout>

namespace ui {

Card::Card(QWidget* parent) : QFrame(parent) {
    setObjectName("card");
    setAccessibleRole(this, QAccessible::Grouping);
    layout_ = new QVBoxLayout(this);
    // The shadow falls in the bottom margin.
    layout_->setContentsMargins(16, 10, 12, 13);
    layout_->setSpacing(6);
}

void Card::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(1, 1, -1, -4);
    constexpr qreal radius = 14;
    painter.setPen(Qt::NoPen);
    for (int step = 3; step >= 1; --step) {
        painter.setBrush(QColor(90, 50, 20, 10 * (4 - step)));
        painter.drawRoundedRect(face.translated(0, step).adjusted(-step / 2.0, 0, step / 2.0, 0),
                                radius + step / 2.0, radius + step / 2.0);
    }
    painter.setPen(QPen(QColor(0, 0, 0, 18), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(face, radius, radius);
}

} // namespace ui
