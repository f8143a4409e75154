#include "ui/widgets/framed_box.h"

#include "ui/accessibility/accessible_role.h"
#include "ui/widgets/text.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr qreal tail = 9; // how far the bubble's tail reaches above its box

} // namespace

FramedBox::FramedBox(const QString& text, int textPixels, Shape shape, QWidget* parent)
    : QFrame(parent), shape_(shape) {
    setObjectName("framedBox");
    setAccessibleRole(this, QAccessible::Grouping);
    auto* layout = new QVBoxLayout(this);
    switch (shape) {
    case Shape::badge:
        layout->setContentsMargins(16, 8, 16, 8);
        break;
    case Shape::bubble:
        layout->setContentsMargins(14, 10 + int(tail), 14, 10);
        break;
    }
    label_ = new Text(text, {.pixels = textPixels}, this);
    label_->setWordWrap(true);
    layout->addWidget(label_);
}

void FramedBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor border(0x8A6A55);
    QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    switch (shape_) {
    case Shape::badge: {
        const qreal radius = std::min(box.height() / 2, 18.0);
        outline.addRoundedRect(box, radius, radius);
        painter.setBrush(QColor(0xFFE2C2));
        break;
    }
    case Shape::bubble: {
        box.setTop(box.top() + tail);
        outline.addRoundedRect(box, 14, 14);
        QPainterPath pointer;
        const qreal x = box.left() + 34;
        pointer.moveTo(x - 9, box.top() + 1);
        pointer.lineTo(x + 2, box.top() - tail);
        pointer.lineTo(x + 7, box.top() + 1);
        pointer.closeSubpath();
        outline = outline.united(pointer);
        painter.setBrush(Qt::white);
        break;
    }
    }
    painter.setPen(QPen(border, 1));
    painter.drawPath(outline);
}

} // namespace ui
