// TAnchorLayout places child widgets at fixed design positions and keeps each one's distance to
// the sides of the parent it is anchored to: anchored left and right it stretches with the parent,
// anchored right only it follows the right edge, and so on. The design size is also the smallest
// size the layout allows, so no control ever overlaps another.
#pragma once

#include <QLayout>
#include <QRect>
#include <memory>
#include <vector>

enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;

class TAnchorLayout : public QLayout {
  public:
    TAnchorLayout(QWidget* parent, QSize designSize);
    ~TAnchorLayout() override;

    // Adds a child of the parent at its design rectangle.
    void AddControl(QWidget* control, QRect designRect, TAnchors anchors);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override { return designSize_; }
    QSize minimumSize() const override { return designSize_; }
    void setGeometry(const QRect& rect) override;

  private:
    struct Placed {
        std::unique_ptr<QLayoutItem> Item;
        QRect DesignRect;
        TAnchors Anchors;
    };
    QSize designSize_;
    std::vector<Placed> placed_;
};
