#include "text_field.h"

#include "line_edit.h"
#include "text.h"

#include <QEvent>
#include <QVBoxLayout>

namespace ui {

TextField::TextField(FieldState& state, const QString& label, const QString& hint, bool hidden,
                     QWidget* parent)
    : QWidget(parent), hint_(hint) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* caption = new Text(label, {.pixels = 13, .bold = true}, this);
    caption->setObjectName("fieldLabel");
    layout->addWidget(caption);

    edit_ = new LineEdit(this);
    edit_->setEchoMode(hidden ? LineEdit::Password : LineEdit::Normal);
    QFont f = edit_->font();
    f.setBold(true);
    f.setPixelSize(15);
    edit_->setFont(f);
    edit_->setText(state.text);
    edit_->setAccessibleName(label);
    edit_->setAccessibleDescription(hint);
    edit_->installEventFilter(this);
    caption->setBuddy(edit_);
    layout->addWidget(edit_);
    setFocusProxy(edit_);

    // The text lives in the screen's state; the screen outlives every widget made for it.
    connect(edit_, &LineEdit::textChanged, this,
            [&state](const QString& text) { state.text = text; });
    connect(edit_, &LineEdit::textChanged, this, [this] { updateHint(); });
}

bool TextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        updateHint();
    return QWidget::eventFilter(watched, event);
}

void TextField::updateHint() {
    const bool show = edit_->hasFocus() && edit_->text().isEmpty();
    edit_->setPlaceholderText(show ? hint_ : QString());
}

} // namespace ui
