#include "ui/widgets/acknowledgement.h"

#include "ui/accessibility/announcer.h"
#include "ui/style/soft_shadow.h"
#include "ui/style/theme.h"
#include "ui/widgets/page_body.h"
#include "ui/widgets/page_surface.h"
#include "ui/widgets/title_bar.h"

#include <QEvent>
#include <QGraphicsColorizeEffect>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

struct Pending {
    QString text;
    QString changed;
    QString spoken;
};

Pending pending;

constexpr int edgeGap = 16;
// Between the note and a control beside it on the title bar.
constexpr int barGap = 8;
constexpr int maxWidth = 440;
// Narrower than this, the note shows at the bottom of the page instead.
constexpr int minimumBarWidth = 240;

constexpr int highlightMs = 900;

// A soft tint over the changed control, removed after highlightMs.
void highlight(QWidget* control) {
    auto* effect = new QGraphicsColorizeEffect(control);
    effect->setColor(Theme::primaryFill());
    effect->setStrength(0.35);
    control->setGraphicsEffect(effect);
    QTimer::singleShot(highlightMs, control, [control] { control->setGraphicsEffect(nullptr); });
}

} // namespace

void Acknowledgement::acknowledge(const QString& text, const QString& changed,
                                  const QString& spoken) {
    pending = {text, changed, text.isEmpty() || spoken.isEmpty() ? text : spoken};
}

Acknowledgement* Acknowledgement::showPending(QWidget* page, const QString& summary) {
    const Pending note = std::exchange(pending, {});
    if (page == nullptr || (note.text.isEmpty() && summary.isEmpty()))
        return nullptr;
    if (!note.changed.isEmpty())
        if (auto* control = page->findChild<QWidget*>(note.changed))
            highlight(control);
    QStringList spoken{note.spoken, summary};
    spoken.removeAll(QString());
    Announcer::of(page)->announce(spoken.join(' '));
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
    // Slim enough that two lines fit on the title bar; the bottom 3 px are its shadow.
    setContentsMargins(14, 4, 14, 7);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(15);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Theme::colours().lightInk);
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

Acknowledgement::~Acknowledgement() {
    if (room_)
        room_->keepRoomAtBottom(0);
}

void Acknowledgement::place() {
    QWidget* page = parentWidget();
    if (placeOnTitleBar()) {
        if (room_)
            std::exchange(room_, nullptr)->keepRoomAtBottom(0);
        return;
    }
    // Else at the bottom of the page's body.
    auto* body = page->findChild<PageBody*>();
    const QRect area = body ? QRect(body->mapTo(page, QPoint(0, 0)), body->size()) : page->rect();
    const int width = std::min(area.width() - 2 * edgeGap, maxWidth);
    const int height = heightForWidth(width);
    const QRect note(area.x() + (area.width() - width) / 2, area.bottom() + 1 - height - edgeGap,
                     width, height);
    setGeometry(note);
    if (!body || room_)
        return;
    // The note never covers a control: where one stands under it, or may scroll under it, the
    // body keeps the bottom strip free for as long as the note shows.
    bool covers = body->scrolls();
    for (const QWidget* w : page->findChildren<QWidget*>()) {
        if (covers)
            break;
        if (w != this && PageSurface::isControlOn(w, page))
            covers = QRect(w->mapTo(page, QPoint(0, 0)), w->size())
                         .intersects(note.adjusted(0, -edgeGap, 0, edgeGap));
    }
    if (!covers)
        return;
    room_ = body;
    body->keepRoomAtBottom(height + 2 * edgeGap);
}

bool Acknowledgement::placeOnTitleBar() {
    QWidget* page = parentWidget();
    const auto* bar = page->findChild<TitleBar*>();
    if (!bar || !bar->isVisibleTo(page))
        return false;
    // The part of the bar between its leading and its trailing controls.
    const QRect whole(bar->mapTo(page, QPoint(0, 0)), bar->size());
    int left = whole.left() + barGap;
    int right = whole.right() - barGap;
    for (const QWidget* w : bar->findChildren<QWidget*>()) {
        if (!PageSurface::isControlOn(w, page))
            continue;
        const QRect control(w->mapTo(page, QPoint(0, 0)), w->size());
        // On the leading side the note starts where the title does.
        if (control.center().x() < whole.center().x())
            left = std::max(left, control.right() + 1 + TitleBar::spacing);
        else
            right = std::min(right, control.left() - 1 - barGap);
    }
    const int width = std::min(right + 1 - left, maxWidth);
    if (width < minimumBarWidth)
        return false;
    const int height = heightForWidth(width);
    if (height > whole.height() - 2)
        return false;
    // Over the title, which starts where the leading control ends.
    setGeometry(left, whole.top() + (whole.height() - height) / 2, width, height);
    return true;
}

void Acknowledgement::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A soft shadow, then a deep green pill: good news, white text at 6.5:1.
    const QRectF pill = QRectF(rect()).adjusted(1, 0, -1, -3);
    SoftShadow{.color = Theme::colours().noteShadow, .drop = 2}.paint(painter, pill, 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::colours().noteFill);
    painter.drawRoundedRect(pill, 16, 16);
    painter.end();
    QLabel::paintEvent(event);
}

} // namespace ui
