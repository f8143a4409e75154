#pragma once

#include <QWidget>

namespace ui {

class TitleBar;

// What a screen's render() hands to the navigator: an optional title bar and the body below
// it (typically a PageBody, or a Backdrop holding one). Both are new, parentless widgets that
// the navigator takes over.
struct PageContent {
    TitleBar* titleBar = nullptr;
    QWidget* body = nullptr;
};

// A screen of the game. The navigator drives it through a fixed lifecycle:
//   initState()  once, when the screen is created, before anything else;
//   build()      reads the game state into the screen's own plain values (its last build);
//   render()     makes widgets from those values only, never from the game state, and may
//                run many times per build: each time the screen is uncovered its widgets
//                are made again, so a covered screen costs only its values;
//   dispose()    once, when the screen is closed for good.
// When a screen replaces one of its own kind on top of the stack and the control that had the
// focus there has an object name, the control of that name on the new page takes the focus,
// so a player who pressed it finds the focus where it was.
class Screen {
public:
    virtual ~Screen() = default;

    // What a screen reader calls the screen ("Tasks"): its page's accessible name. Fixed
    // for a screen class; it need not be the visible title.
    virtual QString name() const = 0;

    // What a screen reader says about the screen as it opens, after its name (the page's
    // accessible description), from the last build; empty for nothing.
    virtual QString summary() const { return {}; }

    virtual void initState() {}
    virtual void build() = 0;
    virtual PageContent render() = 0;
    virtual void dispose() {}
};

} // namespace ui
