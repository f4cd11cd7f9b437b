// TSideWindow: what every window beside the game shares (the help, the statistics, the coach). It
// is a top-level window owned by (and deleted with) the game window, not modal, and closing it only
// hides it. While shown, the owner's window is its transient parent, so window managers keep it
// with the game; hidden, it hands the keyboard back to the game window. Escape closes it, and so
// do any keys a window adds. Without a place of its own it first opens beside the game, never over
// it where the screen has room. ShowAndRaise brings it to the front; SetFirstSize gives it a size
// the screen's free area can hold. How a window opens (active or not) and what it shows are its
// own.
#pragma once

#include <QKeySequence>
#include <QSize>
#include <QWidget>

class TSideWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TSideWindow(QWidget* owner);

    // Shows the window, restored if it was minimised, raised and active.
    void ShowAndRaise();
    // Moves the window beside the game window, the owner's window.
    void PlaceBesideGame();

  protected:
    // Another key that closes the window, beside Escape.
    void AddClosingKey(const QKeySequence& key);
    // The window's first size and its smallest, each given way to the screen's free area (the
    // first size to nine tenths of it).
    void SetFirstSize(QSize designSize, QSize smallestSize);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
