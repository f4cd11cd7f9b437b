// Characters in a text of any length, at a cost that does not grow with it. A character here is
// what a reader sees as one (a grapheme cluster: a letter with its combining accents, an emoji with
// its skin tone, joiners or flag partner), and TCharacterBoundaries finds where characters begin
// near one place of a text by looking at a bounded stretch around it: a text of megabytes costs a
// step no more than a short one. A cluster longer than that stretch (hundreds of accents on one
// letter) is stepped through a code point at a time. The length limits count code points, which
// never split a surrogate pair and cost at most twice the limit to count.
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// At most `length` UTF-16 units from the start of text, never splitting a surrogate pair.
QString LeadingPart(const QString& text, qsizetype length);

// True when text holds more than `limit` code points; looks at no more than 2 * limit units.
bool LongerThan(QStringView text, qsizetype limit);

// The number of code points in text: a surrogate pair counts once.
qsizetype CodePointCount(QStringView text);

class TCharacterBoundaries {
  public:
    // How far either side of the place the boundaries are looked for: a multiple of four, so that
    // from a boundary it starts on one inside a run of flags (pairs of regional indicators, two
    // UTF-16 units each).
    static constexpr qsizetype Reach = 256;

    // The boundaries within Reach of `place`, which should itself be a boundary.
    TCharacterBoundaries(QStringView text, qsizetype place);

    // The start of the character before index (index if it is 0).
    qsizetype Before(qsizetype index) const;
    // The end of the character at index (index if it is the text's end).
    qsizetype After(qsizetype index) const;
    // The first boundary at or after index, and the last at or before it; where a cluster
    // overlaps the stretch looked at, the nearest code point boundary.
    qsizetype AtOrAfter(qsizetype index) const;
    qsizetype AtOrBefore(qsizetype index) const;

  private:
    QStringView text_;
    std::vector<qsizetype> boundaries_;
};
