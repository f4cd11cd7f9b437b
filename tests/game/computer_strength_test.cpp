// Tests of the computer's levels: Perfect is exactly ChooseComputerMove and draws nothing; the
// other levels play the perfect move as often as their share says, over many boards, and otherwise
// a move drawn uniformly from every legal one; a seeded game replays exactly.
#include "game/computer_strength.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "game_fixture.h"

namespace {

using TSizes = std::array<int, NbrRows>;

TSizes BoardNumber(int number, int base) {
    TSizes sizes{};
    for (int row = 0; row < NbrRows; ++row, number /= base) {
        sizes[row] = number % base;
    }
    return sizes;
}

int LegalMoves(const TSizes& sizes) {
    int moves = 0;
    for (int size : sizes) {
        moves += size;
    }
    return moves;
}

TEST(ComputerStrengthTest, PerfectIsTheComputerPlayerAndDrawsNothing) {
    constexpr int Base = 7;
    TRandomSource random(1215);
    TRandomSource untouched(1215);
    random.Randomize();
    untouched.Randomize();
    for (int number = 1; number < Base * Base * Base * Base * Base; ++number) {
        const TSizes sizes = BoardNumber(number, Base);
        for (const bool loses : {false, true}) {
            ASSERT_EQ(ChooseMoveAtStrength(sizes, loses, TComputerStrength::Perfect, random),
                      ChooseComputerMove(sizes, loses))
                << number;
        }
    }
    EXPECT_EQ(random.Random(1 << 30), untouched.Random(1 << 30));
}

// A random move can be the perfect one too: on a board with n legal moves the perfect move comes
// with p + (1 - p) / n.
TEST(ComputerStrengthTest, EachLevelPlaysThePerfectMoveAsOftenAsItsShareSays) {
    constexpr int Boards = 40000;
    const std::pair<TComputerStrength, double> levels[] = {{TComputerStrength::Strong, 0.85},
                                                           {TComputerStrength::Fair, 0.60},
                                                           {TComputerStrength::Beginner, 0.30}};
    for (const auto& [strength, share] : levels) {
        SCOPED_TRACE(std::string(StrengthKey(strength)));
        EXPECT_EQ(PerfectMovePercent(strength), std::lround(share * 100));
        TRandomSource boards(2024);
        TRandomSource random(11);
        boards.Randomize();
        random.Randomize();
        double expected = 0;
        int perfect = 0;
        for (int board = 0; board < Boards; ++board) {
            TSizes sizes{};
            while (LegalMoves(sizes) == 0) {
                sizes = BoardNumber(boards.Random(8 * 8 * 8 * 8 * 8), 8);
            }
            const bool loses = board % 2 == 1;
            expected += share + (1 - share) / LegalMoves(sizes);
            perfect += ChooseMoveAtStrength(sizes, loses, strength, random) ==
                       ChooseComputerMove(sizes, loses);
        }
        EXPECT_NEAR(double(perfect) / Boards, expected / Boards, 0.01);
    }
}

TEST(ComputerStrengthTest, TheOtherMovesAreDrawnUniformlyFromEveryLegalMove) {
    const TSizes sizes{2, 0, 3, 1, 0};
    constexpr int Draws = 60000;
    TRandomSource random(7);
    random.Randomize();
    std::map<std::pair<int, int>, int> seen;
    for (int draw = 0; draw < Draws; ++draw) {
        const TComputerMove move = DrawLegalMove(sizes, random);
        ASSERT_GE(move.Count, 1);
        ASSERT_LE(move.Count, sizes.at(move.Row));
        ++seen[{move.Row, move.Count}];
    }
    ASSERT_EQ(static_cast<int>(seen.size()), LegalMoves(sizes));
    for (const auto& [move, count] : seen) {
        EXPECT_NEAR(double(count) / Draws, 1.0 / LegalMoves(sizes), 0.01)
            << "row " << move.first << ", count " << move.second;
    }
}

TEST(ComputerStrengthTest, KeysReadBackAndStepsGoRound) {
    for (const TComputerStrength strength : ComputerStrengths) {
        EXPECT_EQ(StrengthFromKey(StrengthKey(strength)), strength);
        EXPECT_EQ(StrengthAfter(StrengthAfter(strength, 1), -1), strength);
    }
    EXPECT_EQ(StrengthAfter(TComputerStrength::Beginner, 1), TComputerStrength::Perfect);
    EXPECT_EQ(StrengthAfter(TComputerStrength::Perfect, -1), TComputerStrength::Beginner);
    for (const char* key : {"", "Perfect", "beginner ", "expert"}) {
        EXPECT_EQ(StrengthFromKey(key), std::nullopt) << key;
    }
}

// Two games with the same seed, the human always taking one token from the first row it can: the
// same computer moves, line by line.
std::vector<TMoveMade> BeginnerGameLog(std::uint32_t seed) {
    TRecordedGame played(std::chrono::milliseconds(1), seed);
    TNimGame& game = played.Game;
    game.SetStrength(TComputerStrength::Beginner);
    played.Start(SetupOf({"7", "9", "6", "8", "5"}, TPairing::HumanVsComputer));
    while (!game.State().GameOver) {
        for (int row = 0; row < NbrRows; ++row) {
            if (!game.State().Rows[row].Tokens.empty()) {
                game.MarkNextInRow(row);
                break;
            }
        }
        game.TakeBtnClick();
        played.Events.RunComputerMove(game);
    }
    return played.Events.Log;
}

TEST(ComputerStrengthTest, ASeededGameReplaysExactly) {
    const std::vector<TMoveMade> first = BeginnerGameLog(99);
    EXPECT_EQ(BeginnerGameLog(99), first);
    EXPECT_NE(BeginnerGameLog(100), first);
}

}  // namespace
