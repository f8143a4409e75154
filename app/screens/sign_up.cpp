/*
 * Builds the sign-up form as a single column on a plain widget, then nests that widget in a page
 * body and the night scene, with a title bar above. Each field is tied to a FieldState member of
 * the screen, not to a local, so its text can outlive the widgets of one render.
 */
#include "app/screens/sign_up.h"

#include "app/screens/enter_game_button.h"
#include "app/screens/form_layout.h"
#include "app/widgets/night_scene.h"
#include "ui/widgets/button.h"
#include "ui/widgets/page_body.h"
#include "ui/widgets/text.h"
#include "ui/widgets/title_bar.h"

#include <QVBoxLayout>

ui::PageContent SignupPage::render() {
    auto* content = new QWidget;
    auto* column = formColumn(content);
    column->addWidget(formHeading("Sign Up"));
    column->addWidget(new ui::TextField(name_, "Name", "ex. John Doe", false));
    column->addWidget(new ui::TextField(email_, "Email Address", exampleEmail, false));
    column->addWidget(new ui::TextField(password_, "Password", "9 Characters Only", true));
    column->addWidget(enterGameButton("Sign Up"), 0, Qt::AlignHCenter);
    column->addStretch(1);

    return {new ui::TitleBar("Fernquill"),
            new NightScene(
                new ui::PageBody(content, ui::Overflow::scrollWhenCutOff, ui::Placement::middle))};
}
