#pragma once

#include <QScrollArea>

namespace ui {

// How a page body meets a window too short for its content.
enum class Overflow {
    scroll,           // it scrolls whenever the content does not fit
    scrollWhenCutOff, // it scrolls only when a control would be cut off otherwise: the
                      // content layout's bottom margin may be cut off first
    cutOff,           // it never scrolls; what does not fit is cut off at the bottom
};

// A screen's body below its title bar: the content stands in a column centred across the
// page, as wide as the page up to maxColumnWidth, and in a page taller than it needs, in the
// middle of the spare height. The column is at least as tall as the page and laid out
// at the column's width even when that is narrower than the content would like. Whatever is
// behind the body (page colour, backdrop) shows around and through the column. Whenever the
// keyboard focus moves to a control in the body, the body scrolls it into view.
class PageBody : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int maxColumnWidth = 640;
    // Room kept between a control scrolled into view and the body's edge.
    static constexpr int focusMargin = 16;

    PageBody(QWidget* content, Overflow overflow, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

} // namespace ui
