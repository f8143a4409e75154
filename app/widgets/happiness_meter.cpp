#include "app/widgets/happiness_meter.h"

#include "ui/accessibility/progress_line.h"

#include <QStyleOptionProgressBar>
#include <QStylePainter>

#include <algorithm>

namespace {

constexpr int most = 100;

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
    setFormat(QStringLiteral("Happiness: "));
    setTextVisible(true);
    QPalette p = palette();
    p.setColor(QPalette::Highlight, colour);
    setPalette(p);
    setAccessibleName(QStringLiteral("Happiness"));
    setAccessibleDescription(QStringLiteral("%1 out of %2").arg(value()).arg(most));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Read by keyboard like the screen's other texts: Tab reaches it, room for the ring.
    setFocusPolicy(Qt::TabFocus);
    setContentsMargins(4, 2, 4, 2);
}

QSize HappinessMeter::sizeHint() const {
    const QMargins margins = contentsMargins();
    return QProgressBar::sizeHint() +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize HappinessMeter::minimumSizeHint() const {
    return sizeHint();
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
    painter.drawControl(QStyle::CE_ProgressBar, option);
}
