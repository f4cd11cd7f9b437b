// The help window's controls, its size and its one-per-owner rule.
#include "ui/help_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/help_text.h"
#include "ui/window_place_keeper.h"

namespace {

constexpr QSize DefaultSize{600, 640};
constexpr QSize SmallestSize{240, 160};

}  // namespace

THelpWindow::THelpWindow(QWidget* owner) : TSideWindow(owner) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("NIM Help"));

    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("HelpText"));
    text_->setOpenExternalLinks(true);
    text_->setHtml(HelpHtml(QCoreApplication::applicationVersion()));
    text_->setAccessibleName(tr("Help"));
    text_->setAccessibleDescription(
        tr("How to win, the rules of NIM, how to play by mouse and keyboard, every key, and "
           "about NIM"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("HelpButtons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addWidget(buttons);

    SetFirstSize(DefaultSize, SmallestSize);
    text_->setFocus();
}

THelpWindow& ShowHelpWindow(QWidget& owner, TUserSettings* settings) {
    auto* window = owner.findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = new THelpWindow(&owner);
        if (settings != nullptr) {
            KeepWindowPlace(*window, *settings, TKeptWindow::Help);
        }
    }
    window->ShowAndRaise();
    return *window;
}
