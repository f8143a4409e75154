#pragma once

#include <QLineEdit>
#include <QVariant>

namespace ui {

// The edit box of a text field: Qt's QLineEdit, telling input methods about a hidden field (any
// echo mode but Normal) only what they need to place their window and keep their state: the
// surrounding text and the text around the cursor as passwordMask gives them, no selection, the
// queries that carry no text as QLineEdit answers them, and nothing to any other query, including
// any Qt adds later. Qt asks by a query event and by calling the two-argument inputMethodQuery
// through the meta-object system (as the platform's input-method and Wayland text-input
// integrations do); both end here. A Normal field answers exactly as QLineEdit does.
class FieldEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit FieldEdit(QWidget* parent = nullptr);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    // Hides QLineEdit's invokable of the same signature, so the meta-object call reaches this.
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;
};

} // namespace ui
