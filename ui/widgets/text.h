#pragma once

#include <QColor>
#include <QLabel>
#include <QStringList>

namespace ui {

struct TextStyle {
    int pixels = 0; // 0 keeps the application's size
    bool bold = false;
    bool underline = false;
    QColor color{}; // invalid keeps the palette's
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// A styled, plain-text label (never interpreted as rich text). Its accessible name is its
// text.
class Text : public QLabel {
    Q_OBJECT

public:
    Text(const QString& text, const TextStyle& style, QWidget* parent = nullptr);

    // For a wrapped text: keeps it as tall as the tallest of texts would be at its width, so
    // that a later build showing one of those in its place moves nothing below it.
    void keepRoomFor(const QStringList& texts);

    int heightForWidth(int w) const override;

    // Lets Tab reach the text, so a keyboard or screen-reader player can read it there; it
    // shows the focus ring like a control, and nothing happens on a key.
    void setReadableByKeyboard();

protected:
    // The text, then the keyboard focus ring around its box.
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList room_;
};

} // namespace ui
