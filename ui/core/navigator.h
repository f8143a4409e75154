#pragma once

#include "ui/core/screen.h"

#include <QPointer>
#include <QWidget>

#include <deque>
#include <memory>
#include <vector>

class QAbstractAnimation;

namespace ui {

class Announcer;
class PageFade;

// The navigation stack of full-window pages; it starts with the root screen and never becomes
// empty. Only the top page has widgets: a covered screen keeps its last-build values and leaves
// the widget tree, so a move costs the same at any depth. A page opens with the focus on its
// body's first control (the title bar's when the body has none), or on the control named like
// the focused one of a page of the same kind it replaces (see Screen). For screen readers a
// page is named after its screen, and one arriving on another kind of screen is a named layered
// pane, whose name they say as the focus enters it; its summary is announced, and the window's
// name says which screen shows ("Tasks - Fernquill"). Escape and Alt+Left do what the title
// bar's back control does. A note left with Acknowledgement::acknowledge() shows on the next
// page opened.
class Navigator : public QWidget {
    Q_OBJECT

public:
    // The smallest the navigator lets its window make it: every page's controls stay
    // reachable down to this size, scrolling where they do not fit.
    static constexpr QSize minimumPageSize{260, 320};

    explicit Navigator(std::unique_ptr<Screen> root, QWidget* parent = nullptr);
    ~Navigator() override;

    // The navigator of the app mounted in the current engine (Engine::current()); nullptr when
    // none is mounted.
    static Navigator* current();

    // Opens screen on top: initState, build, then its page is shown with a short
    // transition (pictures of the two pages, see PageFade) while the page beneath leaves the
    // widget tree at once.
    void push(std::unique_ptr<Screen> screen);

    // The standard back move: closes and disposes the top screen and uncovers the one
    // beneath as it was last built. Does nothing when only the root is left.
    void back();

    std::size_t depth() const { return entries_.size(); }
    Screen* top() const { return entries_.back().get(); }
    Screen* at(std::size_t index) const { return entries_.at(index).get(); }

    // The top page's widget (title bar and body).
    QWidget* topPage() const { return page_; }

    // What tells screen readers the notes and summaries of the pages: the navigator's own, so
    // what it says outlives the page it was said on.
    Announcer* announcer() const { return announcer_; }

    // Page transitions on or off (tests and benchmarks turn them off). On by default.
    static void setAnimated(bool animated);

    // Whether a page transition is under way (the benchmarks time them to their end).
    bool inTransition() const { return !transition_.isNull(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Makes the top screen's page and shows it, in place of the page before.
    // focusName: the object name of the control to take the focus; empty for the page.
    // sameKind: the new screen replaces one of its own kind and swaps in without a transition.
    void showTop(bool forward, const QString& focusName = {}, bool sameKind = false);
    // arrival: the page shows a screen of another kind than the page it replaces, and screen
    // readers say its name as the focus enters it. Not for the first page, which the window
    // opens with, named after it; nor for a fresh page of the same kind, which answers a press
    // and must not repeat the name.
    QWidget* makePage(Screen& screen, bool canGoBack, bool arrival);
    // Gives the focus to the new page's control named focusName, or else to its first control.
    void focusFirst(const QString& focusName);
    void finishTransition();
    // Names the window after the top screen, when the navigator is shown in a window of its own.
    void nameWindow();
    // Keeps control, which had the focus on the page being replaced, hidden and out of that
    // page: a screen reader that is behind compares the focus it last knew with the new one
    // to tell which screen the player has entered, and a destroyed control tells it nothing.
    // The last eight stay; text fields are not kept. A kept control is disabled, so a screen
    // reader that presses it (an action on a stale object) runs nothing of the old page.
    void keepFocused(QWidget* control);

    Announcer* announcer_;
    QWidget* keptFocus_; // hidden; holds the kept controls
    std::deque<QPointer<QWidget>> kept_;
    std::vector<std::unique_ptr<Screen>> entries_;
    QPointer<QWidget> page_;
    QPointer<PageFade> fade_; // the pictures of the transition under way
    QPointer<QAbstractAnimation> transition_;
    // A screen closed by back() lives on until its page has left the widget tree, so no
    // handler of a page still on screen points at a destroyed screen.
    std::unique_ptr<Screen> leavingScreen_;
};

// The one move between screens: a fresh T on top of the current stack.
template <class T> void openFresh() {
    if (Navigator* navigator = Navigator::current())
        navigator->push(std::make_unique<T>());
}

} // namespace ui
