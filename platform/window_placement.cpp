// Window placement: centred on each axis where the window fits, flush with the area's start where
// it does not; a second window beside its owner, or else over the owner's left side.
#include "platform/window_placement.h"

#include <algorithm>

namespace {

int PlaceOnAxis(int length, int areaStart, int areaLength) {
    return length <= areaLength ? areaStart + (areaLength - length) / 2 : areaStart;
}

}  // namespace

QPoint PlaceWindow(QSize frameSize, QRect available) {
    return {PlaceOnAxis(frameSize.width(), available.left(), available.width()),
            PlaceOnAxis(frameSize.height(), available.top(), available.height())};
}

QSize SmallestWindowSize(QSize designSize, QRect available) {
    return designSize.boundedTo(available.size());
}

QPoint PlaceBeside(QSize frameSize, QRect ownerFrame, QRect available) {
    int left = available.left();
    if (ownerFrame.right() + 1 + frameSize.width() <= available.right() + 1) {
        left = ownerFrame.right() + 1;
    } else if (ownerFrame.left() - frameSize.width() >= available.left()) {
        left = ownerFrame.left() - frameSize.width();
    }
    const int lowest = available.bottom() + 1 - frameSize.height();
    const int top = std::max(available.top(), std::min(ownerFrame.top(), lowest));
    return {left, top};
}
