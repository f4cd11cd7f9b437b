// Tests of the command line: one table of argument lists and what each must give (run with Qt's
// options left for Qt, help, version, or a one-line error naming the culprit), and the start-up
// lines built from the display settings.
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ParseCase {
    std::vector<const char*> arguments;
    TCommandAction action;
    std::string errorPart;  // for Fail: a part the error line must hold
};

TEST(ParseCommandLine, ReadsOwnOptionsPassesQtsOnAndNamesTheFirstFault) {
    using enum TCommandAction;
    const std::vector<ParseCase> cases = {
        {{}, Run, ""},
        {{"--help"}, ShowHelp, ""},
        {{"-h"}, ShowHelp, ""},
        {{"--version"}, ShowVersion, ""},
        {{"-style", "Fusion", "--help"}, ShowHelp, ""},
        // Qt's options, with one or two dashes, with their argument where they take one, even
        // an argument that looks like an option.
        {{"-platform", "offscreen"}, Run, ""},
        {{"--platform", "xcb", "-reverse", "--widgetcount"}, Run, ""},
        {{"-style", "Fusion", "-stylesheet", "look.qss", "-style=Fusion", "-stylesheet=x.qss"},
         Run,
         ""},
        {{"-display", ":1", "-name", "nim", "-visual", "33", "-nograb", "-dograb"}, Run, ""},
        {{"-qwindowgeometry", "640x480+0+0", "-geometry", "700x500", "-qwindowtitle", "T"},
         Run,
         ""},
        {{"-title", "-reverse", "-qwindowicon", "nim.png", "-icon", "nim"}, Run, ""},
        {{"-platformtheme", "gtk3", "-platformpluginpath", "/p", "-plugin", "evdevmouse"}, Run, ""},
        {{"-session", "id_key", "-testability", "-qmljsdebugger=port:1234"}, Run, ""},
        {{"--"}, Run, ""},
        // Faults, the first one counting.
        {{"--bogus"}, Fail, "unknown option '--bogus'"},
        {{"-x", "--help"}, Fail, "unknown option '-x'"},
        {{"-platforms", "xcb"}, Fail, "unknown option '-platforms'"},
        {{"---reverse"}, Fail, "unknown option '---reverse'"},
        {{"-help"}, Fail, "unknown option '-help'"},
        {{"-style"}, Fail, "option '-style' needs an argument"},
        {{"-reverse", "--display"}, Fail, "option '--display' needs an argument"},
        {{"board.txt"}, Fail, "unexpected argument 'board.txt'"},
        {{"-"}, Fail, "unexpected argument '-'"},
        {{""}, Fail, "unexpected argument ''"},
        {{"--", "--help"}, Fail, "unexpected argument '--help'"},
    };
    for (const ParseCase& c : cases) {
        std::string shown;
        for (const char* argument : c.arguments) {
            shown += std::string(" [") + argument + "]";
        }
        SCOPED_TRACE("arguments:" + shown);
        const TCommandLine result = ParseCommandLine(c.arguments);
        EXPECT_EQ(result.Action, c.action);
        if (c.action == TCommandAction::Fail) {
            EXPECT_EQ(result.Error.rfind("nimgame: ", 0), 0u) << result.Error;
            EXPECT_NE(result.Error.find(c.errorPart), std::string::npos) << result.Error;
            EXPECT_EQ(result.Error.find('\n'), std::string::npos) << result.Error;
        }
    }
}

TEST(ParseCommandLine, KeepsThePlatformAndDisplayItWasGiven) {
    const std::vector<const char*> arguments = {"-reverse", "--platform", "offscreen", "-display",
                                                ":7"};
    const TCommandLine result = ParseCommandLine(arguments);
    EXPECT_EQ(result.Platform, "offscreen");
    EXPECT_EQ(result.Display, ":7");
    EXPECT_TRUE(NamesADisplay({}, result));
    EXPECT_FALSE(NamesADisplay({}, ParseCommandLine(std::vector<const char*>{"-reverse"})));
}

TEST(StartUpLines, NameTheSettingsTheyFound) {
    const TCommandLine platformGiven = ParseCommandLine(std::vector{"-platform", "xcb"});
    const std::string line = DisplayFailureLine({":9", std::nullopt, "xcb"}, platformGiven);
    EXPECT_EQ(line,
              "nimgame: cannot open the display (-platform 'xcb', DISPLAY=\":9\", WAYLAND_DISPLAY "
              "unset, QT_QPA_PLATFORM=\"xcb\"); check these settings or start NIM from a desktop "
              "session.");
    EXPECT_NE(NoDisplayLine().find("DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset"),
              std::string::npos);
    EXPECT_EQ(VersionLine("1.2.3"), "nimgame (NIM) 1.2.3");
}

}  // namespace
