/*
 * Asks for the size its layout wants, or for the fixed default when there is no layout or its hint
 * is invalid.
 */
#include "engine_view.h"

#include <QLayout>

namespace ui {

EngineView::EngineView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("engineView"));
}

QSize EngineView::sizeHint() const {
    if (layout() != nullptr) {
        const QSize hint = layout()->sizeHint();
        if (hint.isValid()) {
            return hint;
        }
    }
    return kDefaultSize;
}

} // namespace ui
