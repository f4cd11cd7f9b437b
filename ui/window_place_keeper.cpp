// The keeper is an event filter owned by its window: it restores the kept geometry once and saves
// the geometry the window has whenever it is shown, moved or resized while shown. The window's own
// frame is not known before it is shown: its owner's stands in for it, and where the owner has no
// frame either (no window manager), the style's title bar height.
#include "ui/window_place_keeper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "platform/owned_window.h"
#include "platform/window_placement.h"

namespace {

class TWindowPlaceKeeper : public QObject {
  public:
    TWindowPlaceKeeper(QWidget& window, TUserSettings& settings, TKeptWindow which)
        : QObject(&window), window_(window), settings_(settings), which_(which) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &window_ && window_.isVisible() &&
            (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)) {
            settings_.SetWindowPlace(which_, window_.geometry());
        }
        return false;
    }

  private:
    QWidget& window_;
    TUserSettings& settings_;
    TKeptWindow which_;
};

QList<QRect> AvailableAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas << screen->availableGeometry();
    }
    return areas;
}

QMargins OwnersFrame(const QWidget& window) {
    const QWidget* owner = window.parentWidget();
    return owner != nullptr ? FrameMargins(*owner->window()) : QMargins();
}

int TitleBarHeight(const QWidget& window, const QMargins& frame) {
    return frame.top() > 0
               ? frame.top()
               : window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
}

}  // namespace

void KeepWindowPlace(QWidget& window, TUserSettings& settings, TKeptWindow which) {
    if (const std::optional<QRect> place = settings.WindowPlace(which)) {
        const QSize size = place->size().expandedTo(window.minimumSize());
        window.resize(size);
        const QMargins frame = OwnersFrame(window);
        if (const std::optional<QPoint> frameTopLeft =
                PlaceKeptWindow(QRect(place->topLeft(), size).marginsAdded(frame),
                                TitleBarHeight(window, frame), AvailableAreas())) {
            window.setGeometry(QRect(*frameTopLeft + QPoint(frame.left(), frame.top()), size));
        }
    }
    window.installEventFilter(new TWindowPlaceKeeper(window, settings, which));
}
