// The program's own names and the texts it prints outside its windows: the application's name
// (which X11 window managers also get as the window's class, WM_CLASS, and which the menu entry's
// StartupWMClass names), its desktop file's name, what `nimgame --help` and `nimgame --version`
// print, the one-line errors of the command line and of start-up, and where to report a problem
// (the help window's about part names the same address). The texts go through the translation
// system like every text a player reads; each line comes without its newline.
#pragma once

#include <QString>
#include <string_view>

#include "platform/command_line.h"

inline constexpr std::string_view ProgramName = "nimgame";
inline constexpr char ApplicationName[] = "NIM";
inline constexpr char DesktopFileName[] = "io.github.nim_desktop.nim";
inline constexpr char IssuesAddress[] = "https://github.com/nim-desktop/nimgame/issues";

QString UsageText();
QString VersionLine(const QString& version);

// The error of a command line whose action is Fail, naming what was typed.
QString CommandLineErrorLine(const TCommandLine& commandLine);

// Nothing names a display; a display is named but Qt cannot open it; the platform plugin named is
// not one Qt has (available: Qt's list, as Qt gives it); standard output could not be written.
QString NoDisplayLine();
QString DisplayFailureLine(const TDisplayEnvironment& environment, const TCommandLine& commandLine);
QString PlatformPluginFailureLine(const QString& plugin, const QString& available);
QString WriteErrorLine(const QString& reason);
