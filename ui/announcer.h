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
//
// What is heard of a game is decided here: the moves as the move log shows them, whose turn it is
// with the tokens left or on the board, the result, the marks the keys made, and whatever the
// window asks to be said (a hint, the computer's level, the coach's verdict).
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "game/board.h"

class QAccessibleInterface;
class QListWidget;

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

    // Speaks a move as the move log shows it.
    void AnnounceMove(const QString& line);
    // Speaks whose turn it is, after the tokens left when a move was spoken since the last turn in
    // the same game ("12 tokens left. Your turn Human #2"), otherwise after the tokens on the
    // board, as when a game starts or a move is taken back ("25 tokens on the board. Your turn
    // Human #1"). After a move, its judgment, when given, goes between the tokens and the turn.
    void AnnounceTurn(const QString& caption, const TRows& rows, bool newGame,
                      const QString& judgment = {});
    // A move was taken back: the next turn is spoken after the tokens on the board, the position
    // being a restored one, whatever move was spoken before.
    void MoveTakenBack();
    // What is marked now: "2 tokens marked in row 3", or "No tokens marked".
    static QString MarksMessage(const TRows& rows);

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
    bool moveSpoken_ = false;
};

// Selects a row of a list without leading a screen reader there: while assistive technology
// listens, the row becomes the current one only if the list has the focus, since Qt reports a
// list's current row as focused wherever the focus is.
void SelectRowQuietly(QListWidget& list, int row);

// The factory for QAccessible::installFactory: the notification interface of a TAnnouncer.
QAccessibleInterface* AnnouncerAccessibleFactory(const QString& key, QObject* object);
