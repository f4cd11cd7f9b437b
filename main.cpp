// NIM's start-up: the application, the setup dialog (hidden until New Game asks for it), the main
// window, then the event loop. Closing the main window ends the program; nothing is saved.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "setup/U_Setup.h"
#include "ui/U_Main.h"

namespace {

bool DisplayAvailable() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!DisplayAvailable()) {
        std::fputs(
            "nim: no display is available (DISPLAY and WAYLAND_DISPLAY are unset); "
            "start NIM from a desktop session.\n",
            stderr);
        return 1;
    }
    QApplication Application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("NIM"));
    QApplication::setApplicationVersion(QStringLiteral(NIM_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("io.github.nim_desktop.nim"));

    TSetupDlg SetupDlg;
    TForm1 Form1(SetupDlg);
    Form1.show();
    return QApplication::exec();
}
