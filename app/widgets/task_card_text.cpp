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

std::pair<QRect, QRect> TaskCardText::boxes(int inner) const {
    const QRect name = fontMetrics().boundingRect(0, 0, inner, unbounded, wrap, name_);
    if (reward_.isEmpty())
        return {name, QRect(0, name.bottom() + 1, 0, 0)};
    const QRect reward =
        QFontMetrics(rewardFont()).boundingRect(0, 0, inner, unbounded, wrap, reward_);
    return {name, reward.translated(0, name.bottom() + 1)};
}

int TaskCardText::heightForWidth(int w) const {
    if (w != askedWidth_) {
        const QMargins m = contentsMargins();
        const auto [name, reward] = boxes(std::max(1, w - m.left() - m.right()));
        askedWidth_ = w;
        answeredHeight_ = reward.bottom() + 1 + m.top() + m.bottom();
    }
    return answeredHeight_;
}

QSize TaskCardText::sizeHint() const {
    const QMargins m = contentsMargins();
    const int width = std::max(fontMetrics().horizontalAdvance(name_),
                               QFontMetrics(rewardFont()).horizontalAdvance(reward_)) +
                      m.left() + m.right();
    return QSize(width, heightForWidth(width));
}

QSize TaskCardText::minimumSizeHint() const {
    // As narrow as the longest word, as a wrapped label is.
    int word = 0;
    for (const QString& w : name_.split(' ', Qt::SkipEmptyParts))
        word = std::max(word, fontMetrics().horizontalAdvance(w));
    const QMargins m = contentsMargins();
    const int width = word + m.left() + m.right();
    return QSize(width, heightForWidth(width));
}

void TaskCardText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange)
        askedWidth_ = -1;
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
    painter.setFont(rewardFont());
    painter.setPen(QColor(rewardInk));
    painter.drawText(reward.translated(inside.topLeft()), wrap, reward_);
}
