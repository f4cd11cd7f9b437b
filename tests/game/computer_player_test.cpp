// Tests of the computer player's choice of move: a table of known boards with the move each must
// get, then every board of up to seven tokens a row, in both play types, judged against the tests'
// game tree (game_tree.h), which knows nothing of nim-sums: every move must be legal, must be one
// of the tree's winning moves whenever the board can be won, and must follow the fallback rule
// where it cannot.
#include "game/computer_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/move_judgment.h"
#include "game_tree.h"

using TSizes = std::array<int, NbrRows>;

void PrintTo(const TComputerMove& move, std::ostream* out) {
    *out << "{Row " << move.Row << ", Count " << move.Count << "}";
}

namespace {

std::string Describe(const std::vector<TWinningMove>& moves) {
    std::ostringstream out;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        out << (i == 0 ? "" : " ") << "{Row " << moves[i].Row << ", Count " << moves[i].Count
            << "}";
    }
    return out.str();
}

struct TTableCase {
    bool LastTakerLoses;
    TSizes Sizes;
    int LogRow;  // 1-based, as the game's log shows it
    int Count;
};

TEST(ComputerPlayerTest, KnownBoardsGetTheirMoves) {
    constexpr bool Wins = false;
    constexpr bool Loses = true;
    const TTableCase cases[] = {
        {Wins, {3, 4, 5, 0, 0}, 1, 2},  {Wins, {6, 7, 0, 0, 3}, 1, 2},
        {Wins, {1, 2, 3, 0, 0}, 3, 1},  {Wins, {2, 0, 2, 0, 0}, 1, 1},
        {Wins, {8, 0, 0, 0, 0}, 1, 8},  {Wins, {0, 0, 0, 0, 1}, 5, 1},
        {Loses, {1, 1, 5, 0, 0}, 3, 4}, {Loses, {1, 0, 4, 1, 1}, 3, 4},
        {Loses, {8, 0, 0, 0, 0}, 1, 7}, {Loses, {0, 7, 1, 0, 0}, 2, 7},
        {Loses, {2, 3, 0, 0, 0}, 2, 1}, {Loses, {2, 2, 1, 0, 0}, 3, 1},
        {Loses, {5, 6, 0, 0, 3}, 2, 1}, {Loses, {1, 1, 1, 0, 0}, 1, 1},
        {Loses, {1, 0, 0, 0, 0}, 1, 1},
    };
    for (const TTableCase& c : cases) {
        SCOPED_TRACE(DescribeBoard(c.Sizes, c.LastTakerLoses));
        EXPECT_EQ(ChooseComputerMove(c.Sizes, c.LastTakerLoses),
                  (TComputerMove{c.LogRow - 1, c.Count}));
    }
}

// Judges the computer's move on one board against the game tree: it must be legal, one of the
// tree's winning moves whenever there is one (in the last-taker-loses end game, where exactly one
// row holds more than one token, that move is the only one), and otherwise one token from the
// largest row, the topmost of equal rows.
::testing::AssertionResult MoveIsSound(const TSizes& sizes, bool lastTakerLoses, TGameTree& tree) {
    const TComputerMove move = ChooseComputerMove(sizes, lastTakerLoses);
    auto fail = [&]() {
        return ::testing::AssertionFailure() << DescribeBoard(sizes, lastTakerLoses) << " got {Row "
                                             << move.Row << ", Count " << move.Count << "}: ";
    };
    if (!IsLegalMove(sizes, move.Row, move.Count)) {
        return fail() << "not a legal move";
    }
    const std::vector<TWinningMove> winning = tree.WinningMoves(sizes, lastTakerLoses);
    if (!winning.empty()) {
        if (!tree.IsWinningMove(sizes, lastTakerLoses, move.Row, move.Count)) {
            return fail() << "the board can be won, by " << Describe(winning)
                          << ", but this move leaves the opponent a win";
        }
        return ::testing::AssertionSuccess();
    }
    const auto largest =
        static_cast<int>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
    if (move != TComputerMove{largest, 1}) {
        return fail() << "a lost board wants 1 from row " << largest;
    }
    return ::testing::AssertionSuccess();
}

TEST(ComputerPlayerTest, EveryBoardGetsASoundMove) {
    TGameTree tree;
    for (const bool lastTakerLoses : {false, true}) {
        ForEveryBoard(7, TBoardOrder::EveryOrder, [&](const TSizes& sizes) {
            if (sizes != TSizes{}) {
                ASSERT_TRUE(MoveIsSound(sizes, lastTakerLoses, tree));
            }
        });
    }
}

}  // namespace
