// The keeper is an event filter owned by its window: it restores the kept geometry once and saves
// the geometry the window has whenever it is shown, moved or resized while shown.
#include "ui/window_place_keeper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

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

bool OnAScreen(const QRect& place) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        return screen->availableGeometry().intersects(place);
    });
}

}  // namespace

bool KeepWindowPlace(QWidget& window, TUserSettings& settings, TKeptWindow which) {
    bool placed = false;
    if (const std::optional<QRect> place = settings.WindowPlace(which)) {
        const QSize size = place->size().expandedTo(window.minimumSize());
        placed = OnAScreen(*place);
        if (placed) {
            window.setGeometry(QRect(place->topLeft(), size));
        } else {
            window.resize(size);
        }
    }
    window.installEventFilter(new TWindowPlaceKeeper(window, settings, which));
    return placed;
}
