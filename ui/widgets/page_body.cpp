#include "ui/widgets/page_body.h"

#include "ui/style/style.h"
#include "ui/widgets/holder.h"
#include "ui/widgets/more_below.h"

#include <QApplication>
#include <QScrollBar>

#include <algorithm>

namespace ui {

PageBody::PageBody(QWidget* content, Overflow overflow, Placement placement, QWidget* parent)
    : QScrollArea(parent), moreBelow_(new MoreBelow(this)) {
    setObjectName("pageBody");
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // See-through: the page's colour or backdrop shows behind the column.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);

    auto* column = new Holder(content, overflow == Overflow::scroll ? Holder::Claim::all
                                                                    : Holder::Claim::lastItem);
    column->setObjectName("pageColumn");
    column->setMaximumWidth(maxColumnWidth);
    column->setCentred(placement == Placement::middle);
    setWidgetResizable(true);
    setWidget(column);
    column->setAutoFillBackground(false); // setWidget() turns it on
    moreBelow_->raise();

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && widget() && widget()->isAncestorOf(now))
            showFocused(now);
    });
    QScrollBar* bar = verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &PageBody::followScrolling);
    connect(bar, &QScrollBar::rangeChanged, this, &PageBody::followScrolling);
}

bool PageBody::showsMoreBelow() const {
    return moreBelow_->shown();
}

void PageBody::followScrolling() {
    const QScrollBar* bar = verticalScrollBar();
    moreBelow_->setShown(bar->value() < bar->maximum());
}

void PageBody::showFocused(QWidget* focused) {
    QWidget* column = widget();
    // The card or framed box holding the control, when there is one.
    QWidget* holder = focused;
    for (QWidget* at = focused->parentWidget(); at && at != column; at = at->parentWidget())
        if (at->property(Style::lookProperty).isValid()) {
            holder = at;
            break;
        }
    const int room = viewport()->height();
    // Below, clear of the fade as well, unless the scroll reaches the end and the fade goes.
    const int below = std::max(focusMargin, int(MoreBelow::fadeHeight));
    const auto area = [column](QWidget* w) {
        return QRect(w->mapTo(column, QPoint(0, 0)), w->size());
    };
    QRect wanted = area(holder);
    if (wanted.height() + focusMargin + below > room)
        wanted = area(focused);
    QScrollBar* bar = verticalScrollBar();
    int value = bar->value();
    if (wanted.bottom() + 1 + below > value + room)
        value = wanted.bottom() + 1 + below - room;
    if (wanted.top() - focusMargin < value)
        value = wanted.top() - focusMargin;
    bar->setValue(value); // held within the range by the bar
}

bool PageBody::focusNextPrevChild(bool next) {
    // QScrollArea's would scroll the new focus into view again, with margins of its own.
    return QWidget::focusNextPrevChild(next);
}

bool PageBody::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
        const QRect shown = viewport()->geometry();
        moreBelow_->setGeometry(shown.left(), shown.bottom() + 1 - MoreBelow::fadeHeight,
                                shown.width(), MoreBelow::fadeHeight);
    }
    return QScrollArea::viewportEvent(event);
}

bool PageBody::event(QEvent* event) {
    const bool handled = QScrollArea::event(event);
    // Qt shows or hides the scroll bar for the range it had before this event and follows the
    // new range only after the event has been handled, so a page could open with a stray bar
    // narrowing its column, or without the bar it needs. Setting the policy again places the
    // bar for the present range at once.
    const QEvent::Type type = event->type();
    if (isVisible() &&
        (type == QEvent::Show || type == QEvent::Resize || type == QEvent::LayoutRequest))
        setVerticalScrollBarPolicy(verticalScrollBarPolicy());
    return handled;
}

} // namespace ui
