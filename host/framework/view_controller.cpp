/*
 * Creates the view without a parent and deletes it only while it still has none.
 */
#include "host/framework/view_controller.h"

namespace framework {

ViewController::ViewController() : view_(new QWidget) {}

ViewController::~ViewController() {
    // The QPointer is null if the adopting window destroyed the view first.
    if (view_ != nullptr && view_->parent() == nullptr) {
        delete view_;
    }
}

QString ViewController::loadError() const {
    return {};
}

} // namespace framework
