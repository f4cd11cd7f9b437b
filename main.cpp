// NIM's start-up: the command line (help and version need no display), the display check, the
// application, the user's kept data (the record of games and the settings, read when needed), the
// setup dialog (hidden until New Game asks for it), the main window, then the event loop. Closing
// the main window ends the program.
#include <QAccessible>
#include <QApplication>
#include <cstdio>
#include <optional>
#include <span>

#include "platform/command_line.h"
#include "platform/display_open_guard.h"
#include "setup/U_Setup.h"
#include "store/user_data.h"
#include "ui/U_Main.h"
#include "ui/accessible_factory.h"

namespace {

// The exit code when the program must not go on to open a window.
std::optional<int> HandleCommandLine(const TCommandLine& commandLine) {
    switch (commandLine.Action) {
        case TCommandAction::ShowHelp:
            std::fputs(UsageText().c_str(), stdout);
            return 0;
        case TCommandAction::ShowVersion:
            std::printf("%s\n", VersionLine(NIM_VERSION).c_str());
            return 0;
        case TCommandAction::Fail:
            std::fprintf(stderr, "%s\n", commandLine.Error.c_str());
            return UsageErrorExitCode;
        case TCommandAction::Run:
            break;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
    const TCommandLine commandLine =
        ParseCommandLine(std::span<const char* const>(argv, argc).subspan(argc > 0 ? 1 : 0));
    if (const std::optional<int> exitCode = HandleCommandLine(commandLine)) {
        return *exitCode;
    }
    const TDisplayEnvironment environment = ReadDisplayEnvironment();
    if (!NamesADisplay(environment, commandLine)) {
        std::fprintf(stderr, "%s\n", NoDisplayLine().c_str());
        return NoDisplayExitCode;
    }
    std::optional<TDisplayOpenGuard> displayOpenGuard(std::in_place,
                                                      DisplayFailureLine(environment, commandLine));
    QApplication Application(argc, argv);
    displayOpenGuard.reset();
    QApplication::setApplicationName(QStringLiteral("NIM"));
    QApplication::setApplicationVersion(QStringLiteral(NIM_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("io.github.nim_desktop.nim"));
    QAccessible::installFactory(&NimAccessibleFactory);

    TUserData userData(TUserData::DefaultDataFolder(), TUserData::DefaultSettingsFile());
    TSetupDlg SetupDlg;
    TForm1 Form1(SetupDlg, TNimGame::DefaultComputerPause, &userData);
    Form1.show();
    return QApplication::exec();
}
