#include "text_field.h"

#include "field_edit.h"
#include "text.h"

#include <QAccessible>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStyleHints>
#include <QVBoxLayout>

#include <limits>

namespace ui {

namespace {

QAccessible::UpdateHandler nextHandler = nullptr;
void hideTypedPasswords(QAccessibleEvent* event);

// Hands event on to whatever would have had it without hideTypedPasswords: the handler
// installed before it, or else the platform's accessibility bridge.
void forward(QAccessibleEvent* event) {
    if (nextHandler) {
        nextHandler(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&hideTypedPasswords);
}

// The field whose focus screen readers were told of last.
QPointer<QObject> toldFocused;

// QLineEdit reports the text typed into a Password-mode field to assistive technology as it
// is, in its text change notifications; those of hidden fields go on with bullets instead.
// A field reports its caret as it is made and as it takes the focus, before its focus; a screen
// reader that gets to such a caret move once the field has the focus (it is often behind)
// takes the focus from it silently and ignores the focus notice that follows, so the field
// would never be said. Only caret moves of the field screen readers were told has the focus
// are passed on: the focus notice says the field, caret and all.
void hideTypedPasswords(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus)
        toldFocused = event->object();
    auto* edit = qobject_cast<QLineEdit*>(event->object());
    if (edit && event->type() == QAccessible::TextCaretMoved &&
        (!edit->hasFocus() || toldFocused != edit))
        return;
    if (!edit || edit->echoMode() == QLineEdit::Normal) {
        forward(event);
        return;
    }
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* typed = static_cast<QAccessibleTextInsertEvent*>(event);
        QAccessibleTextInsertEvent shown(edit, typed->changePosition(),
                                         FieldEdit::bullets(edit, typed->textInserted()));
        shown.setCursorPosition(typed->cursorPosition());
        forward(&shown);
        break;
    }
    case QAccessible::TextRemoved: {
        const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent shown(edit, removed->changePosition(),
                                         FieldEdit::bullets(edit, removed->textRemoved()));
        shown.setCursorPosition(removed->cursorPosition());
        forward(&shown);
        break;
    }
    case QAccessible::TextUpdated: {
        const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent shown(edit, updated->changePosition(),
                                         FieldEdit::bullets(edit, updated->textRemoved()),
                                         FieldEdit::bullets(edit, updated->textInserted()));
        shown.setCursorPosition(updated->cursorPosition());
        forward(&shown);
        break;
    }
    default:
        forward(event);
        break;
    }
}

} // namespace

TextField::TextField(FieldState& state, const QString& label, const QString& hint, bool hidden,
                     QWidget* parent)
    : QWidget(parent), hint_(hint) {
    // Once, before the first field can send a notice.
    [[maybe_unused]] static const bool noticesGuarded = [] {
        nextHandler = QAccessible::installUpdateHandler(&hideTypedPasswords);
        return true;
    }();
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
    // The fields stand on the dark night scene.
    QPalette onDark = caption->palette();
    onDark.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(onDark);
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
