// The computer player's choice of move. Two rules, tried in order: the end-game rule (only when
// the last taker loses and exactly one row holds more than one token), then the nim-sum rule,
// which empties the xor of the row sizes when it can and otherwise takes one token from the
// largest row. The choice is deterministic: the same board always gets the same move.
#include "game/computer_player.h"

#include <algorithm>
#include <optional>

namespace {

// Exactly one row of more than one token: shape that row so the opponent is left an odd number of
// rows of one token and nothing else.
std::optional<TComputerMove> EndGameMove(const std::array<int, NbrRows>& sizes) {
    int singleRows = 0;
    int largerRows = 0;
    int largerRow = 0;
    for (int row = 0; row < NbrRows; ++row) {
        if (sizes[row] == 1) {
            ++singleRows;
        } else if (sizes[row] > 1) {
            ++largerRows;
            largerRow = row;
        }
    }
    if (largerRows != 1) {
        return std::nullopt;
    }
    const int size = sizes[largerRow];
    return TComputerMove{largerRow, singleRows % 2 == 1 ? size : size - 1};
}

TComputerMove NimSumMove(const std::array<int, NbrRows>& sizes) {
    const int nimSum = NimSum(sizes);
    if (nimSum != 0) {
        for (int row = 0; row < NbrRows; ++row) {
            const int target = sizes[row] ^ nimSum;
            if (target < sizes[row]) {
                return {row, sizes[row] - target};
            }
        }
    }
    int largest = 0;
    for (int row = 1; row < NbrRows; ++row) {
        if (sizes[row] > sizes[largest]) {
            largest = row;
        }
    }
    return {largest, 1};
}

}  // namespace

int NimSum(const std::array<int, NbrRows>& sizes) {
    int nimSum = 0;
    for (int size : sizes) {
        nimSum ^= size;
    }
    return nimSum;
}

bool NoRowAboveOne(const std::array<int, NbrRows>& sizes) {
    return std::all_of(sizes.begin(), sizes.end(), [](int size) { return size <= 1; });
}

TComputerMove ChooseComputerMove(const std::array<int, NbrRows>& sizes, bool lastTakerLoses) {
    if (lastTakerLoses) {
        if (const auto move = EndGameMove(sizes)) {
            return *move;
        }
    }
    return NimSumMove(sizes);
}

// With the last taker losing, rows of one token only reverse the rule: the player to move wins
// when their number is even.
bool HasWinningMove(const std::array<int, NbrRows>& sizes, bool lastTakerLoses) {
    if (lastTakerLoses && NoRowAboveOne(sizes)) {
        return std::count(sizes.begin(), sizes.end(), 1) % 2 == 0;
    }
    return NimSum(sizes) != 0;
}
