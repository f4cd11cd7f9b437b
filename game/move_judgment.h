// The judgment of moves, as the coach gives it: a pure function of the five row sizes, the play
// type and a move, beside the position analysis. A move is winning when it leaves the opponent a
// lost position, a mistake when the mover had a winning move and this is not one, and "no move
// wins" when the mover's position was lost whatever it did. With the verdict come the move the
// perfect computer would have made instead (ChooseComputerMove on the position before, the move a
// hint marks) and the opponent's perfect reply (ChooseComputerMove on the position after; none when
// the move took the last token). Why a winning move wins: in "Last token taker wins", and in "Last
// token taker loses" while some row keeps two or more tokens after the move, it sets its row to the
// row's size xor the nim-sum, which makes every column of the binary table even; in the end game of
// "Last token taker loses" it leaves an odd number of one-token rows and nothing else. The review
// of a game is the judgment of each of its moves done, in order, from its start sizes, with the
// first mistake and the first mistake by a human.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/board.h"
#include "game/computer_player.h"
#include "game/move_history.h"

enum class TMoveVerdict { Winning, Mistake, NoMoveWins };

struct TMoveJudgment {
    TMoveVerdict Verdict = TMoveVerdict::NoMoveWins;
    TComputerMove Better;  // the perfect computer's move in the position before
    // The perfect computer's reply in the position after; none when the move took the last token.
    std::optional<TComputerMove> Reply;
    // The move empties the board.
    bool TakesLast() const { return !Reply; }
    bool operator==(const TMoveJudgment&) const = default;
};

// Whether row (0-based from the top) holds at least count tokens, count at least 1.
bool IsLegalMove(const std::array<int, NbrRows>& sizes, int row, int count);

// Sizes from 0 to MaxCount each; the move must be legal (IsLegalMove), else std::out_of_range
// is thrown: an illegal move is the caller's fault, never a player's.
TMoveJudgment JudgeMove(const std::array<int, NbrRows>& sizes, bool lastTakerLoses, int row,
                        int count);

struct TWinningReason {
    // "Last token taker loses" and no row keeps two or more tokens after the move: the number of
    // one-token rows decides, not the nim-sum.
    bool EndGame = false;
    int Row = 0;  // 0-based, top to bottom
    int Count = 0;
    // The row's size before and after the move in binary, as InBinary (game/position_analysis.h)
    // writes it: after a winning move, the size before xor the nim-sum.
    std::string SizeBefore;
    std::string SizeAfter;
    int OneTokenRowsLeft = 0;  // rows of exactly one token after the move: odd for a winning one
    bool operator==(const TWinningReason&) const = default;
};

// Every field is filled for any legal move; EndGame says which facts explain a winning one. Needs
// a legal move, as JudgeMove.
TWinningReason WhyItWins(const std::array<int, NbrRows>& sizes, bool lastTakerLoses, int row,
                         int count);

struct TReviewedMove {
    bool FirstPlayer = true;  // made by the first player of the pairing
    bool ByComputer = false;
    int Row = 0;  // 0-based, top to bottom
    int Count = 0;
    TMoveJudgment Judgment;
    bool operator==(const TReviewedMove&) const = default;
};

struct TGameReview {
    std::vector<TReviewedMove> Moves;  // in the order they were made
    // Indexes into Moves: the first mistake, and the first one a human made.
    std::optional<int> FirstMistake;
    std::optional<int> FirstHumanMistake;
    bool operator==(const TGameReview&) const = default;
};

// done: the moves of a game from startSizes, in order, each a legal move of the position the moves
// before it left (as game/move_history.h keeps them).
TGameReview ReviewGame(const std::array<int, NbrRows>& startSizes, bool lastTakerLoses,
                       std::span<const TMoveRecord> done);
