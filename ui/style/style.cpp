/*
 * Draws the toolkit's buttons, surfaces, text fields, focus marks and progress meters over a
 * Fusion base. A widget opts in through a dynamic property: lookOf reads it on each call, and the
 * draw and size overrides send a matching element to a helper here, or else hand the call to
 * QProxyStyle. Sizes and painting are separate calls that must agree, so sizeFromContents uses the
 * same paddings, ring room and pitch bounds as the drawing helpers. No state is kept between
 * calls; each helper saves and restores the painter, so its pens and brushes don't leak into what
 * is drawn next.
 */
#include "ui/style/style.h"

#include "ui/style/soft_shadow.h"
#include "ui/style/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <optional>

namespace ui {

namespace {

constexpr int fieldFrame = 3; // room for the focus ring around a text field
// Counted twice per axis in sizeFromContents and taken off again in drawButton; it is also the pen
// width of a raised button's ring.
constexpr int buttonRing = 3; // room kept round a button's box for its focus ring
constexpr int glyphGap = 8;   // between a button's glyph and its text
constexpr qreal cardRadius = 14;

// The look widget names, if it names one.
std::optional<Style::Look> lookOf(const QWidget* widget) {
    // Qt may ask a style about an element without giving a widget, and then no look applies.
    if (!widget)
        return std::nullopt;
    // A property that was never set comes back as an invalid QVariant. The empty optional returned
    // for it compares unequal to every Look, so callers can test the result directly.
    const QVariant look = widget->property(Style::lookProperty);
    if (!look.isValid())
        return std::nullopt;
    // A value that doesn't convert to int reads as 0, which is Look::button.
    return Style::Look(look.toInt());
}

// Both flags are needed: the first says that the widget has the focus, the second that its window
// is in keyboard mode. Text fields don't go through this test.
bool ringShown(const QStyleOption& option) {
    return (option.state & QStyle::State_HasFocus) &&
           (option.state & QStyle::State_KeyboardFocusChange);
}

bool raised(const QStyleOptionButton& option) {
    return !(option.features & QStyleOptionButton::Flat);
}

// The room on each side of the content. Only sizeFromContents adds it; drawButton centres the
// content, so the padding is whatever remains around it.
int buttonPadding(const QStyleOptionButton& option) {
    return raised(option) ? 22 : 12;
}

// The icon's size decides, not the icon: a width or height of zero or less means no glyph, and
// then no gap is reserved either.
bool hasGlyph(const QStyleOptionButton& option) {
    return !option.iconSize.isEmpty();
}

void drawButton(const QStyleOptionButton& option, QPainter& painter, const QWidget* widget) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The box leaves three pixels free on each side, which hold the raised button's ring and also
    // its shadow, which drops two pixels at most.
    const QRectF box =
        QRectF(option.rect).adjusted(buttonRing, buttonRing, -buttonRing, -buttonRing);
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool down = option.state & QStyle::State_Sunken;
    const bool focusRing = ringShown(option);
    const QColor ink = Style::buttonInk(option, widget);

