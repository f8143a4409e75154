#include "ui/accessibility/announcer.h"

#include "ui/accessibility/accessible_role.h"

#include <QTimer>

namespace ui {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName("announcer");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    lower();
    show(); // with its parent, or at once when made on a window already shown
}

void Announcer::announce(const QString& words) {
    if (words.isEmpty())
        return;
    auto* note = new QWidget(this);
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->setFocusPolicy(Qt::NoFocus);
    note->setGeometry(0, 0, 1, 1);
    note->setAccessibleName(words);
    // Screen readers speak a notification as it appears.
    setAccessibleRole(note, QAccessible::Notification);
    note->hide();
    notes_.push_back(note);
    while (notes_.size() > std::size_t(kept)) {
        delete notes_.front();
        notes_.pop_front();
    }
    QTimer::singleShot(0, note, [this, note] {
        for (QWidget* older : notes_)
            if (older != note)
                older->hide();
        note->show();
    });
    // Out of a review of the screen once it is old news; still readable.
    QTimer::singleShot(shownMs, note, [note] { note->hide(); });
}

QStringList Announcer::announced() const {
    QStringList words;
    for (const QWidget* note : notes_)
        words << note->accessibleName();
    return words;
}

Announcer* Announcer::of(QWidget* widget) {
    if (widget == nullptr)
        return nullptr;
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (auto* own = w->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly))
            return own;
    return new Announcer(widget->window());
}

} // namespace ui
