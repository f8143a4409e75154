#pragma once

#include <QLineEdit>
#include <QVariant>

namespace ui {

// The edit box of a text field: Qt's QLineEdit, with what it tells input methods about a hidden
// field (any echo mode but Normal) kept to what they need to place their window and keep their
// state. Qt asks a field in two ways, by a query event and by calling the two-argument
// inputMethodQuery through the meta-object system (QInputMethod::queryFocusObject, which the
// platform's input-method and Wayland text-input integrations use); both end here. For a hidden
// field:
// - the surrounding text and the text before and after the cursor come as passwordMask gives them
//   (bullets, one per UTF-16 unit, so positions still match the text);
// - the current selection is empty;
// - positions, rectangles, font, hints (hidden and sensitive, as QLineEdit sets them) and the
//   other queries that carry no text are answered as QLineEdit answers them;
// - every other query, including any Qt adds later, gets no answer (an invalid QVariant).
// A Normal field answers exactly as QLineEdit does.
class FieldEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit FieldEdit(QWidget* parent = nullptr);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    // Hides QLineEdit's invokable of the same signature, so the meta-object call reaches this.
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;
};

} // namespace ui
