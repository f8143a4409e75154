#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QList>
#include <QPoint>
#include <QString>
#include <QTextLayout>
#include <QWidget>

#include <utility>
#include <vector>

namespace ui {

// A single-line text editor whose cost per keystroke does not grow with its text. It keeps
// the whole text but lays out and paints only a window around the cursor (on each side at
// least as many characters as the field is wide in pixels), so a field holding a megabyte
// types as fast as an empty one; only moving the characters after an insertion grows with it.
//
// - The text is kept exactly as given: no length limit, no validation; control characters,
//   NUL and unpaired surrogates stay in the text (control characters are painted as spaces).
// - Positions are UTF-16 indices in [0, text().size()]. Keys and the mouse move by grapheme
//   (Ctrl: by word); setters clamp to the range and step off the middle of a surrogate pair.
//   A grapheme or word longer than text_boundaries::reach units is crossed in steps. Left and
//   Right with a selection end it at its edge; in right-to-left text they move the other way.
// - Key text is typed when it starts with a printable or format character, or is a surrogate
//   pair; Ctrl and Ctrl+Shift with text type nothing. Enter and Return are left unaccepted,
//   Tab and Backtab move the focus (arriving by them selects all), Escape and other unknown
//   keys go to the parent.
// - In Password mode the text is never painted, copied, cut or handed to input methods or
//   accessibility: one bullet per UTF-16 unit stands for it, and moves by word go to the ends.
//   text() and selectedText() still return it to the program.
// - The cursor blinks only while the widget has the focus in the active window, and stops
//   (staying visible) some seconds after the last key or click, so an idle field wakes no one.
class LineEdit : public QWidget {
    Q_OBJECT

public:
    enum EchoMode { Normal, Password };
    Q_ENUM(EchoMode)

    explicit LineEdit(QWidget* parent = nullptr);
    ~LineEdit() override;

    const QString& text() const { return text_; }
    // Replaces the whole text, puts the cursor at its end and clears the undo history.
    // textChanged is emitted when the text differs; textEdited is not.
    void setText(const QString& text);
    // The text as shown: a copy of text() in Normal mode, bullets in Password mode. Built on
    // each call, in time proportional to the text.
    QString displayText() const;

    EchoMode echoMode() const { return echoMode_; }
    void setEchoMode(EchoMode mode);

    // Painted greyed while the text is empty.
    const QString& placeholderText() const { return placeholder_; }
    void setPlaceholderText(const QString& text);

    int cursorPosition() const { return cursor_; }
    // Moves the cursor and drops the selection.
    void setCursorPosition(int position);
    // Selects length units from start (a negative length selects backwards); the cursor ends
    // at start + length.
    void setSelection(int start, int length);
    bool hasSelectedText() const { return cursor_ != anchor_; }
    QString selectedText() const;
    // The selection's first unit, or -1 without a selection.
    int selectionStart() const;
    // One past the selection's last unit, or -1 without a selection.
    int selectionEnd() const;
    void selectAll();
    void deselect();

    // Replaces [start, start + length) with text as an undoable edit. The range is clamped to
    // the text.
    void replace(int start, int length, const QString& text);
    // Types text at the cursor, replacing the selection.
    void insert(const QString& text);

    bool isUndoAvailable() const { return applied_ > 0; }
    bool isRedoAvailable() const { return applied_ < commands_.size(); }
    void undo();
    void redo();
    // Copy and cut do nothing in Password mode.
    void copy() const;
    void cut();
    void paste();

    // Where the cursor is drawn, in widget coordinates; always inside rect() once laid out.
    QRect cursorRect() const;
    // Where the character at position is drawn, in widget coordinates; empty when it lies
    // outside the laid-out window around the cursor.
    QRect characterRect(int position) const;
    // The cursor position nearest to point (widget coordinates), among the visible ones.
    int positionAt(const QPoint& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    // Emitted on every change of the text, with the whole text (shared, not copied).
    void textChanged(const QString& text);
    // Emitted after textChanged for every change but setText: keys, the mouse, input methods,
    // accessibility, undo, redo and replace.
    void textEdited(const QString& text);
    void cursorPositionChanged(int oldPosition, int newPosition);
    void selectionChanged();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Action;
    enum class EditKind { typing, backspace, deleteForward, other };

    // One undoable change: at position, removed was replaced by inserted.
    struct Command {
        int position;
        QString removed;
        QString inserted;
        int cursorBefore;
        int anchorBefore;
        EditKind kind;
    };

    Action actionFor(const QKeyEvent* event) const;
    void perform(Action action, const QKeyEvent* event);
    bool isTypedText(const QKeyEvent* event) const;

    void edit(int position, int length, const QString& inserted, EditKind kind);
    // Replaces removed, which is at position, with inserted as an edit of the user's.
    void applyChange(int position, const QString& removed, const QString& inserted, int cursor,
                     int anchor);
    void moveTo(int position, bool select);
    void setCursorAndAnchor(int cursor, int anchor);
    void replaceSelection(const QString& text, EditKind kind);
    void deleteSelectionOr(int from, int to, EditKind kind);
    int logicalStep(bool forward, bool byWord) const;
    bool rightToLeft() const;
    QString shown(const QString& text) const;
    QChar bullet() const;
    void selectWordAt(int position);
    // The text around the cursor handed to input methods, as [first, second).
    std::pair<int, int> surrounding() const;

    QRect contentRect() const;
    void invalidateLayout();
    void ensureLayout() const;
    void buildWindow() const;
    // Scrolls the laid-out window so the cursor shows, where it was on screen when
    // keepCursorOnScreen. False when the window does not cover the whole content width.
    bool placeWindow(bool keepCursorOnScreen) const;
    int toLayout(int position) const;
    int fromLayout(int layoutPosition) const;
    int hit(const QPoint& point, QTextLine::CursorPosition mode) const;
    qreal cursorX() const;
    qreal textTop() const;

    void restartBlink();
    void stopBlink();
    void notifyAccessibility(int position, const QString& removed, const QString& inserted);

    QString text_;
    QString placeholder_;
    EchoMode echoMode_ = Normal;
    int cursor_ = 0;
    int anchor_ = 0;

    std::vector<Command> commands_;
    std::size_t applied_ = 0;
    bool mergeable_ = false;

    QString preedit_;
    int preeditCursor_ = 0;
    bool preeditCursorVisible_ = true;
    QList<QTextLayout::FormatRange> preeditFormats_;

    // The laid-out window [windowStart_, windowEnd_) of the text, the preedit included, and
    // the layout x that sits at the content's left edge.
    mutable QTextLayout layout_;
    mutable int windowStart_ = 0;
    mutable int windowEnd_ = 0;
    mutable bool layoutDirty_ = true;
    mutable bool layoutRtl_ = false;
    mutable qreal offset_ = 0;
    mutable qreal cursorScreenX_ = 0;

    QBasicTimer blinkTimer_;
    int blinksLeft_ = 0;
    bool cursorOn_ = true;

    bool selecting_ = false;
    QElapsedTimer sinceDoubleClick_;
    QPoint doubleClickPoint_;
};

} // namespace ui
