// Tests of the command line: one table of argument lists and what each must give (run with Qt's
// options left for Qt, help, version, or the program's one-line error naming the culprit wherever
// it stands, control characters escaped), the start-up lines built from the display settings, and
// the platform warnings the display-open guard holds while the display opens.
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "platform/display_open_guard.h"
#include "ui/program_texts.h"

namespace {

// Hands lists of arguments to ParseCommandLine and compares the action it returns and, where that
// is Fail, the error line CommandLineErrorLine makes from the result. Later tests pass such
// results, together with a set of display settings, to the functions that choose the platform
// names and word the start-up failures. The last test puts a recording message handler in Qt's
// process-wide slot, so that whatever the display-open guard lets through lands in the list behind
// ReceivedMessages. That list lasts until the process ends and is not cleared here, so a second
// test using it would start with the first one's messages.
struct ParseCase {
    std::vector<const char*> arguments;
    TCommandAction action;
    std::string errorPart;  // for Fail: a part the error line must hold
};

// Help and version go by whichever comes first, but a fault anywhere outranks both: "--version
// --help" gives ShowVersion, while "--version --bogus" gives Fail. An option that takes an
// argument swallows the next entry whatever it looks like, so "-title -reverse" runs. After "--"
// everything is a plain argument, and plain arguments are refused, "--help" included.
TEST(ParseCommandLine, ReadsOwnOptionsPassesQtsOnAndNamesTheFirstFault) {
    using enum TCommandAction;
    // The program's own name is not part of a list, so {} is a start without arguments. In the
    // expected parts a doubled backslash stands for one printed backslash: a newline typed by the
    // user must come out as the two characters \n. The literal with \x9b is split because a hex
    // escape would otherwise run on into the digit 1 that follows. The "--%1%2" case fails if the
    // argument's text is ever taken for QString placeholders.
    const std::vector<ParseCase> cases = {
        {{}, Run, ""},
        {{"--help"}, ShowHelp, ""},
        {{"-h"}, ShowHelp, ""},
        {{"--version"}, ShowVersion, ""},
        {{"-style", "Fusion", "--help"}, ShowHelp, ""},
        {{"--help", "-reverse", "-style", "Fusion"}, ShowHelp, ""},
        {{"--version", "--help"}, ShowVersion, ""},
        {{"-h", "--version"}, ShowHelp, ""},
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
        {{"--version", "--bogus"}, Fail, "unknown option '--bogus'"},
        {{"--help", "--bogus"}, Fail, "unknown option '--bogus'"},
        {{"-h", "board.txt"}, Fail, "unexpected argument 'board.txt'"},
        {{"--version", "-style"}, Fail, "option '-style' needs an argument"},
        {{"-platforms", "xcb"}, Fail, "unknown option '-platforms'"},
        {{"---reverse"}, Fail, "unknown option '---reverse'"},
        {{"-help"}, Fail, "unknown option '-help'"},
        {{"-style"}, Fail, "option '-style' needs an argument"},
        {{"-reverse", "--display"}, Fail, "option '--display' needs an argument"},
        {{"board.txt"}, Fail, "unexpected argument 'board.txt'"},
        {{"-"}, Fail, "unexpected argument '-'"},
        {{""}, Fail, "unexpected argument ''"},
        {{"--", "--help"}, Fail, "unexpected argument '--help'"},
        // What the user typed, on one line, its control characters escaped.
        {{"--a\nb"}, Fail, "unknown option '--a\\nb'"},
        {{"-\x1b[2J\t\r"}, Fail, "unknown option '-\\x1b[2J\\t\\r'"},
        {{"-x\xc2\x9b"
          "1m\x7f"},
         Fail,
         "unknown option '-x\\u009b1m\\x7f'"},
        {{"--it's\\"}, Fail, "unknown option '--it\\'s\\\\'"},
        {{"board\u00e9.txt"}, Fail, "unexpected argument 'board\u00e9.txt'"},
        {{"--%1%2"}, Fail, "unknown option '--%1%2'"},
    };
    for (const ParseCase& c : cases) {
        // The brackets keep an empty argument visible in a failure's trace, as " []".
        std::string shown;
        for (const char* argument : c.arguments) {
            shown += std::string(" [") + argument + "]";
        }
        SCOPED_TRACE("arguments:" + shown);
        const TCommandLine result = ParseCommandLine(c.arguments);
        EXPECT_EQ(result.Action, c.action);
        if (c.action == TCommandAction::Fail) {
            const std::string line = CommandLineErrorLine(result).toStdString();
            // With a start position of 0, rfind can match only at the very beginning, so this is a
            // starts-with check.
            EXPECT_EQ(line.rfind("nimgame: ", 0), 0u) << line;
            EXPECT_NE(line.find(c.errorPart), std::string::npos) << line;
            EXPECT_NE(line.find(" (see 'nimgame --help')"), std::string::npos) << line;
            // This c hides the case of the same name. Where char is signed, the UTF-8 bytes of a
            // letter such as é are negative, and the test for c >= 0 keeps them from counting as
            // control characters. DEL and the C1 controls pass this loop; the expected parts in
            // the table cover those.
            for (const char c : line) {
                EXPECT_FALSE(c >= 0 && c < 0x20) << "a control character in " << line;
            }
        }
    }
}

TEST(ParseCommandLine, KeepsThePlatformAndDisplayItWasGiven) {
    const std::vector<const char*> arguments = {"-reverse", "--platform", "offscreen", "-display",
                                                ":7"};
    const TCommandLine result = ParseCommandLine(arguments);
    EXPECT_EQ(result.Platform, "offscreen");
    EXPECT_EQ(result.Display, ":7");
    // The settings are empty here, so only the command line's own options can name a display.
    EXPECT_TRUE(NamesADisplay({}, result));
    EXPECT_FALSE(NamesADisplay({}, ParseCommandLine(std::vector<const char*>{"-reverse"})));
}

TEST(StartUpLines, NamedPlatformsAreTheCommandLinesOrElseTheEnvironments) {
    const TCommandLine none;
    const TCommandLine platformGiven = ParseCommandLine(std::vector{"-platform", "offscreen"});
    using Names = std::vector<std::string>;
    // The settings come in the order DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM. Display addresses
    // alone name no platform.
    EXPECT_EQ(NamedPlatforms({":1", "wl", std::nullopt}, none), Names{});
    EXPECT_EQ(NamedPlatforms({}, platformGiven), Names{"offscreen"});
    // The command line's platform replaces the environment's list; it is not added to it.
    EXPECT_EQ(NamedPlatforms({std::nullopt, std::nullopt, "wayland;xcb"}, platformGiven),
              Names{"offscreen"});
    // A semicolon parts the names, and their order is kept.
    EXPECT_EQ(NamedPlatforms({std::nullopt, std::nullopt, "wayland;xcb"}, none),
              (Names{"wayland", "xcb"}));
}

TEST(StartUpLines, NameTheSettingsTheyFound) {
    const TCommandLine platformGiven = ParseCommandLine(std::vector{"-platform", "xcb"});
    // Only the option that was given is shown, while each of the three variables appears either
    // with its quoted value or as unset.
    EXPECT_EQ(DisplayFailureLine({":9", std::nullopt, "xcb"}, platformGiven).toStdString(),
              "nimgame: cannot open the display (-platform 'xcb', DISPLAY=':9', WAYLAND_DISPLAY "
              "unset, QT_QPA_PLATFORM='xcb'); check these settings or start NIM from a desktop "
              "session.");
    // The newline here and the escape character in the next call's WAYLAND_DISPLAY check that
    // values from both sources are escaped.
    const TCommandLine displayGiven = ParseCommandLine(std::vector{"-display", ":7\n"});
    EXPECT_EQ(
        DisplayFailureLine({std::nullopt, "wl\x1b", std::nullopt}, displayGiven).toStdString(),
        "nimgame: cannot open the display (-display ':7\\n', DISPLAY unset, "
        "WAYLAND_DISPLAY='wl\\x1b', QT_QPA_PLATFORM unset); check these settings or start "
        "NIM from a desktop session.");
    EXPECT_TRUE(NoDisplayLine().contains("DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset"));
    EXPECT_EQ(PlatformPluginFailureLine("no\nsuch", "xcb, offscreen").toStdString(),
              "nimgame: the platform plugin 'no\\nsuch' could not be loaded (available platforms: "
              "xcb, offscreen); choose one with -platform or QT_QPA_PLATFORM.");
}

std::vector<QString>& ReceivedMessages() {
    // Built on first use, and kept outside the handler because a Qt message handler is a plain
    // function pointer that can carry no state of its own.
    static std::vector<QString> received;
    return received;
}

void RecordMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    ReceivedMessages().push_back(text);
}

