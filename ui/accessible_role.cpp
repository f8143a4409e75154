#include "accessible_role.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <mutex>

namespace ui {

namespace {

const char* const roleProperty = "ui_accessibleRole";

QAccessibleInterface* withChosenRole(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(roleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(withChosenRole); });
    widget->setProperty(roleProperty, static_cast<int>(role));
    // Qt may have made the widget's interface already, while the widget was being constructed
    // (a label's text and name do); the next query makes it again, with the role.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace ui
