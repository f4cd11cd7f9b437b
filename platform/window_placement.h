// Where a top-level window opens and how small it may be made, as plain functions of its size and
// the screens' available areas (each screen less its panels and docks): centred when it fits,
// otherwise with its top-left corner inside the area so that the title bar and the left side can
// be reached; never required to be larger than the area itself; a second window beside its owner
// and clear of the other windows beside it; and a window's kept place taken again only where its
// title bar can be reached.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// The top-left corner of a window whose frame is frameSize on the given available area.
QPoint PlaceWindow(QSize frameSize, QRect available);

// The window's smallest size: its design size, given way to the available area.
QSize SmallestWindowSize(QSize designSize, QRect available);

// The top-left corner of a window whose frame is frameSize, beside the owner's frame and clear of
// others (the frames of the windows already beside it): to the owner's right where the area has
// room, or to its left, top-aligned with the owner or else just below or above another window,
// whichever lies nearest the owner's top (at each height the right before the left). Where neither
// side has a free place, at the area's left edge (over the owner's left side, where its controls
// are, rather than its right side, where the board lies: a window up to the width of that column
// leaves the board uncovered), at the nearest free height. Where no place inside the area meets
// none of the others, the first of these columns top-aligned with the owner, as if alone.
QPoint PlaceBeside(QSize frameSize, QRect ownerFrame, QRect available,
                   const QList<QRect>& others = {});

// Where a window whose frame was kept at keptFrame opens again, given every screen's available
// area: where it was, while its title bar (the frame's top titleBarHeight pixels, its whole width)
// lies within the areas; otherwise moved the least way that puts the title bar inside the area the
// frame overlaps most (a window wider than the area at its left edge). None when the frame lies on
// no area at all (a screen since unplugged, say): the window then needs a place of its own.
std::optional<QPoint> PlaceKeptWindow(QRect keptFrame, int titleBarHeight,
                                      const QList<QRect>& areas);
