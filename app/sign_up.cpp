/*
 * Puts the sign-up form over a background picture: the form column sits in a clip, and the clip is
 * laid out inside the backdrop. The button leads straight to the animal page without looking at
 * the fields.
 */
#include "sign_up.h"

#include "animal_page.h"
#include "backdrop.h"
#include "button.h"
#include "clip.h"
#include "debug_log.h"
#include "form_layout.h"
#include "navigator.h"
#include "text.h"
#include "title_bar.h"

#include <QVBoxLayout>

ui::PageContent SignupPage::render() {
    auto* content = new QWidget;
    auto* column = formColumn(content);
    column->addWidget(formHeading("Sign Up"));
    column->addWidget(new ui::TextField(name_, "Name", "ex. John Doe", false));
    column->addWidget(new ui::TextField(email_, "Email Address", exampleEmail, false));
    column->addWidget(new ui::TextField(password_, "Password", "9 Characters Only", true));
    auto* signUp = new ui::Button(ui::Button::Kind::raised, "Sign Up", content, [] {
        ui::debugLog("Success");
        ui::openFresh<AnimalPage>();
    });
    signUp->setBold(true);
    column->addWidget(signUp, 0, Qt::AlignHCenter);
    // Takes the spare height, so the form's items keep together at the top instead of spreading
    // out.
    column->addStretch(1);

    auto* backdrop = new ui::Backdrop("assets/images/Background.png");
    auto* layout = new QVBoxLayout(backdrop);
    // Without this the layout's default margins would hold the clip away from the backdrop's
    // edges.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ui::Clip(content));
    return {new ui::TitleBar("Fernquill"), backdrop};
}
