#include "ui/core/navigator.h"

#include "ui/accessibility/accessible_role.h"
#include "ui/accessibility/announcer.h"
#include "ui/accessibility/screen_reader_notices.h"
#include "ui/core/engine.h"
#include "ui/core/page_fade.h"
#include "ui/widgets/acknowledgement.h"
#include "ui/widgets/holder.h"
#include "ui/widgets/page_surface.h"
#include "ui/widgets/title_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QShortcut>
#include <QVBoxLayout>

#include <typeinfo>

namespace ui {

namespace {

bool animationsOn = true;

constexpr int transitionMs = 200;
constexpr int transitionLift = 24;
// How many controls that had the focus on pages since closed stay readable.
constexpr std::size_t keptFocusCount = 8;

// The control inside page that has the focus; nullptr when the focus is elsewhere, or on the
// page itself (after a click on its background).
QWidget* focusedIn(const QWidget* page) {
    QWidget* focused = QApplication::focusWidget();
    return page && focused && focused != page && page->isAncestorOf(focused) ? focused : nullptr;
}

// Whether widget is a control the player can reach with Tab on page: shown on it (whether or
// not the page itself shows yet), enabled, and taking the focus by Tab. False for null.
bool isControlOn(const QWidget* widget, const QWidget* page) {
    return widget && widget->isVisibleTo(page) && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus);
}

} // namespace

Navigator::Navigator(std::unique_ptr<Screen> root, QWidget* parent)
    : QWidget(parent), announcer_(new Announcer(this)), keptFocus_(new QWidget(this)) {
    keptFocus_->setObjectName("keptFocus");
    keptFocus_->hide();
    setFocusPolicy(Qt::NoFocus);
    setMinimumSize(minimumPageSize);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left)}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        // What the back control in the title bar does: the standard back, or the screen's own
        // leading control.
        connect(shortcut, &QShortcut::activated, this, [this] {
            auto* bar = page_ ? page_->findChild<TitleBar*>() : nullptr;
            if (!bar)
                return;
            if (bar->standardBack())
                back();
            else if (auto* own = qobject_cast<QAbstractButton*>(bar->leadingControl()))
                own->click();
        });
    }
    root->initState();
    root->build();
    entries_.push_back(std::move(root));
    showTop(true);
}

Navigator::~Navigator() {
    finishTransition();
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        (*it)->dispose();
}

Navigator* Navigator::current() {
    Engine* engine = Engine::current();
    return engine ? engine->navigator() : nullptr;
}

void Navigator::setAnimated(bool animated) {
    animationsOn = animated;
}

void Navigator::push(std::unique_ptr<Screen> screen) {
    finishTransition();
    QString focusName;
    const Screen& fresh = *screen;
    const Screen& replaced = *entries_.back();
    const bool sameKind = typeid(fresh) == typeid(replaced);
    if (const QWidget* focused = focusedIn(page_); focused && sameKind)
        focusName = focused->objectName();
    screen->initState();
    screen->build();
    entries_.push_back(std::move(screen));
    showTop(true, focusName, sameKind);
}

void Navigator::back() {
    if (entries_.size() <= 1)
        return;
    finishTransition();
    leavingScreen_ = std::move(entries_.back());
    entries_.pop_back();
    leavingScreen_->dispose();
    showTop(false);
}

QWidget* Navigator::makePage(Screen& screen, bool canGoBack, bool arrival) {
    PageContent content = screen.render();
    auto* page = new PageSurface(this);
    page->setObjectName("page");
    page->setFocusPolicy(Qt::ClickFocus);
    page->setAccessibleName(screen.name());
    // A layered pane with a name is context that screen readers say, name alone, as the focus
    // enters it from outside: arriving on a screen says which screen it is before its first
    // control. Other pages stay plain client areas, which they pass over.
    if (arrival)
        setAccessibleRole(page, QAccessible::LayeredPane);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (content.titleBar) {
        if (canGoBack && content.titleBar->wantsStandardBack()) {
            const Screen& beneath = *entries_.at(entries_.size() - 2);
            content.titleBar->showStandardBack("Back to " + beneath.name(), [this] { back(); });
        }
        layout->addWidget(content.titleBar);
    }
    if (content.body)
        layout->addWidget(new Holder(content.body), 1);
    page->setGeometry(rect());
    return page;
}

