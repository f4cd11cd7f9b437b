// The help window's controls, its size and its one-per-owner rule.
#include "ui/help_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/help_text.h"

namespace {

constexpr QSize DefaultSize{600, 640};
constexpr QSize SmallestSize{240, 160};

}  // namespace

THelpWindow::THelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("NIM Help"));

    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("HelpText"));
    text_->setOpenExternalLinks(true);
    text_->setHtml(HelpHtml(QCoreApplication::applicationVersion()));
    text_->setAccessibleName(QStringLiteral("Help"));
    text_->setAccessibleDescription(
        QStringLiteral("The rules of NIM, how to play by mouse and keyboard, every key, and about "
                       "NIM"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("HelpButtons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addWidget(buttons);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    setMinimumSize(SmallestSize);
    QSize size = DefaultSize;
    if (const QScreen* screen = this->screen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    resize(size);
    text_->setFocus();
}

void THelpWindow::ShowAndRaise() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// The owner's window becomes the transient parent before the help's window is mapped.
void THelpWindow::showEvent(QShowEvent* event) {
    if (QWidget* owner = parentWidget(); owner && windowHandle()) {
        owner->window()->winId();
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    QWidget::showEvent(event);
}

// Hidden, the help lets go of its owner (Qt counts a window as active while a transient child of
// it holds the focus, and would not activate it again), then gives it the keyboard: without a
// window manager nothing else would.
void THelpWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (QWindow* window = windowHandle()) {
        window->setTransientParent(nullptr);
    }
    if (QWidget* owner = parentWidget(); owner && owner->isVisible()) {
        owner->activateWindow();
    }
}

THelpWindow& ShowHelpWindow(QWidget& owner) {
    auto* window = owner.findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = new THelpWindow(&owner);
    }
    window->ShowAndRaise();
    return *window;
}
