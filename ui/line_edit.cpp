/*
 * A single-line editor that keeps text, cursor, anchor and undo list itself and lays out only the
 * text around the cursor, so long texts stay cheap to draw. Keys, menu, clipboard and input
 * methods change the text through edit(), which records a command and calls applyChange(); undo()
 * and redo() replay commands through applyChange() too. Cursor moves without an edit end in
 * setCursorAndAnchor(). Changes merely mark the layout dirty, and ensureLayout() rebuilds it when
 * painting or geometry needs it. Text still being composed lives in preedit_, outside text_.
 */
#include "line_edit.h"

#include "line_edit_accessible.h"
#include "text_boundaries.h"
#include "theme.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>

#include <algorithm>

namespace ui {

namespace tb = text_boundaries;

namespace {

// Border plus padding on each side, the same focused (3 px + 6/8 px) or not (1 px + 8/10 px).
constexpr int frameX = 11;
constexpr int frameY = 9;
// Between the padding and the text.
constexpr int marginX = 2;
constexpr int marginY = 1;
constexpr qreal cornerRadius = 6;
// placeWindow() and hit() hold this width back from the content, so a cursor at the end of a full
// line still fits.
constexpr qreal cursorWidth = 1;

const QColor fieldBackground(255, 255, 255, 235);
const QColor fieldBorder(0, 0, 0, 115);
const QColor ink(0x1C1B1F);

// How long the cursor blinks after the last key, click or focus change before it stays on.
constexpr int blinkForMs = 10'000;

// Text handed to input methods on each side of the cursor, in UTF-16 units.
constexpr int surroundingReach = 256;

// How far the laid-out window reaches on each side of the cursor, in UTF-16 units: at least
// the content width in pixels, so it fills the field unless glyphs are under a pixel wide.
int windowReach(int contentWidth) {
    return std::max(256, contentWidth);
}

// text with the characters that would break the line or draw nothing sensible as spaces.
QString paintable(QString text) {
    // Replaces unit for unit and removes nothing, so positions in the painted text still match
    // text_. A pasted tab shows as a space while text_ keeps the tab.
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
            c = u' ';
    return text;
}

} // namespace

// What a key press means to the field: actionFor() picks the action and perform() carries it out,
// while none leaves the key to the parent. left and right are sides of the screen, which perform()
// turns into logical directions.
enum class LineEdit::Action {
    none,
    undo,
    redo,
    cut,
    copy,
    paste,
    selectAll,
    deselect,
    left,
    right,
    wordLeft,
    wordRight,
    home,
    end,
    selectLeft,
    selectRight,
    selectWordLeft,
    selectWordRight,
    selectHome,
    selectEnd,
    backspace,
    deleteForward,
    deleteWordBack,
    deleteWordForward,
    deleteToEnd,
    deleteLine,
    type,
};

LineEdit::LineEdit(QWidget* parent) : QWidget(parent) {
    // Runs for every field constructed, so install() has to bear repeated calls.
    LineEditAccessible::install();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    layout_.setCacheEnabled(true);
}

LineEdit::~LineEdit() = default;

// Sets the text from code: the history is dropped, since its positions refer to the old text, and
// textEdited isn't emitted, unlike in applyChange(). The signals come last because a slot may call
// back into the field.
void LineEdit::setText(const QString& text) {
    const bool changed = text != text_;
    const int oldCursor = cursor_;
    const bool hadSelection = hasSelectedText();
    const QString old = text_;
    text_ = text;
    cursor_ = anchor_ = int(text_.size());
    commands_.clear();
    applied_ = 0;
    mergeable_ = false;
    invalidateLayout();
    restartBlink();
    updateMicroFocus();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, shown(old), shown(text_));
        QAccessible::updateAccessibility(&event);
    }
    if (changed)
        emit textChanged(text_);
    if (cursor_ != oldCursor)
        emit cursorPositionChanged(oldCursor, cursor_);
    if (hadSelection)
        emit selectionChanged();
}

QString LineEdit::displayText() const {
    return shown(text_);
}

void LineEdit::setEchoMode(EchoMode mode) {
    if (mode == echoMode_)
        return;
    echoMode_ = mode;
    const Qt::InputMethodHints hidden =
        Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    // Password adds all four hints; other modes clear them, even one that a caller had set.
    setInputMethodHints(mode == Password ? inputMethodHints() | hidden
                                         : inputMethodHints() & ~hidden);
    invalidateLayout();
    updateMicroFocus();
}

void LineEdit::setPlaceholderText(const QString& text) {
    if (text == placeholder_)
        return;
    placeholder_ = text;
    if (text_.isEmpty())
        update();
}

void LineEdit::setCursorPosition(int position) {
    moveTo(position, false);
}

// Puts the anchor at start and the cursor at start + length, so a negative length selects
// backwards: in a ten-character text, 6 and -4 give anchor 6 and cursor 2.
void LineEdit::setSelection(int start, int length) {
    const int size = int(text_.size());
    start = std::clamp(start, 0, size);
    mergeable_ = false;
    setCursorAndAnchor(std::clamp(start + length, 0, size), start);
}

