/*
 * Shows a text as two stacked parts, split at its first line break: a name in the widget's font
 * and a bold reward below it. boxes() wraps and measures both for a given inner width and
 * remembers the result; heightForWidth and paintEvent both use it, so the height asked for matches
 * what is drawn. A font change discards all measurements.
 */
#include "app/widgets/task_card_text.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int wrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
// Wider than any card, for measuring a text on one line.
constexpr int unbounded = 1 << 20;

} // namespace

TaskCardText::TaskCardText(const QString& text, QWidget* parent) : QLabel(text, parent) {
    const qsizetype lineBreak = text.indexOf('\n');
    name_ = lineBreak < 0 ? text : text.left(lineBreak);
    reward_ = lineBreak < 0 ? QString() : text.mid(lineBreak + 1);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    QFont f = font();
    f.setPixelSize(namePixels);
    setFont(f);
    setAccessibleName(text);
}

QFont TaskCardText::rewardFont() const {
    QFont f = font();
    f.setPixelSize(rewardPixels);
    f.setBold(true);
    return f;
}

// Boxes start at (0, 0), without margins. The reference points into the cache, so it must not be
// kept across a font change; paintEvent takes a copy.
const TaskCardText::Boxes& TaskCardText::boxes(int inner) const {
    const auto known = boxes_.constFind(inner);
    if (known != boxes_.cend())
        return *known;
    const QRect name = fontMetrics().boundingRect(0, 0, inner, unbounded, wrap, name_);
    // Without a reward, an empty box still carries the height: a name 20 pixels high has bottom
    // 19, the empty box starts at 20 with bottom 19, and heightForWidth adds 1 to get 20 plus
    // margins.
    if (reward_.isEmpty())
        return *boxes_.insert(inner, {name, QRect(0, name.bottom() + 1, 0, 0)});
    const QRect reward =
        QFontMetrics(rewardFont()).boundingRect(0, 0, inner, unbounded, wrap, reward_);
    return *boxes_.insert(inner, {name, reward.translated(0, name.bottom() + 1)});
}

int TaskCardText::heightForWidth(int w) const {
    const QMargins m = contentsMargins();
    // A width smaller than the margins is measured as 1, never as zero or less.
    return boxes(std::max(1, w - m.left() - m.right())).second.bottom() + 1 + m.top() + m.bottom();
}

void TaskCardText::measureWidths() const {
    // A negative width marks both widths as not yet measured.
    if (naturalWidth_ >= 0)
        return;
    naturalWidth_ = std::max(fontMetrics().horizontalAdvance(name_),
                             QFontMetrics(rewardFont()).horizontalAdvance(reward_));
    // As narrow as the longest word, as a wrapped label is.
    wordWidth_ = 0;
    for (const QString& w : name_.split(' ', Qt::SkipEmptyParts))
        wordWidth_ = std::max(wordWidth_, fontMetrics().horizontalAdvance(w));
}

QSize TaskCardText::sizeHint() const {
    measureWidths();
    const QMargins m = contentsMargins();
    const int width = naturalWidth_ + m.left() + m.right();
    return QSize(width, heightForWidth(width));
}

QSize TaskCardText::minimumSizeHint() const {
    measureWidths();
    const QMargins m = contentsMargins();
    const int width = wordWidth_ + m.left() + m.right();
    return QSize(width, heightForWidth(width));
}

void TaskCardText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // Cleared before QLabel handles the event, so any size it asks for is measured in the new
        // font.
        boxes_.clear();
        naturalWidth_ = -1;
    }
    QLabel::changeEvent(event);
}

void TaskCardText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inside = contentsRect();
    const auto [name, reward] = boxes(inside.width());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(name.translated(inside.topLeft()), wrap, name_);
    if (reward_.isEmpty())
        return;
    // Must be the font boxes() measured with, or the lines could wrap differently from their box.
    painter.setFont(rewardFont());
    painter.setPen(QColor(rewardInk));
    painter.drawText(reward.translated(inside.topLeft()), wrap, reward_);
}
