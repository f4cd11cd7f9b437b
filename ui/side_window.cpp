// The side windows' shared behaviour: closing keys, first size, and the hand-over of the keyboard
// between a side window and the game window it belongs to.
#include "ui/side_window.h"

#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include "platform/window_placement.h"

TSideWindow::TSideWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    AddClosingKey(QKeySequence(Qt::Key_Escape));
}

void TSideWindow::ShowAndRaise() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TSideWindow::AddClosingKey(const QKeySequence& key) {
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

// The owner's window becomes the transient parent before this window is mapped.
void TSideWindow::showEvent(QShowEvent* event) {
    if (QWidget* owner = parentWidget(); owner && windowHandle()) {
        owner->window()->winId();
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    QWidget::showEvent(event);
}

// Hidden, the window lets go of its owner (Qt counts a window as active while a transient child
// of it holds the focus, and would not activate it again), then gives it the keyboard: without a
// window manager nothing else would.
void TSideWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (QWindow* window = windowHandle()) {
        window->setTransientParent(nullptr);
    }
    if (QWidget* owner = parentWidget(); owner && owner->isVisible()) {
        owner->activateWindow();
    }
}
