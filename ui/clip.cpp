/*
 * Separates the height a content widget needs from the height its parent grants, placing it again
 * on every resize or layout request.
 */
#include "clip.h"

#include <QEvent>

#include <algorithm>

namespace ui {

Clip::Clip(QWidget* content, QWidget* parent) : QWidget(parent), content_(content) {
    content->setParent(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
}

QSize Clip::sizeHint() const {
    return content_ ? content_->sizeHint() : QSize();
}

QSize Clip::minimumSizeHint() const {
    return content_ ? QSize(content_->minimumSizeHint().width(), 0) : QSize();
}

void Clip::place() {
    if (!content_)
        return;
    const int needed = content_->hasHeightForWidth() ? content_->heightForWidth(width())
                                                     : content_->minimumSizeHint().height();
    // Content needing 300 pixels in a clip 200 high stays 300 high and loses its bottom 100; in
    // one 400 high it fills all 400.
    content_->setGeometry(0, 0, width(), std::max(height(), needed));
}

void Clip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

bool Clip::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest)
        place();
    return QWidget::event(event);
}

} // namespace ui
