#include "login_page.h"

#include "backdrop.h"
#include "button.h"
#include "form_layout.h"
#include "navigator.h"
#include "picture.h"
#include "sign_up.h"
#include "text.h"

#include <QVBoxLayout>

ui::PageContent LoginPage::render() {
    auto* content = new QWidget;
    auto* column = formColumn(content);

    const QString logo = "assets/images/logo.png";
    column->addWidget(
        new ui::Picture(logo, ui::PictureCache::naturalSize(logo), ui::Fit::contain, "Fernquill"),
        0, Qt::AlignHCenter);
    column->addWidget(formHeading("Login Information"));
    column->addWidget(new ui::TextField(email_, "Email Address", exampleEmail, false));
    column->addWidget(new ui::TextField(password_, "Password", "9 Characters Only", true));
    auto* signUp = new ui::Button(ui::Button::Kind::text, "Don't have an account?", content,
                                  [] { ui::openFresh<SignupPage>(); });
    signUp->setBold(true);
    signUp->setProperty("onDark", true);
    column->addWidget(signUp, 0, Qt::AlignHCenter);
    column->addWidget(enterGameButton("Login", content), 0, Qt::AlignHCenter);
    column->addStretch(1);

    return {nullptr, new ui::Backdrop("assets/images/Background.png", content, nullptr)};
}
