// The program's lines on standard error: whatever a line holds (a path or key with a newline, an
// escape sequence, a NUL), it reaches the terminal as one line with its control characters written
// as the command line's errors write them; the rest, a line already quoted included, as it is.
#include "platform/standard_error.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>

namespace {

struct TLineCase {
    const char* Name;
    QString Line;
    std::string Printed;
};

TEST(PrintErrorLine, WritesOneLineWithItsControlCharactersEscaped) {
    const TLineCase cases[] = {
        {"a newline", QStringLiteral("data in /tmp/a\nb/NIM"), "data in /tmp/a\\nb/NIM\n"},
        {"an escape sequence", QStringLiteral("/tmp/\x1b[2J\x1b[31mred"),
         "/tmp/\\x1b[2J\\x1b[31mred\n"},
        {"a tab, a return and DEL", QStringLiteral("a\tb\rc\x7f"), "a\\tb\\rc\\x7f\n"},
        {"a NUL, as in a key read from UTF-16", QString::fromUtf16(u"k\0e", 3), "k\\x00e\n"},
        {"a C1 control", QString::fromUtf16(u"a\u009b2J"), "a\\u009b2J\n"},
        {"letters, quotes and backslashes", QStringLiteral("Größe 'x' \"y\" C:\\dir"),
         "Größe 'x' \"y\" C:\\dir\n"},
        {"a line the command line quoted", QStringLiteral("nimgame: unknown option '--a\\nb'"),
         "nimgame: unknown option '--a\\nb'\n"},
    };
    for (const TLineCase& c : cases) {
        SCOPED_TRACE(c.Name);
        testing::internal::CaptureStderr();
        PrintErrorLine(c.Line);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.Printed);
    }
}

}  // namespace
