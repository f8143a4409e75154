#pragma once

#include "ui/core/screen.h"
#include "ui/widgets/text_field.h"

// The first screen and root of the stack: a form nobody reads, "Login" into the game and a
// way to the sign-up screen. Typed text stays while the screen is covered.
class LoginPage : public ui::Screen {
public:
    QString name() const override { return "Login"; }
    void build() override {}
    ui::PageContent render() override;

private:
    ui::FieldState email_;
    ui::FieldState password_;
};
