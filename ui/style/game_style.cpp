#include "ui/style/game_style.h"

#include "ui/style/theme.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace ui {

namespace {

// Room for the focus ring around a text field.
constexpr int fieldFrame = 3;

} // namespace

GameStyle::GameStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

void GameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    switch (element) {
    case PE_FrameFocusRect:
        return;
    case PE_FrameLineEdit:
        return; // the panel draws the frame
    case PE_PanelLineEdit: {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5);
        painter->setPen(QPen(QColor(0x8C8C8C), 1));
        painter->setBrush(option->palette.base());
        painter->drawRoundedRect(box, 6, 6);
        if (option->state & State_HasFocus) {
            painter->setPen(QPen(Theme::tint(800), fieldFrame));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(box, 6, 6);
        }
        painter->restore();
        return;
    }
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

int GameStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QLineEdit*>(widget))
        return fieldFrame;
    if (metric == PM_ScrollBarExtent)
        return 10; // slim, so a scrolling page keeps its column's width
    if (metric == PM_ScrollBarSliderMin)
        return 32;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace ui
