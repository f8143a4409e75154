#pragma once

#include <QPushButton>

#include <functional>

namespace ui {

// A push button in one of the theme's looks. Space, Enter and Return press it when it has
// the focus; its accessible name is its text.
class Button : public QPushButton {
public:
    enum class Kind { text, raised };

    // onPress runs with context as its connection context.
    Button(Kind kind, const QString& text, QObject* context, std::function<void()> onPress,
           QWidget* parent = nullptr);

    // Text size in logical pixels; 0 keeps the application's.
    void setTextSize(int pixels);
    void setBold(bool bold);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui
