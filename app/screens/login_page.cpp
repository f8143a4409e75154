#include "app/screens/login_page.h"

#include "app/screens/enter_game_button.h"
#include "app/screens/form_layout.h"
#include "app/screens/sign_up.h"
#include "app/widgets/night_scene.h"
#include "ui/core/navigator.h"
#include "ui/resources/picture_cache.h"
#include "ui/widgets/button.h"
#include "ui/widgets/page_body.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/text.h"

#include <QVBoxLayout>

ui::PageContent LoginPage::render() {
    auto* content = new QWidget;
    auto* column = formColumn(content);

    // At its own size, smaller only in a window too narrow for it. An unreadable logo has no
    // size: the picture cache names it and the reason in a warning, and the form goes without.
    const QString logo = "assets/images/logo.png";
    if (const QSize logoSize = ui::PictureCache::naturalSize(logo); logoSize.isValid())
        column->addWidget(new ui::Picture(logo, logoSize, "Fernquill"), 0, Qt::AlignHCenter);
    column->addWidget(formHeading("Login Information"));
    column->addWidget(new ui::TextField(email_, "Email Address", exampleEmail, false));
    column->addWidget(new ui::TextField(password_, "Password", "9 Characters Only", true));
    auto* signUp = new ui::Button(ui::Button::Kind::text, "Don't have an account?",
                                  [] { ui::openFresh<SignupPage>(); });
    signUp->setBold(true);
    signUp->setOnDark(true);
    column->addWidget(signUp, 0, Qt::AlignHCenter);
    column->addWidget(enterGameButton("Login"), 0, Qt::AlignHCenter);
    column->addStretch(1);

    return {nullptr, new NightScene(new ui::PageBody(content, ui::Overflow::scrollWhenCutOff,
                                                     ui::Placement::middle))};
}
