/*
 * Carries a short message over to the next page: acknowledge() stores it, and showPending() takes
 * it, tints the control it names, has it spoken together with the page's summary, and shows it as
 * a pill near the bottom edge. The pill is a child of the page, follows its resizes through an
 * event filter, and deletes itself after shownMs.
 */
#include "acknowledgement.h"

#include "announcer.h"
#include "theme.h"

#include <QEvent>
#include <QGraphicsColorizeEffect>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

struct Pending {
    QString text;
    // Object name of the control to tint; empty for none.
    QString changed;
};

// Holds one note: a second acknowledge() before showPending() replaces the first.
Pending pending;

constexpr int edgeGap = 16;
constexpr int highlightMs = 900;

// A soft tint over the changed control that fades out.
void highlight(QWidget* control) {
    auto* effect = new QGraphicsColorizeEffect(control);
    effect->setColor(Theme::accentText());
    effect->setStrength(0.35);
    control->setGraphicsEffect(effect);
    // With control as context, the timer dies with it; clearing the effect also deletes it.
    QTimer::singleShot(highlightMs, control, [control] { control->setGraphicsEffect(nullptr); });
}

} // namespace

void Acknowledgement::acknowledge(const QString& text, const QString& changed) {
    pending = {text, changed};
}

Acknowledgement* Acknowledgement::showPending(QWidget* page, const QString& summary) {
    // Taken before the checks, so a note shows at most once and is dropped when page is null.
    const Pending note = std::exchange(pending, {});
    if (page == nullptr || (note.text.isEmpty() && summary.isEmpty()))
        return nullptr;
    if (!note.changed.isEmpty())
        if (auto* control = page->findChild<QWidget*>(note.changed))
            highlight(control);
    QStringList spoken{note.text, summary};
    spoken.removeAll(QString());
    Announcer::of(page)->announce(spoken.join(' '));
    // A summary alone is spoken but gets no pill.
    if (note.text.isEmpty())
        return nullptr;
    return new Acknowledgement(note.text, spoken.join(' '), page);
}

Acknowledgement* Acknowledgement::on(const QWidget* page) {
    return page ? page->findChild<Acknowledgement*>(QString(), Qt::FindDirectChildrenOnly)
                : nullptr;
}

Acknowledgement::Acknowledgement(const QString& text, const QString& spoken, QWidget* page)
    : QLabel(text, page), spoken_(spoken) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The 3 extra pixels below match the strip paintEvent() leaves under the pill, so the text
    // stays centred on it.
    setContentsMargins(18, 9, 18, 12);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(15);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    hide();
    page->installEventFilter(this);
    place();
    // Shown once the page has taken the focus, as the announcer speaks it.
    QTimer::singleShot(0, this, [this] {
        place();
        raise();
        show();
    });
    QTimer::singleShot(shownMs, this, [this] { deleteLater(); });
}

bool Acknowledgement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        place();
    return QLabel::eventFilter(watched, event);
}

void Acknowledgement::place() {
    const QWidget* page = parentWidget();
    if (text().isEmpty()) { // heard, not seen
        setGeometry(0, 0, 1, 1);
        return;
    }
    // A page 400 wide gives 368 at x 16; one 1000 wide stops at 440, at x 280.
    const int width = std::min(page->width() - 2 * edgeGap, 440);
    const int height = heightForWidth(width);
    setGeometry((page->width() - width) / 2, page->height() - height - edgeGap, width, height);
}

void Acknowledgement::paintEvent(QPaintEvent* event) {
    if (text().isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A soft shadow, then a deep green pill: good news, white text at 7:1.
    const QRectF pill = QRectF(rect()).adjusted(1, 0, -1, -3);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawRoundedRect(pill.translated(0, 2), 16, 16);
    painter.setBrush(QColor(0x1F6B3A));
    painter.drawRoundedRect(pill, 16, 16);
    // Ended first: QLabel opens its own painter on this widget, and only one may be active at a
    // time.
    painter.end();
    QLabel::paintEvent(event);
}

} // namespace ui
