/*
 * Leaves both drawing and measuring to the style, from the one option that styleOption() builds,
 * so the size and the painted button agree. sizeHint() keeps the measured size until setGlyph() or
 * a font or style change drops it, or the text no longer matches the one measured.
 */
#include "ui/widgets/button.h"

#include "ui/style/style.h"
#include "ui/widgets/key_press.h"

#include <QStylePainter>

namespace ui {

Button::Button(Kind kind, const QString& text, std::function<void()> onPress, QWidget* parent)
    : QPushButton(text, parent) {
    setFlat(kind == Kind::text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // Otherwise a QDialog could make this its default button and let Enter press it while the
    // focus is elsewhere.
    setAutoDefault(false);
    setAccessibleName(text);
    Style::setLook(this, Style::Look::button);
    connect(this, &QPushButton::clicked, this, std::move(onPress));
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
    setProperty(Style::onDarkProperty, onDark);
    update();
}

void Button::setGlyph(std::function<QIcon(QColor)> glyph) {
    glyph_ = std::move(glyph);
    measured_ = QSize();
    updateGeometry();
    update();
}

QStyleOptionButton Button::styleOption() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    // The glyph's picture depends on the ink, so paintEvent() adds it later; only its size is set
    // here, for measuring as well as painting.
    option.icon = QIcon();
    const int iconSide = option.fontMetrics.height();
    option.iconSize = glyph_ ? QSize(iconSide, iconSide) : QSize();
    return option;
}

QSize Button::sizeHint() const {
    // QAbstractButton::setText() is not virtual, so a new text is noticed here by comparison.
    if (!measured_.isValid() || measuredText_ != text()) {
        const QStyleOptionButton option = styleOption();
        measured_ = style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(), this);
        measuredText_ = text();
    }
    return measured_;
}

// Equal to the hint, so that layouts do not squeeze the button below its measured size.
QSize Button::minimumSizeHint() const {
    return sizeHint();
}

void Button::changeEvent(QEvent* event) {
    // Dropped before the base class handles the event, so a size asked for meanwhile is measured
    // afresh.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        measured_ = QSize();
    QPushButton::changeEvent(event);
}

void Button::keyPressEvent(QKeyEvent* event) {
    if (!pressOnKey(this, event))
        QPushButton::keyPressEvent(event);
}

void Button::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option = styleOption();
    // Made at each paint, since the ink is worked out from the option's present state.
    if (glyph_)
        option.icon = glyph_(Style::buttonInk(option, this));
    painter.drawControl(QStyle::CE_PushButton, option);
}

} // namespace ui
