#pragma once

#include <QAccessibleWidget>

namespace ui {

class LineEdit;

// What assistive technology sees of a LineEdit: editable text named by its accessible name,
// whose value is its text (bullets in Password mode). Every call costs time in proportion to
// what it returns, never to the whole text: boundaries are looked up around the offset
// (text_boundaries) and geometry exists only for the laid-out part near the cursor
// (characterRect is empty and offsetAtPoint -1 elsewhere). In Password mode the text reads as
// bullets and lookups by character, word or sentence return nothing.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(LineEdit* edit);

    // Makes QAccessible use this class for every LineEdit; calls after the first do nothing.
    static void install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    LineEdit* edit() const;
    // The item of the given kind holding offset; the whole text for lines and paragraphs.
    std::pair<int, int> itemAt(int offset, QAccessible::TextBoundaryType type) const;
    // The text of item, or an empty string and -1 offsets when it is empty or hidden.
    QString itemText(std::pair<int, int> item, int* startOffset, int* endOffset) const;
};

} // namespace ui
