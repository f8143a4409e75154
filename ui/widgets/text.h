#pragma once

#include <QColor>
#include <QHash>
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

    // Measured once per width, until the text, font, margins, alignment or wrapping change.
    int heightForWidth(int w) const override;

    // Lets Tab reach the text, so a keyboard or screen-reader player can read it there; while
    // Tab rests on it the style draws a reading highlight round the text (not a control's
    // ring), and nothing happens on a key. Its margins leave the highlight room.
    void setReadableByKeyboard();

    // The box the text's lines take, where the label draws them: within the contents, without
    // the empty lines of a trailing line break; the contents rectangle for an empty text.
    QRect textBox() const;

protected:
    // The style's focus frame round textBox() (Style draws a text's reading highlight,
    // and only after keys), then the text over it.
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Measured {
        QString text;
        Qt::Alignment alignment;
        bool wordWrap = false;
        int margin = 0;
        int indent = -1;
        bool operator==(const Measured&) const = default;
    };

    int measureHeight(int w) const;

    QStringList room_;
    mutable Measured measured_;
    mutable QHash<int, int> heights_;
};

} // namespace ui