QString LineEdit::selectedText() const {
    return hasSelectedText() ? text_.mid(selectionStart(), selectionEnd() - selectionStart())
                             : QString();
}

// Gives -1 without a selection, so ask hasSelectedText() before using the result as a position.
int LineEdit::selectionStart() const {
    return hasSelectedText() ? std::min(cursor_, anchor_) : -1;
}

int LineEdit::selectionEnd() const {
    return hasSelectedText() ? std::max(cursor_, anchor_) : -1;
}

void LineEdit::selectAll() {
    mergeable_ = false;
    setCursorAndAnchor(int(text_.size()), 0);
}

void LineEdit::deselect() {
    setCursorAndAnchor(cursor_, cursor_);
}

// Stays an undo step of its own, whereas insert() counts as typing and may join the step before
// it.
void LineEdit::replace(int start, int length, const QString& text) {
    edit(start, length, text, EditKind::other);
}

void LineEdit::insert(const QString& text) {
    replaceSelection(text, EditKind::typing);
}

// Swaps the command's two strings: what was inserted is taken out and what was removed is put
// back, with the earlier cursor and anchor. applied_ counts the commands in effect; those from
// that index on are open to redo().
void LineEdit::undo() {
    if (applied_ == 0)
        return;
    mergeable_ = false;
    // A copy, because applyChange() emits signals and a slot that edits the text would alter
    // commands_ under a reference.
    const Command command = commands_[--applied_];
    applyChange(command.position, command.inserted, command.removed, command.cursorBefore,
                command.anchorBefore);
}

void LineEdit::redo() {
    if (applied_ >= commands_.size())
        return;
    mergeable_ = false;
    const Command command = commands_[applied_++];
    const int after = command.position + int(command.inserted.size());
    applyChange(command.position, command.removed, command.inserted, after, after);
}

// Leaves the clipboard alone when the text is hidden or nothing is selected.
void LineEdit::copy() const {
    if (echoMode_ == Normal && hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText());
}

void LineEdit::cut() {
    if (echoMode_ != Normal || !hasSelectedText())
        return;
    copy();
    replaceSelection(QString(), EditKind::other);
}

void LineEdit::paste() {
    const QString clip = QGuiApplication::clipboard()->text();
    // With no text on the clipboard, a paste still removes the selection.
    if (!clip.isEmpty() || hasSelectedText())
        replaceSelection(clip, EditKind::other);
}

QRect LineEdit::cursorRect() const {
    ensureLayout();
    const QRect content = contentRect();
    const QRectF r(content.left() + cursorX() - offset_, textTop(), cursorWidth,
                   QFontMetricsF(font()).height());
    return r.toAlignedRect().intersected(rect());
}

// Only positions in the laid-out window have a place; others give an empty rectangle, for which
// inputMethodQuery() substitutes the cursor's. The minimum and the absolute value are needed
// because in right-to-left text the next position lies to the left.
QRect LineEdit::characterRect(int position) const {
    ensureLayout();
    if (position < windowStart_ || position >= windowEnd_)
        return {};
    const int next = std::min(tb::offSurrogateMiddle(text_, position + 1), windowEnd_);
    const QTextLine line = layout_.lineAt(0);
    const qreal x1 = line.cursorToX(toLayout(position));
    const qreal x2 = line.cursorToX(toLayout(next));
    const qreal left = contentRect().left() - offset_ + std::min(x1, x2);
    return QRectF(left, textTop(), std::abs(x2 - x1), QFontMetricsF(font()).height())
        .toAlignedRect();
}

int LineEdit::positionAt(const QPoint& point) const {
    return hit(point, QTextLine::CursorBetweenCharacters);
}

QSize LineEdit::sizeHint() const {
    ensurePolished();
    const QFontMetrics fm(font());
    // With an x 8 pixels wide this makes 17 * 8 + 2 * 13 = 162 pixels; a font 20 pixels high makes
    // 20 + 2 * 10 = 40.
    return {fm.horizontalAdvance(u'x') * 17 + 2 * (frameX + marginX),
            std::max(fm.height(), 14) + 2 * (frameY + marginY)};
}

QSize LineEdit::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics fm(font());
    return {fm.maxWidth() + 2 * (frameX + marginX),
            std::max(fm.height(), 14) + 2 * (frameY + marginY)};
}

