/*
 * The bullet comes from the field's own style; empty text gives an empty mask.
 */
#include "ui/accessibility/password_mask.h"

#include <QLineEdit>
#include <QStyle>

namespace ui {

QString passwordMask(const QLineEdit* edit, const QString& text) {
    const QChar bullet(
        edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit));
    return QString(text.size(), bullet);
}

} // namespace ui
