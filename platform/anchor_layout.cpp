// Anchored placement: each side keeps its design distance to the parent's side it is anchored to.
#include "platform/anchor_layout.h"

#include <QWidget>
#include <QWidgetItem>

namespace {

// One axis: the start and length of a control whose design span is [start, start + length) in a
// parent of designExtent, now extent long.
std::pair<int, int> Place(int start, int length, int designExtent, int extent, bool nearAnchor,
                          bool farAnchor) {
    // The gap kept on the far side. A control at 10, 80 long, in a parent designed 200 wide has
    // 200 - (10 + 80) = 110.
    const int farDistance = designExtent - (start + length);
    // Held at both ends, the start stays and the length takes up the change: at extent 260 the
    // example becomes 260 - 110 - 10 = 140 long. With the far anchor alone it keeps its 80 and
    // starts at 260 - 110 - 80 = 70.
    if (nearAnchor && farAnchor) {
        return {start, extent - farDistance - start};
    }
    if (farAnchor) {
        return {extent - farDistance - length, length};
    }
    // Near anchor alone, or no anchor at all: the design place, whatever the extent.
    return {start, length};
}

}  // namespace

TAnchorLayout::TAnchorLayout(QWidget* parent, QSize designSize)
    : QLayout(parent), designSize_(designSize) {
    setContentsMargins(0, 0, 0, 0);
}

TAnchorLayout::~TAnchorLayout() = default;

void TAnchorLayout::AddControl(QWidget* control, QRect designRect, TAnchors anchors) {
    addChildWidget(control);
    // The item is only a handle: the widget itself stays owned by its parent widget, so dropping
    // the item does not delete the control.
    placed_.push_back({std::make_unique<QWidgetItem>(control), designRect, anchors});
    invalidate();
}

// The layout takes ownership. The item's geometry at this moment becomes its design place, so it
// has to be set before the item is added.
void TAnchorLayout::addItem(QLayoutItem* item) {
    placed_.push_back({std::unique_ptr<QLayoutItem>(item), item->geometry(), akLeft | akTop});
}

QLayoutItem* TAnchorLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? placed_[index].Item.get() : nullptr;
}

QLayoutItem* TAnchorLayout::takeAt(int index) {
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    // Ownership passes to the caller, so the pointer is released before the erase, which would
    // otherwise delete the item.
    QLayoutItem* item = placed_[index].Item.release();
    placed_.erase(placed_.begin() + index);
    return item;
}

int TAnchorLayout::count() const {
    return static_cast<int>(placed_.size());
}

void TAnchorLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    for (const Placed& placed : placed_) {
        const QRect& design = placed.DesignRect;
        // Widths and heights are used rather than right() and bottom(), which in QRect lie one
        // pixel short of the true edge.
        const auto [left, width] =
            Place(design.left(), design.width(), designSize_.width(), rect.width(),
                  placed.Anchors & akLeft, placed.Anchors & akRight);
        const auto [top, height] =
            Place(design.top(), design.height(), designSize_.height(), rect.height(),
                  placed.Anchors & akTop, placed.Anchors & akBottom);
        const QRect target(rect.left() + left, rect.top() + top, width, height);
        // A widget is placed directly, because QWidgetItem::setGeometry leaves a hidden widget
        // where it is.
        if (QWidget* control = placed.Item->widget()) {
            control->setGeometry(target);
        } else {
            placed.Item->setGeometry(target);
        }
    }
}
