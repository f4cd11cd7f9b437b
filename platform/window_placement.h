// Where a top-level window opens and how small it may be made, as plain functions of its size and
// the screen's available area (the screen less panels and docks): centred when it fits, otherwise
// with its top-left corner inside the area so that the title bar and the left side can be reached;
// and never required to be larger than the area itself.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner of a window whose frame is frameSize on the given available area.
QPoint PlaceWindow(QSize frameSize, QRect available);

// The window's smallest size: its design size, given way to the available area.
QSize SmallestWindowSize(QSize designSize, QRect available);

// The top-left corner of a window whose frame is frameSize, beside the owner's frame: to its
// right where the area has room, else to its left, else at the area's left edge (over the owner's
// left side, where its controls are, rather than its right side, where the board lies: a window up
// to the width of that column leaves the board uncovered). Top-aligned with the owner, inside the
// area.
QPoint PlaceBeside(QSize frameSize, QRect ownerFrame, QRect available);
