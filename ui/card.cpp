#include "card.h"

#include <QVBoxLayout>

namespace ui {

Card::Card(QWidget* parent) : QFrame(parent) {
    setObjectName("card");
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(16, 12, 16, 12);
    layout_->setSpacing(6);
}

} // namespace ui
