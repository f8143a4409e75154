#include "ui/accessibility/accessible_role.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <mutex>

namespace ui {

namespace {

const char* const roleProperty = "ui_accessibleRole";
const char* const hiddenProperty = "ui_accessibleHidden";

// A widget screen readers pass over: it reports itself invisible, with no name.
class Unread : public QAccessibleWidget {
public:
    explicit Unread(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface* withChosenRole(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (widget->property(hiddenProperty).toBool())
        return new Unread(widget);
    const QVariant role = widget->property(roleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

void installFactory() {
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(withChosenRole); });
}

} // namespace

void forgetAccessibleInterface(QWidget* widget) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    installFactory();
    widget->setProperty(roleProperty, static_cast<int>(role));
    forgetAccessibleInterface(widget);
}

void hideFromScreenReaders(QWidget* widget) {
    installFactory();
    widget->setProperty(hiddenProperty, true);
    forgetAccessibleInterface(widget);
}

} // namespace ui