    painter.setPen(Qt::NoPen);
    // Both branches start without a pen, so an outline appears only where one is set for the focus
    // ring.
    if (raised(option)) {
        constexpr qreal radius = 12;
        // Layers and spread keep their defaults, so this is a single copy of the box. Pressing
        // shortens the drop from 2 to 1, which makes the button seem to sink.
        const SoftShadow shadow{.color = down ? Theme::colours().buttonShadowPressed
                                              : Theme::colours().buttonShadow,
                                .drop = down ? 1.0 : 2.0};
        shadow.paint(painter, box, radius);
        // Pressed is tested before hovered, since a button held down by the mouse is usually both.
        painter.setBrush(down      ? Theme::darkShade(900)
                         : hovered ? Theme::darkShade(700)
                                   : Theme::primaryFill());
        painter.drawRoundedRect(box, radius, radius);
        if (focusRing) {
            painter.setPen(QPen(Theme::colours().focusOnFill, buttonRing));
            painter.setBrush(Qt::NoBrush);
            // The path runs 1 px outside the box, so the 3 px pen covers from 0.5 px inside it to
            // 2.5 px outside, within the room kept. The radius grows by the same pixel to keep the
            // corners parallel.
            painter.drawRoundedRect(box.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
        }
    } else {
        constexpr qreal radius = 9;
        const bool onDark = widget && widget->property(Style::onDarkProperty).toBool();
        // A flat button at rest has no fill, so what is behind it shows through. Keyboard focus
        // gives the same fill as hovering, and a press overrides both.
        QColor fill = Qt::transparent;
        if (down)
            fill = onDark ? Theme::colours().onDarkPressed : Theme::paleTint(100);
        else if (hovered || focusRing)
            fill = onDark ? Theme::colours().onDarkHover : Theme::paleTint(50);
        painter.setBrush(fill);
        if (focusRing)
            painter.setPen(QPen(ink, 2));
        // With the 1 px inset, the outer edge of the 2 px focus pen meets the edge of the box.
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), radius, radius);
    }

