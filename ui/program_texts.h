// The program's own names and texts outside its windows: the application's name (which X11 window
// managers also get as the window's class, WM_CLASS, and which the menu entry's StartupWMClass
// names), its desktop file's name, what `nimgame --help` and `nimgame --version` print, and where
// to report a problem (the help window's about part names the same address). The texts go through
// the translation system like every text a player reads.
#pragma once

#include <QString>

inline constexpr char ApplicationName[] = "NIM";
inline constexpr char DesktopFileName[] = "io.github.nim_desktop.nim";
inline constexpr char IssuesAddress[] = "https://github.com/nim-desktop/nimgame/issues";

QString UsageText();
QString VersionLine(const QString& version);
