// The program's line on standard error: its name put in front of the message.
#include "store/program_line.h"

#include "platform/standard_error.h"

void PrintProgramLine(const QString& message) {
    PrintErrorLine(QStringLiteral("nimgame: ") + message);
}
