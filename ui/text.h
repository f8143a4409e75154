#pragma once

#include <QColor>
#include <QLabel>

namespace ui {

struct TextStyle {
    int pixels = 0; // 0 keeps the application's size
    bool bold = false;
    bool underline = false;
    QColor color; // invalid keeps the palette's
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// A styled, plain-text label (never interpreted as rich text). Its accessible name is its
// text.
class Text : public QLabel {
public:
    Text(const QString& text, const TextStyle& style, QWidget* parent = nullptr);
};

} // namespace ui
