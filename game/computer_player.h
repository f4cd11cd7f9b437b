// The computer's choice of move: a pure function of the five row sizes and the play type.
//
// With "Last token taker wins" it moves to a nim-sum (xor of the row sizes) of zero. With "Last
// token taker loses" it does the same until exactly one row holds more than one token; then it
// leaves the opponent an odd number of rows of one token and nothing else. From a position with no
// winning move it takes one token from the largest row (the topmost of equal rows).
#pragma once

#include <array>

#include "game/board.h"

struct TComputerMove {
    int Row = 0;    // 0-based, top to bottom
    int Count = 0;  // tokens to take, 1 to the row's size
    bool operator==(const TComputerMove&) const = default;
};

// Sizes are the tokens each row holds now; at least one must be positive.
TComputerMove ChooseComputerMove(const std::array<int, NbrRows>& sizes, bool lastTakerLoses);

// The xor of the row sizes.
int NimSum(const std::array<int, NbrRows>& sizes);

// True when no row holds more than one token: with the last taker losing, the rows of one token
// then decide, not the nim-sum.
bool NoRowAboveOne(const std::array<int, NbrRows>& sizes);

// True when the player to move can force a win, that is when ChooseComputerMove's move wins
// against any reply. Sizes as above.
bool HasWinningMove(const std::array<int, NbrRows>& sizes, bool lastTakerLoses);
