/*
 * Turns a TextStyle into a QLabel's font, palette and alignment once, at construction.
 */
#include "text.h"

namespace ui {

Text::Text(const QString& text, const TextStyle& style, QWidget* parent) : QLabel(text, parent) {
    // QLabel's default, AutoText, would render text that looks like markup as rich text.
    setTextFormat(Qt::PlainText);
    QFont f = font();
    if (style.pixels > 0)
        f.setPixelSize(style.pixels);
    f.setBold(style.bold);
    f.setUnderline(style.underline);
    setFont(f);
    if (style.color.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, style.color);
        setPalette(p);
    }
    setAlignment(style.alignment);
    setAccessibleName(text);
}

} // namespace ui
