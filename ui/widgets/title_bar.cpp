#include "ui/widgets/title_bar.h"

#include "ui/resources/icons.h"
#include "ui/style/theme.h"
#include "ui/widgets/icon_button.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

TitleBar::TitleBar(const QString& title, QWidget* parent) : QWidget(parent) {
    setObjectName("titleBar");
    setFixedHeight(56);
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(edgeInset, 0, edgeInset, 0);
    layout_->setSpacing(4);
    title_ = new QLabel(title, this);
    title_->setObjectName("titleText");
    title_->setAlignment(Qt::AlignCenter);
    QFont font = title_->font();
    font.setPixelSize(20);
    font.setBold(true);
    title_->setFont(font);
    setTitleOpacity(1);
    title_->setAccessibleName(title);
    // Made before any trailing action, so that Tab reaches it first; hidden until it is given
    // its part. An icon button, so Enter and Return press it like every other control.
    leading_ = new IconButton(
        {}, "Back", {}, [this] { onLeading_(); }, this);
    leading_->setObjectName("leadingControl");
    leading_->hide();
    // The leading control goes before the stretch, the trailing ones after it; the title is
    // placed by placeTitle(), over the middle of the bar rather than in the row.
    layout_->addWidget(leading_);
    layout_->addStretch(1);
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::titleBar());
    painter.fillRect(QRect(0, height() - 1, width(), 1), Theme::colours().titleBarEdge);
}

bool TitleBar::event(QEvent* event) {
    // The bar's layout has placed the controls by the time the bar sees these.
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::LayoutRequest:
    case QEvent::Show:
        placeTitle();
        emit arranged();
        break;
    default:
        break;
    }
    return handled;
}

QRect TitleBar::freeArea() const {
    int left = edgeInset;
    int right = width() - edgeInset;
    for (int i = 0; i < layout_->count(); ++i) {
        const QWidget* control = layout_->itemAt(i)->widget();
        if (control == nullptr || control->isHidden())
            continue;
        if (control == leading_)
            left = std::max(left, control->geometry().right() + 1 + controlGap);
        else
            right = std::min(right, control->geometry().left() - controlGap);
    }
    return right > left ? QRect(left, 0, right - left, height()) : QRect();
}

void TitleBar::placeTitle() {
    const QRect free = freeArea();
    // Centred on the bar, which is centred over the page's column, where the title fits
    // between the controls so; else in the middle of the room they leave.
    const int centre = width() / 2;
    const int half = std::min(centre - free.left(), free.right() + 1 - centre);
    if (half > 0 && 2 * half >= title_->sizeHint().width())
        title_->setGeometry(centre - half, 0, 2 * half, height());
    else
        title_->setGeometry(free.isEmpty() ? QRect(0, 0, 0, height()) : free);
}

void TitleBar::setTitleOpacity(qreal opacity) {
    const int alpha = static_cast<int>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
    if (alpha == titleAlpha_)
        return;
    titleAlpha_ = alpha;
    QColor ink = Theme::colours().onTitleBar;
    ink.setAlpha(alpha);
    QPalette palette = title_->palette();
    palette.setColor(QPalette::WindowText, ink);
    title_->setPalette(palette);
}

void TitleBar::setLeading(Leading kind, const QIcon& icon, const QString& description,
                          std::function<void()> onTap) {
    leadingKind_ = kind;
    onLeading_ = std::move(onTap);
    leading_->setIcon(icon);
    leading_->setAccessibleDescription(description);
    leading_->show();
}

void TitleBar::setLeadingChevron(const QString& description, std::function<void()> onTap) {
    setLeading(Leading::own, Icons::chevron(Theme::colours().onTitleBar), description,
               std::move(onTap));
}

void TitleBar::showStandardBack(const QString& description, std::function<void()> onBack) {
    if (leadingKind_ == Leading::none)
        setLeading(Leading::standardBack, Icons::backArrow(Theme::colours().onTitleBar),
                   description, std::move(onBack));
}

void TitleBar::addTrailingAction(QWidget* action) {
    layout_->addWidget(action);
}

} // namespace ui
