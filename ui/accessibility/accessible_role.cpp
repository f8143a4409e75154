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
    // Qt asks every factory for every widget it makes an interface for. The marks are dynamic
    // properties: looked up by name, each would go through the class's static properties first.
    const QList<QByteArray> marks = widget->dynamicPropertyNames();
    if (marks.contains(hiddenProperty) && widget->property(hiddenProperty).toBool())
        return new Unread(widget);
    if (!marks.contains(roleProperty))
        return nullptr;
    const auto role = static_cast<QAccessible::Role>(widget->property(roleProperty).toInt());
    return new QAccessibleWidget(widget, role);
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
