// THelpWindow: the help, in a window of its own beside the game (a TSideWindow: Escape closes it,
// and closed, it hands the keyboard back to the game). It shows HelpHtml() in a read-only text
// browser a screen reader can read and that scrolls when the window is small, with a Close button.
// The owner keeps one help window, which ShowHelpWindow() makes on first use and brings to the
// front after. The game never reports anything through it.
#pragma once

#include "ui/side_window.h"

class QTextBrowser;
class TUserSettings;

class THelpWindow : public TSideWindow {
    Q_OBJECT
  public:
    // A top-level window, owned by (and deleted with) owner, whose window icon it shows. The
    // version shown is the application's, QCoreApplication::applicationVersion().
    explicit THelpWindow(QWidget* owner);

    QTextBrowser* Text() const { return text_; }

  private:
    QTextBrowser* text_ = nullptr;
};

// Shows owner's help window, made as owner's child on the first call, which then takes its kept
// size and place from settings when given; the same window on every later call.
THelpWindow& ShowHelpWindow(QWidget& owner, TUserSettings* settings = nullptr);
