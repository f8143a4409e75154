/*
 * Paints single-line text fields and horizontal progress bars by hand and passes other elements on
 * to Fusion through the QProxyStyle base. Qt calls in at two moments: pixelMetric and
 * sizeFromContents reserve room while a widget is laid out, and drawPrimitive and drawControl fill
 * that room when it paints. Both halves read the same constants and the same caption, so a change
 * to a slot, gap or frame size moves the layout as well as the picture. The style holds no state:
 * what it draws comes from the option, the theme and these constants.
 */
#include "ui/style/game_style.h"

#include "ui/style/theme.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace ui {

namespace {

// Room for the focus ring around a text field.
constexpr int fieldFrame = 3;

} // namespace

// QProxyStyle takes ownership of the Fusion style created here.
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
        // Half of the three-pixel ring falls outside the path it follows, so an inset of 1.5 puts
        // its outer edge exactly on the option's rect.
        const QRectF box = QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5);
        painter->setPen(QPen(QColor(0x8C8C8C), 1));
        painter->setBrush(option->palette.base());
        painter->drawRoundedRect(box, 6, 6);
        // The ring follows the same path as the grey frame and covers it; it has no brush, so the
        // fill painted before stays.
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
    // A null widget fails the cast as well and gets Fusion's width.
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QLineEdit*>(widget))
        return fieldFrame;
    if (metric == PM_ScrollBarExtent)
        return 10; // slim, so a scrolling page keeps its column's width
    if (metric == PM_ScrollBarSliderMin)
        return 32;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

// ------------------------------------------------------------------ progress bars --

namespace {

// A slot is this wide, with this gap after it, when there is room; down to the narrowest
// slots (with the smaller gap) in narrow boxes.
constexpr qreal slotWidth = 7;
constexpr qreal slotGap = 3;
constexpr qreal narrowSlot = 3;
constexpr qreal narrowGap = 2;
constexpr int slotHeight = 18;
// An empty slot: an outline that stands out from a white card at 3.4:1, over a pale fill.
const QColor emptySlotOutline(0x8A8A8A);
const QColor emptySlotFill(0xF3F3F3);

QString captionOf(const QStyleOptionProgressBar& bar) {
    return bar.textVisible ? bar.text : QString();
}

// Slots filled: one for each started 1/progressSlots of the range.
int filledSlots(const QStyleOptionProgressBar& bar) {
    // Widened before the subtraction, because the distance between two ints may not fit in an int.
    const qint64 range = qint64(bar.maximum) - bar.minimum;
    const qint64 done = std::clamp<qint64>(qint64(bar.progress) - bar.minimum, 0, range);
    if (range <= 0)
        return 0;
    // Adding range - 1 makes the integer division round up. In 0..100 a value of 5 gives 199 / 100
    // = 1 slot, 6 gives 219 / 100 = 2, and 100 gives 2099 / 100 = 20.
    return int((done * GameStyle::progressSlots + range - 1) / range);
}

void drawSlottedBar(const QStyleOptionProgressBar& bar, QPainter* painter) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect inner = bar.rect;
    painter->translate(inner.topLeft());
    const QString caption = captionOf(bar);
    const int captionWidth = bar.fontMetrics.horizontalAdvance(caption);
    if (!caption.isEmpty()) {
        painter->setPen(bar.palette.color(QPalette::WindowText));
        painter->drawText(QRect(0, 0, captionWidth + 1, inner.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, caption);
    }
    const int slotCount = GameStyle::progressSlots;
    const int filled = filledSlots(bar);
    const qreal top = (inner.height() - slotHeight) / 2.0;
    const qreal room = (inner.width() - captionWidth) / qreal(slotCount);
    // A 300 px box with a 60 px caption has 12 px per slot, held to a pitch of 10: slots of 7,
    // gaps of 3. At 200 px it has 7: slots of 5, gaps of 2. With less than 5 px per slot the pitch
    // stays at 5 and the track runs past the box.
    const qreal pitch = std::clamp(room, narrowSlot + narrowGap, slotWidth + slotGap);
    const qreal gap = pitch >= slotWidth + slotGap ? slotGap : narrowGap;
    const QPen emptyOutline(emptySlotOutline, 1.5);
    for (int slot = 0; slot < slotCount; ++slot) {
        const QRectF box(captionWidth + slot * pitch, top, pitch - gap, slotHeight);
        if (slot < filled) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(bar.palette.color(QPalette::Highlight));
            painter->drawRoundedRect(box, 2.5, 2.5);
        } else {
            painter->setPen(emptyOutline);
            painter->setBrush(emptySlotFill);
            // Inset by half the 1.5 px pen, so the outline's outer edge lines up with the edge of
            // a filled slot.
            painter->drawRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), 2, 2);
        }
    }
    painter->restore();
}

} // namespace

void GameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    // The cast gives null for an option of another type; such an option, like a vertical bar,
    // falls through to Fusion.
    if (element == CE_ProgressBar && bar && (bar->state & State_Horizontal))
        return drawSlottedBar(*bar, painter);
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize GameStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    // A 40 px caption asks for 40 + 20 * 5 + 1 = 141 px, just enough for drawSlottedBar's
    // narrowest pitch.
    if (type == CT_ProgressBar && bar && (bar->state & State_Horizontal))
        return {bar->fontMetrics.horizontalAdvance(captionOf(*bar)) +
                    int(progressSlots * (narrowSlot + narrowGap)) + 1,
                std::max(bar->fontMetrics.height(), slotHeight) + 4};
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

} // namespace ui
