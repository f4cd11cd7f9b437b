// Window placement: centred on each axis where the window fits, flush with the area's start where
// it does not.
#include "platform/window_placement.h"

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
