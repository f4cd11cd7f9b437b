// What the engine reported, for its tests: a stand-in for the window that keeps the facts the
// engine tells it (the turn, the moves in the log, the result, the outcomes for the record) and
// keeps the pacing timer as a flag that the test fires by hand.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "game/game_events.h"
#include "game/nim_game.h"

class TRecordedEvents : public TGameEvents {
  public:
    std::optional<TPlayerName> Turn;  // as the turn box would name it
    std::vector<TMoveMade> Log;       // the move log's lines
    std::optional<TGameEnd> Result;   // what the board shows: the result while it stands
    std::vector<TGameOutcome> Outcomes;
    int GamesStarted = 0;
    bool TimerPending = false;
    std::chrono::milliseconds TimerPause{0};
    std::function<void()> OnBoardChanged;
    std::function<void()> OnMoveTakenBack;

    void GameStarted() override {
        ++GamesStarted;
        Log.clear();
        Result.reset();
    }
    void TurnChanged(TPlayerName toMove) override { Turn = toMove; }
    void MoveMade(const TMoveMade& move) override { Log.push_back(move); }
    void MoveTakenBack() override {
        Log.pop_back();
        Result.reset();
        if (OnMoveTakenBack) {
            OnMoveTakenBack();
        }
    }
    void BoardChanged() override {
        if (OnBoardChanged) {
            OnBoardChanged();
        }
    }
    void GameEnded(const TGameEnd& end) override { Result = end; }
    void GameFinished(const TGameOutcome& outcome) override { Outcomes.push_back(outcome); }
    void StartPacingTimer(std::chrono::milliseconds pause) override {
        TimerPending = true;
        TimerPause = pause;
    }
    void StopPacingTimer() override { TimerPending = false; }

    // Fires the pacing timer until the computer's move is over; returns the number of steps.
    int RunComputerMove(TNimGame& game) {
        int steps = 0;
        while (TimerPending) {
            TimerPending = false;
            game.PacingTimerFired();
            ++steps;
        }
        return steps;
    }
};

inline const char* NameOf(TPlayerName player) {
    switch (player) {
        case TPlayerName::Human1:
            return "Human #1";
        case TPlayerName::Human2:
            return "Human #2";
        case TPlayerName::Human:
            return "Human";
        case TPlayerName::Computer:
            break;
    }
    return "Computer";
}

inline void PrintTo(TPlayerName player, std::ostream* out) {
    *out << NameOf(player);
}

inline void PrintTo(const TMoveMade& move, std::ostream* out) {
    *out << "{" << NameOf(move.Player) << " takes " << move.Count << " from row " << move.Row
         << "}";
}

inline void PrintTo(const TGameEnd& end, std::ostream* out) {
    *out << "{" << NameOf(end.Winner) << " wins"
         << (end.ComputerTookLast ? ", computer took last}" : "}");
}

inline void PrintTo(TPairing pairing, std::ostream* out) {
    switch (pairing) {
        case TPairing::HumanVsHuman:
            *out << "human-human";
            return;
        case TPairing::ComputerVsHuman:
            *out << "computer-human";
            return;
        case TPairing::HumanVsComputer:
            *out << "human-computer";
            return;
    }
}

inline void PrintTo(const TGameOutcome& outcome, std::ostream* out) {
    *out << "{";
    PrintTo(outcome.Pairing, out);
    *out << (outcome.LastTakerLoses ? ", loses" : ", wins") << ", level "
         << StrengthKey(outcome.Strength)
         << (outcome.FirstPlayerWon ? ", first won" : ", second won")
         << (outcome.Assisted ? ", assisted}" : "}");
}
