#include "app/widgets/happiness_meter.h"

#include "ui/accessibility/progress_line.h"
#include "ui/style/style.h"
#include "ui/timing/shown_motion.h"

#include <QStyleOptionProgressBar>
#include <QStylePainter>
#include <QVariantAnimation>

#include <algorithm>

namespace {

constexpr int most = 100;
constexpr int fillMilliseconds = 400;

} // namespace

HappinessMeter::HappinessMeter(std::int64_t happiness, QColor colour, QWidget* parent)
    : QProgressBar(parent) {
    ui::readProgressAsLine(this);
    QFont f = font();
    f.setPixelSize(16);
    setFont(f);
    setRange(0, most);
    // A progress bar ignores a value out of its range, keeping the last one.
    setValue(int(std::clamp<std::int64_t>(happiness, 0, most)));
    ui::setSpokenValue(this, happiness);
    setFormat(QStringLiteral("Happiness: "));
    setTextVisible(true);
    QPalette p = palette();
    p.setColor(QPalette::Highlight, colour);
    setPalette(p);
    setAccessibleName(QStringLiteral("Happiness"));
    setAccessibleDescription(QStringLiteral("%1 out of %2").arg(happiness).arg(most));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Read by keyboard like the screen's other texts: Tab reaches it, room for the ring.
    setFocusPolicy(Qt::TabFocus);
    setContentsMargins(4, 2, 4, 2);

    const int lit = valueSlots();
    if (lit == 0)
        return;
    fill_ = new QVariantAnimation;
    fill_->setStartValue(0);
    fill_->setEndValue(lit);
    fill_->setDuration(fillMilliseconds);
    fill_->setEasingCurve(QEasingCurve::OutCubic);
    connect(fill_, &QVariantAnimation::valueChanged, this, &HappinessMeter::followFill);
    connect(fill_, &QAbstractAnimation::stateChanged, this, &HappinessMeter::followFill);
    new ui::ShownMotion(fill_, this);
}

QSize HappinessMeter::sizeHint() const {
    const QMargins margins = contentsMargins();
    return QProgressBar::sizeHint() +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize HappinessMeter::minimumSizeHint() const {
    return sizeHint();
}

int HappinessMeter::litSlots() const {
    const int lit = valueSlots();
    const bool filling =
        fill_ && fill_->state() != QAbstractAnimation::Stopped && ui::ShownMotion::enabled();
    return filling ? std::min(lit, fill_->currentValue().toInt()) : lit;
}

int HappinessMeter::valueSlots() const {
    return ui::Style::filledSlots(value(), minimum(), maximum());
}

void HappinessMeter::followFill() {
    if (litSlots() != painted_)
        update(contentsRect());
}

void HappinessMeter::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    option.rect = contentsRect();
    // The style's reading highlight while Tab rests here, under the caption and the track.
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = option.rect;
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    painted_ = litSlots();
    // While the slots fill, a track of one step per slot shows those lit so far; the bar's
    // value stays.
    if (painted_ < valueSlots()) {
        option.minimum = 0;
        option.maximum = ui::Style::progressSlots;
        option.progress = painted_;
    }
    painter.drawControl(QStyle::CE_ProgressBar, option);
}
