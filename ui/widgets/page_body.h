#pragma once

#include <QScrollArea>

namespace ui {

class MoreBelow;

// How a page body meets a window too short for its content.
enum class Overflow {
    scroll,           // it scrolls whenever the content does not fit
    scrollWhenCutOff, // it scrolls only when a control would be cut off otherwise: the
                      // content layout's bottom margin may be cut off first
};

// Where the content stands in a body taller than it needs.
enum class Placement {
    top,    // right under the title bar, the spare height below it: lists, the pet screen
    middle, // in the middle of the spare height: a short form standing alone on its picture
};

// A screen's body below its title bar: the content stands in a column centred across the
// page, as wide as the page up to maxColumnWidth, and placed in the spare height of a taller
// page by its Placement. The column is at least as tall as the page and laid out at the
// column's width even when that is narrower than the content would like. Whatever is behind the
// body (page colour, backdrop) shows around and through the column.
// While the body scrolls and more lies below the part shown, its bottom edge says so (a fade and
// a chevron, MoreBelow), until the player reaches the end. Whenever the keyboard focus moves to
// a control in the body, the body scrolls it into view with focusMargin to spare, together with
// the card or framed box holding it when that fits, and clear of the fade.
class PageBody : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int maxColumnWidth = 640;
    // Room kept between a control (or its card) scrolled into view and the body's edge.
    static constexpr int focusMargin = 16;

    PageBody(QWidget* content, Overflow overflow, Placement placement = Placement::top,
             QWidget* parent = nullptr);

    // Whether the bottom edge shows that more lies below (the body scrolls and is not at the
    // end).
    bool showsMoreBelow() const;

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // Moves the focus as a plain widget does: the body's own focus handler scrolls.
    bool focusNextPrevChild(bool next) override;

private:
    // Scrolls focused, a control in the column, into view (see the class comment).
    void showFocused(QWidget* focused);
    void followScrolling();

    MoreBelow* moreBelow_;
};

} // namespace ui
