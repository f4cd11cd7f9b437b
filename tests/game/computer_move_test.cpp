// The computer's paced move on the board: its order of steps, its cancelling by a new game, the
// input it ignores, and whole games against it.
#include <gtest/gtest.h>

#include <random>

#include "game_fixture.h"
#include "random_run.h"

namespace {

TEST_F(GameTest, ComputerMoveLogsFirstThenTakesOneSilverTokenPerPause) {
    // One board change frozen by value, so later steps cannot alter what was seen; LogLines dates
    // the change against the move log.
    struct Snapshot {
        size_t LogLines;
        std::vector<int> Silver;
        int RowSize;
        std::optional<TPlayerName> Turn;
    };
    std::vector<Snapshot> snapshots;
    // Hooked before Start so that the board drawn by the start itself becomes snapshot 0.
    events.OnBoardChanged = [&] {
        snapshots.push_back({events.Log.size(), Selected(0),
                             static_cast<int>(game.State().Rows[0].Tokens.size()), events.Turn});
    };
    // 3 ^ 4 ^ 5 = 2, and only row 0 shrinks under that xor (3 ^ 2 = 1), so the computer must take
    // 2 there; the snapshots therefore watch row 0 alone.
    Start({"3", "4", "5", "0", "0"}, TPairing::ComputerVsHuman);

    ASSERT_TRUE(game.ComputerMoving());
    EXPECT_EQ(events.TimerPause, std::chrono::milliseconds(7));
    EXPECT_EQ(events.Log, (std::vector<TMoveMade>{{Computer, 0, 2}}));
    // The start's board, then the first token marked silver.
    ASSERT_EQ(snapshots.size(), 2u);
    // One line is already logged when the first token turns silver, which proves the log comes
    // before the marking.
    EXPECT_EQ(snapshots[1].LogLines, 1u);
    EXPECT_EQ(snapshots[1].Silver, std::vector<int>{2});
    EXPECT_EQ(snapshots[1].Turn, Computer);

    // One step a pause: the token removed and the next one marked; then the last removed and the
    // turn passed.
    EXPECT_EQ(events.RunComputerMove(game), 2);
    ASSERT_EQ(snapshots.size(), 4u);
    // Tokens go from the right: index 2 is removed and index 1 marked within a single board
    // change, so no snapshot shows the row without a silver token until the move is over.
    EXPECT_EQ(snapshots[2].Silver, std::vector<int>{1});
    EXPECT_EQ(snapshots[2].RowSize, 2);
    EXPECT_EQ(snapshots[2].Turn, Computer);
    EXPECT_EQ(snapshots[3].Silver, std::vector<int>{});
    EXPECT_EQ(snapshots[3].RowSize, 1);
    EXPECT_EQ(snapshots[3].Turn, Human);
    EXPECT_FALSE(game.ComputerMoving());
    EXPECT_EQ(events.Turn, Human);
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{1, 4, 5, 0, 0}));
}

TEST_F(GameTest, ComputerResultsAndTheFinalTurnSwitch) {
    struct Case {
        bool LastTakerLoses;
        TPlayerName Winner;
    };
    for (const Case c : {Case{false, Computer}, Case{true, Human}}) {
        // Both boards end with the computer's first move: it takes all 3 and wins, or must take
        // the single token and loses.
        Start({"0", "0", "0", "0", c.LastTakerLoses ? "1" : "3"}, TPairing::ComputerVsHuman,
              c.LastTakerLoses);
        events.RunComputerMove(game);
        EXPECT_EQ(events.Result, (TGameEnd{c.Winner, true}));
        EXPECT_TRUE(game.State().GameOver);
        // The turn passes even though the game is over, so the second player is shown as next.
        EXPECT_EQ(events.Turn, Human);
        EXPECT_FALSE(game.State().FirstToMove);
    }
}

