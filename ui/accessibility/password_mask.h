#pragma once

#include <QString>

class QLineEdit;

namespace ui {

// What a hidden field's text shows as: the password character of edit's style, once per
// UTF-16 unit of text, so positions in it still match the text. Wherever such a field's text
// leaves the field (input methods, screen readers), it leaves as this.
QString passwordMask(const QLineEdit* edit, const QString& text);

} // namespace ui
