// The one accessibility factory of the program, installed once at start-up (main.cpp, and the
// tests' main): the interfaces of the board panel (ui/board_accessible.h), of the announcer
// (ui/announcer.h) and of the string grid's viewport (platform/string_grid_accessible.h). Qt asks
// it before its own for every object it makes an interface for.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

QAccessibleInterface* NimAccessibleFactory(const QString& key, QObject* object);