// Input methods see a slice of text around the cursor, and the cursor and anchor positions count
// from its start: with the cursor at 300 in a long plain text, from is 44 and ImCursorPosition is
// 256. The slice passes through shown(), so a hidden field hands over bullets.
QVariant LineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    const auto [from, to] = surrounding();
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImAnchorRectangle: {
        const QRect r = anchor_ == cursor_ ? QRect() : characterRect(anchor_);
        return r.isEmpty() ? cursorRect() : r;
    }
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return cursor_ - from;
    case Qt::ImAnchorPosition:
        return std::clamp(anchor_, from, to) - from;
    case Qt::ImAbsolutePosition:
        return cursor_;
    case Qt::ImSurroundingText:
        return shown(text_.mid(from, to - from));
    case Qt::ImTextBeforeCursor:
        return shown(text_.mid(from, cursor_ - from));
    case Qt::ImTextAfterCursor:
        return shown(text_.mid(cursor_, to - cursor_));
    case Qt::ImCurrentSelection: {
        if (echoMode_ != Normal || !hasSelectedText())
            return QString();
        // The cursor is one end of the selection and lies within the slice, so cutting the
        // selection to the slice can't give a negative length.
        const int first = std::max(selectionStart(), from);
        return text_.mid(first, std::min(selectionEnd(), to) - first);
    }
    case Qt::ImMaximumTextLength:
        return QVariant();
    case Qt::ImReadOnly:
        return false;
    default:
        return QWidget::inputMethodQuery(query);
    }
}

bool LineEdit::event(QEvent* event) {
    // Qt sends this before it runs a shortcut. Accepting it makes the key arrive in
    // keyPressEvent(), so a window shortcut on a plain letter doesn't swallow typing.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (actionFor(key) != Action::none) {
            key->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
    const Action action = actionFor(event);
    if (action == Action::none) {
        // An ignored key goes on to the parent, which lets Return reach a dialog, for example.
        event->ignore();
        return;
    }
    perform(action, event);
    restartBlink();
    event->accept();
}

// Serves both event() and keyPressEvent(), so the field claims just the keys it will act on.
// Standard keys are tried before typed text, and the first matching row wins.
LineEdit::Action LineEdit::actionFor(const QKeyEvent* event) const {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return Action::none;
    using Key = QKeySequence;
    static const std::pair<Key::StandardKey, Action> bindings[] = {
        {Key::Undo, Action::undo},
        {Key::Redo, Action::redo},
        {Key::Cut, Action::cut},
        {Key::Copy, Action::copy},
        {Key::Paste, Action::paste},
        {Key::SelectAll, Action::selectAll},
        {Key::Deselect, Action::deselect},
        {Key::MoveToPreviousChar, Action::left},
        {Key::MoveToNextChar, Action::right},
        {Key::MoveToPreviousWord, Action::wordLeft},
        {Key::MoveToNextWord, Action::wordRight},
        {Key::MoveToStartOfLine, Action::home},
        {Key::MoveToEndOfLine, Action::end},
        {Key::MoveToStartOfBlock, Action::home},
        {Key::MoveToEndOfBlock, Action::end},
        {Key::MoveToStartOfDocument, Action::home},
        {Key::MoveToEndOfDocument, Action::end},
        {Key::SelectPreviousChar, Action::selectLeft},
        {Key::SelectNextChar, Action::selectRight},
        {Key::SelectPreviousWord, Action::selectWordLeft},
        {Key::SelectNextWord, Action::selectWordRight},
        {Key::SelectStartOfLine, Action::selectHome},
        {Key::SelectEndOfLine, Action::selectEnd},
        {Key::SelectStartOfBlock, Action::selectHome},
        {Key::SelectEndOfBlock, Action::selectEnd},
        {Key::SelectStartOfDocument, Action::selectHome},
        {Key::SelectEndOfDocument, Action::selectEnd},
        {Key::Backspace, Action::backspace},
        {Key::Delete, Action::deleteForward},
        {Key::DeleteStartOfWord, Action::deleteWordBack},
        {Key::DeleteEndOfWord, Action::deleteWordForward},
        {Key::DeleteEndOfLine, Action::deleteToEnd},
        {Key::DeleteCompleteLine, Action::deleteLine},
    };
    for (const auto& [key, action] : bindings)
        if (event->matches(key))
            return action;
    // Catches Backspace with modifiers that no row matched, such as Shift.
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & Qt::ControlModifier))
        return Action::backspace;
    return isTypedText(event) ? Action::type : Action::none;
}