    // The glyph and the text, centred together.
    const QFontMetrics& metrics = option.fontMetrics;
    // The glyph is treated as a square with the icon's width as its side; the height only counts
    // in hasGlyph.
    const int iconSide = hasGlyph(option) ? option.iconSize.width() : 0;
    const int textWidth = metrics.horizontalAdvance(option.text);
    const int contentWidth = textWidth + (hasGlyph(option) ? iconSide + glyphGap : 0);
    // A 60 px text with a 20 px glyph is 60 + 20 + 8 = 88 px wide, so it starts 44 px left of the
    // centre and the text follows 28 px further on. Text wider than the box spills over both sides
    // evenly.
    qreal x = box.center().x() - contentWidth / 2.0;
    if (hasGlyph(option)) {
        const QRect iconBox(int(x), int(box.center().y() - iconSide / 2.0), iconSide, iconSide);
        option.icon.paint(&painter, iconBox);
        x += iconSide + glyphGap;
    }
    painter.setPen(ink);
    painter.drawText(QRectF(x, box.top(), textWidth + 1, box.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, option.text);
    painter.restore();
}

// A text reached by Tab to be read, as opposed to a control that acts.
bool readOnly(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QProgressBar*>(widget);
}

// What PE_FrameFocusRect draws round option.rect (see Style).
void drawFocusFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The highlight reaches outside option.rect, so the caller must leave 4 px at the sides, 1
    // above and 3 below, or it is clipped.
    if (readOnly(widget)) {
        constexpr int side = 4;
        constexpr int above = 1;
        constexpr int bar = 2;
        const QRect box = option.rect.adjusted(-side, -above, side, bar + 1);
        // No onDark property is read here: light text is taken as the sign of a dark background.
        const bool onDark = option.palette.color(QPalette::WindowText).lightnessF() > 0.6;
        painter.setPen(Qt::NoPen);
        painter.setBrush(onDark ? Theme::colours().onDarkHover : Theme::paleTint(50));
        painter.drawRoundedRect(QRectF(box), 4, 4);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // QRect::bottom() is the last row inside the rect, hence the + 1. For a text in rows 10 to
        // 29 the box covers 9 to 32, the bar takes rows 31 and 32, and row 30 stays clear between
        // them.
        painter.fillRect(QRect(box.left(), box.bottom() - bar + 1, box.width(), bar),
                         onDark ? Theme::colours().focusOnFill : Theme::darkShade(800));
    } else {
        painter.setPen(QPen(Theme::primaryFill(), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(option.rect).adjusted(1, 1, -1, -1), 6, 6);
    }
    painter.restore();
}

// Paints the whole tool button from the option alone: disc, ring and icon. Text or a menu arrow in
// the option is not drawn.
void drawIconButton(const QStyleOptionToolButton& option, QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The 3 px ring is centred on the disc's edge and reaches 1.5 px out, so it fits in this 4 px
    // margin.
    const QRectF disc = QRectF(option.rect).adjusted(4, 4, -4, -4);
    const bool focusRing = ringShown(option);
    QColor fill = Qt::transparent;
    // The first match wins: a press shows even on a focused button, and the focus fill hides the
    // hover shade.
    if (option.state & QStyle::State_Sunken)
        fill = Theme::colours().pressShade;
    else if (focusRing)
        fill = Theme::paleTint(50);
    else if (option.state & QStyle::State_MouseOver)
        fill = Theme::colours().hoverShade;
    painter.setPen(focusRing ? QPen(Theme::darkShade(800), 3) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(disc);
    const QSize side = option.iconSize;
    const QRect& r = option.rect;
    option.icon.paint(&painter, QRect(r.topLeft() + QPoint((r.width() - side.width()) / 2,
                                                           (r.height() - side.height()) / 2),
                                      side));
    painter.restore();
}

// Draws the frame's background only. The card returns early because it has its own shadow and pen;
// the badge and the bubble build an outline and share the stroke at the end.
void drawSurface(Style::Look look, const QRect& rect, QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (look == Style::Look::card) {
        // The bottom margin is for the shadow: its furthest layer sits 1 + 3 - 1 = 3 px lower than
        // the face, which still ends 1 px above the rect's bottom.
        const QRectF face = QRectF(rect).adjusted(1, 1, -1, -4);
        const SoftShadow shadow{
            .color = Theme::colours().cardShadow, .layers = 3, .drop = 1, .spread = {0.5, 0}};
        shadow.paint(painter, face, cardRadius);
        painter.setPen(QPen(Theme::colours().cardEdge, 1));
        painter.setBrush(Theme::colours().cardFace);
        painter.drawRoundedRect(face, cardRadius, cardRadius);
        painter.restore();
        return;
    }
    // A 1 px pen centred half a pixel inside the rect covers whole pixels, so straight edges stay
    // sharp.
    QRectF box = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    if (look == Style::Look::badge) {
        // Half the height gives fully round ends: a box 30 px high gets a radius of 15. Above 36
        // px the radius stays at 18 and the sides have a straight part.
        const qreal radius = std::min(box.height() / 2, 18.0);
        outline.addRoundedRect(box, radius, radius);
        painter.setBrush(Theme::colours().badgeFill);
    } else {
        constexpr qreal tail = Style::bubbleTail;
        // The body starts below the tail, so the frame's content needs a top margin of at least
        // bubbleTail to stay off it.
        box.setTop(box.top() + tail);
        outline.addRoundedRect(box, 14, 14);
        QPainterPath pointer;
        const qreal x = box.left() + 34;
        // The tail's base lies 1 px inside the body so that the two shapes overlap. United into
        // one path, they are stroked as a single outline with no line across the base.
        pointer.moveTo(x - 9, box.top() + 1);
        pointer.lineTo(x + 2, box.top() - tail);
        pointer.lineTo(x + 7, box.top() + 1);
        pointer.closeSubpath();
        outline = outline.united(pointer);
        painter.setBrush(Theme::colours().bubbleFill);
    }
    painter.setPen(QPen(Theme::colours().boxEdge, 1));
    painter.drawPath(outline);
    painter.restore();
}

// A progress bar's track: progressSlots slots sharing the room after the caption, each pitch
// whole pixels from the last (so every slot is as wide as the next and sits on the pixel grid),
// within these bounds; past the widest the track stops growing and stays at the leading end.
constexpr int narrowestPitch = 4;
// At this pitch the gap is 6 and a slot is 22 px wide, so the track is never longer than 20 * 28 =
// 560 px.
constexpr int widestPitch = 28;
constexpr int slotHeight = 24;

QString captionOf(const QStyleOptionProgressBar& bar) {
    return bar.textVisible ? bar.text : QString();
}

// The distance from one slot's start to the next for a track of the given room.
int slotPitch(int room) {
    // The division drops the remainder: 215 px gives a pitch of 10 and leaves 15 px free at the
    // end. Below 80 px, or with a negative room when the caption is wider than the bar, the pitch
    // stays at 4 and the track runs past the box.
    return std::clamp(room / Style::progressSlots, narrowestPitch, widestPitch);
}

// The free space after a slot: about a quarter of the pitch, and never less than 1 px, so a
// slot stays at least 3 px wide.
int slotGap(int pitch) {
    // Adding 2 rounds the quarter to the nearest pixel. A pitch of 4 gives a gap of 1 and 5 gives
    // 2, both leaving a 3 px slot; 10 gives 3 and a 7 px slot; 28 would give 7 but is held to 6.
    return std::clamp((pitch + 2) / 4, pitch < 5 ? 1 : 2, 6);
}

void drawSlottedBar(const QStyleOptionProgressBar& bar, QPainter* painter) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect inner = bar.rect;
    // From here on coordinates count from the bar's own corner, which is why only its width and
    // height are used below.
    painter->translate(inner.topLeft());
    const QString caption = captionOf(bar);
    const int captionWidth = bar.fontMetrics.horizontalAdvance(caption);
    if (!caption.isEmpty()) {
        painter->setPen(bar.palette.color(QPalette::WindowText));
        painter->drawText(QRect(0, 0, captionWidth + 1, inner.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, caption);
    }
    const int slotCount = Style::progressSlots;
    const int filled = Style::filledSlots(bar.progress, bar.minimum, bar.maximum);
    // Whole pixels here too, so the top edges of the slots stay on the pixel grid like their
    // sides.
    const int top = (inner.height() - slotHeight) / 2;
    const int pitch = slotPitch(inner.width() - captionWidth);
    const int gap = slotGap(pitch);
    // The radius never exceeds half the slot's width: a 3 px slot gets 1.5, and slots of 6 px or
    // more get 3.
    const qreal radius = std::min(3.0, (pitch - gap) / 2.0);
    const QPen emptyOutline(Theme::colours().slotEdge, 1.5);
    for (int slot = 0; slot < slotCount; ++slot) {
        const QRectF box(captionWidth + slot * pitch, top, pitch - gap, slotHeight);
        if (slot < filled) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(bar.palette.color(QPalette::Highlight));
            painter->drawRoundedRect(box, radius, radius);
        } else {
            painter->setPen(emptyOutline);
            painter->setBrush(Theme::colours().slotFill);
            // Moved in by half the pen's width so that empty and filled slots have the same outer
            // size, with a smaller radius to suit the smaller path.
            painter->drawRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), radius - 0.5,
                                     radius - 0.5);
        }
    }
    painter->restore();
}

} // namespace

