// THelpWindow: the help, in a window of its own beside the game (a TSideWindow: Escape closes it,
// and closed, it hands the keyboard back to the game). It shows HelpHtml() in a read-only text
// browser a screen reader can read and that scrolls when the window is small, with a Close button.
// The help's tables are laid out as lines, one a row with its cells parted by a tab and aligned as
// columns, so that a screen reader reads each row as a line (Qt's text of a rich-text table runs
// its cells together with U+FDD0 between them). A link pressed (the one to where problems are
// reported) opens in the web browser; where none can be opened, the address is shown under the
// text, selected for copying, with a line that says so. The owner keeps one help window, which
// ShowHelpWindow() makes on first use and brings to the front after. The game never reports
// anything through it.
#pragma once

#include <functional>

#include "ui/side_window.h"

class QLineEdit;
class QTextBrowser;
class QUrl;
class TUserSettings;

// Opens an address in the web browser; false when it could not.
using TLinkOpener = std::function<bool(const QUrl&)>;

// The web browser's opener, QDesktopServices, asked only where a program to open a web address
// with is found (xdg-open, $DEFAULT_BROWSER or $BROWSER, or a browser Qt knows by name): without
// one, Qt would warn on standard error and open nothing.
bool OpenInWebBrowser(const QUrl& address);

class THelpWindow : public TSideWindow {
    Q_OBJECT
  public:
    // A top-level window, owned by (and deleted with) owner, whose window icon it shows. The
    // version shown is the application's, QCoreApplication::applicationVersion().
    explicit THelpWindow(QWidget* owner, TLinkOpener openLink = &OpenInWebBrowser);

    QTextBrowser* Text() const { return text_; }
    // The address shown where no browser could open it; null until then.
    QLineEdit* ShownAddress() const { return shownAddress_; }

  private:
    void OpenLink(const QUrl& address);
    void ShowAddress(const QUrl& address);

    TLinkOpener openLink_;
    QTextBrowser* text_ = nullptr;
    QLineEdit* shownAddress_ = nullptr;
};

// Shows owner's help window, made as owner's child on the first call, which then takes its kept
// size and place from settings when given; the same window on every later call.
THelpWindow& ShowHelpWindow(QWidget& owner, TUserSettings* settings = nullptr);
