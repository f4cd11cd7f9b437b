// The analysis of a position, as a coach shows it: a pure function of the five row sizes and the
// play type, for the player to move. It gives each row's size and the nim-sum in binary, whether
// the player to move can force a win, every winning move, and the remoteness: how many moves the
// game still lasts when the winner ends it as fast as it can and the loser makes it last as long as
// it can. The computer's own choice (game/computer_player.h) is separate and unchanged.
//
// The rules it applies. "Last token taker wins": the winning moves are exactly those that leave a
// nim-sum of 0. "Last token taker loses": the same while some row keeps two or more tokens after
// the move; a move that leaves no row above one token wins exactly when it leaves an odd number of
// one-token rows. On a board with no tokens nobody moves.
//
// The remoteness in closed form. A lost position lasts as many moves as it has tokens, T, in
// "Last token taker wins", and in "Last token taker loses" when no row holds more than one token;
// T - 1 in "Last token taker loses" when some row holds two or more. A won position lasts 1 more
// than the shortest of the lost positions its winning moves leave. (In "Last token taker wins"
// the loser can always take one token so that every winning reply takes one token too: from the
// row whose size has the fewest trailing zero bits, k; the reply must clear bit k of a row whose
// lowest set bit is k, which takes one token. tests/game/position_analysis_test.cpp proves both
// play types against the full recursion on every board of up to 30 tokens a row.)
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/board.h"

// Digits of a row size in binary: enough for MaxCount.
inline constexpr int BinaryDigits = 5;

struct TWinningMove {
    int Row = 0;    // 0-based, top to bottom
    int Count = 0;  // tokens to take
    bool operator==(const TWinningMove&) const = default;
};

struct TPositionAnalysis {
    std::array<std::string, NbrRows> RowsInBinary;  // "00101" for 5
    int NimSum = 0;
    std::string NimSumInBinary;
    int Tokens = 0;
    bool MoverWins = false;                  // the player to move can force a win
    std::vector<TWinningMove> WinningMoves;  // every one, rows in order, fewer tokens first
    int Remoteness = 0;
    // "Last token taker loses" with at most one row of two or more tokens: the winning move leaves
    // no row above one token, so the number of one-token rows decides instead of the nim-sum.
    bool MisereEndGame = false;
};

// Sizes from 0 to MaxCount each.
TPositionAnalysis AnalysePosition(const std::array<int, NbrRows>& sizes, bool lastTakerLoses);

// value in binary, BinaryDigits digits ("11110" for 30).
std::string InBinary(int value);
