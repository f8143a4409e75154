#include "ui/widgets/acknowledgement.h"

#include "ui/accessibility/announcer.h"
#include "ui/style/theme.h"
#include "ui/timing/shown_motion.h"
#include "ui/widgets/title_bar.h"

#include <QGraphicsColorizeEffect>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextLayout>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {

struct Pending {
    QString text;
    QString changed;
    QString spoken;
};

Pending pending;

// Inside the pill, around its text: on one line, and on two.
constexpr QMargins oneLinePadding(14, 6, 14, 6);
constexpr QMargins twoLinePadding(10, 4, 10, 4);
constexpr int cornerRadius = 16;

constexpr int highlightMs = 900;

// A soft tint over the changed control, removed after highlightMs.
void highlight(QWidget* control) {
    auto* effect = new QGraphicsColorizeEffect(control);
    effect->setColor(Theme::primaryFill());
    effect->setStrength(0.35);
    control->setGraphicsEffect(effect);
    QTimer::singleShot(highlightMs, control, [control] { control->setGraphicsEffect(nullptr); });
}

struct Wrapped {
    int lines = 0;
    int width = 0; // of the widest line
    int height = 0;
};

// How text breaks into lines at width in font, as drawText() breaks it with TextWordWrap.
Wrapped wrap(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    Wrapped wrapped;
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1));
        line.setPosition(QPointF(0, y));
        y += line.height();
        ++wrapped.lines;
        wrapped.width =
            std::max(wrapped.width, static_cast<int>(std::ceil(line.naturalTextWidth())));
    }
    layout.endLayout();
    wrapped.height = static_cast<int>(std::ceil(y));
    return wrapped;
}

// How much of the title shows under a note that shows by presence: it is gone by the time the
// note is half there, so the two are seldom seen one through the other.
qreal titleUnder(qreal presence) {
    return std::max(0.0, 1 - 2 * presence);
}

QFont sized(QFont font, int pixels) {
    font.setPixelSize(pixels);
    return font;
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

Acknowledgement::Acknowledgement(const QString& text, const QString& spoken, QWidget* page)
    : QLabel(text, page), spoken_(spoken), bar_(page->findChild<TitleBar*>()),
      fade_(new QVariantAnimation), fadeMotion_(new ShownMotion(fade_, this)) {
    fade_->setDuration(fadeMs);
    connect(fade_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setPresence(value.toReal()); });
    // A start at the start value changes no value: the fade begins there all the same.
    connect(fade_, &QAbstractAnimation::stateChanged, this,
            [this](QAbstractAnimation::State now, QAbstractAnimation::State before) {
                if (now == QAbstractAnimation::Running && before == QAbstractAnimation::Stopped)
                    setPresence(fade_->currentValue().toReal());
            });
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    hide();
    if (bar_)
        connect(bar_, &TitleBar::arranged, this, &Acknowledgement::follow);
    // The fade in starts as the note is first seen; until then, and held still, it is shown
    // whole.
    fade(0.0, 1.0);
    // Shown once the page has taken the focus, as the announcer speaks it.
    QTimer::singleShot(0, this, [this] {
        due_ = true;
        follow();
    });
    QTimer::singleShot(shownMs - fadeMs, this, [this] {
        if (ShownMotion::enabled() && !isHidden())
            fade(alpha_ / 255.0, 0.0);
    });
    QTimer::singleShot(shownMs, this, [this] { deleteLater(); });
}

Acknowledgement::~Acknowledgement() {
    if (bar_)
        bar_->setTitleOpacity(1);
}

void Acknowledgement::follow() {
    if (place() && due_) {
        raise();
        show();
    } else {
        hide();
    }
    if (bar_)
        bar_->setTitleOpacity(!isHidden() ? titleUnder(alpha_ / 255.0) : 1);
}

void Acknowledgement::fade(qreal from, qreal to) {
    {
        // New values for a fade stopped part way would move the note there and then: it stays
        // as it is until the fade starts, from from.
        const QSignalBlocker quiet(fade_);
        fade_->stop();
        fade_->setStartValue(from);
        fade_->setEndValue(to);
    }
    fadeMotion_->restart();
}

