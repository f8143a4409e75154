/*
 * Builds a frame whose vertical layout holds one text label; the shape picks both the look and the
 * margins around the label.
 */
#include "ui/widgets/framed_box.h"

#include "ui/accessibility/accessible_role.h"
#include "ui/style/style.h"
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
        Style::setLook(this, Style::Look::badge);
        layout->setContentsMargins(16, 8, 16, 8);
        break;
    case Shape::bubble:
        Style::setLook(this, Style::Look::bubble);
        // The tail takes its room from the top margin, so the text starts 10 below it.
        layout->setContentsMargins(14, 10 + Style::bubbleTail, 14, 10);
        break;
    }
    label_ = new Text(text, {.pixels = textPixels}, this);
    // With wrapping on, the label's height depends on the width the frame gets.
    label_->setWordWrap(true);
    layout->addWidget(label_);
}

} // namespace ui
