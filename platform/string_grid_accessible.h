// Where assistive technology finds an open cell editor of a TStringGrid: in the cell it edits. The
// editor is a child of the grid's viewport, a plain widget that Qt's interface for the table does
// not count among its children: each time a screen reader asked where the focused editor sits, Qt
// printed "QAccessibleTable::indexOfChild Fix my children ... QAccessible::Client". The viewport's
// accessible parent is therefore the grid's current cell, the one an open editor edits, which
// answers for it without complaint; the editor keeps Qt's own interface for a line editor, as the
// viewport's child (a screen reader ignores the focus of an object that is no child of its
// parent). Installed through the program's one accessibility factory (ui/accessible_factory.h).
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

QAccessibleInterface* StringGridAccessibleFactory(const QString& key, QObject* object);
