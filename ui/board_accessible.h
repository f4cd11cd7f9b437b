// How assistive technology sees the board panel: as the board, whose accessible children are the
// tokens on it, row by row and left to right within a row. Each token is a check box named by its
// place ("Row 3, token 2", with ", selected" while it is selected), placed on the screen where it
// is painted, and pressed (or toggled) as a left click on it does. A token's interface knows only
// its place, the row and the position in that row's list, and looks its token up at every call:
// it never outlives the board it was made for. The board's interface keeps the token interfaces it
// handed out registered with Qt's accessibility cache, one per place, and deletes them when the
// panel goes. While assistive technology listens, a token that leaves the board is told gone (a
// child removed) while its interface still answers, and that interface is deleted at the next
// change of the board unless its place holds a token again: a later question about it finds no
// interface, which Qt's AT-SPI bridge passes over in silence, rather than an invalid one, which it
// answers with a warning on standard error. While nobody listens, the interfaces stay, and one
// whose place has left the board reports itself invalid.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class TBoardPanel;

// The factory for QAccessible::installFactory: the board's interface for a TBoardPanel.
QAccessibleInterface* BoardAccessibleFactory(const QString& key, QObject* object);

// Reports to assistive technology what changed on the panel's board since the last call: each
// place that lost its token as a child removed, each place that gained one as a child added, and
// each token whose selection changed as a change of its checked state. It keeps track of the board
// even while nobody listens, so that a listener that attaches mid-game hears only what changes
// from then on.
void AnnounceBoardChanges(TBoardPanel& panel);
