#pragma once

#include <QPushButton>
#include <QStyleOptionButton>

#include <functional>

namespace ui {

// A push button in one of the game's two kinds, painted and sized by Style from the
// button's option (hover, pressed and keyboard focus are its state): text, a quiet flat action,
// and raised, a primary action. Space, Enter and Return press it when it has the focus; its
// accessible name is its text. A glyph (setGlyph) stands before the text, one line of text high,
// made in the text's colour (Style::buttonInk).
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
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The option the style paints and sizes the button from, without the glyph's picture.
    QStyleOptionButton styleOption() const;

    std::function<QIcon(QColor)> glyph_;
    // sizeHint() as last measured, and the text it was measured for: the style measures the text
    // on every call, and layouts ask many times. A new font, style or glyph measures again.
    mutable QSize measured_;
    mutable QString measuredText_;
};

} // namespace ui
