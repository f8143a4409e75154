/*
 * Builds a frame whose vertical layout is created once here and filled by callers through
 * content().
 */
#include "card.h"

#include "accessible_role.h"

#include <QVBoxLayout>

namespace ui {

Card::Card(QWidget* parent) : QFrame(parent) {
    setObjectName("card");
    setAccessibleRole(this, QAccessible::Grouping);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(16, 12, 16, 12);
    layout_->setSpacing(6);
}

} // namespace ui