void Navigator::showTop(bool forward, const QString& focusName, bool sameKind) {
    QWidget* old = page_;
    QWidget* oldFocus = focusedIn(old);
    // Made without a notice for each name given, which would flood screen readers.
    makeQuietly([&] { page_ = makePage(*entries_.back(), entries_.size() > 1, old && !sameKind); });
    page_->show();
    focusFirst(focusName);
    if (oldFocus)
        keepFocused(oldFocus);
    nameWindow();
    Acknowledgement::showPending(page_, entries_.back()->summary());
    // A screen replacing one of its own kind swaps in place: the page stays where it is and
    // only what changed is marked, so a press never reads as a page reload.
    const bool moves = old && animationsOn && isVisible() && !sameKind;
    // Forward: the new page fades in and settles on top of the old one. Back: the old page
    // fades out and sinks, uncovering the new one. Both run on pictures of the two pages, taken
    // once; the old page leaves at once, as without a transition, and the new one has the focus
    // and the input from the start, under the pictures.
    const QPixmap oldPicture = moves ? old->grab() : QPixmap();
    const QPixmap newPicture = moves ? page_->grab() : QPixmap();
    if (old) {
        old->setAttribute(Qt::WA_TransparentForMouseEvents);
        old->hide();
        old->deleteLater();
    }
    leavingScreen_.reset();
    if (!moves)
        return;
    auto* fade = forward ? new PageFade(oldPicture, newPicture, transitionLift, this)
                         : new PageFade(newPicture, oldPicture, transitionLift, this);
    fade->setGeometry(rect());
    fade->setPresence(forward ? 0.0 : 1.0);
    fade->show();
    fade->raise();
    fade_ = fade;
    auto* animation = new QPropertyAnimation(fade, "presence", fade);
    animation->setStartValue(forward ? 0.0 : 1.0);
    animation->setEndValue(forward ? 1.0 : 0.0);
    animation->setDuration(transitionMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation, &QAbstractAnimation::finished, this, &Navigator::finishTransition);
    transition_ = animation;
    animation->start();
}

void Navigator::focusFirst(const QString& focusName) {
    const auto takes = [this](const QWidget* w) { return isControlOn(w, page_); };
    if (QWidget* named = focusName.isEmpty() ? nullptr : page_->findChild<QWidget*>(focusName);
        takes(named)) {
        named->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The first control of the body, in Tab order; the title bar's only when the body has none.
    const TitleBar* bar = page_->findChild<TitleBar*>();
    QWidget* first = nullptr;
    for (QWidget* w = page_->nextInFocusChain(); w != page_; w = w->nextInFocusChain()) {
        if (!page_->isAncestorOf(w) || !takes(w))
            continue;
        if (bar && bar->isAncestorOf(w)) {
            if (!first)
                first = w;
            continue;
        }
        first = w;
        break;
    }
    if (first)
        first->setFocus(Qt::OtherFocusReason);
    else
        page_->setFocus(Qt::OtherFocusReason);
}

void Navigator::keepFocused(QWidget* control) {
    // A field goes with its screen, and what was typed into it with the field.
    if (qobject_cast<QLineEdit*>(control))
        return;
    control->hide();
    control->setEnabled(false);
    control->setParent(keptFocus_);
    kept_.push_back(control);
    while (kept_.size() > keptFocusCount) {
        delete kept_.front();
        kept_.pop_front();
    }
}

void Navigator::finishTransition() {
    if (transition_) {
        QAbstractAnimation* animation = transition_;
        transition_ = nullptr;
        animation->disconnect(this);
        animation->stop();
    }
    // Hidden at once, so the live page beneath is what the next frame shows; deleted later, as
    // this may run inside its animation's finished().
    if (fade_) {
        fade_->hide();
        fade_->deleteLater();
        fade_ = nullptr;
    }
    leavingScreen_.reset();
}

void Navigator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A navigator moved into its window after its first page opened lost that page's focus
    // on the way; without it the window would give the focus to some other control.
    if (page_ && !page_->isAncestorOf(window()->focusWidget()))
        focusFirst({});
    nameWindow();
}

void Navigator::nameWindow() {
    // Until it is shown, the widget the navigator was made in may still be a window of its own,
    // to be put into the real one later (showEvent() names that one).
    if (QWidget* frame = window(); frame != this && isVisible())
        frame->setAccessibleName(entries_.back()->name() + " - " + frame->windowTitle());
}

void Navigator::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The pictures of a transition show the pages at the size before.
    finishTransition();
    if (page_)
        page_->resize(size());
}

} // namespace ui
