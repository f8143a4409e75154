#include "ui/accessibility/screen_reader_notices.h"

#include "ui/accessibility/password_mask.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>

namespace ui {

namespace {

QAccessible::UpdateHandler nextHandler = nullptr;
void filterNotice(QAccessibleEvent* event);
int quietMaking = 0; // how many makeQuietly() calls are running

// Hands event on to whatever would have had it without filterNotice: the handler installed
// before it, or else the platform's accessibility bridge. An update handler stands in for the
// bridge rather than before it, and Qt reaches the bridge only through updateAccessibility()
// with no handler installed (its own way there is QPA, not public), hence the filter steps
// aside for the call.
void forward(QAccessibleEvent* event) {
    if (nextHandler) {
        nextHandler(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&filterNotice);
}

// Hands on a copy of a hidden field's text change with its texts as bullets.
template <class Change, class... Texts>
void forwardMasked(QLineEdit& edit, const Change& change, const Texts&... texts) {
    Change shown(&edit, change.changePosition(), passwordMask(&edit, texts)...);
    shown.setCursorPosition(change.cursorPosition());
    forward(&shown);
}

// The field whose focus screen readers were told of last.
QPointer<QObject> toldFocused;

// QLineEdit reports the text typed into a Password-mode field to assistive technology as it
// is, in its text change notifications; those of hidden fields go on with bullets instead.
// While a page is being made, notices of names and descriptions are held back.
// A field reports its caret as it is made and as it takes the focus, before its focus; a screen
// reader that gets to such a caret move once the field has the focus (it is often behind)
// takes the focus from it silently and ignores the focus notice that follows, so the field
// would never be said. Only caret moves of the field screen readers were told has the focus
// are passed on: the focus notice says the field, caret and all.
void filterNotice(QAccessibleEvent* event) {
    if (quietMaking > 0 && (event->type() == QAccessible::NameChanged ||
                            event->type() == QAccessible::DescriptionChanged))
        return;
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
        forwardMasked(*edit, *typed, typed->textInserted());
        break;
    }
    case QAccessible::TextRemoved: {
        const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        forwardMasked(*edit, *removed, removed->textRemoved());
        break;
    }
    case QAccessible::TextUpdated: {
        const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        forwardMasked(*edit, *updated, updated->textRemoved(), updated->textInserted());
        break;
    }
    default:
        forward(event);
        break;
    }
}

} // namespace

void guardScreenReaderNotices() {
    [[maybe_unused]] static const bool guarded = [] {
        nextHandler = QAccessible::installUpdateHandler(&filterNotice);
        return true;
    }();
}

void makeQuietly(const std::function<void()>& make) {
    guardScreenReaderNotices();
    ++quietMaking;
    struct Done {
        ~Done() { --quietMaking; }
    } done;
    make();
}

} // namespace ui
