#include "app/widgets/shelf.h"

#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr qreal corner = 16;
// How much of the card face shows: enough to calm the sky behind the row, not hide it.
constexpr qreal faceOpacity = 0.55;

} // namespace

Shelf::Shelf(QWidget* parent) : QWidget(parent) {
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(6, 6, 6, 6);
    layout_->setSpacing(8);
}

void Shelf::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor face = ui::Theme::colours().cardFace;
    face.setAlphaF(faceOpacity);
    painter.setBrush(face);
    painter.setPen(QPen(ui::Theme::colours().cardEdge, 1));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), corner, corner);
}
