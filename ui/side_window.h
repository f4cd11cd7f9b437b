// TSideWindow: what every window beside the game shares (the help, the statistics, the coach). It
// is a top-level window owned by (and deleted with) the game window, not modal, and closing it only
// hides it. While shown, the owner's window is its transient parent, so window managers keep it
// with the game; hidden, it hands the keyboard back to the game window. Escape closes it, and so
// do any keys a window adds. The game's keys work in it too, but for the keys it uses itself: its
// closing keys, Tab and Space (which move the focus and press within it), Return and Enter (which
// its focused control takes). Without a place of its own it first opens beside the game, never over
// it where the screen has room, and clear of the other side windows that are open. ShowAndRaise
// brings it to the front; SetFirstSize gives it a size the screen's free area can hold. How a
// window opens (active or not) and what it shows are its own.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QSize>
#include <QWidget>

class TSideWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TSideWindow(QWidget* owner);

    // Shows the window, restored if it was minimised, raised and active.
    void ShowAndRaise();
    // Moves the window beside the game window, the owner's window, clear of the other side windows
    // shown.
    void PlaceBesideGame();

  protected:
    // Another key that closes the window, beside Escape.
    void AddClosingKey(const QKeySequence& key);
    // The window's first size and its smallest, each given way to the screen's free area (the
    // first size to nine tenths of it).
    void SetFirstSize(QSize designSize, QSize smallestSize);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void TakeGameKeys(const QWidget& game);

    QList<QKeySequence> ownKeys_;  // the keys the window keeps for itself
};
