// One line of the program's own on standard error, "nimgame: <message>", in the user's encoding:
// how what the user keeps tells of a file it could not read or write. It stays one line whatever
// the paths and keys in it hold (PrintErrorLine writes their control characters as escapes).
#pragma once

#include <QString>

void PrintProgramLine(const QString& message);
