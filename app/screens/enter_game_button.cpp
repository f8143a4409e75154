#include "app/screens/enter_game_button.h"

#include "app/screens/animal_page.h"
#include "ui/core/debug_log.h"
#include "ui/core/navigator.h"
#include "ui/widgets/button.h"

#include <algorithm>

ui::Button* enterGameButton(const QString& text) {
    auto* button = new ui::Button(ui::Button::Kind::raised, text, [] {
        ui::debugLog("Success");
        ui::openFresh<AnimalPage>();
    });
    button->setBold(true);
    // The form's main action, wide enough to read as one beside the full-width fields.
    button->setMinimumWidth(std::min(180, button->sizeHint().width() * 2));
    return button;
}
