#pragma once

#include <QFont>
#include <QLabel>
#include <QPointer>

class QVariantAnimation;

namespace ui {

class ShownMotion;
class TitleBar;

// The answer to a press: a short note ("+14 coins · +14 happiness") that a handler leaves with
// acknowledge() before it opens the next screen; the navigator hands it to the page it opens
// next. A note nobody opened a page for is dropped by the next acknowledge() or page.
// The note shows for shownMs on the page's title bar, in the room between the bar's controls
// (never over one), and the title gives way to it while it shows. It keeps to one line, in a
// smaller type down to minimumPixelSize where the room is short, takes two lines only where one
// does not fit even so, and is cut off with an ellipsis only where two do not fit either. A page
// without a title bar shows no note.
// Screen readers hear it from the window's Announcer, in its spoken words and followed by the
// page's summary (never shown), once the page has the focus; the label itself is only seen. The
// control named by changed, when the page has one, is highlighted briefly. It is feedback only:
// it never changes what a screen shows or the game state.
class Acknowledgement : public QLabel {
    Q_OBJECT

public:
    static constexpr int shownMs = 3000;
    // How long the note and the title take to fade in or out, where decorations move.
    static constexpr int fadeMs = 180;
    static constexpr int pixelSize = 15;
    static constexpr int minimumPixelSize = 12;

    // Leaves text (plain and short: it is shown on one line where it fits) for the next page;
    // an empty text leaves nothing. changed: the object name of the control the press
    // changed, or empty. spoken: what screen readers are told instead of text (a fuller
    // sentence); empty for text.
    static void acknowledge(const QString& text, const QString& changed = {},
                            const QString& spoken = {});

    // Shows the note waiting since the last acknowledge(), if any, on page's title bar, and
    // forgets it; announces it followed by summary (Announcer::of(page)). Returns the note,
    // owned by page, or nullptr when there is no note.
    static Acknowledgement* showPending(QWidget* page, const QString& summary = {});

    // What screen readers were told with this note: the note, then the summary.
    QString announced() const { return spoken_; }

    // The lines the note takes at present (for tests).
    int shownLines() const { return lines_; }

    ~Acknowledgement() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Acknowledgement(const QString& text, const QString& spoken, QWidget* page);
    // Places the note on the title bar between its controls and chooses its type; false when
    // the page has no title bar shown or no room on it.
    bool place();
    // Places the note, shows it once it is due and where it has room, and hides the title
    // under it.
    void follow();
    // How much the note shows, from 0 to 1; the title shows the rest.
    void setPresence(qreal presence);
    // Fades from one presence to another, in place of any fade before it.
    void fade(qreal from, qreal to);

    QString spoken_;
    QPointer<TitleBar> bar_;
    QVariantAnimation* fade_;
    ShownMotion* fadeMotion_;
    QFont shownFont_;
    QString shownText_;
    int lines_ = 1;
    // Shown fully until a fade moves it: the note's rest.
    int alpha_ = 255;
    bool due_ = false;
};

} // namespace ui
