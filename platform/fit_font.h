// Texts that keep to their boxes under any system font: the design's boxes were set for a narrow
// font, and under a wider one a text is drawn a little smaller, never below a given pixel size,
// rather than cut off, elided or hidden behind its neighbour. One rule, ShrinkFontToFit, serves a
// word-wrapped label, a memo without scroll bars and a single line in a given width.
#pragma once

#include <QFont>
#include <QString>
#include <functional>

class QLabel;
class QPlainTextEdit;

// The font, made one pixel smaller at a time down to smallestPixelSize, until fits(font) holds.
QFont ShrinkFontToFit(QFont font, int smallestPixelSize,
                      const std::function<bool(const QFont&)>& fits);

// A word-wrapped label's text within its contents rectangle.
void ShrinkFontToFit(QLabel& label, int smallestPixelSize);

// A memo's whole text within its contents rectangle, wrapped at its width.
void ShrinkFontToFit(QPlainTextEdit& memo, int smallestPixelSize);

// One line of text within width pixels.
QFont ShrinkFontToFit(const QFont& font, int smallestPixelSize, const QString& line, int width);
