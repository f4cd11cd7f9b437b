// The judgment of a move from the value of the positions before and after it (HasWinningMove, the
// rule the computer's choice is proven by), the reason a winning move wins, and the review of a
// game move by move.
#include "game/move_judgment.h"

#include <algorithm>
#include <stdexcept>

#include "game/position_analysis.h"

namespace {

using TSizes = std::array<int, NbrRows>;

// Runs before After, which indexes and subtracts without any test of its own.
void RequireLegalMove(const TSizes& sizes, int row, int count) {
    if (!IsLegalMove(sizes, row, count)) {
        throw std::out_of_range("a move the position does not allow");
    }
}

TSizes After(TSizes sizes, int row, int count) {
    sizes[row] -= count;
    return sizes;
}

}  // namespace

// The row's range is tested first, so sizes[row] is read only for a row that exists. An empty row
// allows no move, as count must be at least 1.
bool IsLegalMove(const TSizes& sizes, int row, int count) {
    return row >= 0 && row < NbrRows && count >= 1 && count <= sizes[row];
}

TMoveJudgment JudgeMove(const TSizes& sizes, bool lastTakerLoses, int row, int count) {
    RequireLegalMove(sizes, row, count);
    const TSizes after = After(sizes, row, count);
    TMoveJudgment judgment;
    const bool takesLast =
        std::all_of(after.begin(), after.end(), [](int size) { return size == 0; });
    judgment.Better = ChooseComputerMove(sizes, lastTakerLoses);
    // Reply left empty is what TakesLast() reads, so it must be set for every move that leaves a
    // token.
    if (!takesLast) {
        judgment.Reply = ChooseComputerMove(after, lastTakerLoses);
    }
    // The position before is asked first, so a move from a lost position is never a mistake. With
    // the last taker winning, {5, 3, 0, 0, 0} is won: taking 2 from row 0 leaves 3 and 3, Winning;
    // taking 1 leaves 4 and 3, Mistake. From 3 and 3, each move gives NoMoveWins.
    if (!HasWinningMove(sizes, lastTakerLoses)) {
        judgment.Verdict = TMoveVerdict::NoMoveWins;
    } else if (HasWinningMove(after, lastTakerLoses)) {
        judgment.Verdict = TMoveVerdict::Mistake;
    } else {
        judgment.Verdict = TMoveVerdict::Winning;
    }
    return judgment;
}

TWinningReason WhyItWins(const TSizes& sizes, bool lastTakerLoses, int row, int count) {
    RequireLegalMove(sizes, row, count);
    const TSizes after = After(sizes, row, count);
    TWinningReason reason;
    // Tested on the position after the move: {1, 1, 0, 6, 0} less 5 from row 3 is already the end
    // game, with OneTokenRowsLeft 3.
    reason.EndGame = lastTakerLoses && NoRowAboveOne(after);
    reason.Row = row;
    reason.Count = count;
    reason.SizeBefore = InBinary(sizes[row]);
    reason.SizeAfter = InBinary(after[row]);
    reason.OneTokenRowsLeft = static_cast<int>(std::count(after.begin(), after.end(), 1));
    return reason;
}

TGameReview ReviewGame(const TSizes& startSizes, bool lastTakerLoses,
                       std::span<const TMoveRecord> done) {
    TGameReview review;
    review.Moves.reserve(done.size());
    TSizes sizes = startSizes;
    for (const TMoveRecord& move : done) {
        const int count = static_cast<int>(move.Positions.size());
        const TMoveJudgment judgment = JudgeMove(sizes, lastTakerLoses, move.Row, count);
        // Taken before push_back, so it is the place this move is about to get in Moves.
        const int index = static_cast<int>(review.Moves.size());
        if (judgment.Verdict == TMoveVerdict::Mistake) {
            // value_or keeps an index already set, so later mistakes change nothing.
            review.FirstMistake = review.FirstMistake.value_or(index);
            if (!move.ByComputer) {
                review.FirstHumanMistake = review.FirstHumanMistake.value_or(index);
            }
        }
        review.Moves.push_back({move.FirstPlayer, move.ByComputer, move.Row, count, judgment});
        // Only after the judgment, which needs the sizes before the move.
        sizes[move.Row] -= count;
    }
    return review;
}