bool LineEdit::isTypedText(const QKeyEvent* event) const {
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    // Format characters such as the zero-width joiner pass before the modifier test, since some
    // keyboard layouts put them on Control combinations.
    if (first.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Tests for equality, not for the Control bit: AltGr can arrive as Ctrl+Alt, and characters
    // typed with it must get through.
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    // A character outside the basic plane arrives as two units, and the first isn't printable on
    // its own, hence the check for a pair.
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

void LineEdit::perform(Action action, const QKeyEvent* event) {
    const int size = int(text_.size());
    const bool hidden = echoMode_ != Normal;
    switch (action) {
    case Action::none:
        break;
    case Action::undo:
        undo();
        break;
    case Action::redo:
        redo();
        break;
    case Action::cut:
        cut();
        break;
    case Action::copy:
        copy();
        break;
    case Action::paste:
        paste();
        break;
    case Action::selectAll:
        selectAll();
        break;
    case Action::deselect:
        deselect();
        break;
    case Action::left:
    case Action::right:
    case Action::wordLeft:
    case Action::wordRight:
    case Action::selectLeft:
    case Action::selectRight:
    case Action::selectWordLeft:
    case Action::selectWordRight: {
        const bool leftward = action == Action::left || action == Action::wordLeft ||
                              action == Action::selectLeft || action == Action::selectWordLeft;
        const bool byWord = action == Action::wordLeft || action == Action::wordRight ||
                            action == Action::selectWordLeft || action == Action::selectWordRight;
        const bool select = action == Action::selectLeft || action == Action::selectRight ||
                            action == Action::selectWordLeft || action == Action::selectWordRight;
        // Left means back in left-to-right text and forward in right-to-left text; right is the
        // reverse.
        const bool forward = leftward == rightToLeft();
        // A plain arrow only collapses a selection to the end it points at, without a further
        // step.
        if (!select && !byWord && hasSelectedText())
            moveTo(forward ? selectionEnd() : selectionStart(), false);
        else
            moveTo(logicalStep(forward, byWord), select);
        break;
    }
    case Action::home:
    case Action::selectHome:
        moveTo(0, action == Action::selectHome);
        break;
    case Action::end:
    case Action::selectEnd:
        moveTo(size, action == Action::selectEnd);
        break;
    case Action::backspace:
        deleteSelectionOr(tb::previousGrapheme(text_, cursor_), cursor_, EditKind::backspace);
        break;
    case Action::deleteForward:
        deleteSelectionOr(cursor_, tb::nextGrapheme(text_, cursor_), EditKind::deleteForward);
        break;
    case Action::deleteWordBack:
        // In a hidden field, stopping at a word would show where the words are, so the deletion
        // runs to the end of the text on that side.
        deleteSelectionOr(hidden ? 0 : tb::previousWordStart(text_, cursor_), cursor_,
                          EditKind::other);
        break;
    case Action::deleteWordForward:
        deleteSelectionOr(cursor_, hidden ? size : tb::nextWordStart(text_, cursor_),
                          EditKind::other);
        break;
    case Action::deleteToEnd:
        deleteSelectionOr(cursor_, size, EditKind::other);
        break;
    case Action::deleteLine:
        edit(0, size, QString(), EditKind::other);
        break;
    case Action::type:
        replaceSelection(event->text(), EditKind::typing);
        break;
    }
}

// Works out the target and leaves the move to moveTo(). Word steps in hidden text run to its start
// or end, as word deletion does.
int LineEdit::logicalStep(bool forward, bool byWord) const {
    if (byWord && echoMode_ != Normal)
        return forward ? int(text_.size()) : 0;
    if (byWord)
        return forward ? tb::nextWordStart(text_, cursor_) : tb::previousWordStart(text_, cursor_);
    return forward ? tb::nextGrapheme(text_, cursor_) : tb::previousGrapheme(text_, cursor_);
}

// Looks at no more than the first tb::reach units, so the cost doesn't grow with the text. Hidden
// text counts as left-to-right, whatever it holds.
bool LineEdit::rightToLeft() const {
    return echoMode_ == Normal && QStringView(text_).left(tb::reach).isRightToLeft();
}

void LineEdit::replaceSelection(const QString& text, EditKind kind) {
    if (hasSelectedText())
        edit(selectionStart(), selectionEnd() - selectionStart(), text, kind);
    else
        edit(cursor_, 0, text, kind);
}

// The selection takes precedence over the range and is removed as a separate undo step. An empty
// range, such as Backspace at the start, does nothing.
void LineEdit::deleteSelectionOr(int from, int to, EditKind kind) {
    if (hasSelectedText())
        replaceSelection(QString(), EditKind::other);
    else if (from < to)
        edit(from, to - from, QString(), kind);
}

// Clamps the range, records the change and applies it. Typing a, b and c into an empty field
// leaves one command that inserts abc at 0, so a single undo removes all three.
void LineEdit::edit(int position, int length, const QString& inserted, EditKind kind) {
    const int size = int(text_.size());
    position = std::clamp(position, 0, size);
    length = std::clamp(length, 0, size - position);
    const QString removed = text_.mid(position, length);
    if (removed.isEmpty() && inserted.isEmpty())
        return;

    // Drops undone commands, which no longer fit the text once it changes. It also makes back()
    // the latest applied command, the one a merge may extend.
    commands_.erase(commands_.begin() + std::ptrdiff_t(applied_), commands_.end());
    Command* last = mergeable_ && !commands_.empty() ? &commands_.back() : nullptr;
    if (last && last->kind != kind)
        last = nullptr;
    if (last && kind == EditKind::typing && removed.isEmpty() &&
        position == last->position + last->inserted.size()) {
        // Only the first key of a run may replace a selection: typing x and y over abc leaves one
        // command with abc removed and xy inserted.
        last->inserted += inserted;
    } else if (last && kind == EditKind::backspace && inserted.isEmpty() &&
               position + length == last->position) {
        // Backspace works leftwards: taking c and then b from abc must record bc at position 1, so
        // the newer piece goes in front.
        last->removed.prepend(removed);
        last->position = position;
    } else if (last && kind == EditKind::deleteForward && inserted.isEmpty() &&
               position == last->position) {
        // The position stays put while later text moves up to it, so the pieces are appended in
        // reading order.
        last->removed += removed;
    } else {
        // Stores the cursor and anchor from before the change, which lets undo() bring back a
        // replaced selection. Merged keys keep the values of the run's first.
        commands_.push_back({position, removed, inserted, cursor_, anchor_, kind});
    }
    applied_ = commands_.size();
    mergeable_ = kind != EditKind::other;

    const int after = position + int(inserted.size());
    applyChange(position, removed, inserted, after, after);
}

// Applies a change for edit(), undo() and redo() without touching the history. Text, cursor and
// anchor are all updated before anyone is told, so slots and screen readers see one consistent
// state.
void LineEdit::applyChange(int position, const QString& removed, const QString& inserted,
                           int cursor, int anchor) {
    const int oldCursor = cursor_;
    const bool hadSelection = hasSelectedText();
    text_.replace(position, removed.size(), inserted);
    cursor_ = cursor;
    anchor_ = anchor;
    invalidateLayout();
    restartBlink();
    updateMicroFocus();
    notifyAccessibility(position, removed, inserted);
    emit textChanged(text_);
    emit textEdited(text_);
    if (cursor_ != oldCursor)
        emit cursorPositionChanged(oldCursor, cursor_);
    if (hadSelection || hasSelectedText())
        emit selectionChanged();
}

// Ends the current run of typing or deleting, so the next key starts a new undo step.
void LineEdit::moveTo(int position, bool select) {
    mergeable_ = false;
    setCursorAndAnchor(position, select ? anchor_ : position);
}

void LineEdit::setCursorAndAnchor(int cursor, int anchor) {
    cursor = tb::offSurrogateMiddle(text_, cursor);
    anchor = tb::offSurrogateMiddle(text_, anchor);
    // Stands before the early return, so a key that can't move the cursor any further still leaves
    // it lit.
    restartBlink();
    if (cursor == cursor_ && anchor == anchor_)
        return;
    const int oldCursor = cursor_;
    // Compares the covered range, not its direction: swapping cursor 5 and anchor 2 moves the
    // cursor but emits no selectionChanged.
    const bool selectionMoved = (hasSelectedText() || cursor != anchor) &&
                                (std::min(cursor, anchor) != std::min(cursor_, anchor_) ||
                                 std::max(cursor, anchor) != std::max(cursor_, anchor_));
    cursor_ = cursor;
    anchor_ = anchor;
    // Composed text is laid out at the cursor and has to move with it; otherwise the layout stays
    // valid.
    if (!preedit_.isEmpty())
        invalidateLayout();
    update();
    updateMicroFocus();
    if (QAccessible::isActive()) {
        if (hasSelectedText()) {
            QAccessibleTextSelectionEvent event(this, selectionStart(), selectionEnd());
            event.setCursorPosition(cursor_);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextCursorEvent event(this, cursor_);
            QAccessible::updateAccessibility(&event);
        }
    }
    if (cursor_ != oldCursor)
        emit cursorPositionChanged(oldCursor, cursor_);
    if (selectionMoved)
        emit selectionChanged();
}

// Gives one bullet for each UTF-16 unit, so positions are the same in the shown and the stored
// text.
QString LineEdit::shown(const QString& text) const {
    return echoMode_ == Normal ? text : QString(text.size(), bullet());
}

QChar LineEdit::bullet() const {
    return QChar(style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, this));
}

void LineEdit::selectWordAt(int position) {
    if (echoMode_ != Normal || text_.isEmpty()) {
        selectAll();
        return;
    }
    const auto [first, last] = tb::segmentAt(text_, position, QTextBoundaryFinder::Word);
    mergeable_ = false;
    setCursorAndAnchor(last, first);
}

// Sums outside the text, such as 10 - 256, are passed on as they are, so offSurrogateMiddle() has
// to bring them into range.
std::pair<int, int> LineEdit::surrounding() const {
    return {tb::offSurrogateMiddle(text_, cursor_ - surroundingReach),
            tb::offSurrogateMiddle(text_, cursor_ + surroundingReach)};
}

// Reports a replacement as a removal and then an insertion at the same position, followed by the
// cursor. Hidden text is reported as bullets.
void LineEdit::notifyAccessibility(int position, const QString& removed, const QString& inserted) {
    if (!QAccessible::isActive())
        return;
    if (!removed.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, position, shown(removed));
        QAccessible::updateAccessibility(&event);
    }
    if (!inserted.isEmpty()) {
        QAccessibleTextInsertEvent event(this, position, shown(inserted));
        QAccessible::updateAccessibility(&event);
    }
    QAccessibleTextCursorEvent event(this, cursor_);
    QAccessible::updateAccessibility(&event);
}

