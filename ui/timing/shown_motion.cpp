#include "ui/timing/shown_motion.h"

#include <QAbstractAnimation>
#include <QEvent>
#include <QPauseAnimation>
#include <QSignalBlocker>
#include <QVariantAnimation>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <vector>

namespace ui {

namespace {

bool motionOn = true;

std::vector<QPointer<ShownMotion>>& allMotions() {
    static std::vector<QPointer<ShownMotion>> motions;
    return motions;
}

} // namespace

ShownMotion::ShownMotion(QAbstractAnimation* animation, QWidget* owner)
    : QObject(owner), owner_(owner), animation_(animation) {
    animation->setParent(this);
    owner->installEventFilter(this);
    auto& motions = allMotions();
    std::erase_if(motions, [](const QPointer<ShownMotion>& m) { return m.isNull(); });
    motions.emplace_back(this);
    follow();
}

ShownMotion::~ShownMotion() {
    // The motion goes as its owner is taken down, after the owner's own destructor: an
    // animation still running would say so as it is destroyed, into handlers of an owner that
    // is no longer what they were connected to. Nothing hears it go.
    if (animation_) {
        for (QAbstractAnimation* part : animation_->findChildren<QAbstractAnimation*>())
            part->disconnect();
        animation_->disconnect();
        delete animation_.data();
    }
}

void ShownMotion::setEnabled(bool enabled) {
    motionOn = enabled;
    for (const QPointer<ShownMotion>& motion : allMotions())
        if (motion)
            motion->refresh();
}

bool ShownMotion::enabled() {
    return motionOn;
}

QVariantAnimation* ShownMotion::playOnce(QWidget* owner, int durationMs) {
    auto* animation = new QVariantAnimation;
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(durationMs);
    connect(animation, &QAbstractAnimation::finished, owner, &QObject::deleteLater);
    new ShownMotion(animation, owner);
    return animation;
}

QPauseAnimation* ShownMotion::everyFrame(QWidget* owner, int frameMs,
                                         std::function<void(qint64 ms)> onFrame) {
    auto* clock = new QPauseAnimation(frameMs);
    clock->setLoopCount(-1);
    connect(clock, &QAbstractAnimation::currentLoopChanged, owner,
            [clock, frameMs, onFrame = std::move(onFrame)] {
                onFrame(qint64(clock->currentLoop()) * frameMs + clock->currentLoopTime());
            });
    new ShownMotion(clock, owner);
    return clock;
}

QAbstractAnimation* ShownMotion::animation() const {
    return animation_;
}

void ShownMotion::restart() {
    if (!animation_)
        return;
    animation_->stop();
    started_ = false;
    refresh();
}

bool ShownMotion::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ParentChange:
        if (watched == owner_)
            follow();
        break;
    case QEvent::Hide:
    case QEvent::Expose:
    case QEvent::WindowStateChange:
        refresh();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ShownMotion::follow() {
    QWindow* window = owner_->window()->windowHandle();
    if (window != window_) {
        if (window_) {
            window_->removeEventFilter(this);
            window_->disconnect(this);
        }
        window_ = window;
        if (window_) {
            // Expose and unexpose come as events; minimising and hiding as signals.
            window_->installEventFilter(this);
            connect(window_, &QWindow::visibilityChanged, this, &ShownMotion::refresh);
            connect(window_, &QWindow::windowStateChanged, this, &ShownMotion::refresh);
        }
    }
    refresh();
}

void ShownMotion::refresh() {
    const bool seen = motionOn && owner_->isVisible() && window_ && window_->isVisible() &&
                      window_->isExposed() && !(window_->windowStates() & Qt::WindowMinimized);
    if (!animation_)
        return;
    if (!seen) {
        if (animation_->state() != QAbstractAnimation::Running)
            return;
        // Held still, the owner hears of the pause and draws its rest. Unseen, it needs no
        // word, and one being taken down (hidden by its widget destructor, after its own)
        // must not get one.
        std::vector<std::unique_ptr<QSignalBlocker>> quiet;
        if (motionOn) {
            quiet.push_back(std::make_unique<QSignalBlocker>(animation_.data()));
            for (QAbstractAnimation* part : animation_->findChildren<QAbstractAnimation*>())
                quiet.push_back(std::make_unique<QSignalBlocker>(part));
        }
        animation_->pause();
        return;
    }
    if (!started_) {
        started_ = true;
        animation_->start();
    } else if (animation_->state() == QAbstractAnimation::Paused) {
        animation_->resume();
    }
}

} // namespace ui
