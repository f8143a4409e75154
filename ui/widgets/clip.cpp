/*
 * Lays a content widget out at the clip's own width and at no less than the height it needs there,
 * letting the clip's edges cut off what does not fit. The claim decides how much of that height is
 * reported through heightForWidth(). Resizes, layout requests and setCentred() end in place(),
 * which takes the height from needed().
 */
#include "ui/widgets/clip.h"

#include <QEvent>
#include <QLayout>

#include <algorithm>

namespace ui {

Clip::Clip(QWidget* content, QWidget* parent) : QWidget(parent), content_(content) {
    content->setParent(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
}

// The delegated constructor runs first, so the size policy it sets is replaced here. The policy's
// height-for-width flag must agree with hasHeightForWidth().
Clip::Clip(QWidget* content, Claim claim, QWidget* parent) : Clip(content, parent) {
    claim_ = claim;
    claimsWidth_ = false;
    QSizePolicy policy(QSizePolicy::Expanding,
                       claim == Claim::nothing ? QSizePolicy::Ignored : QSizePolicy::Preferred);
    policy.setHeightForWidth(claim != Claim::nothing);
    setSizePolicy(policy);
}

QSize Clip::sizeHint() const {
    return content_ ? content_->sizeHint() : QSize();
}

QSize Clip::minimumSizeHint() const {
    if (!content_)
        return {};
    // The height claimed depends on the width: heightForWidth() gives it.
    return {claimsWidth_ ? content_->minimumSizeHint().width() : 0, 0};
}

bool Clip::hasHeightForWidth() const {
    return claim_ != Claim::nothing;
}

int Clip::needed(int w) const {
    if (!content_)
        return 0;
    return content_->hasHeightForWidth() ? content_->heightForWidth(w)
                                         : content_->minimumSizeHint().height();
}

int Clip::heightForWidth(int w) const {
    switch (claim_) {
    case Claim::nothing:
        return 0;
    case Claim::lastItem: {
        // Content that needs 300 and has a bottom margin of 13 claims 287; without a layout
        // nothing is taken off.
        const QLayout* layout = content_ ? content_->layout() : nullptr;
        return needed(w) - (layout ? layout->contentsMargins().bottom() : 0);
    }
    case Claim::all:
        break;
    }
    return needed(w);
}

void Clip::setCentred(bool centred) {
    centred_ = centred;
    place();
}

void Clip::place() {
    // Until whatever holds the clip has given it a size, there is nothing to place it in.
    if (!content_ || !testAttribute(Qt::WA_Resized))
        return;
    const int need = needed(width());
    // A height of 200 and a need of 120 leave 80 spare, so centred content starts at 40 and is 160
    // tall. At a height of 100 it starts at 0 and stays 120 tall, with the last 20 cut off.
    const int spare = height() - need;
    const int top = centred_ && spare > 0 ? spare / 2 : 0;
    content_->setGeometry(0, top, width(), std::max(height() - top, need));
}

void Clip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

bool Clip::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        place();
        // What the clip claims follows the content.
        if (claim_ != Claim::nothing)
            updateGeometry();
    }
    return QWidget::event(event);
}

} // namespace ui