// Layout of the visible window.

QRect LineEdit::contentRect() const {
    return rect().adjusted(frameX + marginX, frameY + marginY, -(frameX + marginX),
                           -(frameY + marginY));
}

void LineEdit::invalidateLayout() {
    layoutDirty_ = true;
    update();
}

// Must run before layout_, the window bounds or offset_ are read. It rebuilds when the text
// changed or the cursor left the window. When the window is still valid but scrolling has passed
// its edge, placeWindow() returns false and a new one is built around the cursor.
void LineEdit::ensureLayout() const {
    const bool rebuild = layoutDirty_ || cursor_ < windowStart_ || cursor_ > windowEnd_;
    if (rebuild)
        buildWindow();
    if (!placeWindow(rebuild) && !rebuild) {
        buildWindow();
        placeWindow(true);
    }
    // Kept for the next rebuild, which puts the cursor back at this place on screen although its x
    // in the layout changes with the window's start.
    cursorScreenX_ = cursorX() - offset_;
}

void LineEdit::buildWindow() const {
    const int reach = windowReach(contentRect().width());
    const int start = tb::graphemeStart(text_, cursor_ - reach);
    // graphemeStart() may step back, so the maximum keeps the cursor inside the window.
    const int end = std::max(cursor_, tb::graphemeStart(text_, cursor_ + reach));

    QString shownText = paintable(shown(text_.mid(start, end - start)));
    QList<QTextLayout::FormatRange> formats;
    if (!preedit_.isEmpty()) {
        const int at = cursor_ - start;
        // Composed text goes in at the cursor, and its formats, counted from its own start, move
        // by the same amount. toLayout() and fromLayout() account for this insertion.
        shownText.insert(at, paintable(shown(preedit_)));
        for (QTextLayout::FormatRange range : preeditFormats_) {
            range.start += at;
            formats << range;
        }
    }

    layoutRtl_ = rightToLeft();
    QTextOption option;
    option.setTextDirection(layoutRtl_ ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    // Makes naturalTextWidth() count trailing spaces, without which placeWindow() would misjudge
    // where the text ends after a typed space.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setText(shownText);
    layout_.setFont(font());
    layout_.setTextOption(option);
    layout_.setFormats(formats);
    layout_.beginLayout();
    layout_.createLine();
    layout_.endLayout();
    windowStart_ = start;
    windowEnd_ = end;
    layoutDirty_ = false;
}

// Chooses offset_, the layout x shown at the content's left edge, and returns whether the window
// covers the view. With 200 pixels available, a 500-pixel text held whole and the cursor at its
// right end, a remembered screen x of 150 gives 350, cut to 300 so that no gap opens on the right.
bool LineEdit::placeWindow(bool keepCursorOnScreen) const {
    const qreal avail = std::max<qreal>(0, contentRect().width() - cursorWidth);
    const qreal width = layout_.lineAt(0).naturalTextWidth();
    const qreal x = cursorX();
    if (keepCursorOnScreen)
        offset_ = x - cursorScreenX_;
    // The ends of the whole text that the window holds, by side on screen: the text is kept
    // against them rather than leaving space beside them.
    const bool startShown = windowStart_ == 0;
    const bool endShown = windowEnd_ == text_.size();
    const bool leftKnown = layoutRtl_ ? endShown : startShown;
    const bool rightKnown = layoutRtl_ ? startShown : endShown;
    if (leftKnown && rightKnown && width <= avail) {
        // Short text keeps to its starting side: a right-to-left text 120 pixels wide in 200 gets
        // -80 and so ends at the right edge.
        offset_ = layoutRtl_ ? width - avail : 0;
    } else {
        if (rightKnown && offset_ > width - avail)
            offset_ = width - avail;
        if (leftKnown && offset_ < 0)
            offset_ = 0;
    }
    // Comes last, since showing the cursor outranks the rules above: it holds x - offset_ between
    // 0 and avail.
    offset_ = std::clamp(offset_, x - avail, x);
    return (leftKnown || offset_ >= 0) && (rightKnown || offset_ + avail <= width);
}

// Positions after the cursor skip the composed text. With the window starting at 10, the cursor at
// 15 and 3 composed units, 15 maps to 5 and 16 to 9.
int LineEdit::toLayout(int position) const {
    int at = position - windowStart_;
    if (!preedit_.isEmpty() && position > cursor_)
        at += int(preedit_.size());
    return at;
}

// The reverse of toLayout(): in the same example 9 maps back to 16, while 6 to 8, inside or at the
// end of the composed text, map to the cursor at 15.
int LineEdit::fromLayout(int layoutPosition) const {
    int at = layoutPosition;
    if (!preedit_.isEmpty()) {
        const int preeditAt = cursor_ - windowStart_;
        if (at > preeditAt + preedit_.size())
            at -= int(preedit_.size());
        else if (at > preeditAt)
            at = preeditAt;
    }
    return std::clamp(windowStart_ + at, windowStart_, windowEnd_);
}

int LineEdit::hit(const QPoint& point, QTextLine::CursorPosition mode) const {
    ensureLayout();
    const QRect content = contentRect();
    const qreal avail = std::max<qreal>(0, content.width() - cursorWidth);
    // A point beyond an edge counts as lying on it, and mouseMoveEvent() steps on from the
    // position found there.
    const qreal x = std::clamp<qreal>(point.x() - content.left(), 0, avail) + offset_;
    return fromLayout(layout_.lineAt(0).xToCursor(x, mode));
}

qreal LineEdit::cursorX() const {
    int at = toLayout(cursor_);
    if (!preedit_.isEmpty())
        at += preeditCursor_;
    return layout_.lineAt(0).cursorToX(at);
}

qreal LineEdit::textTop() const {
    const QRect content = contentRect();
    return content.top() + (content.height() - QFontMetricsF(font()).height()) / 2;
}

// Input methods, mouse, focus and painting.

void LineEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Read before the commit below moves the cursor; Selection attributes are counted from this
    // start.
    const int base = surrounding().first;
    const bool replacing = event->replacementLength() > 0 || event->replacementStart() != 0;
    if (replacing) {
        // The replacement start is relative to the cursor: at 10, a start of -3 and length 3
        // replace positions 7 to 9.
        edit(cursor_ + event->replacementStart(), event->replacementLength(), event->commitString(),
             EditKind::other);
    } else if (!event->commitString().isEmpty() ||
               (hasSelectedText() && !event->preeditString().isEmpty())) {
        // The commit string may be empty here, in which case the selection is deleted to make way
        // for the composition.
        replaceSelection(event->commitString(), EditKind::other);
    }

    preedit_ = event->preeditString();
    preeditCursor_ = int(preedit_.size());
    preeditCursorVisible_ = true;
    preeditFormats_.clear();
    for (const QInputMethodEvent::Attribute& a : event->attributes()) {
        if (a.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = std::clamp(a.start, 0, int(preedit_.size()));
            // A cursor attribute of length 0 asks for the cursor to be hidden.
            preeditCursorVisible_ = a.length != 0;
        } else if (a.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = qvariant_cast<QTextFormat>(a.value).toCharFormat();
            if (format.isValid())
                preeditFormats_.append({a.start, a.length, format});
        } else if (a.type == QInputMethodEvent::Selection && preedit_.isEmpty()) {
            mergeable_ = false;
            setCursorAndAnchor(base + a.start + a.length, base + a.start);
        }
    }
    // Without formats from the input method, an underline sets the composition apart from
    // committed text.
    if (!preedit_.isEmpty() && preeditFormats_.isEmpty()) {
        QTextCharFormat underline;
        underline.setFontUnderline(true);
        preeditFormats_.append({0, int(preedit_.size()), underline});
    }
    invalidateLayout();
    updateMicroFocus();
    event->accept();
}

