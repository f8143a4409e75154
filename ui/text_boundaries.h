#pragma once

#include <QStringView>
#include <QTextBoundaryFinder>

#include <utility>

namespace ui::text_boundaries {

// Boundaries found by looking only at a bounded stretch of text around a position, so each
// call costs the same however long the text is. A call looks at most `reach` UTF-16 units
// away from pos (plus a little context on the other side). When the real boundary lies
// further away, the edge of that stretch is returned instead, moved off the middle of a
// surrogate pair: a cluster, word or sentence longer than `reach` is crossed in steps.
// Positions are clamped to [0, text.size()].
inline constexpr int reach = 1024;

// The first grapheme boundary after pos; text.size() at the end.
int nextGrapheme(QStringView text, int pos);
// The last grapheme boundary before pos; 0 at the start.
int previousGrapheme(QStringView text, int pos);
// pos when it is a grapheme boundary, else the boundary before it.
int graphemeStart(QStringView text, int pos);

// Where a move by word forward stops: the first start of a word or punctuation run after pos
// (spaces are skipped), or text.size().
int nextWordStart(QStringView text, int pos);
// Where a move by word backward stops: the last such start before pos, or 0.
int previousWordStart(QStringView text, int pos);

// The segment of the given kind holding the character at pos, as [first, second) with
// first <= pos < second; the empty range {size, size} when pos is at or past the end.
std::pair<int, int> segmentAt(QStringView text, int pos, QTextBoundaryFinder::BoundaryType type);

// pos, or the position after it when pos falls between the halves of a surrogate pair.
int offSurrogateMiddle(QStringView text, int pos);

} // namespace ui::text_boundaries
