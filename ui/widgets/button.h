#pragma once

#include <QPushButton>
#include <QStyleOptionButton>

#include <functional>

namespace ui {

// A push button in one of the game's two kinds, painted and sized by Style from the
// button's option: the text kind is a flat button, hover, pressed and focus are the option's
// state, and the style shows the focus ring from it (while the player uses the keyboard). Space,
// Enter and Return press it when it has the focus; its accessible name is its text.
// - text: a quiet action, dark blue text on no fill; a pale tint under the pointer. On a dark
//   backdrop (setOnDark, the style's onDarkProperty) the text is a pale blue.
// - raised: a primary action, white text on a filled rounded box with a soft shadow.
// A glyph (setGlyph) stands before the text, made in the text's colour (Style::buttonInk)
// and passed to the style as the option's icon, one line of text high.
class Button : public QPushButton {
    Q_OBJECT

public:
    enum class Kind { text, raised };

    // onPress runs on every click, for as long as the button lives.
    Button(Kind kind, const QString& text, std::function<void()> onPress,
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
    // The option the style paints and sizes the button from, without the glyph's picture.
    QStyleOptionButton styleOption() const;

    Kind kind_;
    std::function<QIcon(QColor)> glyph_;
};

} // namespace ui
