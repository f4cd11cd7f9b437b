// What assistive technology finds of a TStringGrid: each cell named by what it shows, and an open
// cell editor in the cell it edits.
//
// A cell paints at most the first 256 UTF-16 units of its text (string_grid.cpp), and Qt's
// interface for a cell would name it by the whole text: a paste of megabytes would reach a screen
// reader whole, at every question. A cell whose text is longer than it shows is named by what it
// shows and the number of characters (code points) after it ("5555… and 2,999,744 more
// characters", a translated text). The names are kept as the cells' accessible texts from the
// first time assistive technology asks about the grid, and follow every change of a cell from then
// on; a grid nobody asks about pays nothing.
//
// The editor is a child of the grid's viewport, a plain widget that Qt's interface for the table
// does not count among its children: each time a screen reader asked where the focused editor
// sits, Qt printed "QAccessibleTable::indexOfChild Fix my children ... QAccessible::Client". The
// viewport's accessible parent is therefore the grid's current cell, the one an open editor edits,
// which answers for it without complaint; the editor keeps Qt's own interface for a line editor,
// as the viewport's child (a screen reader ignores the focus of an object that is no child of its
// parent). Installed through the program's one accessibility factory (ui/accessible_factory.h).
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

QAccessibleInterface* StringGridAccessibleFactory(const QString& key, QObject* object);
