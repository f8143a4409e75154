#pragma once

#include "ui/core/screen.h"
#include "ui/widgets/text_field.h"

// The sign-up screen: a form nobody reads and "Sign Up" into the game. Typed text stays
// while the screen is covered and goes with the screen.
class SignupPage : public ui::Screen {
public:
    QString name() const override { return "Sign up"; }
    void build() override {}
    ui::PageContent render() override;

private:
    ui::FieldState name_;
    ui::FieldState email_;
    ui::FieldState password_;
};
