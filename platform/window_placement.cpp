// Window placement: centred on each axis where the window fits, flush with the area's start where
// it does not; a second window beside its owner, clear of the others, or else over the owner's
// left side; a kept place moved only as far as its title bar needs.
#include "platform/window_placement.h"

#include <QRegion>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

int PlaceOnAxis(int length, int areaStart, int areaLength) {
    return length <= areaLength ? areaStart + (areaLength - length) / 2 : areaStart;
}

// As near to wanted as a length can start and still end inside the area; the area's start when it
// is too long for it.
int KeptWithin(int wanted, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(wanted, areaStart + areaLength - length));
}

qint64 AreaOf(const QRect& rect) {
    return rect.isEmpty() ? 0 : qint64{rect.width()} * rect.height();
}

}  // namespace

QPoint PlaceWindow(QSize frameSize, QRect available) {
    return {PlaceOnAxis(frameSize.width(), available.left(), available.width()),
            PlaceOnAxis(frameSize.height(), available.top(), available.height())};
}

QSize SmallestWindowSize(QSize designSize, QRect available) {
    return designSize.boundedTo(available.size());
}

QPoint PlaceBeside(QSize frameSize, QRect ownerFrame, QRect available, const QList<QRect>& others) {
    std::vector<int> sides;
    if (ownerFrame.right() + 1 + frameSize.width() <= available.right() + 1) {
        sides.push_back(ownerFrame.right() + 1);
    }
    if (ownerFrame.left() - frameSize.width() >= available.left()) {
        sides.push_back(ownerFrame.left() - frameSize.width());
    }

    const int ownerTop =
        KeptWithin(ownerFrame.top(), frameSize.height(), available.top(), available.height());
    std::vector<int> tops{ownerTop};
    for (const QRect& other : others) {
        tops.push_back(other.bottom() + 1);
        tops.push_back(other.top() - frameSize.height());
    }
    std::stable_sort(tops.begin(), tops.end(), [ownerTop](int a, int b) {
        return std::abs(a - ownerTop) < std::abs(b - ownerTop);
    });

    const auto free = [&](int left, int top) {
        const QRect place(QPoint(left, top), frameSize);
        return available.contains(place) &&
               std::none_of(others.begin(), others.end(),
                            [&place](const QRect& other) { return other.intersects(place); });
    };
    for (const int top : tops) {
        for (const int left : sides) {
            if (free(left, top)) {
                return {left, top};
            }
        }
    }
    for (const int top : tops) {
        if (free(available.left(), top)) {
            return {available.left(), top};
        }
    }
    return {sides.empty() ? available.left() : sides.front(), ownerTop};
}

std::optional<QPoint> PlaceKeptWindow(QRect keptFrame, int titleBarHeight,
                                      const QList<QRect>& areas) {
    const QRect titleBar(keptFrame.topLeft(),
                         QSize(keptFrame.width(), std::max(titleBarHeight, 1)));
    QRegion unreachable(titleBar);
    for (const QRect& area : areas) {
        unreachable -= area;
    }
    if (unreachable.isEmpty()) {
        return keptFrame.topLeft();
    }

    const auto overlap = [&keptFrame](const QRect& area) { return AreaOf(area & keptFrame); };
    const auto most =
        std::max_element(areas.begin(), areas.end(),
                         [&](const QRect& a, const QRect& b) { return overlap(a) < overlap(b); });
    if (most == areas.end() || overlap(*most) == 0) {
        return std::nullopt;
    }
    return QPoint(KeptWithin(keptFrame.left(), keptFrame.width(), most->left(), most->width()),
                  KeptWithin(keptFrame.top(), titleBar.height(), most->top(), most->height()));
}
