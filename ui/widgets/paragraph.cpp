/*
 * Turns line breaks at the end of a text into a bottom margin and picks the alignment from the
 * width at each resize.
 */
#include "ui/widgets/paragraph.h"

#include <QFontMetrics>

namespace ui {

namespace {

int trailingBreaks(const QString& text) {
    int count = 0;
    for (auto it = text.crbegin(); it != text.crend() && *it == u'\n'; ++it)
        ++count;
    return count;
}

} // namespace

Paragraph::Paragraph(const QString& text, const TextStyle& style, QWidget* parent)
    : Text(text.left(text.size() - trailingBreaks(text)), style, parent) {
    setWordWrap(true);
    const QFontMetrics metrics(font());
    naturalWidth_ = metrics.horizontalAdvance(this->text());
    // Two breaks at the end leave the label's text without them and add two line spacings below
    // it.
    setContentsMargins(0, 0, 0, metrics.lineSpacing() * trailingBreaks(text));
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void Paragraph::resizeEvent(QResizeEvent* event) {
    // A text 300 wide is centred in 300 or more and aligned left in 299.
    const bool fits = naturalWidth_ <= contentsRect().width();
    setAlignment((fits ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    Text::resizeEvent(event);
}

} // namespace ui
