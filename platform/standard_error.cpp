// A line on standard error, through C's stdio: nothing in it needs the application object, a
// message handler or any destructor to have run.
#include "platform/standard_error.h"

#include <cstdio>

#include "platform/command_line.h"

void PrintErrorLine(const QString& line) {
    const QString escaped = QString::fromStdString(ControlsEscaped(line.toStdString()));
    std::fprintf(stderr, "%s\n", escaped.toLocal8Bit().constData());
    std::fflush(stderr);
}
