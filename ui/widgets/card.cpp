#include "ui/widgets/card.h"

#include "ui/accessibility/accessible_role.h"
#include "ui/style/style.h"

#include <QVBoxLayout>

namespace ui {

Card::Card(QWidget* parent) : QFrame(parent) {
    setObjectName("card");
    setAccessibleRole(this, QAccessible::Grouping);
    Style::setLook(this, Style::Look::card);
    layout_ = new QVBoxLayout(this);
    // The shadow falls in the bottom margin.
    layout_->setContentsMargins(16, 10, 12, 13);
    layout_->setSpacing(6);
}

} // namespace ui
