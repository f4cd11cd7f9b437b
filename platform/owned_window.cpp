// Handing a window to its owner and back: the transient parent set before the window is mapped
// and dropped once it is hidden, and the keyboard focus given back to the owner.
#include "platform/owned_window.h"

#include <QWidget>
#include <QWindow>

void AttachToOwner(QWidget& window, QWidget& owner) {
    if (window.windowHandle() == nullptr) {
        return;
    }
    owner.winId();  // the owner's native window, made if it is not there yet
    window.windowHandle()->setTransientParent(owner.windowHandle());
}

void DetachFromOwner(QWidget& window) {
    if (QWindow* handle = window.windowHandle()) {
        handle->setTransientParent(nullptr);
    }
}

void ReturnFocusToOwner(QWidget* owner) {
    if (owner != nullptr && owner->isVisible()) {
        owner->activateWindow();
    }
}

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}
