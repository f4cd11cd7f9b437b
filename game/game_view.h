// The one interface through which the engine reaches its window. The window answers the few
// questions the rules ask of it (the count texts of the setup grid, the chosen pairing and play
// type, the board panel's size, the language of the engine's texts) and shows what the engine tells
// it (the turn caption, the move log, the board panel's caption, a repaint of the tokens). It also
// keeps the pacing timer that drives the computer's moves: StartPacingTimer asks for one call of
// TNimGame::PacingTimerFired after the pause, StopPacingTimer withdraws it. GameFinished tells it,
// once a game, how the game ended, for the record of games.
#pragma once

#include <chrono>
#include <string>

#include "game/game_outcome.h"
#include "game/texts.h"

class TGameView {
  public:
    virtual ~TGameView() = default;

    virtual std::string CountText(int row) const = 0;  // board row, 0-based from the top
    virtual int PlayersItem() const = 0;               // see PlayerNames in game/texts.h
    virtual int PlayTypeItem() const = 0;              // 0 last taker wins, 1 last taker loses
    virtual int PanelWidth() const = 0;
    virtual int PanelHeight() const = 0;
    virtual bool InputBlocked() const = 0;        // no player's input counts now
    virtual const TGameTexts& Texts() const = 0;  // the engine's texts in the player's language

    virtual void ShowTurnCaption(const std::string& caption) = 0;
    virtual void ClearMoveLog() = 0;
    virtual void AppendMoveLogLine(const std::string& line) = 0;  // appended, then selected
    virtual void RemoveLastMoveLogLine() = 0;                     // a move taken back
    virtual void ShowPanelCaption(const std::string& caption) = 0;
    virtual void RepaintBoard() = 0;
    virtual void GameFinished(const TGameOutcome& outcome) = 0;

    virtual void StartPacingTimer(std::chrono::milliseconds pause) = 0;
    virtual void StopPacingTimer() = 0;

  protected:
    TGameView() = default;
    TGameView(const TGameView&) = default;
    TGameView& operator=(const TGameView&) = default;
};
