// The program's line on standard error.
#include "store/program_line.h"

#include <cstdio>

void PrintProgramLine(const QString& message) {
    std::fprintf(stderr, "nimgame: %s\n", message.toLocal8Bit().constData());
}
