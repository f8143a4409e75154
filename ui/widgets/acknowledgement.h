#pragma once

#include <QLabel>
#include <QPointer>

namespace ui {

class PageBody;

// The answer to a press: a short note ("+14 coins, +14 happiness. New task: ...") that a
// handler leaves with acknowledge() before it opens the next screen. The navigator hands the
// waiting note to the page it opens next: the note shows for shownMs, never over a control: on
// the page's title bar between its controls, or where it does not fit there, at the bottom of
// the page's body (where a control stands or may scroll there, the body keeps that strip free
// while the note shows). The window's Announcer says it to screen readers, in the same words,
// after the page has taken the focus; the control named by changed, when the page has one, is
// highlighted briefly. A note nobody opened a page for is dropped by the next acknowledge() or
// page. A page may also bring a summary for screen readers (the screen's state in a sentence):
// it is announced after the note, in the same notification, and never shown.
// The label itself is only seen: it is a plain text to screen readers, never announced, and
// it goes with its page; what they are told lives on in the announcer.
// It is feedback only: it never changes what a screen shows or the game state.
class Acknowledgement : public QLabel {
    Q_OBJECT

public:
    static constexpr int shownMs = 3000;

    // Leaves text (plain, one or two short lines) for the next page; an empty text leaves
    // nothing. changed: the object name of the control the press changed, or empty.
    // spoken: what screen readers are told instead of text (a fuller sentence); empty for text.
    static void acknowledge(const QString& text, const QString& changed = {},
                            const QString& spoken = {});

    // Shows the note waiting since the last acknowledge(), if any, over page, and forgets it;
    // announces it followed by summary (Announcer::of(page)). Returns the note shown, owned by
    // page, or nullptr when there is no note.
    static Acknowledgement* showPending(QWidget* page, const QString& summary = {});

    // What screen readers were told with this note: the note, then the summary.
    QString announced() const { return spoken_; }

    // The note shown on page, or nullptr (for tests).
    static Acknowledgement* on(const QWidget* page);

    ~Acknowledgement() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Acknowledgement(const QString& text, const QString& spoken, QWidget* page);
    void place();
    // Places the note on the title bar between its controls; false when it has none or the
    // note does not fit there.
    bool placeOnTitleBar();

    QString spoken_;
    // The body keeping room for the note, while it does.
    QPointer<PageBody> room_;
};

} // namespace ui
