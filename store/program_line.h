// One line of the program's own on standard error, "nimgame: <message>", in the user's encoding:
// how what the user keeps tells of a file it could not read or write.
#pragma once

#include <QString>

void PrintProgramLine(const QString& message);
