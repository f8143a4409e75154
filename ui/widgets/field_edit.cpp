/*
 * Passes input-method queries to QLineEdit and, while the echo mode is not Normal, filters the
 * answer by the kind of query. The one-argument form forwards to the two-argument form, so both
 * give the same result.
 */
#include "ui/widgets/field_edit.h"

#include "ui/accessibility/password_mask.h"

namespace ui {

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent) {}

QVariant FieldEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    return inputMethodQuery(query, QVariant());
}

QVariant FieldEdit::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const {
    // The qualified name reaches the base class; unqualified, this would call itself without end.
    const QVariant answer = QLineEdit::inputMethodQuery(query, argument);
    // The mode is read at each query, so a change of echo mode counts from the next one.
    if (echoMode() == QLineEdit::Normal)
        return answer;
    switch (query) {
    case Qt::ImSurroundingText:
    case Qt::ImTextBeforeCursor:
    case Qt::ImTextAfterCursor:
        return passwordMask(this, answer.toString());
    case Qt::ImCurrentSelection:
        return QString();
    case Qt::ImEnabled:
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle:
    case Qt::ImInputItemClipRectangle:
    case Qt::ImFont:
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
    case Qt::ImAbsolutePosition:
    case Qt::ImMaximumTextLength:
    case Qt::ImHints:
    case Qt::ImPreferredLanguage:
    case Qt::ImEnterKeyType:
    case Qt::ImReadOnly:
        return answer;
    default:
        return QVariant();
    }
}

} // namespace ui
