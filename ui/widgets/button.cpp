#include "ui/widgets/button.h"

#include "ui/style/focus_ring.h"
#include "ui/style/theme.h"
#include "ui/widgets/key_press.h"

#include <QPainter>

namespace ui {

namespace {

constexpr int ring = 3;    // room kept round the box for the focus ring
constexpr int iconGap = 8; // between the icon and the text

int padding(Button::Kind kind) {
    return kind == Button::Kind::raised ? 22 : 12;
}

} // namespace

Button::Button(Kind kind, const QString& text, QObject* context, std::function<void()> onPress,
               QWidget* parent)
    : QPushButton(text, parent), kind_(kind) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setAutoDefault(false);
    setAccessibleName(text);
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

void Button::setOnDark(bool onDark) {
    onDark_ = onDark;
    update();
}

void Button::setGlyph(std::function<QIcon(QColor)> glyph) {
    glyph_ = std::move(glyph);
    updateGeometry();
    update();
}

QColor Button::foreground() const {
    if (kind_ == Kind::raised)
        return Qt::white;
    return onDark_ ? Theme::tint(100) : Theme::accentText();
}

QSize Button::sizeHint() const {
    const QFontMetrics metrics(font());
    const int iconSide = metrics.height();
    int width = metrics.horizontalAdvance(text()) + 2 * padding(kind_) + 2 * ring;
    if (glyph_)
        width += iconSide + iconGap;
    const int height = metrics.height() + (kind_ == Kind::raised ? 16 : 12) + 2 * ring;
    return {width, height};
}

QSize Button::minimumSizeHint() const {
    return sizeHint();
}

void Button::keyPressEvent(QKeyEvent* event) {
    if (!pressOnKey(this, event))
        QPushButton::keyPressEvent(event);
}

void Button::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(ring, ring, -ring, -ring);
    const bool hovered = underMouse();
    const bool down = isDown();
    const bool focusRing = FocusRing::shownOn(this);
    const qreal radius = kind_ == Kind::raised ? 12 : 9;

    painter.setPen(Qt::NoPen);
    if (kind_ == Kind::raised) {
        painter.setBrush(QColor(0, 40, 80, down ? 30 : 55));
        painter.drawRoundedRect(box.translated(0, down ? 1 : 2), radius, radius);
        painter.setBrush(down      ? Theme::tint(900)
                         : hovered ? Theme::tint(700)
                                   : Theme::primaryFill());
        painter.drawRoundedRect(box, radius, radius);
        if (focusRing) {
            painter.setPen(QPen(Theme::focusOnFill(), ring));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(box.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
        }
    } else {
        QColor fill = Qt::transparent;
        if (down)
            fill = onDark_ ? QColor(255, 255, 255, 64) : Theme::tint(100);
        else if (hovered || focusRing)
            fill = onDark_ ? QColor(255, 255, 255, 36) : Theme::tint(50);
        painter.setBrush(fill);
        if (focusRing)
            painter.setPen(QPen(foreground(), 2));
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), radius, radius);
    }

    // The icon and the text, centred together.
    const QFontMetrics metrics(font());
    const int iconSide = glyph_ ? metrics.height() : 0;
    const int textWidth = metrics.horizontalAdvance(text());
    const int contentWidth = textWidth + (glyph_ ? iconSide + iconGap : 0);
    qreal x = box.center().x() - contentWidth / 2.0;
    const QColor ink = foreground();
    if (glyph_) {
        const QRect iconBox(int(x), int(box.center().y() - iconSide / 2.0), iconSide, iconSide);
        glyph_(ink).paint(&painter, iconBox);
        x += iconSide + iconGap;
    }
    painter.setPen(ink);
    painter.setFont(font());
    painter.drawText(QRectF(x, box.top(), textWidth + 1, box.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

} // namespace ui
