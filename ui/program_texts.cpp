// The usage and version texts, in the translation context "CommandLine".
#include "ui/program_texts.h"

#include <QCoreApplication>

#include "platform/command_line.h"

QString UsageText() {
    const QString name = QString::fromLatin1(ProgramName.data(), ProgramName.size());
    return QCoreApplication::translate(
               "CommandLine",
               "Usage: %1 [OPTION]...\n"
               "Play Nim in a desktop window, against a friend or against the computer.\n"
               "\n"
               "  -h, --help     print this help and exit\n"
               "      --version  print the name and version and exit\n"
               "\n"
               "Qt's own options work as in every Qt program, among them -platform NAME,\n"
               "-display DISPLAY, -style STYLE, -stylesheet FILE, -reverse and -qwindowgeometry\n"
               "GEOMETRY. In the game, F1 opens the help window with the rules and every key.\n"
               "\n"
               "Report a problem at %2\n")
        .arg(name, QString::fromLatin1(IssuesAddress));
}

QString VersionLine(const QString& version) {
    return QCoreApplication::translate("CommandLine", "%1 (NIM) %2")
        .arg(QString::fromLatin1(ProgramName.data(), ProgramName.size()), version);
}
