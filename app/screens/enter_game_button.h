#pragma once

#include <QString>

namespace ui {
class Button;
}

// The raised, bold button that ends a login or sign-up form ("Login", "Sign Up"): it writes
// "Success" to the debug log and opens a fresh pet screen. Nothing typed is read.
ui::Button* enterGameButton(const QString& text);
