#pragma once

#include <QPushButton>

#include <functional>

namespace ui {

// A push button that paints itself in one of the theme's looks. Space, Enter and Return press
// it when it has the focus; its accessible name is its text. The focus ring shows while the
// player uses the keyboard.
// - text: a quiet action, the swatch's dark blue text on no fill; a pale tint under the
//   pointer. On a dark backdrop (setOnDark) the text is a pale blue.
// - raised: a primary action, white text on a filled rounded box with a soft shadow.
// A glyph (setGlyph) stands before the text, drawn in the text's colour.
class Button : public QPushButton {
public:
    enum class Kind { text, raised };

    // onPress runs with context as its connection context.
    Button(Kind kind, const QString& text, QObject* context, std::function<void()> onPress,
           QWidget* parent = nullptr);

    // Text size in logical pixels; 0 keeps the application's.
    void setTextSize(int pixels);
    void setBold(bool bold);
    // For a text button standing on a dark picture.
    void setOnDark(bool onDark);
    // Sets the icon drawn before the text, in the colour of the text.
    void setGlyph(std::function<QIcon(QColor)> glyph);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor foreground() const;

    Kind kind_;
    bool onDark_ = false;
    std::function<QIcon(QColor)> glyph_;
};

} // namespace ui