void LineEdit::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // Qt reports the third click of a triple click as an ordinary press, so it is recognised
        // by its time and distance from the last double click. Invalidating the timer makes a
        // fourth click ordinary again.
        if (sinceDoubleClick_.isValid() &&
            sinceDoubleClick_.elapsed() <
                QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
            (point - doubleClickPoint_).manhattanLength() <
                QGuiApplication::styleHints()->startDragDistance()) {
            sinceDoubleClick_.invalidate();
            selectAll();
        } else {
            selecting_ = true;
            moveTo(positionAt(point), event->modifiers() & Qt::ShiftModifier);
        }
    } else if (event->button() == Qt::MiddleButton &&
               QGuiApplication::clipboard()->supportsSelection()) {
        // Moving first collapses the field's own selection, so the text goes in at the click and
        // doesn't replace that selection.
        moveTo(positionAt(point), false);
        const QString clip = QGuiApplication::clipboard()->text(QClipboard::Selection);
        if (!clip.isEmpty())
            replaceSelection(clip, EditKind::other);
    }
    event->accept();
}

void LineEdit::mouseMoveEvent(QMouseEvent* event) {
    // Only a single press sets selecting_, so dragging after a double click leaves the selected
    // word alone.
    if (!selecting_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = event->position().toPoint();
    const QRect content = contentRect();
    int position = positionAt(point);
    // Past an edge, step one grapheme further each move so the text scrolls.
    const bool pastLeft = point.x() < content.left();
    if (pastLeft || point.x() > content.right()) {
        const bool forward = pastLeft == rightToLeft();
        position =
            forward ? tb::nextGrapheme(text_, position) : tb::previousGrapheme(text_, position);
    }
    moveTo(position, true);
}

void LineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        selecting_ = false;
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Where the platform has a selection clipboard, as X11 does, a finished selection is
        // offered there for middle-click pasting, unless the text is hidden.
        if (echoMode_ == Normal && hasSelectedText() && clipboard->supportsSelection())
            clipboard->setText(selectedText(), QClipboard::Selection);
    }
}

void LineEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    doubleClickPoint_ = event->position().toPoint();
    sinceDoubleClick_.start();
    // Asks for the character under the pointer instead of the nearest gap, so the right half of a
    // word's last letter still selects that word.
    selectWordAt(hit(doubleClickPoint_, QTextLine::CursorOnCharacter));
}

// popup() returns at once and the menu deletes itself on closing. The entries are enabled by the
// state at opening and call the same methods as the keys.
void LineEdit::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool shown = echoMode_ == Normal;
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    const auto add = [&](const QString& text, QKeySequence::StandardKey key, bool enabled,
                         auto&& run) {
        QAction* action = menu->addAction(text);
        action->setShortcut(key);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, run);
    };
    add(tr("&Undo"), QKeySequence::Undo, isUndoAvailable(), [this] { undo(); });
    add(tr("&Redo"), QKeySequence::Redo, isRedoAvailable(), [this] { redo(); });
    menu->addSeparator();
    add(tr("Cu&t"), QKeySequence::Cut, shown && hasSelectedText(), [this] { cut(); });
    add(tr("&Copy"), QKeySequence::Copy, shown && hasSelectedText(), [this] { copy(); });
    add(tr("&Paste"), QKeySequence::Paste, clip && clip->hasText(), [this] { paste(); });
    add(tr("Delete"), QKeySequence::UnknownKey, hasSelectedText(),
        [this] { replaceSelection(QString(), EditKind::other); });
    menu->addSeparator();
    add(tr("Select All"), QKeySequence::SelectAll, !text_.isEmpty(), [this] { selectAll(); });
    menu->popup(event->globalPos());
}

