// The tests' one game tree: for a position (the five row sizes) and a play type, what a memoised
// search of every line of play gives, knowing nothing of nim-sums or of the game's own rules of
// thumb. The value: the player to move wins when some move leaves the other player a lost
// position; on a board with no tokens the other player has just taken the last token, so the
// player to move has won exactly when the last taker loses. The remoteness: how many moves the
// game still lasts when the winner ends it as fast as it can and the loser makes it last as long
// as it can (0 on an empty board). The winning moves: every move that leaves a lost position. The
// order of the rows changes none of these, so each set of sizes is searched once, for boards of up
// to MaxCount tokens a row. Beside it, ForEveryBoard walks every board of up to a given number of
// tokens a row, After gives the board a move leaves and DescribeBoard the text a failing test
// names a board by.
#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/board.h"
#include "game/position_analysis.h"

// The board left by taking count tokens from row (0-based).
inline std::array<int, NbrRows> After(std::array<int, NbrRows> sizes, int row, int count) {
    sizes[row] -= count;
    return sizes;
}

// The play type and the sizes top to bottom, as "loses 1,3,5,7,0".
inline std::string DescribeBoard(const std::array<int, NbrRows>& sizes, bool lastTakerLoses) {
    std::ostringstream out;
    out << (lastTakerLoses ? "loses " : "wins ");
    for (int row = 0; row < NbrRows; ++row) {
        out << (row == 0 ? "" : ",") << sizes[row];
    }
    return out.str();
}

struct TTreeValue {
    bool MoverWins = false;
    int Remoteness = 0;
};

class TGameTree {
  public:
    TGameTree() {
        for (int n = 0; n < static_cast<int>(choose_.size()); ++n) {
            for (int k = 0; k <= NbrRows; ++k) {
                choose_[n][k] = Choose(n, k);
            }
        }
        const auto boards = static_cast<std::size_t>(Choose(MaxCount + NbrRows, NbrRows));
        for (std::vector<TEntry>& entries : entries_) {
            entries.resize(boards);
        }
    }

    // Sizes from 0 to MaxCount each; any other throws std::out_of_range.
    TTreeValue Value(const std::array<int, NbrRows>& sizes, bool lastTakerLoses) {
        for (const int size : sizes) {
            if (size < 0 || size > MaxCount) {
                throw std::out_of_range("a row size outside 0 to MaxCount");
            }
        }
        std::array<int, NbrRows> ascending = sizes;
        std::sort(ascending.begin(), ascending.end());
        const TEntry& entry = Solve(ascending, entries_[lastTakerLoses ? 1 : 0], lastTakerLoses);
        return {entry.MoverWins, entry.Remoteness};
    }

    bool MoverWins(const std::array<int, NbrRows>& sizes, bool lastTakerLoses) {
        return Value(sizes, lastTakerLoses).MoverWins;
    }

    int Remoteness(const std::array<int, NbrRows>& sizes, bool lastTakerLoses) {
        return Value(sizes, lastTakerLoses).Remoteness;
    }

    // Every move that leaves the other player a lost position: rows top to bottom, fewer tokens
    // first. Empty when the player to move loses, and on an empty board.
    std::vector<TWinningMove> WinningMoves(const std::array<int, NbrRows>& sizes,
                                           bool lastTakerLoses) {
        std::vector<TWinningMove> moves;
        for (int row = 0; row < NbrRows; ++row) {
            for (int count = 1; count <= sizes[row]; ++count) {
                if (!MoverWins(After(sizes, row, count), lastTakerLoses)) {
                    moves.push_back({row, count});
                }
            }
        }
        return moves;
    }

    // Whether taking count tokens from row (0-based) is one of WinningMoves.
    bool IsWinningMove(const std::array<int, NbrRows>& sizes, bool lastTakerLoses, int row,
                       int count) {
        const std::vector<TWinningMove> moves = WinningMoves(sizes, lastTakerLoses);
        return std::find(moves.begin(), moves.end(), TWinningMove{row, count}) != moves.end();
    }

  private:
    struct TEntry {
        bool Known = false;
        bool MoverWins = false;
        std::int16_t Remoteness = 0;
    };

    static std::int64_t Choose(int n, int k) {
        if (n < k) {
            return 0;
        }
        std::int64_t result = 1;
        for (int i = 1; i <= k; ++i) {
            result = result * (n - k + i) / i;
        }
        return result;
    }

    // The place of a set of sizes, in ascending order, in the combinatorial number system: every
    // set of NbrRows sizes of 0 to MaxCount gets its own place below C(MaxCount + NbrRows,
    // NbrRows).
    std::size_t Rank(const std::array<int, NbrRows>& ascending) const {
        std::int64_t rank = 0;
        for (int i = 0; i < NbrRows; ++i) {
            rank += choose_[ascending[i] + i][i + 1];
        }
        return static_cast<std::size_t>(rank);
    }

    // Every move lowers one row, and the sizes are sorted again before the lookup: moves from
    // rows of equal size lead to the same set, so only the first of them is followed.
    const TEntry& Solve(const std::array<int, NbrRows>& ascending, std::vector<TEntry>& entries,
                        bool lastTakerLoses) {
        TEntry& entry = entries[Rank(ascending)];
        if (entry.Known) {
            return entry;
        }
        bool anyMove = false;
        bool wins = false;
        int fastestWin = INT_MAX;
        int slowestLoss = 0;
        for (int row = 0; row < NbrRows; ++row) {
            if (row > 0 && ascending[row] == ascending[row - 1]) {
                continue;
            }
            for (int count = 1; count <= ascending[row]; ++count) {
                std::array<int, NbrRows> after = ascending;
                after[row] -= count;
                std::sort(after.begin(), after.end());
                const TEntry& child = Solve(after, entries, lastTakerLoses);
                anyMove = true;
                if (child.MoverWins) {
                    slowestLoss = std::max(slowestLoss, 1 + child.Remoteness);
                } else {
                    wins = true;
                    fastestWin = std::min(fastestWin, 1 + child.Remoteness);
                }
            }
        }
        entry.Known = true;
        entry.MoverWins = anyMove ? wins : lastTakerLoses;
        entry.Remoteness = static_cast<std::int16_t>(wins ? fastestWin : slowestLoss);
        return entry;
    }

    std::array<std::array<std::int64_t, NbrRows + 1>, MaxCount + NbrRows> choose_{};
    std::array<std::vector<TEntry>, 2> entries_;  // last taker wins, last taker loses
};

enum class TBoardOrder {
    EveryOrder,  // every board, rows in every order
    Ascending,   // one board for each set of sizes: its sizes in ascending order
};

// Calls visit(sizes) on every board of 0 to largest tokens a row, the empty board first.
template <typename Visit>
void ForEveryBoard(int largest, TBoardOrder order, Visit&& visit) {
    std::array<int, NbrRows> sizes{};
    const auto fill = [&](const auto& self, int row) -> void {
        if (row == NbrRows) {
            visit(std::as_const(sizes));
            return;
        }
        const int from = order == TBoardOrder::Ascending && row > 0 ? sizes[row - 1] : 0;
        for (sizes[row] = from; sizes[row] <= largest; ++sizes[row]) {
            self(self, row + 1);
        }
    };
    fill(fill, 0);
}
