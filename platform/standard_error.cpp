// A line on standard error, through C's stdio: nothing in it needs the application object, a
// message handler or any destructor to have run.
#include "platform/standard_error.h"

#include <cstdio>

void PrintErrorLine(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}
