#include "app/screens/form_layout.h"

#include "ui/accessibility/accessible_role.h"
#include "ui/style/theme.h"
#include "ui/widgets/text.h"

#include <QVBoxLayout>

QVBoxLayout* formColumn(QWidget* content) {
    // A form stands on the night scene: its labels are light.
    QPalette light = content->palette();
    light.setColor(QPalette::WindowText, ui::Theme::colours().lightInk);
    content->setPalette(light);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(28, 28, 28, 20);
    column->setSpacing(16);
    return column;
}

ui::Text* formHeading(const QString& text) {
    auto* heading = new ui::Text(
        text, {.pixels = 25, .color = ui::Theme::colours().lightInk, .alignment = Qt::AlignCenter});
    ui::setAccessibleRole(heading, QAccessible::Heading);
    return heading;
}
