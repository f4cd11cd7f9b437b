// The position analysis against a game tree of the test's own, which knows nothing of nim-sums:
// every board of up to seven tokens a row, in both play types, gets the tree's value, its set of
// winning moves and its remoteness; every board of up to thirty tokens a row gets the tree's value
// and remoteness (the closed form's proof over the whole board the game can build). A short table
// of boards checked by hand stands first.
#include "game/position_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using TSizes = std::array<int, NbrRows>;

void PrintTo(const TWinningMove& move, std::ostream* out) {
    *out << "{row " << move.Row + 1 << ", take " << move.Count << "}";
}

namespace {

std::string Describe(const TSizes& sizes, bool lastTakerLoses) {
    std::ostringstream out;
    out << (lastTakerLoses ? "loses " : "wins ");
    for (int row = 0; row < NbrRows; ++row) {
        out << (row == 0 ? "" : ",") << sizes[row];
    }
    return out.str();
}

TEST(PositionAnalysisTest, HandCheckedBoards) {
    constexpr bool Wins = false;
    constexpr bool Loses = true;
    const struct {
        bool LastTakerLoses;
        TSizes Sizes;
        bool MoverWins;
        std::vector<TWinningMove> Moves;  // rows 0-based
        int Remoteness;
        bool MisereEndGame;
        const char* NimSum;
    } cases[] = {
        {Wins, {1, 3, 5, 7, 0}, false, {}, 16, false, "00000"},
        {Loses, {1, 3, 5, 7, 0}, false, {}, 15, false, "00000"},
        {Wins, {3, 4, 5, 0, 0}, true, {{0, 2}}, 11, false, "00010"},
        {Loses, {3, 4, 5, 0, 0}, true, {{0, 2}}, 10, false, "00010"},
        {Wins, {1, 1, 1, 0, 0}, true, {{0, 1}, {1, 1}, {2, 1}}, 3, false, "00001"},
        {Loses, {1, 1, 1, 0, 0}, false, {}, 3, true, "00001"},
        {Wins, {2, 1, 0, 0, 0}, true, {{0, 1}}, 3, false, "00011"},
        {Loses, {2, 1, 0, 0, 0}, true, {{0, 2}}, 2, true, "00011"},
        {Wins,
         {30, 30, 30, 30, 30},
         true,
         {{0, 30}, {1, 30}, {2, 30}, {3, 30}, {4, 30}},
         121,
         false,
         "11110"},
        {Loses,
         {30, 30, 30, 30, 30},
         true,
         {{0, 30}, {1, 30}, {2, 30}, {3, 30}, {4, 30}},
         120,
         false,
         "11110"},
        {Loses, {0, 0, 9, 0, 0}, true, {{2, 8}}, 2, true, "01001"},
        {Wins, {0, 0, 0, 0, 0}, false, {}, 0, false, "00000"},
        {Loses, {0, 0, 0, 0, 0}, false, {}, 0, false, "00000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.Sizes, c.LastTakerLoses));
        const TPositionAnalysis analysis = AnalysePosition(c.Sizes, c.LastTakerLoses);
        EXPECT_EQ(analysis.MoverWins, c.MoverWins);
        EXPECT_EQ(analysis.WinningMoves, c.Moves);
        EXPECT_EQ(analysis.Remoteness, c.Remoteness);
        EXPECT_EQ(analysis.MisereEndGame, c.MisereEndGame);
        EXPECT_EQ(analysis.NimSumInBinary, c.NimSum);
    }
    EXPECT_EQ(AnalysePosition({5, 0, 30, 1, 16}, false).RowsInBinary,
              (std::array<std::string, NbrRows>{"00101", "00000", "11110", "00001", "10000"}));
}

// The game tree over the boards of up to Largest tokens a row, each board kept once as its sizes
// in ascending order (the order of the rows changes nothing), numbered by the combinatorial number
// system. Each entry is the value and the remoteness by their definitions alone.
class GameTree {
  public:
    struct TEntry {
        bool Known = false;
        bool MoverWins = false;
        std::int16_t Remoteness = 0;
    };

    GameTree(int largest, bool lastTakerLoses)
        : lastTakerLoses_(lastTakerLoses), entries_(Choose(largest + NbrRows, NbrRows)) {
        for (int n = 0; n < static_cast<int>(choose_.size()); ++n) {
            for (int k = 0; k <= NbrRows; ++k) {
                choose_[n][k] = Choose(n, k);
            }
        }
    }

    const TEntry& Solve(TSizes sizes) {
        std::sort(sizes.begin(), sizes.end());
        TEntry& entry = entries_[Rank(sizes)];
        if (entry.Known) {
            return entry;
        }
        // An empty board: the player who took the last token has moved.
        TEntry solved{true, lastTakerLoses_, 0};
        const auto forEachChild = [&](auto visit) {
            for (int row = 0; row < NbrRows; ++row) {
                for (int count = 1;
                     count <= sizes[row] && (row == 0 || sizes[row] != sizes[row - 1]); ++count) {
                    TSizes after = sizes;
                    after[row] -= count;
                    visit(Solve(after));
                }
            }
        };
        bool any = false;
        bool wins = false;
        forEachChild([&](const TEntry& child) {
            any = true;
            wins = wins || !child.MoverWins;
        });
        if (any) {
            solved.MoverWins = wins;
            solved.Remoteness = wins ? INT16_MAX : 0;
            forEachChild([&](const TEntry& child) {
                const auto length = static_cast<std::int16_t>(1 + child.Remoteness);
                if (wins && !child.MoverWins) {
                    solved.Remoteness = std::min(solved.Remoteness, length);
                } else if (!wins) {
                    solved.Remoteness = std::max(solved.Remoteness, length);
                }
            });
        }
        return entries_[Rank(sizes)] = solved;
    }

  private:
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
    std::size_t Rank(const TSizes& ascending) const {
        std::int64_t rank = 0;
        for (int i = 0; i < NbrRows; ++i) {
            rank += choose_[ascending[i] + i][i + 1];
        }
        return static_cast<std::size_t>(rank);
    }

    bool lastTakerLoses_;
    std::vector<TEntry> entries_;
    std::array<std::array<std::int64_t, NbrRows + 1>, MaxCount + NbrRows> choose_{};
};

// Calls check on every board of up to largest tokens a row; ascendingOnly keeps one board of each
// set of sizes.
template <typename Check>
void ForEveryBoard(int largest, bool ascendingOnly, Check check) {
    TSizes sizes{};
    for (sizes[0] = 0; sizes[0] <= largest; ++sizes[0])
        for (sizes[1] = ascendingOnly ? sizes[0] : 0; sizes[1] <= largest; ++sizes[1])
            for (sizes[2] = ascendingOnly ? sizes[1] : 0; sizes[2] <= largest; ++sizes[2])
                for (sizes[3] = ascendingOnly ? sizes[2] : 0; sizes[3] <= largest; ++sizes[3])
                    for (sizes[4] = ascendingOnly ? sizes[3] : 0; sizes[4] <= largest; ++sizes[4])
                        check(sizes);
}

TEST(PositionAnalysisTest, AgreesWithTheGameTree) {
    const struct {
        int Largest;
        bool AscendingOnly;
        bool CompareMoves;
    } ranges[] = {{7, false, true}, {MaxCount, true, false}};
    for (const auto& range : ranges) {
        for (const bool lastTakerLoses : {false, true}) {
            GameTree tree(range.Largest, lastTakerLoses);
            int failures = 0;
            ForEveryBoard(range.Largest, range.AscendingOnly, [&](const TSizes& sizes) {
                const TPositionAnalysis analysis = AnalysePosition(sizes, lastTakerLoses);
                const GameTree::TEntry& expected = tree.Solve(sizes);
                const bool empty = sizes == TSizes{};  // nobody moves: the table above
                bool same = empty || (analysis.MoverWins == expected.MoverWins &&
                                      analysis.Remoteness == expected.Remoteness);
                std::vector<TWinningMove> winning;
                if (range.CompareMoves) {
                    for (int row = 0; row < NbrRows; ++row) {
                        for (int count = 1; count <= sizes[row]; ++count) {
                            TSizes after = sizes;
                            after[row] -= count;
                            if (!tree.Solve(after).MoverWins) {
                                winning.push_back({row, count});
                            }
                        }
                    }
                    same = same && analysis.WinningMoves == winning;
                }
                if (!same && ++failures <= 5) {
                    ADD_FAILURE() << Describe(sizes, lastTakerLoses) << ": analysis "
                                  << analysis.MoverWins << "/" << analysis.Remoteness
                                  << ", game tree " << expected.MoverWins << "/"
                                  << expected.Remoteness;
                }
            });
            EXPECT_EQ(failures, 0) << "up to " << range.Largest << " tokens a row";
        }
    }
}

}  // namespace
