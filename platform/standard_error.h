// How the program writes a line of its own on standard error: the text in the user's encoding,
// then a newline, flushed at once, so that a caller may leave with std::_Exit right after. The
// line stays one line and sends nothing raw to the terminal: its control characters (a newline
// or an escape in a path, say) are written as escapes, as the command line's errors write them.
// The words and any "nimgame: " in front of them are the caller's.
#pragma once

#include <QString>

void PrintErrorLine(const QString& line);
