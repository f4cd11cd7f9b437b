// THelpWindow: the help, in a window of its own beside the game. It shows HelpHtml() in a
// read-only text browser a screen reader can read and that scrolls when the window is small, with
// a Close button; Escape closes it too. It is not modal, and closing only hides it: the owner
// keeps one help window, which ShowHelpWindow() makes on first use and brings to the front after.
// While shown, its owner's window is its transient parent, so window managers keep it with the
// game; hidden, it hands the keyboard back to its owner. The game never reports anything through
// it.
#pragma once

#include <QWidget>

class QTextBrowser;

class THelpWindow : public QWidget {
    Q_OBJECT
  public:
    // A top-level window, owned by (and deleted with) owner, whose window icon it shows. The
    // version shown is the application's, QCoreApplication::applicationVersion().
    explicit THelpWindow(QWidget* owner);

    // Shows the window, restored if it was minimised, raised and active.
    void ShowAndRaise();

    QTextBrowser* Text() const { return text_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QTextBrowser* text_ = nullptr;
};

// Shows owner's help window, made as owner's child on the first call; the same window on every
// later call.
THelpWindow& ShowHelpWindow(QWidget& owner);
