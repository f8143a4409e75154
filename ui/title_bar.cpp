/*
 * Lays out one row: a leading slot, the title, then trailing actions in the order they are added.
 * The slot starts as plain spacing at layout index 0, and both ways of adding a leading control go
 * through makeLeadingButton(), which puts a button there instead. A chevron set first takes
 * precedence: showStandardBack() then does nothing, as it does when a standard back button is
 * already there.
 */
#include "title_bar.h"

#include "icons.h"
#include "theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace ui {

TitleBar::TitleBar(const QString& title, QWidget* parent) : QWidget(parent) {
    setObjectName("titleBar");
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(56);
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(4, 0, 8, 0);
    layout_->setSpacing(4);
    layout_->addSpacing(12);
    title_ = new QLabel(title, this);
    title_->setObjectName("titleText");
    QFont font = title_->font();
    font.setPixelSize(20);
    font.setBold(true);
    title_->setFont(font);
    title_->setAccessibleName(title);
    // Only the title has a stretch factor, so it takes the spare width and pushes trailing actions
    // to the right edge.
    layout_->addWidget(title_, 1);
}

QString TitleBar::title() const {
    return title_->text();
}

QWidget* TitleBar::makeLeadingButton(const QIcon& icon, std::function<void()> onTap,
                                     QObject* context) {
    auto* button = new QToolButton(this);
    button->setObjectName("leadingControl");
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    // The 24 pixel icon leaves 12 pixels on each side that still take presses.
    button->setFixedSize(48, 48);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAccessibleName("Back");
    button->setToolTip("Back");
    // Destroying context ends the connection, so onTap cannot run after it is gone; the button
    // itself stays, as a child of the bar.
    connect(button, &QToolButton::clicked, context, [onTap = std::move(onTap)] { onTap(); });
    // The leading control replaces the spacing before the title.
    delete layout_->takeAt(0);
    layout_->insertWidget(0, button);
    return button;
}

void TitleBar::setLeadingChevron(std::function<void()> onTap) {
    hasOwnLeading_ = true;
    makeLeadingButton(Icons::chevron(Theme::onTitleBar()), std::move(onTap), this);
}

void TitleBar::showStandardBack(QObject* context, std::function<void()> onBack) {
    if (hasOwnLeading_ || standardBack_)
        return;
    standardBack_ =
        makeLeadingButton(Icons::backArrow(Theme::onTitleBar()), std::move(onBack), context);
}

void TitleBar::addTrailingAction(QWidget* action) {
    layout_->addWidget(action);
}

} // namespace ui
