// NIM's start-up: the command line (help and version need no display, and fail when their output
// is lost), the display check, the application, the translations of the user's language (the lines
// printed on the command line too), the user's kept data (the record of games and the settings,
// read when needed), the setup dialog (hidden until New Game asks for it), the main window, then
// the event loop. Closing the main window ends the program.
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>

#include "platform/command_line.h"
#include "platform/display_open_guard.h"
#include "platform/standard_error.h"
#include "setup/U_Setup.h"
#include "store/user_data.h"
#include "ui/U_Main.h"
#include "ui/accessible_factory.h"
#include "ui/language.h"
#include "ui/program_texts.h"

namespace {

// Writes the text on standard output; a write that fails (a full disk, a closed pipe) is told in
// one line on standard error, as coreutils do. Gives the exit code. A reader that has gone
// (`nimgame --help | true`) makes the write fail with EPIPE rather than end the program by SIGPIPE,
// which would leave no line and no exit code of its own.
int PrintOut(const QString& text) {
    std::signal(SIGPIPE, SIG_IGN);
    std::fputs(text.toLocal8Bit().constData(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        PrintErrorLine(WriteErrorLine(QString::fromLocal8Bit(std::strerror(errno))));
        return FailureExitCode;
    }
    return 0;
}

// The exit code when the program must not go on to open a window.
std::optional<int> HandleCommandLine(const TCommandLine& commandLine) {
    switch (commandLine.Action) {
        case TCommandAction::ShowHelp:
            return PrintOut(UsageText());
        case TCommandAction::ShowVersion:
            return PrintOut(VersionLine(QStringLiteral(NIM_VERSION)) + QLatin1Char('\n'));
        case TCommandAction::Fail:
            PrintErrorLine(CommandLineErrorLine(commandLine));
            return UsageErrorExitCode;
        case TCommandAction::Run:
            break;
    }
    return std::nullopt;
}

// A line printed when the display cannot be opened, made in the user's language: it is made
// while the application is being made, before its translations would be installed, so they are
// installed for the line.
template <typename MakeLine>
auto InUserLanguage(MakeLine makeLine) {
    return [makeLine](const auto&... arguments) {
        std::optional<TTranslations> translations;
        if (QCoreApplication::instance() != nullptr) {
            translations.emplace();
        }
        return makeLine(arguments...);
    };
}

}  // namespace

int main(int argc, char* argv[]) {
    const TCommandLine commandLine =
        ParseCommandLine(std::span<const char* const>(argv, argc).subspan(argc > 0 ? 1 : 0));
    const TDisplayEnvironment environment = ReadDisplayEnvironment();
    if (commandLine.Action != TCommandAction::Run || !NamesADisplay(environment, commandLine)) {
        // The program ends before any display is opened; a core application carries the
        // translations of what it prints.
        QCoreApplication core(argc, argv);
        const TTranslations translations;
        if (const std::optional<int> exitCode = HandleCommandLine(commandLine)) {
            return *exitCode;
        }
        PrintErrorLine(NoDisplayLine());
        return FailureExitCode;
    }
    std::optional<TDisplayOpenGuard> displayOpenGuard(
        std::in_place, InUserLanguage([&environment, &commandLine] {
            return DisplayFailureLine(environment, commandLine);
        }),
        NamedPlatforms(environment, commandLine), InUserLanguage(&PlatformPluginFailureLine));
    QApplication Application(argc, argv);
    displayOpenGuard.reset();
    QApplication::setApplicationName(QString::fromLatin1(ApplicationName));
    QApplication::setApplicationVersion(QStringLiteral(NIM_VERSION));
    QApplication::setDesktopFileName(QString::fromLatin1(DesktopFileName));
    QAccessible::installFactory(&NimAccessibleFactory);
    const TTranslations translations;

    TUserData userData(TUserData::DefaultDataFolder(), TUserData::DefaultSettingsFile());
    TSetupDlg SetupDlg;
    TForm1 Form1(SetupDlg, TNimGame::DefaultComputerPause, &userData);
    Form1.show();
    return QApplication::exec();
}