void LineEdit::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // Arriving by keyboard selects everything, ready to be typed over; a mouse click places the
    // cursor itself.
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        !hasSelectedText())
        selectAll();
    restartBlink();
    QWidget::focusInEvent(event);
}

void LineEdit::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // The selection survives a switch of window or a popup, so the context menu's Cut and Copy
    // still have something to act on.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        deselect();
    stopBlink();
    QWidget::focusOutEvent(event);
}

void LineEdit::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::ActivationChange:
        restartBlink();
        update();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        invalidateLayout();
        updateGeometry();
        break;
    case QEvent::EnabledChange:
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void LineEdit::resizeEvent(QResizeEvent* event) {
    invalidateLayout();
    QWidget::resizeEvent(event);
}

// Shows the cursor and restarts its countdown. A flash time of 1000 ms gives 20 ticks of 500 ms,
// or ten seconds. Times below 2 mean no blinking, and would also break the division or make a zero
// interval.
void LineEdit::restartBlink() {
    cursorOn_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && isActiveWindow() && flash >= 2) {
        blinksLeft_ = 2 * ((blinkForMs + flash - 1) / flash);
        blinkTimer_.start(flash / 2, this);
    } else {
        blinkTimer_.stop();
    }
    update();
}

void LineEdit::stopBlink() {
    blinkTimer_.stop();
    cursorOn_ = true;
    update();
}

void LineEdit::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blinkTimer_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    cursorOn_ = !cursorOn_;
    // Stops only in the visible phase, so the cursor stays on afterwards.
    if (--blinksLeft_ <= 0 && cursorOn_)
        blinkTimer_.stop();
    update();
}

void LineEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool focused = hasFocus();
    const qreal border = focused ? 3 : 1;
    painter.setPen(QPen(focused ? Theme::settings().swatch.shade(800) : fieldBorder, border));
    painter.setBrush(fieldBackground);
    // The pen is centred on its outline, so insetting by half its width keeps the whole border
    // inside the widget and the outer corner radius at 6, focused or not.
    const qreal inset = border / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                            cornerRadius - inset, cornerRadius - inset);

    const QRect content = contentRect();
    // The laid-out window is usually wider than the field, so whatever lies beyond the content
    // must be clipped.
    painter.setClipRect(content);
    ensureLayout();
    const QFontMetricsF metrics(font());
    const qreal top = textTop();
    const QColor textColor =
        isEnabled() ? ink : palette().color(QPalette::Disabled, QPalette::Text);
    if (text_.isEmpty() && preedit_.isEmpty() && !placeholder_.isEmpty()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        const QString hint = metrics.elidedText(placeholder_, Qt::ElideRight, content.width());
        const Qt::Alignment side = hint.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft;
        painter.drawText(QRectF(content.left(), top, content.width(), metrics.height()),
                         side | Qt::AlignVCenter | Qt::TextSingleLine, hint);
    } else {
        QList<QTextLayout::FormatRange> selections;
        // The selection may reach beyond the window, so it is cut to the part laid out; without a
        // selection both values are meaningless until the test below.
        const int first = std::max(selectionStart(), windowStart_);
        const int last = std::min(selectionEnd(), windowEnd_);
        if (hasSelectedText() && first < last) {
            QTextLayout::FormatRange range;
            range.start = toLayout(first);
            range.length = toLayout(last) - range.start;
            range.format.setBackground(Theme::settings().swatch.shade(200));
            range.format.setForeground(ink);
            selections << range;
        }
        painter.setPen(textColor);
        const QTextLine line = layout_.lineAt(0);
        // Lines up baselines by the field's font, so a fallback font with a taller ascent doesn't
        // push the text down.
        layout_.draw(&painter,
                     QPointF(content.left() - offset_, top + metrics.ascent() - line.ascent()),
                     selections);
    }
    if (focused && cursorOn_ && preeditCursorVisible_ && isEnabled())
        painter.fillRect(
            QRectF(content.left() + cursorX() - offset_, top, cursorWidth, metrics.height()),
            textColor);
}

} // namespace ui
