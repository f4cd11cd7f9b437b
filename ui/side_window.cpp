// The side windows' shared behaviour: closing keys, the game's keys, first size and place, and the
// hand-over of the keyboard between a side window and the game window it belongs to.
#include "ui/side_window.h"

#include <QAction>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "platform/owned_window.h"
#include "platform/window_placement.h"

TSideWindow::TSideWindow(QWidget* owner)
    : QWidget(owner, Qt::Window),
      ownKeys_{QKeySequence(Qt::Key_Tab), QKeySequence(Qt::Key_Backtab),
               QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Return),
               QKeySequence(Qt::Key_Enter)} {
    AddClosingKey(QKeySequence(Qt::Key_Escape));
}

void TSideWindow::ShowAndRaise() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TSideWindow::AddClosingKey(const QKeySequence& key) {
    ownKeys_ << key;
    connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
}

void TSideWindow::SetFirstSize(QSize designSize, QSize smallestSize) {
    QSize size = designSize;
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        smallestSize = SmallestWindowSize(smallestSize, available);
        size = size.boundedTo(available.size() * 9 / 10);
    }
    setMinimumSize(smallestSize);
    resize(size.expandedTo(smallestSize));
}

// The owner's window becomes the transient parent before this window is mapped. A window given
// no place of its own (none kept, none chosen) first opens beside the game rather than over it.
void TSideWindow::showEvent(QShowEvent* event) {
    if (QWidget* owner = parentWidget(); owner && windowHandle()) {
        QWidget* game = owner->window();
        AttachToOwner(*this, *game);
        TakeGameKeys(*game);
        if (!testAttribute(Qt::WA_Moved) && game->isVisible()) {
            PlaceBesideGame();
        }
    }
    QWidget::showEvent(event);
}

// The game's key actions answer here as well (a widget holds an action once, however often it is
// added), but for those bound to a key of the window's own.
void TSideWindow::TakeGameKeys(const QWidget& game) {
    for (QAction* action : game.actions()) {
        const QList<QKeySequence> keys = action->shortcuts();
        if (std::none_of(keys.begin(), keys.end(),
                         [this](const QKeySequence& key) { return ownKeys_.contains(key); })) {
            addAction(action);
        }
    }
}

// The game's own frame stands in for this window's, which the window manager adds only once the
// window is mapped.
void TSideWindow::PlaceBesideGame() {
    const QWidget* owner = parentWidget();
    QWidget* game = owner != nullptr ? owner->window() : nullptr;
    const QScreen* screen = game != nullptr ? game->screen() : nullptr;
    if (screen == nullptr) {
        return;
    }
    QList<QRect> others;
    for (const TSideWindow* other : game->findChildren<TSideWindow*>()) {
        if (other != this && other->isVisible()) {
            others << other->frameGeometry();
        }
    }
    move(PlaceBeside(size().grownBy(FrameMargins(*game)), game->frameGeometry(),
                     screen->availableGeometry(), others));
}

// Hidden, the window lets go of its owner, then gives it the keyboard.
void TSideWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    DetachFromOwner(*this);
    ReturnFocusToOwner(parentWidget());
}
