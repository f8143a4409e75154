#include "ui/widgets/text_field.h"

#include "ui/accessibility/screen_reader_notices.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/text.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QVBoxLayout>

#include <limits>

namespace ui {

TextField::TextField(FieldState& state, const QString& label, const QString& hint, bool hidden,
                     QWidget* parent)
    : QWidget(parent), hint_(hint) {
    // Before the first field can send a notice: typed passwords are told as bullets.
    guardScreenReaderNotices();
    // A steady cursor. Each blink would repaint the focused field, and QLineEdit measures its
    // whole text again for every paint: with megabytes in the field that keeps a core busy for
    // as long as it has the focus. Without blinking a field repaints only when something about
    // it changes. (Changes nothing after the first field.)
    QGuiApplication::styleHints()->setCursorFlashTime(0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* caption = new Text(label, {.pixels = 14, .bold = true}, this);
    caption->setObjectName("fieldLabel");
    layout->addWidget(caption);

    edit_ = new FieldEdit(this);
    edit_->setMaxLength(std::numeric_limits<int>::max());
    edit_->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
    QFont f = edit_->font();
    f.setBold(true);
    f.setPixelSize(14); // the labels' size and weight: one font engine for both
    edit_->setFont(f);
    edit_->setTextMargins(7, 5, 7, 5);
    edit_->setText(state.text);
    edit_->setAccessibleName(label);
    // Said as a hint, so it never sounds like text already typed.
    edit_->setAccessibleDescription(hint.isEmpty() ? QString() : "Hint: " + hint);
    edit_->installEventFilter(this);
    caption->setBuddy(edit_);
    layout->addWidget(edit_);
    setFocusProxy(edit_);

    // The text lives in the screen's state; the screen outlives every widget made for it.
    connect(edit_, &QLineEdit::textChanged, this,
            [&state](const QString& text) { state.text = text; });
    connect(edit_, &QLineEdit::textChanged, this, [this] { updateHint(); });
}

bool TextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        updateHint();
    return QWidget::eventFilter(watched, event);
}

void TextField::updateHint() {
    const bool show = edit_->hasFocus() && edit_->text().isEmpty();
    edit_->setPlaceholderText(show ? hint_ : QString());
}

} // namespace ui
