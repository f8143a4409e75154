/*
 * Paints a plain-text label with a focus frame fitted to its drawn lines, and works out how tall
 * the label must be at a given width. Layout asks heightForWidth(), which answers from a per-width
 * cache and calls measureHeight() on a miss. The cache is mutable state shared by const and
 * non-const methods, so whatever can alter a height has to empty it. Painting takes a separate
 * path through textBox() and leaves the cache alone.
 */
#include "ui/widgets/text.h"

#include <QEvent>
#include <QStyleOption>
#include <QStylePainter>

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
    setContentsMargins(4, 1, 4, 3); // room for the reading highlight and the bar below it
}

QRect Text::textBox() const {
    QString shown = text();
    // The loop removes every trailing line break, so "a\n\n" is measured as "a".
    while (shown.endsWith(u'\n'))
        shown.chop(1);
    const QRect inside = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (shown.isEmpty())
        return inside;
    // As QLabel lays out a plain text: the whole text places the block, whose first lines
    // are the ones drawn.
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    const QFontMetrics metrics = fontMetrics();
    const QRect block = style()->itemTextRect(metrics, inside, flags, isEnabled(), text());
    if (shown.size() == text().size())
        return block;
    // block.top() already holds the vertical placement of the whole text, so the shortened text is
    // set from the top. Keeping a bottom or centre flag here would shift the box off the drawn
    // lines.
    const int across = flags & ~int(Qt::AlignVertical_Mask);
    const QRect lines(inside.left(), block.top(), inside.width(), block.height());
    return style()->itemTextRect(metrics, lines, across | Qt::AlignTop, isEnabled(), shown);
}

void Text::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = textBox();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
    QLabel::paintEvent(event);
}

void Text::keepRoomFor(const QStringList& texts) {
    room_ = texts;
    // room_ is not part of Measured, so heights found with the old texts must be dropped here.
    heights_.clear();
    updateGeometry();
}

void Text::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange)
        heights_.clear();
    QLabel::changeEvent(event);
}

int Text::heightForWidth(int w) const {
    // What the height depends on beyond the font and the margins, which clear it as they change.
    const Measured measured{text(), alignment(), wordWrap(), margin(), indent()};
    if (!(measured == measured_)) {
        measured_ = measured;
        heights_.clear();
    }
    if (const auto known = heights_.constFind(w); known != heights_.cend())
        return *known;
    return *heights_.insert(w, measureHeight(w));
}

int Text::measureHeight(int w) const {
    int height = QLabel::heightForWidth(w);
    if (room_.isEmpty() || !wordWrap())
        return height;
    // Laid out as the label lays out its own plain text.
    const QMargins margins = contentsMargins();
    const int inner = w - margins.left() - margins.right() - 2 * margin();
    const int flags = int(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextWordWrap;
    for (const QString& text : room_) {
        const QRect box = fontMetrics().boundingRect(0, 0, inner, 2000, flags, text);
        // The box covers the lines alone, so the vertical margins are added back to compare it
        // with QLabel's full height: with contents margins of 1 and 3 and margin() 0, a box 40
        // high counts as 44.
        height = std::max(height, box.height() + margins.top() + margins.bottom() + 2 * margin());
    }
    return height;
}

} // namespace ui
