// A game on recorded events, started from a setup as the window starts it, with helpers that press
// tokens through their own handlers as the board panel does; the handler hands the press to the
// engine, as the window's does.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/nim_game.h"
#include "recorded_events.h"

using enum TPlayerName;

// The positions of a row's marked tokens, left to right.
inline std::vector<int> MarkedPositions(const TRowRec& row) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < row.Tokens.size(); ++i) {
        if (IsSelected(*row.Tokens[i])) {
            positions.push_back(static_cast<int>(i));
        }
    }
    return positions;
}

// A setup on the board panel's design size.
inline TGameSetup SetupOf(std::array<std::string, NbrRows> counts,
                          TPairing pairing = TPairing::HumanVsHuman, bool lastTakerLoses = false) {
    return {std::move(counts), pairing, lastTakerLoses, 385, 278};
}

// A game on recorded events whose tokens hand their presses to it, as the window's handler does.
struct TRecordedGame {
    explicit TRecordedGame(std::chrono::milliseconds computerPause = std::chrono::milliseconds(7),
                           std::optional<std::uint32_t> randomSeed = std::nullopt)
        : Game(
              Events,
              [this](TShape& token, TMouseButton, TShiftState shift, int, int) {
                  Game.PressToken(token, shift);
              },
              computerPause, randomSeed) {}
    TRecordedGame(const TRecordedGame&) = delete;
    TRecordedGame& operator=(const TRecordedGame&) = delete;

    // Starts a game the way the window does, allocating the board first as its first activation.
    void Start(const TGameSetup& setup) {
        if (!Game.BoardExists()) {
            Game.AllocateBoard();
        }
        Game.StartGame(setup);
    }

    TRecordedEvents Events;
    TNimGame Game;
};

class GameTest : public testing::Test {
  protected:
    TRecordedGame played;
    TRecordedEvents& events = played.Events;
    TNimGame& game = played.Game;
    TGameSetup setup = SetupOf({"3", "4", "5", "0", "0"});

    void Start(std::array<std::string, NbrRows> counts, TPairing pairing = TPairing::HumanVsHuman,
               bool lastTakerLoses = false) {
        setup = SetupOf(std::move(counts), pairing, lastTakerLoses);
        played.Start(setup);
    }
    // A new game on the setup as it now stands, as Restore game starts one.
    void Restart() { game.StartGame(setup); }

    TShape& Token(int row, int index) { return *game.State().Rows.at(row).Tokens.at(index); }

    void Press(int row, int index, TShiftState shift = {}, TMouseButton button = mbLeft) {
        TShape& token = Token(row, index);
        token.MouseDown(button, shift, token.Left + token.Width / 2, token.Top + token.Height / 2);
    }
    void ShiftPress(int row, int index) { Press(row, index, {ssShift}); }

    // Selects the tokens [first, last] of a row and takes them.
    void Take(int row, int first, int last) {
        Press(row, first);
        if (last != first) {
            ShiftPress(row, last);
        }
        game.TakeBtnClick();
    }

    std::array<int, NbrRows> Sizes() const { return RowSizes(game.State().Rows); }
    std::vector<int> Selected(int row) const { return MarkedPositions(game.State().Rows.at(row)); }
};
