#include "ui/widgets/page_body.h"

#include "ui/widgets/clip.h"

#include <QApplication>

namespace ui {

namespace {

Clip::Claim claimFor(Overflow overflow) {
    switch (overflow) {
    case Overflow::scroll:
        return Clip::Claim::all;
    case Overflow::scrollWhenCutOff:
        return Clip::Claim::lastItem;
    case Overflow::cutOff:
        break;
    }
    return Clip::Claim::nothing;
}

} // namespace

PageBody::PageBody(QWidget* content, Overflow overflow, QWidget* parent) : QScrollArea(parent) {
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

    auto* column = new Clip(content, claimFor(overflow));
    column->setObjectName("pageColumn");
    column->setMaximumWidth(maxColumnWidth);
    column->centre();
    setWidgetResizable(true);
    setWidget(column);
    column->setAutoFillBackground(false); // setWidget() turns it on

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && widget() && widget()->isAncestorOf(now))
            ensureWidgetVisible(now, 0, focusMargin);
    });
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
