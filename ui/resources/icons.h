#pragma once

#include <QColor>
#include <QIcon>

namespace ui {

// The toolkit's own icons, drawn as vectors so they stay sharp at any scale.
class Icons {
public:
    // A left arrow with a shaft: the standard back control.
    static QIcon backArrow(QColor color);
    // A bare left chevron: the back arrow that screens place in their own title bars.
    static QIcon chevron(QColor color);
    // A question mark in a circle.
    static QIcon help(QColor color);
    // A tick: a task done.
    static QIcon check(QColor color);
    // Two arrows chasing each other round: swap for another.
    static QIcon swap(QColor color);
    // A clipboard with ticked lines: the task list.
    static QIcon taskList(QColor color);
    // A shopping bag.
    static QIcon bag(QColor color);
};

} // namespace ui
