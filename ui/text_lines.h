// The side windows' lines of text: plain, wrapped to a fixed width and selectable by mouse, each a
// label of its own that a screen reader reads as its own text, and hidden while it has nothing to
// say. The coach, the lessons and the quiz build their lines here, all of the same width.
#pragma once

#include <QString>

class QLabel;
class QWidget;

// The width of a side window's lines, lists and panels.
inline constexpr int LineWidth = 300;

// A line named name, a child of parent, width wide.
QLabel* NewLine(const char* name, QWidget* parent, int width = LineWidth);
// The same line, hidden, added at the end of parent's layout.
QLabel* AddLine(const char* name, QWidget* parent, int width = LineWidth);
// Shows text on line; an empty line is hidden, so a screen reader meets only the lines that say
// something.
void SetLine(QLabel* line, const QString& text);
// The height text takes on line, wrapped to its width.
int WrappedHeight(const QLabel& line, const QString& text);
