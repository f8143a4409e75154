#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace framework {

// Owns one view, which a window shows as its content (NativeWindow::setContentViewController).
// The view is a plain widget until a subclass fills it. The controller deletes its view unless
// a window has adopted it.
class ViewController : public QObject {
    Q_OBJECT
public:
    ViewController();
    ~ViewController() override;

    QWidget* view() const { return view_; }

    // Why the controller could not load its content; empty when it did. applicationMain() ends
    // a launch whose main window's controller reports a reason.
    virtual QString loadError() const;

private:
    QPointer<QWidget> view_;
};

} // namespace framework
