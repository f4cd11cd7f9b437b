// Character boundaries near a place in a text, from Qt's grapheme rules applied to a bounded
// stretch of it; code point steps where the stretch cannot tell.
#include "platform/text_boundaries.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

// True only strictly between the two halves of a pair; an unpaired surrogate counts as a code
// point of its own. The range test comes first, so index 0 and text.size() never read outside the
// text.
bool SplitsPair(QStringView text, qsizetype index) {
    return index > 0 && index < text.size() && text[index].isLowSurrogate() &&
           text[index - 1].isHighSurrogate();
}

qsizetype CodePointBefore(QStringView text, qsizetype index) {
    if (index <= 0) {
        return 0;
    }
    --index;
    // One unit back from the end of a pair lands between its halves, so a second step is needed:
    // from 2 to 1, then 0.
    return SplitsPair(text, index) ? index - 1 : index;
}

qsizetype CodePointAfter(QStringView text, qsizetype index) {
    if (index >= text.size()) {
        return text.size();
    }
    ++index;
    return SplitsPair(text, index) ? index + 1 : index;
}

}  // namespace

QString LeadingPart(const QString& text, qsizetype length) {
    if (text.size() <= length) {
        return text;
    }
    return text.left(SplitsPair(text, length) ? length - 1 : length);
}

bool LongerThan(QStringView text, qsizetype limit) {
    if (text.size() <= limit) {
        return false;
    }
    if (text.size() > 2 * limit) {
        return true;
    }
    return CodePointCount(text) > limit;
}

qsizetype CodePointCount(QStringView text) {
    qsizetype pairs = 0;
    for (qsizetype index = 1; index < text.size(); ++index) {
        pairs += SplitsPair(text, index) ? 1 : 0;
    }
    return text.size() - pairs;
}

// The boundaries at the ends of the stretch are kept only where they are the text's own ends: the
// stretch may begin or end inside a character. It never begins or ends inside a surrogate pair,
// whose lone half the rules would take for a character of its own, with a boundary beside it.
TCharacterBoundaries::TCharacterBoundaries(QStringView text, qsizetype place) : text_(text) {
    qsizetype from = std::max<qsizetype>(0, place - Reach);
    qsizetype to = std::min(text.size(), place + Reach);
    from -= SplitsPair(text, from) ? 1 : 0;
    to += SplitsPair(text, to) ? 1 : 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data() + from, to - from);
    for (qsizetype at = 0; at != -1; at = finder.toNextBoundary()) {
        const qsizetype index = from + at;
        const bool stretchEdge = (index == from && from > 0) || (index == to && to < text.size());
        if (!stretchEdge && !SplitsPair(text, index)) {
            boundaries_.push_back(index);
        }
    }
}

// The fallback reads text_, a view, so the viewed text must outlive this object. With boundaries
// 0, 2, 5, Before(2) is 0 and Before(3) is 2.
qsizetype TCharacterBoundaries::Before(qsizetype index) const {
    const auto after = std::lower_bound(boundaries_.begin(), boundaries_.end(), index);
    return after != boundaries_.begin() ? *std::prev(after) : CodePointBefore(text_, index);
}

qsizetype TCharacterBoundaries::After(qsizetype index) const {
    // upper_bound skips index itself: with 0, 2, 5, After(2) is 5.
    const auto after = std::upper_bound(boundaries_.begin(), boundaries_.end(), index);
    return after != boundaries_.end() ? *after : CodePointAfter(text_, index);
}

qsizetype TCharacterBoundaries::AtOrAfter(qsizetype index) const {
    // lower_bound accepts index itself, so a boundary stays put.
    const auto at = std::lower_bound(boundaries_.begin(), boundaries_.end(), index);
    return at != boundaries_.end() ? *at : (SplitsPair(text_, index) ? index + 1 : index);
}

qsizetype TCharacterBoundaries::AtOrBefore(qsizetype index) const {
    const auto after = std::upper_bound(boundaries_.begin(), boundaries_.end(), index);
    // The entry before the first boundary past index may be index itself: with 0, 2, 5, both 2 and
    // 4 give 2.
    return after != boundaries_.begin() ? *std::prev(after)
                                        : (SplitsPair(text_, index) ? index - 1 : index);
}
