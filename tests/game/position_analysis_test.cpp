// The position analysis against the tests' game tree (game_tree.h), which knows nothing of
// nim-sums: every board of up to seven tokens a row, in both play types, gets the tree's value, its
// set of winning moves and its remoteness; every board of up to thirty tokens a row gets the tree's
// value and remoteness (the closed form's proof over the whole board the game can build). A short
// table of boards checked by hand stands first.
#include "game/position_analysis.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "game_tree.h"

using TSizes = std::array<int, NbrRows>;

void PrintTo(const TWinningMove& move, std::ostream* out) {
    *out << "{row " << move.Row + 1 << ", take " << move.Count << "}";
}

namespace {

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
        SCOPED_TRACE(DescribeBoard(c.Sizes, c.LastTakerLoses));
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

TEST(PositionAnalysisTest, AgreesWithTheGameTree) {
    const struct {
        int Largest;
        TBoardOrder Order;
        bool CompareMoves;
    } ranges[] = {{7, TBoardOrder::EveryOrder, true}, {MaxCount, TBoardOrder::Ascending, false}};
    TGameTree tree;
    for (const auto& range : ranges) {
        for (const bool lastTakerLoses : {false, true}) {
            int failures = 0;
            ForEveryBoard(range.Largest, range.Order, [&](const TSizes& sizes) {
                const TPositionAnalysis analysis = AnalysePosition(sizes, lastTakerLoses);
                const TTreeValue expected = tree.Value(sizes, lastTakerLoses);
                const bool empty = sizes == TSizes{};  // nobody moves: the table above
                bool same = empty || (analysis.MoverWins == expected.MoverWins &&
                                      analysis.Remoteness == expected.Remoteness);
                if (range.CompareMoves) {
                    same =
                        same && analysis.WinningMoves == tree.WinningMoves(sizes, lastTakerLoses);
                }
                if (!same && ++failures <= 5) {
                    ADD_FAILURE() << DescribeBoard(sizes, lastTakerLoses) << ": analysis "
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
