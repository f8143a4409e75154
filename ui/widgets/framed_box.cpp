#include "ui/widgets/framed_box.h"

#include "ui/accessibility/accessible_role.h"
#include "ui/style/game_style.h"
#include "ui/widgets/text.h"

#include <QVBoxLayout>

namespace ui {

FramedBox::FramedBox(const QString& text, int textPixels, Shape shape, QWidget* parent)
    : QFrame(parent) {
    setObjectName("framedBox");
    setAccessibleRole(this, QAccessible::Grouping);
    auto* layout = new QVBoxLayout(this);
    switch (shape) {
    case Shape::badge:
        GameStyle::setLook(this, GameStyle::Look::badge);
        layout->setContentsMargins(16, 8, 16, 8);
        break;
    case Shape::bubble:
        GameStyle::setLook(this, GameStyle::Look::bubble);
        layout->setContentsMargins(14, 10 + GameStyle::bubbleTail, 14, 10);
        break;
    }
    label_ = new Text(text, {.pixels = textPixels}, this);
    label_->setWordWrap(true);
    layout->addWidget(label_);
}

} // namespace ui
