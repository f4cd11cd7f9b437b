// TAnnouncer: what a screen reader should say without the keyboard focus moving, such as the turn
// passing, a game's result or the tokens a key marked. Qt 6.4 has no announcement event of its
// own, so the announcer is an invisible widget (no size, no focus) that assistive technology sees
// as a notification: each message becomes its accessible name and the widget is shown anew, which
// at-spi reports as object:state-changed:showing of a notification, and Orca speaks every
// notification that becomes showing. Messages given while one piece of work runs (a Take passes
// the turn, logs the move and changes the board) are spoken as one message once control returns
// to the event loop, in the order given and each once, so that none cuts off the one before; a
// result drops the turns given with it, since no one moves after the game ends. A verdict (the
// coach's word on the position of the player to move) always ends the message; only the last one
// given counts, and a result drops it too.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QAccessibleInterface;

enum class TAnnouncementKind {
    Info,     // anything else: a move, the tokens left or marked
    Turn,     // whose turn it is
    Result,   // the board's message: a game's result, or why there is no game
    Verdict,  // whether the player to move can win, and how
};

class TAnnouncer : public QWidget {
    Q_OBJECT
  public:
    explicit TAnnouncer(QWidget* parent);

    void Announce(const QString& message, TAnnouncementKind kind = TAnnouncementKind::Info);

    // The message last spoken as one; empty before the first.
    QString Message() const { return message_; }

  signals:
    void Announced(const QString& message);

  private:
    void Speak();

    QStringList pending_;
    bool resultPending_ = false;
    QStringList pendingTurns_;
    QString pendingVerdict_;
    QString message_;
};

// The factory for QAccessible::installFactory: the notification interface of a TAnnouncer.
QAccessibleInterface* AnnouncerAccessibleFactory(const QString& key, QObject* object);
