// Texts that keep to their boxes under any system font: the design's boxes were set for a narrow
// font, and under a wider one a text is drawn a little smaller, never below a given pixel size,
// rather than cut off, elided or hidden behind its neighbour. One rule, ShrinkFontToFit, serves a
// word-wrapped label, a memo without scroll bars and a single line in a given width.
//
// The rule lays the text out once at its own size; where it does not fit, the room it lacks says at
// about which size it would (a line's width grows with the pixel size, a wrapped text's height with
// about its square). That size is checked, then the one above it, and only where the estimate was
// off does the rule step on from there. A text needs no less room at a larger size, so this finds
// the largest size at which the text fits, the one a search down from the top a pixel at a time
// finds, in three layouts instead of one for every size tried.
#pragma once

#include <QFont>
#include <QString>
#include <functional>

class QLabel;
class QPlainTextEdit;

// What a text needs of its box at a font, in the extent that decides; it fits when Needed is no
// more than Available.
struct TTextRoom {
    double Needed = 0;
    double Available = 0;

    bool Fits() const { return Needed <= Available; }
};

// How the room a text needs grows with the pixel size: a line's width, a wrapped text's height.
enum class TTextGrowth { Linear, Quadratic };

// The font as it is where room(font) fits; otherwise at the largest pixel size below its own, and
// no less than smallestPixelSize, at which it fits, or at smallestPixelSize where none does.
QFont ShrinkFontToFit(QFont font, int smallestPixelSize, TTextGrowth growth,
                      const std::function<TTextRoom(const QFont&)>& room);

// A word-wrapped label's text within its contents rectangle.
void ShrinkFontToFit(QLabel& label, int smallestPixelSize);

// A memo's whole text within its contents rectangle, wrapped at its width.
void ShrinkFontToFit(QPlainTextEdit& memo, int smallestPixelSize);

// One line of text within width pixels.
QFont ShrinkFontToFit(const QFont& font, int smallestPixelSize, const QString& line, int width);
