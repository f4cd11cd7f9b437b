// Tests of the computer player's choice of move: a table of known boards with the move each must
// get, then every board of up to seven tokens a row, in both play types, judged against a game-tree
// search of its own that knows nothing of nim-sums: every move must be legal, must win whenever the
// board can be won, and must follow the fallback rules where it cannot.
#include "game/computer_player.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using TSizes = std::array<int, NbrRows>;

void PrintTo(const TComputerMove& move, std::ostream* out) {
    *out << "{Row " << move.Row << ", Count " << move.Count << "}";
}

namespace {

std::string Describe(const TSizes& sizes) {
    std::ostringstream out;
    for (int row = 0; row < NbrRows; ++row) {
        out << (row == 0 ? "" : ",") << sizes[row];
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
        SCOPED_TRACE((c.LastTakerLoses ? "loses " : "wins ") + Describe(c.Sizes));
        EXPECT_EQ(ChooseComputerMove(c.Sizes, c.LastTakerLoses),
                  (TComputerMove{c.LogRow - 1, c.Count}));
    }
}

// Every board with 0 to MaxTokens tokens a row, numbered with one base-Base digit per row.
constexpr int MaxTokens = 7;
constexpr int Base = MaxTokens + 1;
constexpr int NbrBoards = Base * Base * Base * Base * Base;
static_assert(NbrRows == 5);

constexpr int RowWeight(int row) {
    int weight = 1;
    for (int i = 0; i < row; ++i) {
        weight *= Base;
    }
    return weight;
}

TSizes SizesOf(int board) {
    TSizes sizes{};
    for (int row = 0; row < NbrRows; ++row) {
        sizes[row] = board / RowWeight(row) % Base;
    }
    return sizes;
}

int BoardOf(const TSizes& sizes) {
    int board = 0;
    for (int row = 0; row < NbrRows; ++row) {
        board += sizes[row] * RowWeight(row);
    }
    return board;
}

// For every board, whether the player about to move can force a win. Every move lowers the board's
// number, so one pass upwards from the empty board settles them all.
std::vector<bool> SolveAllBoards(bool lastTakerLoses) {
    std::vector<bool> wins(NbrBoards);
    wins[0] = lastTakerLoses;  // the opponent just took the last token
    for (int board = 1; board < NbrBoards; ++board) {
        const TSizes sizes = SizesOf(board);
        for (int row = 0; row < NbrRows && !wins[board]; ++row) {
            for (int take = 1; take <= sizes[row] && !wins[board]; ++take) {
                wins[board] = !wins[board - take * RowWeight(row)];
            }
        }
    }
    return wins;
}

::testing::AssertionResult MoveIsSound(const TSizes& sizes, bool lastTakerLoses,
                                       const std::vector<bool>& wins) {
    const TComputerMove move = ChooseComputerMove(sizes, lastTakerLoses);
    auto fail = [&]() {
        return ::testing::AssertionFailure()
               << (lastTakerLoses ? "loses " : "wins ") << Describe(sizes) << " got {Row "
               << move.Row << ", Count " << move.Count << "}: ";
    };
    if (move.Row < 0 || move.Row >= NbrRows || move.Count < 1 || move.Count > sizes[move.Row]) {
        return fail() << "not a legal move";
    }

    int singleRows = 0;
    int largerRows = 0;
    int largerRow = 0;
    int largest = 0;
    for (int row = 0; row < NbrRows; ++row) {
        singleRows += sizes[row] == 1 ? 1 : 0;
        if (sizes[row] > 1) {
            ++largerRows;
            largerRow = row;
        }
        if (sizes[row] > sizes[largest]) {
            largest = row;
        }
    }
    if (lastTakerLoses && largerRows == 1) {
        const int count = sizes[largerRow] - (singleRows % 2 == 1 ? 0 : 1);
        if (move != TComputerMove{largerRow, count}) {
            return fail() << "end game wants " << count << " from row " << largerRow;
        }
    }

    const int board = BoardOf(sizes);
    if (wins[board]) {
        if (wins[board - move.Count * RowWeight(move.Row)]) {
            return fail() << "the board can be won but this move leaves the opponent a win";
        }
    } else if (move != TComputerMove{largest, 1}) {
        return fail() << "a lost board wants 1 from row " << largest;
    }
    return ::testing::AssertionSuccess();
}

TEST(ComputerPlayerTest, EveryBoardGetsASoundMove) {
    for (const bool lastTakerLoses : {false, true}) {
        const std::vector<bool> wins = SolveAllBoards(lastTakerLoses);
        for (int board = 1; board < NbrBoards; ++board) {
            ASSERT_TRUE(MoveIsSound(SizesOf(board), lastTakerLoses, wins));
        }
    }
}

}  // namespace
