#include "app/widgets/mark_meter.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>
#include <mutex>

namespace ui {

namespace {

// A slot is this wide, with this gap after it, when there is room; down to narrowest slots
// (with the smaller gap) in narrow windows.
constexpr qreal slotWidth = 7;
constexpr qreal slotGap = 3;
constexpr qreal narrowSlot = 3;
constexpr qreal narrowGap = 2;
constexpr int slotHeight = 18;

// A progress bar with the meter's value, for screen readers; its text is one line with its name
// and value ("Happiness: 30 out of 100"), which is what a screen reader's review of the screen
// reads where the bar is, rather than a bare value.
class MeterAccessible : public QAccessibleWidget,
                        public QAccessibleValueInterface,
                        public QAccessibleTextInterface {
public:
    explicit MeterAccessible(MarkMeter* meter)
        : QAccessibleWidget(meter, QAccessible::ProgressBar), meter_(meter) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QString::number(std::max<qint64>(0, meter_->value()));
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return std::max<qint64>(0, meter_->value()); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return meter_->maximum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    // The line, read only, with no selection; its characters span the meter.
    QString text(int startOffset, int endOffset) const override {
        return line().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(line().size()); }
    QRect characterRect(int) const override {
        return {meter_->mapToGlobal(QPoint(0, 0)), meter_->size()};
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

private:
    // "<name>: <value> out of <maximum>", the name being the meter's accessible name.
    QString line() const {
        return QStringLiteral("%1: %2 out of %3")
            .arg(QAccessibleWidget::text(QAccessible::Name))
            .arg(std::max<qint64>(0, meter_->value()))
            .arg(meter_->maximum());
    }

    MarkMeter* meter_;
};

QAccessibleInterface* meterAccessible(const QString&, QObject* object) {
    if (auto* meter = dynamic_cast<MarkMeter*>(object))
        return new MeterAccessible(meter);
    return nullptr;
}

} // namespace

MarkMeter::MarkMeter(const QString& caption, int marks, int slotCount, QColor color, qint64 value,
                     qint64 maximum, QWidget* parent)
    : Text(caption + QString(std::clamp(marks, 0, slotCount), QLatin1Char('|')),
           TextStyle{.pixels = 16}, parent),
      caption_(caption), marks_(std::clamp(marks, 0, slotCount)), slotCount_(slotCount),
      color_(color), value_(value), maximum_(maximum) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(meterAccessible); });
    // Qt may have made a label's interface while the text was set; the next query makes ours.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QSize MarkMeter::sizeHint() const {
    const QFontMetrics metrics(font());
    const QMargins margins = contentsMargins();
    return {metrics.horizontalAdvance(caption_) + int(slotCount_ * (narrowSlot + narrowGap)) + 1 +
                margins.left() + margins.right(),
            std::max(metrics.height(), slotHeight) + 4 + margins.top() + margins.bottom()};
}

QSize MarkMeter::minimumSizeHint() const {
    return sizeHint();
}

void MarkMeter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const QRect inner = contentsRect();
    painter.translate(inner.topLeft());
    const int captionWidth = metrics.horizontalAdvance(caption_);
    painter.drawText(QRect(0, 0, captionWidth + 1, inner.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, caption_);
    painter.setPen(Qt::NoPen);
    const qreal top = (inner.height() - slotHeight) / 2.0;
    const qreal room = (inner.width() - captionWidth) / qreal(std::max(1, slotCount_));
    const qreal pitch = std::clamp(room, narrowSlot + narrowGap, slotWidth + slotGap);
    const qreal gap = pitch >= slotWidth + slotGap ? slotGap : narrowGap;
    // An empty slot is an outline that stands out from a white card at 3.4:1, over a pale
    // fill, so the meter's length shows whatever the value.
    const QPen emptyOutline(QColor(0x8A8A8A), 1.5);
    for (int slot = 0; slot < slotCount_; ++slot) {
        const QRectF box(captionWidth + slot * pitch, top, pitch - gap, slotHeight);
        if (slot < marks_) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(color_);
            painter.drawRoundedRect(box, 2.5, 2.5);
        } else {
            painter.setPen(emptyOutline);
            painter.setBrush(QColor(0xF3F3F3));
            painter.drawRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), 2, 2);
        }
    }
    painter.end();
    paintFocusRing();
}

} // namespace ui
