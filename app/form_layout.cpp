#include "app/form_layout.h"

#include "app/animal_page.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/core/debug_log.h"
#include "ui/core/navigator.h"
#include "ui/widgets/button.h"
#include "ui/widgets/text.h"

#include <QVBoxLayout>

#include <algorithm>

QVBoxLayout* formColumn(QWidget* content) {
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(28, 28, 28, 20);
    column->setSpacing(16);
    return column;
}

ui::Text* formHeading(const QString& text) {
    auto* heading =
        new ui::Text(text, {.pixels = 25, .color = Qt::white, .alignment = Qt::AlignCenter});
    ui::setAccessibleRole(heading, QAccessible::Heading);
    return heading;
}

ui::Button* enterGameButton(const QString& text, QWidget* context) {
    auto* button = new ui::Button(ui::Button::Kind::raised, text, context, [] {
        ui::debugLog("Success");
        ui::openFresh<AnimalPage>();
    });
    button->setBold(true);
    // The form's main action, wide enough to read as one beside the full-width fields.
    button->setMinimumWidth(std::min(180, button->sizeHint().width() * 2));
    return button;
}
