// A Qt program's command line and display settings. ParseCommandLine reads the arguments before
// Qt sees them: --help and --version, which need no display; the options Qt's application, its
// widgets and its X11 platform plugin take (one or two leading dashes, with their argument where
// they take one), which pass through to Qt untouched; and everything else, which is an error, the
// first argument at fault kept for the program to name. Quoted writes what the user typed on one
// line, control characters escaped; ControlsEscaped escapes them in a whole line. The display
// variables are read here too, so that start-up can say what it found. Plain C++: the tests read
// it without a display. The lines the program prints are its own (ui/program_texts.h).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class TCommandAction {
    Run,          // start the game; Qt's options stay in the arguments for Qt
    ShowHelp,     // print the usage on standard output, exit 0
    ShowVersion,  // print the version line on standard output, exit 0
    Fail,         // name Error and Culprit in one line on standard error, exit UsageErrorExitCode
};

enum class TCommandError {
    None,
    UnknownOption,       // an option neither the program's nor Qt's
    MissingArgument,     // one of Qt's options that takes an argument, last on the line
    UnexpectedArgument,  // anything not an option, or anything after "--"
};

inline constexpr int UsageErrorExitCode = 2;
// The program could not do what it was asked: no display, one it cannot open, or its output lost.
inline constexpr int FailureExitCode = 1;

struct TCommandLine {
    TCommandAction Action = TCommandAction::Run;
    TCommandError Error = TCommandError::None;
    std::string Culprit;                  // the argument at fault, as typed, for Fail
    std::optional<std::string> Platform;  // the argument of -platform, if given
    std::optional<std::string> Display;   // the argument of -display, if given
};

// The arguments after the program's name. Of --help and --version, the first given counts; an
// argument at fault anywhere, beside them too, makes the action Fail.
TCommandLine ParseCommandLine(std::span<const char* const> arguments);

// Text as the user typed it, in single quotes, on one line: control characters (C0, DEL and C1)
// written as escapes (\n, \t, \r, \xNN, \u0085), the backslash and the quote escaped too.
std::string Quoted(std::string_view text);

// Text on one line, as it is but for its control characters, which are written as Quoted writes
// them: for a whole line that may hold what the user named (a path, a key), quoted or not.
std::string ControlsEscaped(std::string_view text);

// The display variables as the environment holds them; an empty value counts as unset.
struct TDisplayEnvironment {
    std::optional<std::string> Display;         // DISPLAY
    std::optional<std::string> WaylandDisplay;  // WAYLAND_DISPLAY
    std::optional<std::string> QpaPlatform;     // QT_QPA_PLATFORM
};

TDisplayEnvironment ReadDisplayEnvironment();

// The platform plugins the user named, in the order Qt tries them: -platform, or else the
// entries of QT_QPA_PLATFORM ("wayland;xcb").
std::vector<std::string> NamedPlatforms(const TDisplayEnvironment& environment,
                                        const TCommandLine& commandLine);

// Whether the environment or the command line names a display or platform for Qt to open.
bool NamesADisplay(const TDisplayEnvironment& environment, const TCommandLine& commandLine);