// The proxy owns this Fusion instance and deletes it.
Style::Style() : QProxyStyle(QStyleFactory::create("Fusion")) {}

// Setting the property asks for no repaint or new layout by itself, so set the look before the
// widget is first laid out and shown.
void Style::setLook(QWidget* widget, Look look) {
    widget->setProperty(lookProperty, int(look));
}

int Style::filledSlots(qint64 value, qint64 minimum, qint64 maximum) {
    const qint64 range = maximum - minimum;
    // This has to come before the clamp, which requires its lower bound not to exceed the upper,
    // and before the division by range.
    if (range <= 0)
        return 0;
    const qint64 done = std::clamp<qint64>(value - minimum, 0, range);
    // Rounds up: 7 in 0..30 gives (140 + 29) / 30 = 5 slots, while 0 gives 29 / 30 = 0. A value of
    // 45 has been clamped to 30 by now and gives 20.
    return int((done * progressSlots + range - 1) / range);
}

QColor Style::buttonInk(const QStyleOptionButton& option, const QWidget* widget) {
    // The onDark property has no effect on a raised button, whose text stands on its own fill;
    // without a widget, a flat button counts as standing on a light background.
    if (raised(option))
        return Theme::colours().lightInk;
    const bool onDark = widget && widget->property(onDarkProperty).toBool();
    return onDark ? Theme::paleTint(100) : Theme::primaryFill();
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const {
    switch (element) {
    case PE_FrameFocusRect:
        // The case returns whether or not the frame is drawn, so Fusion's own focus rectangle
        // never appears.
        if (ringShown(*option))
            drawFocusFrame(*option, *painter, widget);
        return;
    case PE_FrameLineEdit:
        return; // the panel draws the frame
    case PE_PanelLineEdit: {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The 3 px ring drawn on this path extends 1.5 px beyond it, just to the edge of the
        // option's rect.
        const QRectF box = QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5);
        painter->setPen(QPen(Theme::colours().fieldFrame, 1));
        painter->setBrush(option->palette.base());
        painter->drawRoundedRect(box, 6, 6);
        if (option->state & State_HasFocus) {
            painter->setPen(QPen(Theme::darkShade(800), fieldFrame));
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

void Style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const {
    // Each test below needs both the element and, except for progress bars, the look to match. If
    // either differs, or the option is of another type, the call reaches Fusion at the end.
    const std::optional<Look> look = lookOf(widget);
    if (element == CE_PushButton && look == Look::button)
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
            return drawButton(*button, *painter, widget);
    // Equality with one of these looks also proves that the optional holds a value, so it can be
    // dereferenced.
    if (element == CE_ShapedFrame &&
        (look == Look::card || look == Look::badge || look == Look::bubble))
        return drawSurface(*look, option->rect, *painter);
    // Vertical bars don't match and keep Fusion's drawing.
    if (element == CE_ProgressBar)
        if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
            bar && (bar->state & State_Horizontal))
            return drawSlottedBar(*bar, painter);
    QProxyStyle::drawControl(element, option, painter, widget);
}

void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                               QPainter* painter, const QWidget* widget) const {
    // Taking over the complex control skips Fusion's steps for its parts, so drawIconButton has to
    // paint everything.
    if (control == CC_ToolButton && lookOf(widget) == Look::iconButton)
        if (const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option))
            return drawIconButton(*button, *painter);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QSize Style::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                              const QWidget* widget) const {
    if (type == CT_PushButton && lookOf(widget) == Look::button)
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            const QFontMetrics& metrics = button->fontMetrics;
            // The size Qt passes in is ignored. A raised button with a 60 px text, a 20 px glyph
            // and a 17 px line comes to 60 + 44 + 6 + 28 = 138 by 17 + 16 + 6 = 39. In drawButton
            // that leaves a 132 px box around 88 px of content, so 22 px on each side.
            int width = metrics.horizontalAdvance(button->text) + 2 * buttonPadding(*button) +
                        2 * buttonRing;
            if (hasGlyph(*button))
                width += button->iconSize.width() + glyphGap;
            const int height = metrics.height() + (raised(*button) ? 16 : 12) + 2 * buttonRing;
            return {width, height};
        }
    if (type == CT_ProgressBar)
        if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
            bar && (bar->state & State_Horizontal))
            return {bar->fontMetrics.horizontalAdvance(captionOf(*bar)) +
                        progressSlots * narrowestPitch,
                    std::max(bar->fontMetrics.height(), slotHeight) + 4};
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int Style::pixelMetric(PixelMetric metric, const QStyleOption* option,
                       const QWidget* widget) const {
    // The frame width of a line edit is the room around its content; at 3 px it keeps the text
    // clear of the ring. A null widget or one of another class gets Fusion's value.
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QLineEdit*>(widget))
        return fieldFrame;
    if (metric == PM_ScrollBarExtent)
        return 10; // slim, so a scrolling page keeps its column's width
    if (metric == PM_ScrollBarSliderMin)
        return 32;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace ui
