#pragma once

#include <QString>

class QVBoxLayout;
class QWidget;

namespace ui {
class Text;
}

// The example address shown as the hint of both e-mail fields.
inline const QString exampleEmail = QStringLiteral("patches@example.com");

// The column of a login or sign-up form: inset from the edges, items separated by gaps, its
// texts (the fields' labels) light on the night scene.
QVBoxLayout* formColumn(QWidget* content);

// A form heading: large type, normal weight, light on the dark background; a heading for
// screen readers.
ui::Text* formHeading(const QString& text);
