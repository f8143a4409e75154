#pragma once

#include <QAccessible>

class QWidget;

namespace ui {

// Makes screen readers present widget with role instead of the role of its class (a card as
// a group, a text as a heading). Call right after creating the widget, before it is shown;
// the widget keeps its name and description.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// Keeps a visible text out of what screen readers read, for a text whose words a control
// beside it already carries as its name (a shop item's label above its picture button), so
// nothing is read twice. Call right after creating the widget.
void hideFromScreenReaders(QWidget* widget);

// Drops the interface Qt may have made for widget while it was being constructed (a label's
// text and name make one), so the next query asks the installed factories again: for a widget
// whose own interface comes from a factory installed after Qt first looked.
void forgetAccessibleInterface(QWidget* widget);

} // namespace ui
