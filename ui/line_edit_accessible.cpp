/*
 * Exposes a LineEdit to assistive technology through Qt's accessibility interfaces. Once install()
 * has registered the factory, Qt asks it for an interface object per widget, and the calls on that
 * object are forwarded to the LineEdit, which holds the text, cursor and selection; nothing is
 * cached here. Offsets are UTF-16 indices and ranges are half-open. In Password mode queries
 * return bullets or nothing, while changes still go through.
 */
#include "line_edit_accessible.h"

#include "line_edit.h"
#include "text_boundaries.h"

#include <QStyle>

#include <algorithm>

namespace ui {

namespace {

// Qt offers a factory the object's class name and then those of its base classes, so returning
// null for a foreign name lets the search go on. A subclass of LineEdit is matched when its base
// name comes up.
QAccessibleInterface* lineEditFactory(const QString& className, QObject* object) {
    if (className != QLatin1StringView(LineEdit::staticMetaObject.className()))
        return nullptr;
    auto* edit = qobject_cast<LineEdit*>(object);
    return edit ? new LineEditAccessible(edit) : nullptr;
}

} // namespace

LineEditAccessible::LineEditAccessible(LineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

void LineEditAccessible::install() {
    // The static initializer runs once, so calling install() again does not register the factory
    // twice.
    static const bool installed = [] {
        QAccessible::installFactory(lineEditFactory);
        return true;
    }();
    (void)installed;
}

// The downcast needs no check because the constructor accepts nothing but a LineEdit.
LineEdit* LineEditAccessible::edit() const {
    return static_cast<LineEdit*>(widget());
}

// The result travels as void*, so each cast must name the exact base: with several bases their
// addresses inside the object can differ, and the caller casts back blindly.
void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LineEditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return edit()->displayText();
    return QAccessibleWidget::text(t);
}

// Going through replace() rather than LineEdit::setText() keeps the undo history and emits
// textEdited, so a value set by a screen reader counts as the user's edit.
void LineEditAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t == QAccessible::Value)
        edit()->replace(0, int(edit()->text().size()), text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.selectableText = true;
    s.passwordEdit = edit()->echoMode() == LineEdit::Password;
    return s;
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && edit()->hasSelectedText()) {
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
}

int LineEditAccessible::selectionCount() const {
    return edit()->hasSelectedText() ? 1 : 0;
}

// The field has a single selection, so adding one replaces whatever was selected.
void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        edit()->deselect();
}

// The cursor lands on endOffset, even backwards: offsets 7 and 3 give length -4 and leave the
// cursor at 3.
void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const {
    return edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    edit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    const int size = characterCount();
    startOffset = std::clamp(startOffset, 0, size);
    // Using the clamped start as the lower bound keeps the length from going negative: with size
    // 5, (3, 99) yields two units and (4, 2) an empty string.
    endOffset = std::clamp(endOffset, startOffset, size);
    if (edit()->echoMode() == LineEdit::Normal)
        return edit()->text().mid(startOffset, endOffset - startOffset);
    const QChar bullet(
        edit()->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit()));
    // One bullet per UTF-16 unit keeps offsets in the masked text equal to those in the real one.
    return QString(endOffset - startOffset, bullet);
}

std::pair<int, int> LineEditAccessible::itemAt(int offset,
                                               QAccessible::TextBoundaryType type) const {
    const QString& all = edit()->text();
    switch (type) {
    case QAccessible::CharBoundary:
        return text_boundaries::segmentAt(all, offset, QTextBoundaryFinder::Grapheme);
    case QAccessible::WordBoundary:
        return text_boundaries::segmentAt(all, offset, QTextBoundaryFinder::Word);
    case QAccessible::SentenceBoundary:
        return text_boundaries::segmentAt(all, offset, QTextBoundaryFinder::Sentence);
    // Line, paragraph and unbounded requests get the whole text, as the field has one line.
    default:
        return {0, int(all.size())};
    }
}

// An empty item means there is none, reported as -1 for both offsets. Password mode answers the
// same way, since item limits would reveal where words begin and end.
QString LineEditAccessible::itemText(std::pair<int, int> item, int* startOffset,
                                     int* endOffset) const {
    if (item.first >= item.second || edit()->echoMode() != LineEdit::Normal) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    *startOffset = item.first;
    *endOffset = item.second;
    return edit()->text().mid(item.first, item.second - item.first);
}

// Steps to the unit just before the current item and takes the item holding it: if offset lies in
// [4, 7), the item around 3 is returned. At the start of the text the {0, 0} pair makes itemText()
// report none.
QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    const int first = itemAt(offset, boundaryType).first;
    const std::pair<int, int> before =
        first > 0 ? itemAt(first - 1, boundaryType) : std::pair<int, int>{0, 0};
    return itemText(before, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    const auto [first, last] = itemAt(offset, boundaryType);
    // As ranges are half-open, last is already the next item's first unit, unless it equals the
    // text size and nothing follows.
    const std::pair<int, int> after = last > first && last < characterCount()
                                          ? itemAt(last, boundaryType)
                                          : std::pair<int, int>{0, 0};
    return itemText(after, startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    return itemText(itemAt(offset, boundaryType), startOffset, endOffset);
}

int LineEditAccessible::characterCount() const {
    return int(edit()->text().size());
}

QRect LineEditAccessible::characterRect(int offset) const {
    const QRect r = edit()->characterRect(offset);
    // A position outside the laid-out window has an empty rectangle; it is returned as a null one,
    // not mapped to a misleading screen position.
    return r.isEmpty() ? QRect() : QRect(edit()->mapToGlobal(r.topLeft()), r.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = edit()->mapFromGlobal(point);
    return edit()->rect().contains(local) ? edit()->positionAt(local) : -1;
}

// The visible part follows the cursor, so scrolling moves it and drops the selection. The start
// goes last, leaving the cursor there.
void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

// The text has no formatting of its own, so one run without attributes spans all of it.
QString LineEditAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    edit()->replace(startOffset, endOffset - startOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    edit()->replace(offset, 0, text);
}

// Converts the end offset to a length: 4 and 7 replace three units from 4. The edit can be undone
// in one step.
void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    edit()->replace(startOffset, endOffset - startOffset, text);
}

} // namespace ui
