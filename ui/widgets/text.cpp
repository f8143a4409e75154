#include "ui/widgets/text.h"

#include "ui/style/focus_ring.h"

#include <algorithm>

namespace ui {

Text::Text(const QString& text, const TextStyle& style, QWidget* parent) : QLabel(text, parent) {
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

void Text::setReadableByKeyboard() {
    setFocusPolicy(Qt::TabFocus);
    setContentsMargins(4, 2, 4, 2); // room for the ring
}

void Text::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    FocusRing::paintOn(this);
}

void Text::keepRoomFor(const QStringList& texts) {
    room_ = texts;
    updateGeometry();
}

int Text::heightForWidth(int w) const {
    int height = QLabel::heightForWidth(w);
    if (room_.isEmpty() || !wordWrap())
        return height;
    // Laid out as the label lays out its own plain text.
    const QMargins margins = contentsMargins();
    const int inner = w - margins.left() - margins.right() - 2 * margin();
    const int flags = int(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextWordWrap;
    for (const QString& text : room_) {
        const QRect box = fontMetrics().boundingRect(0, 0, inner, 2000, flags, text);
        height = std::max(height, box.height() + margins.top() + margins.bottom() + 2 * margin());
    }
    return height;
}

} // namespace ui
