#pragma once

#include <QStringList>
#include <QWidget>

#include <deque>

namespace ui {

// The window's voice for screen readers: announce() hands them a sentence as a notification of
// its own, a child named by the sentence, which they speak as it appears. The announcer belongs
// to the window's navigator, not to a page, so a sentence outlives the page it was said on, and
// stays readable until kept newer ones have been made, however far behind a screen reader is.
// Only the newest shows, for shownMs, as a seen note does. It takes no focus or click and draws
// nothing.
class Announcer : public QWidget {
    Q_OBJECT

public:
    // How many notifications stay readable: a screen reader may fall this many behind.
    static constexpr int kept = 8;
    static constexpr int shownMs = 3000;

    explicit Announcer(QWidget* parent);

    // Announces words (plain text); empty words announce nothing. The notification appears
    // on the next turn of the event loop, after what the caller does now (a page taking the
    // focus), so a screen reader says where the player is first.
    void announce(const QString& words);

    // The words of the notifications still kept, oldest first.
    QStringList announced() const;

    // The announcer of widget's window: the one that is a child of widget or of its nearest
    // ancestor that has one; made on widget's window when there is none. Never nullptr for a
    // widget.
    static Announcer* of(QWidget* widget);

private:
    std::deque<QWidget*> notes_; // oldest first; children of this
};

} // namespace ui
