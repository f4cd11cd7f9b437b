// The command line's rules and the display settings. The table of Qt's options follows what Qt 6
// reads itself: QGuiApplication (platform, theme, plugins, window geometry, title and icon,
// session, style, reverse), QApplication (style sheet, widget count) and the X11 platform plugin
// (display, instance name, visual, pointer grabs).
#include "platform/command_line.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

// Turns the program's arguments and three environment variables into plain values, and quotes user
// text for messages. ParseCommandLine checks the arguments in order against the two tables below
// and stops at the first that is wrong or asks for help or the version. ReadDisplayEnvironment
// takes a snapshot of the variables, which NamedPlatforms and NamesADisplay combine with the
// parsed line without reading the environment themselves.
struct TQtOption {
    std::string_view Name;  // without its leading dash
    bool TakesArgument;
};

// The flag decides whether ParseCommandLine skips the next argument. Were it false for "style",
// "-style fusion" would fail with "fusion" as an unexpected argument.
constexpr std::array QtOptions = {
    TQtOption{"platform", true},
    TQtOption{"platformpluginpath", true},
    TQtOption{"platformtheme", true},
    TQtOption{"plugin", true},
    TQtOption{"qwindowgeometry", true},
    TQtOption{"geometry", true},
    TQtOption{"qwindowtitle", true},
    TQtOption{"title", true},
    TQtOption{"qwindowicon", true},
    TQtOption{"icon", true},
    TQtOption{"session", true},
    TQtOption{"style", true},
    TQtOption{"stylesheet", true},
    TQtOption{"display", true},
    TQtOption{"name", true},
    TQtOption{"visual", true},
    TQtOption{"reverse", false},
    TQtOption{"testability", false},
    TQtOption{"widgetcount", false},
    TQtOption{"nograb", false},
    TQtOption{"dograb", false},
};

// Options Qt also reads in the form -option=value.
constexpr std::array QtAttachedOptions = {std::string_view{"style="},
                                          std::string_view{"stylesheet="},
                                          std::string_view{"qmljsdebugger="}};

// Starts from a fresh result, so a platform or display read earlier on the line is dropped.
TCommandLine Failure(TCommandError error, std::string_view culprit) {
    TCommandLine result;
    result.Action = TCommandAction::Fail;
    result.Error = error;
    result.Culprit = culprit;
    return result;
}

// The option's name without its dashes, as Qt reads it: one or two leading dashes.
std::string_view QtOptionName(std::string_view argument) {
    // The caller must have ruled out arguments without a dash, since remove_prefix may not go past
    // the end. A third dash stays in the name, so "---style" matches no option.
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return argument;
}

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    // Copied because a later change to the environment may overwrite getenv's storage.
    return std::string(value);
}

std::string Escape(unsigned int code, bool wide) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), wide ? "\\u%04x" : "\\x%02x", code);
    return text.data();
}

// The text with its control characters written as escapes; with quotes, the backslash and the
// single quote too, so that the text can stand between single quotes.
std::string Escaped(std::string_view text, bool quotes) {
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (byte == '\n') {
            escaped += "\\n";
        } else if (byte == '\t') {
            escaped += "\\t";
        } else if (byte == '\r') {
            escaped += "\\r";
        } else if (quotes && (byte == '\\' || byte == '\'')) {
            escaped += '\\';
            escaped += static_cast<char>(byte);
        } else if (byte < 0x20 || byte == 0x7f) {
            escaped += Escape(byte, false);
        } else if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {  // a C1 control in UTF-8
            escaped += Escape(next, true);
            ++i;
        } else {
            escaped += static_cast<char>(byte);
        }
    }
    return escaped;
}

}  // namespace

TCommandLine ParseCommandLine(std::span<const char* const> arguments) {
    TCommandLine result;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i] != nullptr ? arguments[i] : "";
        if (optionsEnded || !argument.starts_with('-') || argument == "-") {
            return Failure(TCommandError::UnexpectedArgument, argument);
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help" || argument == "-h" || argument == "--version") {
            if (result.Action == TCommandAction::Run) {
                result.Action = argument == "--version" ? TCommandAction::ShowVersion
                                                        : TCommandAction::ShowHelp;
            }
            continue;
        }
        const std::string_view name = QtOptionName(argument);
        if (std::ranges::any_of(QtAttachedOptions, [name](std::string_view prefix) {
                return name.starts_with(prefix);
            })) {
            continue;
        }
        const auto option = std::ranges::find(QtOptions, name, &TQtOption::Name);
        if (option == QtOptions.end()) {
            return Failure(TCommandError::UnknownOption, argument);
        }
        if (!option->TakesArgument) {
            continue;
        }
        if (i + 1 == arguments.size()) {
            return Failure(TCommandError::MissingArgument, argument);
        }
        const char* value = arguments[++i];
        if (name == "platform") {
            result.Platform = value;
        } else if (name == "display") {
            result.Display = value;
        }
    }
    return result;
}

std::string Quoted(std::string_view text) {
    return "'" + Escaped(text, true) + "'";
}

std::string ControlsEscaped(std::string_view text) {
    return Escaped(text, false);
}

TDisplayEnvironment ReadDisplayEnvironment() {
    return {Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("QT_QPA_PLATFORM")};
}

std::vector<std::string> NamedPlatforms(const TDisplayEnvironment& environment,
                                        const TCommandLine& commandLine) {
    // The command line replaces the variable's whole list, and its value is not split at
    // semicolons.
    if (commandLine.Platform) {
        return {*commandLine.Platform};
    }
    std::vector<std::string> named;
    // A named copy, because the view below needs the text to outlive this statement.
    const std::string platforms = environment.QpaPlatform.value_or("");
    std::string_view rest = platforms;
    while (!rest.empty()) {
        // Without a semicolon find gives npos, which min turns into the rest's length.
        // "wayland;xcb" cuts at 7, drops 8 characters, then takes "xcb" whole.
        const std::size_t end = std::min(rest.find(';'), rest.size());
        named.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return named;
}

bool NamesADisplay(const TDisplayEnvironment& environment, const TCommandLine& commandLine) {
    // Tests presence, not content: even an empty -platform argument counts.
    return environment.Display || environment.WaylandDisplay || environment.QpaPlatform ||
           commandLine.Platform || commandLine.Display;
}
