// A window that belongs to another one (a dialog, a window beside the game) without being held
// inside it. While shown, the owner's window is its transient parent, so that window managers
// keep the two together; once hidden it lets go of the owner, and the keyboard focus goes back to
// the owner, which without a window manager nothing else would give it. FrameMargins are
// what a window's frame adds around it, for placing a window whose own frame is not known yet.
#pragma once

#include <QMargins>

class QWidget;

// From the window's showEvent, before it is mapped: owner, a top-level widget, becomes the
// transient parent of the window's native window. Nothing happens while the window has none.
void AttachToOwner(QWidget& window, QWidget& owner);

// From the window's hideEvent, after the base class's: the window has no transient parent any
// more. Qt counts a window as active while a transient child of it holds the focus, and would then
// not activate the owner again.
void DetachFromOwner(QWidget& window);

// The owner, when there is one and it is shown, becomes the active window again.
void ReturnFocusToOwner(QWidget* owner);

// The frame's width on each side of the window (the title bar on top); none until the window
// manager has framed it.
QMargins FrameMargins(const QWidget& window);