// A platform plugin's warning waits until the display is open (the guard goes); others pass at
// once.
TEST(DisplayOpenGuard, ShowsThePlatformWarningsItHeldOnceTheDisplayIsOpen) {
    // The recorder is in place before the guard is made and stays until after it has gone, so it
    // also receives what the guard releases as its scope closes.
    const QtMessageHandler before = qInstallMessageHandler(&RecordMessage);
    {
        const TDisplayOpenGuard guard([] { return u"nimgame: cannot open the display"_qs; },
                                      {"xcb"}, &PlatformPluginFailureLine);
        // The category decides: "qt.qpa.plugin" is held back, "nim.other" goes straight through.
        QMessageLogger(nullptr, 0, nullptr, "qt.qpa.plugin").warning("first plugin failed");
        QMessageLogger(nullptr, 0, nullptr, "nim.other").warning("not the platform's");
        EXPECT_EQ(ReceivedMessages(), std::vector<QString>{"not the platform's"});
    }
    // The held warning comes second although it was issued first. Comparing the whole list also
    // shows that the failure line given to the guard was not sent as a message.
    EXPECT_EQ(ReceivedMessages(),
              (std::vector<QString>{"not the platform's", "first plugin failed"}));
    // The checks above are EXPECTs, which do not leave the test, so the earlier handler is put
    // back even when one of them fails.
    qInstallMessageHandler(before);
}

}  // namespace
