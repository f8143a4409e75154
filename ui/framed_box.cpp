/*
 * A frame whose layout holds one wrapping text, inset by fixed margins.
 */
#include "framed_box.h"

#include "accessible_role.h"
#include "text.h"

#include <QVBoxLayout>

namespace ui {

FramedBox::FramedBox(const QString& text, int textPixels, QWidget* parent) : QFrame(parent) {
    setObjectName("framedBox");
    setAccessibleRole(this, QAccessible::Grouping);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    // The box is its parent and deletes it, so label_ needs no cleanup.
    label_ = new Text(text, {.pixels = textPixels}, this);
    label_->setWordWrap(true);
    layout->addWidget(label_);
}

} // namespace ui
