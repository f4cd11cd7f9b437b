// What the engine reports to its window: facts, never texts. The window hears that a game started,
// that the turn passed, that a move was made or taken back, that the board changed (tokens marked,
// taken or put back), that the game ended and, once a game, its outcome for the record. It also
// keeps the pacing timer that drives the computer's moves: StartPacingTimer asks for one call of
// TNimGame::PacingTimerFired after the pause, StopPacingTimer withdraws it. The engine asks the
// window nothing.
#pragma once

#include <chrono>

#include "game/game_outcome.h"
#include "game/pairing.h"

// A move as the move log tells it: who made it, the row (0-based from the top) and the tokens
// taken.
struct TMoveMade {
    TPlayerName Player;
    int Row = 0;
    int Count = 0;
    bool operator==(const TMoveMade&) const = default;
};

// How a game ended: the winner, and whether the computer's move took the last token.
struct TGameEnd {
    TPlayerName Winner;
    bool ComputerTookLast = false;
    bool operator==(const TGameEnd&) const = default;
};

class TGameEvents {
  public:
    virtual ~TGameEvents() = default;

    // A new board stands and the move log is empty; the game has tokens or it does not
    // (TNimGame::HasTokens).
    virtual void GameStarted() = 0;
    // The player to move, as the turn box names it: on a board with no tokens, never the computer.
    virtual void TurnChanged(TPlayerName toMove) = 0;
    virtual void MoveMade(const TMoveMade& move) = 0;
    virtual void MoveTakenBack() = 0;  // the move logged last is taken back
    // Closes every step of the game (a start, a press, a Take, a step of the computer's move, a
    // hint, undo, redo, going back to a move): the tokens may have been marked, taken or put back,
    // and the state is whole again.
    virtual void BoardChanged() = 0;
    // Each time a game's result appears, a redone end included.
    virtual void GameEnded(const TGameEnd& end) = 0;
    // Once a game, when its result first appears; a game left for a new one is never reported.
    virtual void GameFinished(const TGameOutcome& outcome) = 0;

    virtual void StartPacingTimer(std::chrono::milliseconds pause) = 0;
    virtual void StopPacingTimer() = 0;

  protected:
    TGameEvents() = default;
    TGameEvents(const TGameEvents&) = default;
    TGameEvents& operator=(const TGameEvents&) = default;
};
