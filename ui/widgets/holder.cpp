/*
 * Fits a content widget to the width the holder is given and tells layouts how much of the
 * content's height to make room for. The claim fixes the size policy and the hints at
 * construction; place() sets the geometry after a resize, a layout request or a change of
 * centring. The content is a child watched through a QPointer, so once it is destroyed the size
 * hints are empty and place() does nothing.
 */
#include "ui/widgets/holder.h"

#include <QEvent>
#include <QLayout>

#include <algorithm>

namespace ui {

Holder::Holder(QWidget* content, QWidget* parent) : QWidget(parent), content_(content) {
    content->setParent(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
}

Holder::Holder(QWidget* content, Claim claim, QWidget* parent) : Holder(content, parent) {
    claim_ = claim;
    QSizePolicy policy(QSizePolicy::Expanding,
                       claim == Claim::nothing ? QSizePolicy::Ignored : QSizePolicy::Preferred);
    policy.setHeightForWidth(claim != Claim::nothing);
    setSizePolicy(policy);
}

QSize Holder::sizeHint() const {
    return content_ ? content_->sizeHint() : QSize();
}

QSize Holder::minimumSizeHint() const {
    if (!content_)
        return {};
    // The height claimed depends on the width: heightForWidth() gives it.
    return {claim_ == Claim::nothing ? content_->minimumSizeHint().width() : 0, 0};
}

bool Holder::hasHeightForWidth() const {
    return claim_ != Claim::nothing;
}

int Holder::needed(int w) const {
    if (!content_)
        return 0;
    // Content without height-for-width counts with its minimum height, not its preferred one.
    return content_->hasHeightForWidth() ? content_->heightForWidth(w)
                                         : content_->minimumSizeHint().height();
}

int Holder::heightForWidth(int w) const {
    switch (claim_) {
    case Claim::nothing:
        return 0;
    case Claim::lastItem: {
        const QLayout* layout = content_ ? content_->layout() : nullptr;
        return needed(w) - (layout ? layout->contentsMargins().bottom() : 0);
    }
    case Claim::all:
        break;
    }
    return needed(w);
}

void Holder::setCentred(bool centred) {
    centred_ = centred;
    place();
}

void Holder::place() {
    // Until whatever holds the holder has given it a size, there is nothing to place it in.
    if (!content_ || !testAttribute(Qt::WA_Resized))
        return;
    const int need = needed(width());
    const int spare = height() - need;
    const int top = centred_ && spare > 0 ? spare / 2 : 0;
    // Content reaches the holder's bottom edge when there is room: with a height of 500 and a need
    // of 300, centring puts it at 100 with a height of 400.
    content_->setGeometry(0, top, width(), std::max(height() - top, need));
}

void Holder::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

bool Holder::event(QEvent* event) {
    // The content's needs can change without the holder being resized, so it is placed again here.
    if (event->type() == QEvent::LayoutRequest) {
        place();
        // What the holder claims follows the content.
        if (claim_ != Claim::nothing)
            updateGeometry();
    }
    return QWidget::event(event);
}

} // namespace ui
