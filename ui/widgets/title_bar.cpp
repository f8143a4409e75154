#include "ui/widgets/title_bar.h"

#include "ui/resources/icons.h"
#include "ui/style/theme.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/page_body.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace ui {

TitleBar::TitleBar(const QString& title, QWidget* parent) : QWidget(parent) {
    setObjectName("titleBar");
    setFixedHeight(56);
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(4, 0, 8, 0);
    layout_->setSpacing(spacing);
    layout_->addSpacing(12);
    title_ = new QLabel(title, this);
    title_->setObjectName("titleText");
    QFont font = title_->font();
    font.setPixelSize(20);
    font.setBold(true);
    title_->setFont(font);
    QPalette ink = title_->palette();
    ink.setColor(QPalette::WindowText, Theme::colours().onTitleBar);
    title_->setPalette(ink);
    title_->setAccessibleName(title);
    layout_->addWidget(title_, 1);
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::titleBar());
    painter.fillRect(QRect(0, height() - 1, width(), 1), Theme::colours().titleBarEdge);
}

void TitleBar::resizeEvent(QResizeEvent* event) {
    // In a wide window the controls line up with the page's centred column.
    const int beside = std::max(0, (width() - PageBody::maxColumnWidth) / 2);
    layout_->setContentsMargins(4 + beside, 0, 8 + beside, 0);
    QWidget::resizeEvent(event);
}

QString TitleBar::title() const {
    return title_->text();
}

QWidget* TitleBar::makeLeadingButton(const QIcon& icon, const QString& description,
                                     std::function<void()> onTap) {
    // An icon button, so Enter and Return press it like every other control.
    auto* button = new IconButton(icon, "Back", description, std::move(onTap), this);
    button->setObjectName("leadingControl");
    // Tab visits the bar from left to right, but a widget joins the focus chain when it joins
    // the window, so the trailing actions added before would come first. Each rejoins the bar
    // after the leading control, keeping its place in the layout. QWidget::setTabOrder cannot
    // do this here: the bar is still a window of its own, whose chain is a circle (bar, actions,
    // leading control, bar), and on a circle the leading control already comes before the first
    // action, so setTabOrder(leading, action) leaves the chain as it is.
    for (int i = 0; i < layout_->count(); ++i) {
        QWidget* action = layout_->itemAt(i)->widget();
        if (action == nullptr || action == title_)
            continue;
        const bool hidden =
            action->isHidden() && action->testAttribute(Qt::WA_WState_ExplicitShowHide);
        layout_->removeWidget(action);
        action->setParent(nullptr);
        action->setParent(this);
        layout_->insertWidget(i, action);
        if (!hidden && isVisible())
            action->show();
    }
    // The leading control replaces the spacing before the title.
    delete layout_->takeAt(0);
    layout_->insertWidget(0, button);
    leading_ = button;
    return button;
}

void TitleBar::setLeadingChevron(const QString& description, std::function<void()> onTap) {
    hasOwnLeading_ = true;
    makeLeadingButton(Icons::chevron(Theme::colours().onTitleBar), description, std::move(onTap));
}

void TitleBar::showStandardBack(const QString& description, std::function<void()> onBack) {
    if (hasOwnLeading_ || standardBack_)
        return;
    standardBack_ = makeLeadingButton(Icons::backArrow(Theme::colours().onTitleBar), description,
                                      std::move(onBack));
}

void TitleBar::addTrailingAction(QWidget* action) {
    layout_->addWidget(action);
}

} // namespace ui
