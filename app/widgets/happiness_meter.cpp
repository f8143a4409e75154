#include "app/widgets/happiness_meter.h"

#include "ui/accessibility/accessible_role.h"
#include "ui/style/focus_ring.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QStyleOptionProgressBar>
#include <QStylePainter>

#include <algorithm>
#include <mutex>

namespace {

constexpr int most = 100;

// Qt's own interface for a progress bar gives its value, but no text interface, and the text
// interface is where a screen reader's review of the screen (Orca's flat review) finds the
// words for the meter's line; without it the review reads the bare name. So the meter has this
// one: a progress bar with the bar's value, range and description, whose text is one line of
// its name and value ("Happiness: 30 out of 100").
class MeterAccessible : public QAccessibleWidget,
                        public QAccessibleValueInterface,
                        public QAccessibleTextInterface {
public:
    explicit MeterAccessible(QProgressBar* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar), bar_(bar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QString::number(bar_->value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar_->value(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return bar_->maximum(); }
    QVariant minimumValue() const override { return bar_->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

    // The line, read only, with no selection; its characters span the meter.
    QString text(int startOffset, int endOffset) const override {
        return line().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(line().size()); }
    QRect characterRect(int) const override {
        return {bar_->mapToGlobal(QPoint(0, 0)), bar_->size()};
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
    // "<name>: <value> out of <maximum>", the name being the bar's accessible name.
    QString line() const {
        return QStringLiteral("%1: %2 out of %3")
            .arg(QAccessibleWidget::text(QAccessible::Name))
            .arg(bar_->value())
            .arg(bar_->maximum());
    }

    QProgressBar* bar_;
};

QAccessibleInterface* meterAccessible(const QString&, QObject* object) {
    if (auto* meter = qobject_cast<HappinessMeter*>(object))
        return new MeterAccessible(meter);
    return nullptr;
}

} // namespace

HappinessMeter::HappinessMeter(std::int64_t happiness, QColor colour, QWidget* parent)
    : QProgressBar(parent) {
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(meterAccessible); });
    // Qt may have made a plain progress bar's interface while the base was built.
    ui::forgetAccessibleInterface(this);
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
    {
        QStylePainter painter(this);
        QStyleOptionProgressBar option;
        initStyleOption(&option);
        option.rect = contentsRect();
        painter.drawControl(QStyle::CE_ProgressBar, option);
    }
    ui::FocusRing::paintOn(this);
}