TEST_F(GameTest, InputDuringTheComputerMoveChangesNothing) {
    // 2 ^ 6 = 4, so the computer takes 4 from row 1 (6 ^ 4 = 2). The presses below aim at row 0,
    // where a mark could come only from the input.
    Start({"2", "6", "0", "0", "0"}, TPairing::ComputerVsHuman);
    ASSERT_TRUE(game.ComputerMoving());
    const auto sizes = Sizes();
    const int anchor = game.State().Anchor;
    Press(0, 0);
    ShiftPress(0, 1);
    game.TakeBtnClick();
    EXPECT_EQ(Sizes(), sizes);
    EXPECT_TRUE(Selected(0).empty());
    EXPECT_EQ(game.State().Anchor, anchor);
    EXPECT_EQ(events.Log.size(), 1u);
    events.RunComputerMove(game);
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{2, 2, 0, 0, 0}));
}

TEST_F(GameTest, ANewGameCancelsTheComputerMoveInProgress) {
    Start({"0", "0", "0", "0", "9"}, TPairing::HumanVsComputer);
    // Leaves 8 tokens, and the computer's reply begins within this call.
    Take(4, 0, 0);
    ASSERT_TRUE(game.ComputerMoving());

    setup.CountTexts = {"0", "0", "0", "0", "7"};
    Restart();
    EXPECT_FALSE(game.ComputerMoving());
    EXPECT_FALSE(events.TimerPending);
    game.PacingTimerFired();  // a late step of the old move, had the timer been left running
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{0, 0, 0, 0, 7}));
    EXPECT_TRUE(Selected(4).empty());
    EXPECT_TRUE(events.Log.empty());
    EXPECT_EQ(events.Turn, Human);
    EXPECT_FALSE(game.State().GameOver);
}

TEST_F(GameTest, ANewGameWithTheComputerFirstReplacesTheMoveInProgress) {
    Start({"0", "0", "5", "0", "0"}, TPairing::ComputerVsHuman);
    ASSERT_TRUE(game.ComputerMoving());
    setup.CountTexts = {"2", "0", "0", "0", "0"};
    Restart();
    // The log holds just the new game's move; the line for the abandoned row of 5 is gone.
    EXPECT_EQ(events.Log, (std::vector<TMoveMade>{{Computer, 0, 2}}));
    EXPECT_EQ(events.RunComputerMove(game), 2);
    EXPECT_EQ(events.Result, (TGameEnd{Computer, true}));
}

// Plays whole games: the human takes a random run of tokens from a random row.
TEST_F(GameTest, WholeGamesAgainstTheComputerEndWithTheRightResult) {
    std::mt19937 random(20261215);
    for (const TPairing pairing : {TPairing::ComputerVsHuman, TPairing::HumanVsComputer}) {
        for (const bool lastTakerLoses : {false, true}) {
            for (int round = 0; round < 25; ++round) {
                SCOPED_TRACE(testing::Message() << "pairing " << static_cast<int>(pairing)
                                                << " loses " << lastTakerLoses);
                std::array<std::string, NbrRows> counts;
                for (auto& count : counts) {
                    // The raw generator output is reduced by hand because the standard fixes
                    // mt19937's sequence but not that of its distributions, so the games repeat on
                    // every platform.
                    count = std::to_string(random() % 8);
                }
                // Keeps the board from starting empty, so each game has a move and lastMover is
                // set by a real one.
                counts[0] = "5";
                Start(counts, pairing, lastTakerLoses);
                TPlayerName lastMover = Human;
                while (!game.State().GameOver) {
                    // Zero means no computer move was under way, so it is the human's turn.
                    if (events.RunComputerMove(game) > 0) {
                        lastMover = Computer;
                        continue;
                    }
                    const auto [row, first, last] = PickRandomRun(Sizes(), random);
                    // Taken before the move, since the computer may log its reply during Take and
                    // the human's line need not be the last one.
                    const size_t humanLine = events.Log.size();
                    Take(row, first, last);
                    lastMover = Human;
                    ASSERT_GT(events.Log.size(), humanLine);
                    EXPECT_EQ(events.Log[humanLine], (TMoveMade{Human, row, last - first + 1}));
                }
                const TPlayerName other = lastMover == Human ? Computer : Human;
                // If the computer takes the last token where that loses, this gives {Human, true}:
                // the flag tells who moved last, not who won.
                const TGameEnd expected{lastTakerLoses ? other : lastMover, lastMover == Computer};
                EXPECT_EQ(events.Result, expected);
            }
        }
    }
}

}  // namespace
