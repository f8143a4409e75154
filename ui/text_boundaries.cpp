/*
 * Finds grapheme, word and other boundaries by running QTextBoundaryFinder over a slice of the
 * text. Each search clamps pos, cuts a Stretch around it, asks the finder in positions relative to
 * the slice, and adds the slice's begin to get back to positions in the text. A finder result
 * below 0 means no boundary was found, and the slice's edge stands in for it.
 */
#include "text_boundaries.h"

#include <algorithm>

namespace ui::text_boundaries {

namespace {

// Looked at on the far side of pos, for the rules that depend on what comes before a
// boundary (pairs of regional indicators, emoji joined by ZWJ).
constexpr int context = 64;

bool splitsPair(QStringView text, int pos) {
    return pos > 0 && pos < text.size() && text[pos - 1].isHighSurrogate() &&
           text[pos].isLowSurrogate();
}

int clampTo(QStringView text, int pos) {
    return std::clamp(pos, 0, int(text.size()));
}

// A stretch [begin, end) of text whose edges do not split a surrogate pair.
struct Stretch {
    int begin;
    int end;

    // Clamps first, then widens outward by at most one unit at each edge. With a surrogate pair at
    // units 10 and 11, a begin of 11 becomes 10 and an end of 11 becomes 12.
    Stretch(QStringView text, int from, int to)
        : begin(clampTo(text, from)), end(clampTo(text, to)) {
        if (splitsPair(text, begin))
            --begin;
        if (splitsPair(text, end))
            ++end;
    }

    // The finder works on a view, so the text must outlive it. pos is a position in the whole text
    // and must lie within the stretch.
    QTextBoundaryFinder finder(QStringView text, QTextBoundaryFinder::BoundaryType type,
                               int pos) const {
        QTextBoundaryFinder f(type, text.sliced(begin, end - begin));
        f.setPosition(pos - begin);
        return f;
    }
};

} // namespace

int offSurrogateMiddle(QStringView text, int pos) {
    pos = clampTo(text, pos);
    return splitsPair(text, pos) ? pos + 1 : pos;
}

int nextGrapheme(QStringView text, int pos) {
    pos = clampTo(text, pos);
    if (pos >= text.size())
        return int(text.size());
    // In a long text, pos 100 gives the stretch [36, 1124).
    const Stretch s(text, pos - context, pos + reach);
    const qsizetype b = s.finder(text, QTextBoundaryFinder::Grapheme, pos).toNextBoundary();
    return b < 0 ? s.end : s.begin + int(b);
}

int previousGrapheme(QStringView text, int pos) {
    pos = clampTo(text, pos);
    if (pos <= 0)
        return 0;
    // No context is needed after pos, as a grapheme boundary before it depends only on characters
    // up to pos.
    const Stretch s(text, pos - reach, pos);
    const qsizetype b = s.finder(text, QTextBoundaryFinder::Grapheme, pos).toPreviousBoundary();
    return b < 0 ? s.begin : s.begin + int(b);
}

int graphemeStart(QStringView text, int pos) {
    pos = clampTo(text, pos);
    if (pos <= 0 || pos >= text.size())
        return pos;
    const Stretch s(text, pos - reach, pos + context);
    QTextBoundaryFinder f = s.finder(text, QTextBoundaryFinder::Grapheme, pos);
    if (f.isAtBoundary())
        return pos;
    const qsizetype b = f.toPreviousBoundary();
    return b < 0 ? s.begin : s.begin + int(b);
}

int nextWordStart(QStringView text, int pos) {
    pos = clampTo(text, pos);
    if (pos >= text.size())
        return int(text.size());
    const Stretch s(text, pos - context, pos + reach);
    QTextBoundaryFinder f = s.finder(text, QTextBoundaryFinder::Word, pos);
    // Word boundaries fall at the ends of words as well as at their starts, so one followed by a
    // space is passed over. In "ab cd" from 0, the boundary at 2 is skipped and 3 returned.
    for (qsizetype b = f.toNextBoundary(); b >= 0; b = f.toNextBoundary()) {
        const int at = s.begin + int(b);
        // The end test must come first: at may equal text.size(), where there is no character to
        // read.
        if (at >= s.end || !text[at].isSpace())
            return at;
    }
    return s.end;
}

int previousWordStart(QStringView text, int pos) {
    pos = clampTo(text, pos);
    if (pos <= 0)
        return 0;
    const Stretch s(text, pos - reach, pos + context);
    QTextBoundaryFinder f = s.finder(text, QTextBoundaryFinder::Word, pos);
    for (qsizetype b = f.toPreviousBoundary(); b >= 0; b = f.toPreviousBoundary()) {
        const int at = s.begin + int(b);
        // The stretch's start is returned even when a space stands there, which ends the search at
        // its edge.
        if (at <= s.begin || !text[at].isSpace())
            return at;
    }
    return s.begin;
}

std::pair<int, int> segmentAt(QStringView text, int pos, QTextBoundaryFinder::BoundaryType type) {
    pos = clampTo(text, pos);
    const int size = int(text.size());
    if (pos >= size)
        return {size, size};
    const Stretch s(text, pos - reach / 2, pos + reach / 2);
    QTextBoundaryFinder f = s.finder(text, type, pos);
    int first = pos;
    if (!f.isAtBoundary()) {
        const qsizetype b = f.toPreviousBoundary();
        first = b < 0 ? s.begin : s.begin + int(b);
    }
    // The search for the start may have moved the finder, so it goes back to pos before looking
    // for the end. For words in "ab cd", pos 1 gives {0, 2}.
    f.setPosition(pos - s.begin);
    const qsizetype b = f.toNextBoundary();
    return {first, b < 0 ? s.end : s.begin + int(b)};
}

} // namespace ui::text_boundaries
