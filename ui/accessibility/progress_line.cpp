#include "ui/accessibility/progress_line.h"

#include "ui/accessibility/accessible_role.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QProgressBar>

#include <mutex>

namespace ui {

namespace {

constexpr const char* lineProperty = "readAsLine";
constexpr const char* spokenProperty = "spokenValue";

// A progress bar with the bar's value, range and description, whose text is one line of its
// name and value.
class LineAccessible : public QAccessibleWidget,
                       public QAccessibleValueInterface,
                       public QAccessibleTextInterface {
public:
    explicit LineAccessible(QProgressBar* bar)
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
            return QString::number(value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return value(); }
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
    // The spoken value when one is set, else the bar's.
    qint64 value() const {
        const QVariant spoken = bar_->property(spokenProperty);
        return spoken.isValid() ? spoken.toLongLong() : qint64(bar_->value());
    }

    // "<name>: <value> out of <maximum>", the name being the bar's accessible name.
    QString line() const {
        return QStringLiteral("%1: %2 out of %3")
            .arg(QAccessibleWidget::text(QAccessible::Name))
            .arg(value())
            .arg(bar_->maximum());
    }

    QProgressBar* bar_;
};

QAccessibleInterface* lineAccessible(const QString&, QObject* object) {
    auto* bar = qobject_cast<QProgressBar*>(object);
    if (bar && bar->property(lineProperty).toBool())
        return new LineAccessible(bar);
    return nullptr;
}

} // namespace

void readProgressAsLine(QProgressBar* bar) {
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(lineAccessible); });
    bar->setProperty(lineProperty, true);
    // Qt may have made a plain progress bar's interface while the bar was built.
    forgetAccessibleInterface(bar);
}

void setSpokenValue(QProgressBar* bar, qint64 value) {
    bar->setProperty(spokenProperty, value);
}

} // namespace ui
