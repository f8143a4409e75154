/*
 * Paints a fade over the whole widget and a disc with a chevron near its bottom, but only while
 * shown_ is set. setShown() changes that flag and asks for a repaint, leaving the widget's own
 * visibility alone. Colours are read from the theme at each paint.
 */
#include "ui/widgets/more_below.h"

#include "ui/style/soft_shadow.h"
#include "ui/style/theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ui {

namespace {

constexpr int discSide = 24;
constexpr int discGap = 6; // between the disc and the bottom edge

} // namespace

MoreBelow::MoreBelow(QWidget* parent) : QWidget(parent) {
    setObjectName("moreBelow");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

void MoreBelow::setShown(bool shown) {
    // Scrolling can call this at each step with the same value; returning early saves the repaint.
    if (shown_ == shown)
        return;
    shown_ = shown;
    update();
}

QRect MoreBelow::chevronDisc() const {
    // In a widget 100 wide and 36 high the disc's top left corner is at (38, 6), which leaves 6
    // free below it.
    return QRect((width() - discSide) / 2, height() - discGap - discSide, discSide, discSide);
}

void MoreBelow::paintEvent(QPaintEvent*) {
    if (!shown_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fade = Theme::colours().moreBelowFade;
    QLinearGradient gradient(0, 0, 0, height());
    // This is the fade's colour at zero alpha, so only the opacity changes down the gradient.
    gradient.setColorAt(0, QColor(fade.red(), fade.green(), fade.blue(), 0));
    gradient.setColorAt(1, fade);
    painter.fillRect(rect(), gradient);

    const QRectF disc = chevronDisc();
    const SoftShadow shadow{.color = Theme::colours().cardShadow, .layers = 2, .drop = 1};
    // The shadow goes first so that the disc covers its middle.
    shadow.paint(painter, disc, discSide / 2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::colours().cardFace);
    painter.drawEllipse(disc);
    QPainterPath chevron;
    const QPointF middle = disc.center();
    chevron.moveTo(middle + QPointF(-5, -2.5));
    chevron.lineTo(middle + QPointF(0, 2.5));
    chevron.lineTo(middle + QPointF(5, -2.5));
    painter.setPen(QPen(Theme::darkShade(800), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(chevron);
}

} // namespace ui
