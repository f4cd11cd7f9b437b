// A window stand-in for the engine's tests: it holds the answers the engine asks for, records what
// the engine shows, and keeps the pacing timer as a flag that the test fires by hand.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/game_view.h"
#include "game/nim_game.h"

// Splits its public fields into two groups: answers that a test sets before calling the engine,
// and records that the engine's calls overwrite or append to. The overrides contain almost no
// logic, so an assertion can read the fields directly. Starting the timer only sets a flag and
// stores the pause. Control returns to the game when RunComputerMove sees that flag, which makes a
// computer move run synchronously inside the test.
class FakeView : public TGameView {
  public:
    std::array<std::string, NbrRows> Counts{"3", "4", "5", "0", "0"};
    int Players = 0;
    int PlayType = 0;
    int Width = 385;
    int Height = 278;

    std::string TurnCaption;
    std::string PanelCaption;
    std::vector<std::string> Log;
    int SelectedLogLine = -1;
    bool TimerPending = false;
    std::chrono::milliseconds TimerPause{0};
    // Optional hook that runs inside the engine's repaint call. Left empty it is skipped, since
    // calling an empty std::function throws.
    std::function<void()> OnRepaint;
    std::vector<TGameOutcome> Outcomes;
    TGameTexts English;

    std::string CountText(int row) const override { return Counts.at(row); }
    int PlayersItem() const override { return Players; }
    int PlayTypeItem() const override { return PlayType; }
    int PanelWidth() const override { return Width; }
    int PanelHeight() const override { return Height; }
    bool InputBlocked() const override { return false; }
    const TGameTexts& Texts() const override { return English; }

    void ShowTurnCaption(const std::string& caption) override { TurnCaption = caption; }
    void ClearMoveLog() override {
        Log.clear();
        SelectedLogLine = -1;
    }
    void AppendMoveLogLine(const std::string& line) override {
        Log.push_back(line);
        SelectedLogLine = static_cast<int>(Log.size()) - 1;
    }
    void RemoveLastMoveLogLine() override {
        // Needs a line in the log, because pop_back on an empty vector is undefined. The selection
        // drops to -1 even when earlier lines remain.
        Log.pop_back();
        SelectedLogLine = -1;
    }
    void ShowPanelCaption(const std::string& caption) override { PanelCaption = caption; }
    void RepaintBoard() override {
        if (OnRepaint) {
            OnRepaint();
        }
    }
    void GameFinished(const TGameOutcome& outcome) override { Outcomes.push_back(outcome); }
    void StartPacingTimer(std::chrono::milliseconds pause) override {
        TimerPending = true;
        TimerPause = pause;
    }
    void StopPacingTimer() override { TimerPending = false; }

    // Fires the pacing timer until the computer's move is over; returns the number of steps.
    int RunComputerMove(TNimGame& game) {
        int steps = 0;
        // With no timer pending the loop does not run and the result is 0, so callers can use this
        // after a human's move in any pairing.
        while (TimerPending) {
            // Cleared before the call because the step may start the timer again. Clearing it
            // afterwards would erase that request and end the move early.
            TimerPending = false;
            game.PacingTimerFired();
            ++steps;
        }
        return steps;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TGameOutcome. It is inline because several test files include this header.
inline void PrintTo(const TGameOutcome& outcome, std::ostream* out) {
    *out << "{players " << outcome.Players << (outcome.LastTakerLoses ? ", loses" : ", wins")
         << ", level " << StrengthKey(outcome.Strength)
         << (outcome.FirstPlayerWon ? ", first won" : ", second won")
         << (outcome.Assisted ? ", assisted}" : "}");
}
