// A game on a fake window, with helpers that press tokens through their own handlers as the board
// panel does.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>

#include "fake_view.h"
#include "game/nim_game.h"

class GameTest : public testing::Test {
  protected:
    FakeView view;
    TNimGame game{view, std::chrono::milliseconds(7)};

    // Starts a game the way the window's first activation does.
    void Start(std::array<std::string, NbrRows> counts, int players = 0, int playType = 0) {
        view.Counts = std::move(counts);
        view.Players = players;
        view.PlayType = playType;
        if (!game.BoardExists()) {
            game.AllocateBoard();
        }
        game.TypeRGrpClick();
    }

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

    std::vector<int> Selected(int row) const {
        std::vector<int> positions;
        const auto& tokens = game.State().Rows.at(row).Tokens;
        for (size_t i = 0; i < tokens.size(); ++i) {
            if (IsSelected(*tokens[i])) {
                positions.push_back(static_cast<int>(i));
            }
        }
        return positions;
    }
};