void Acknowledgement::setPresence(qreal presence) {
    const int alpha = static_cast<int>(std::lround(std::clamp(presence, 0.0, 1.0) * 255));
    if (alpha == alpha_)
        return;
    alpha_ = alpha;
    update();
    if (bar_ && !isHidden())
        bar_->setTitleOpacity(titleUnder(alpha / 255.0));
}

bool Acknowledgement::place() {
    QWidget* page = parentWidget();
    if (!bar_ || !bar_->isVisibleTo(page))
        return false;
    const QRect free = bar_->freeArea();
    const QString text = this->text().simplified();
    // The tallest the note may be: the bar less its bottom edge, and a pixel's air each side.
    const int tallest = bar_->height() - 3;
    // One line, in the largest type that fits.
    QSize size;
    for (int pixels = pixelSize; pixels >= minimumPixelSize && size.isEmpty(); --pixels) {
        const QFontMetrics metrics(sized(font(), pixels));
        const QSize need =
            QSize(metrics.horizontalAdvance(text), metrics.height()).grownBy(oneLinePadding);
        if (need.width() <= free.width()) {
            shownFont_ = sized(font(), pixels);
            shownText_ = text;
            lines_ = 1;
            size = need;
        }
    }
    // Else two lines, where they fit.
    if (size.isEmpty()) {
        const QFont two = sized(font(), minimumPixelSize + 1);
        const int wrapAt = free.width() - twoLinePadding.left() - twoLinePadding.right();
        Wrapped wrapped = wrap(text, two, wrapAt);
        // Lines of even length: the narrowest width at which the text still takes two.
        for (int low = wrapAt / 2, high = wrapAt; wrapped.lines == 2 && low < high;) {
            const int mid = (low + high) / 2;
            if (const Wrapped narrower = wrap(text, two, mid);
                narrower.lines == 2 && narrower.width <= mid) {
                wrapped = narrower;
                high = mid;
            } else {
                low = mid + 1;
            }
        }
        const QSize need = QSize(wrapped.width, wrapped.height).grownBy(twoLinePadding);
        if (wrapAt > 0 && wrapped.lines <= 2 && wrapped.width <= wrapAt &&
            need.height() <= tallest) {
            shownFont_ = two;
            shownText_ = text;
            lines_ = 2;
            size = need;
        }
    }
    // Else one line in the smallest type, cut off.
    if (size.isEmpty()) {
        shownFont_ = sized(font(), minimumPixelSize);
        const QFontMetrics metrics(shownFont_);
        const int room = free.width() - oneLinePadding.left() - oneLinePadding.right();
        shownText_ = metrics.elidedText(text, Qt::ElideRight, std::max(room, 0));
        lines_ = 1;
        size =
            QSize(free.width(), metrics.height() + oneLinePadding.top() + oneLinePadding.bottom());
    }
    if (free.width() < size.width() || size.width() <= 0)
        return false;
    // Over the middle of the bar, where the title stands, as far as the controls let it.
    const int x = std::clamp(bar_->width() / 2 - size.width() / 2, free.left(),
                             free.right() + 1 - size.width());
    const int y = (bar_->height() - 1 - size.height()) / 2;
    setGeometry(QRect(bar_->mapTo(page, QPoint(x, y)), size));
    update();
    return true;
}

void Acknowledgement::paintEvent(QPaintEvent*) {
    if (alpha_ == 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(alpha_ / 255.0);
    // A deep green pill over the whole of the note: good news, white text at 6.5:1.
    const qreal radius = std::min<qreal>(cornerRadius, height() / 2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::colours().noteFill);
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    painter.setFont(shownFont_);
    painter.setPen(Theme::colours().lightInk);
    const QMargins padding = lines_ == 1 ? oneLinePadding : twoLinePadding;
    painter.drawText(rect().marginsRemoved(padding),
                     Qt::AlignCenter | (lines_ == 1 ? 0 : Qt::TextWordWrap), shownText_);
}

} // namespace ui
