// The computer's paced move on the board: its order of steps, its cancelling by a new game, the
// input it ignores, and whole games against it.
#include <gtest/gtest.h>

#include <random>

#include "expected_result.h"
#include "game/texts.h"
#include "game_fixture.h"
#include "random_run.h"

namespace {

TEST_F(GameTest, ComputerMoveLogsFirstThenTakesOneSilverTokenPerPause) {
    struct Snapshot {
        size_t LogLines;
        int SelectedLine;
        std::vector<int> Silver;
        int RowSize;
        std::string Turn;
    };
    std::vector<Snapshot> snapshots;
    // Set before the start, so that the repaints made while the game starts are recorded too.
    view.OnRepaint = [&] {
        snapshots.push_back({view.Log.size(), view.SelectedLogLine, Selected(0),
                             static_cast<int>(game.State().Rows[0].Tokens.size()),
                             view.TurnCaption});
    };
    // The counts 3, 4 and 5 have the exclusive or 2. Taking 2 from the first row leaves 1, 4 and
    // 5, whose exclusive or is 0. The log counts rows from 1, so its row 1 is index 0 here.
    Start({"3", "4", "5", "0", "0"}, 1);

    ASSERT_TRUE(game.ComputerMoving());
    EXPECT_EQ(view.TimerPause, std::chrono::milliseconds(7));
    EXPECT_EQ(view.Log, std::vector<std::string>{"Computer takes 2 tokens from row 1"});
    // The start's repaint, then per token: marked silver, then removed.
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[1].LogLines, 1u);
    EXPECT_EQ(snapshots[1].SelectedLine, 0);
    EXPECT_EQ(snapshots[1].Silver, std::vector<int>{2});
    EXPECT_EQ(snapshots[1].Turn, "Your turn Computer");

    EXPECT_EQ(view.RunComputerMove(game), 2);
    // The first token, index 2, was marked during the start. What remains is its removal, the
    // marking of index 1 and the removal of that one: three repaints, found from snapshot 2 on.
    // The turn still reads Computer in the last of them, as it passes to the human only
    // afterwards.
    const std::vector<std::vector<int>> silverAfterEachStep = {{}, {1}, {}};
    const std::vector<int> sizeAfterEachStep = {2, 2, 1};
    ASSERT_EQ(snapshots.size(), 5u);
    for (size_t step = 0; step < 3; ++step) {
        EXPECT_EQ(snapshots[step + 2].Silver, silverAfterEachStep[step]);
        EXPECT_EQ(snapshots[step + 2].RowSize, sizeAfterEachStep[step]);
        EXPECT_EQ(snapshots[step + 2].Turn, "Your turn Computer");
    }
    EXPECT_FALSE(game.ComputerMoving());
    EXPECT_EQ(view.TurnCaption, "Your turn Human");
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{1, 4, 5, 0, 0}));
}

TEST_F(GameTest, ComputerResultsAndTheFinalTurnSwitch) {
    struct Case {
        int PlayType;
        const char* Result;
    };
    for (const Case c : {Case{0, "Computer wins again!"}, Case{1, "Human wins!"}}) {
        // With three tokens in one row the computer takes them all and wins. In the losing play
        // type a single token leaves it no choice but to take the last one. The turn passes to the
        // human even though the game is over.
        Start({"0", "0", "0", "0", c.PlayType == 0 ? "3" : "1"}, 1, c.PlayType);
        view.RunComputerMove(game);
        EXPECT_EQ(view.PanelCaption, c.Result);
        EXPECT_TRUE(game.State().GameOver);
        EXPECT_EQ(view.TurnCaption, "Your turn Human");
        EXPECT_FALSE(game.State().FirstToMove);
    }
}

TEST_F(GameTest, InputDuringTheComputerMoveChangesNothing) {
    // The computer answers 2 and 6 by taking 4 from the second row, which leaves 2 and 2. The
    // presses go to the first row, which its move does not touch, so a mark or a missing token
    // there could only come from them.
    Start({"2", "6", "0", "0", "0"}, 1);
    ASSERT_TRUE(game.ComputerMoving());
    const auto sizes = Sizes();
    const int anchor = game.State().Anchor;
    Press(0, 0);
    ShiftPress(0, 1);
    game.TakeBtnClick();
    EXPECT_EQ(Sizes(), sizes);
    EXPECT_TRUE(Selected(0).empty());
    EXPECT_EQ(game.State().Anchor, anchor);
    EXPECT_EQ(view.Log.size(), 1u);
    view.RunComputerMove(game);
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{2, 2, 0, 0, 0}));
}

TEST_F(GameTest, ANewGameCancelsTheComputerMoveInProgress) {
    // The human moves first here and takes one of nine tokens, which sets off the computer's move.
    // The new game also has the human first, so a computer move still running after it could only
    // be the old one.
    Start({"0", "0", "0", "0", "9"}, 2);
    Take(4, 0, 0);
    ASSERT_TRUE(game.ComputerMoving());
    const std::string computerLine = view.Log.back();

    view.Counts = {"0", "0", "0", "0", "7"};
    view.Players = 2;
    game.StartGame();
    EXPECT_FALSE(game.ComputerMoving());
    EXPECT_FALSE(view.TimerPending);
    // With the move cancelled, a step must find nothing to do: no token of the new board may be
    // marked or taken.
    game.PacingTimerFired();  // a late step of the old move, had the timer been left running
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{0, 0, 0, 0, 7}));
    EXPECT_TRUE(Selected(4).empty());
    EXPECT_TRUE(view.Log.empty());
    EXPECT_EQ(view.TurnCaption, "Your turn Human");
    EXPECT_FALSE(game.State().GameOver);
}

TEST_F(GameTest, ANewGameWithTheComputerFirstReplacesTheMoveInProgress) {
    Start({"0", "0", "5", "0", "0"}, 1);
    ASSERT_TRUE(game.ComputerMoving());
    view.Counts = {"2", "0", "0", "0", "0"};
    game.StartGame();
    EXPECT_EQ(view.Log, std::vector<std::string>{"Computer takes 2 tokens from row 1"});
    // Two, not more: none of the steps for the old row of five are left over. Taking both tokens
    // also ends the new game.
    EXPECT_EQ(view.RunComputerMove(game), 2);
    EXPECT_EQ(view.PanelCaption, "Computer wins again!");
}

// Plays whole games: the human takes a random run of tokens from a random row.
TEST_F(GameTest, WholeGamesAgainstTheComputerEndWithTheRightResult) {
    // A fixed seed makes the same games come up on each run, so a failure can be repeated.
    std::mt19937 random(20261215);
    for (int players : {1, 2}) {
        for (int playType : {0, 1}) {
            for (int round = 0; round < 25; ++round) {
                SCOPED_TRACE(testing::Message() << "players " << players << " type " << playType);
                std::array<std::string, NbrRows> counts;
                for (auto& count : counts) {
                    count = std::to_string(random() % 8);
                }
                // The other rows may all draw 0; this one makes sure that there is a token to
                // take.
                counts[0] = "5";
                Start(counts, players, playType);
                std::string lastMover;
                while (!game.State().GameOver) {
                    // A result of 0 means that no computer move was waiting, so it is the human's
                    // turn. After a computer move the loop checks for the end of the game first,
                    // because a random run can't be picked from an empty board.
                    if (view.RunComputerMove(game) > 0) {
                        lastMover = "Computer";
                        continue;
                    }
                    const auto [row, first, last] = PickRandomRun(Sizes(), random);
                    // Taking may start the computer's reply at once, which logs its own line, so
                    // the human's line is found by its place and not as the last one.
                    const size_t humanLine = view.Log.size();
                    Take(row, first, last);
                    lastMover = "Human";
                    ASSERT_GT(view.Log.size(), humanLine);
                    EXPECT_EQ(view.Log[humanLine].rfind("Human takes ", 0), 0u);
                }
                const std::string expected = ExpectedResult(
                    lastMover, lastMover == "Human" ? "Computer" : "Human", playType == 1);
                EXPECT_EQ(view.PanelCaption, expected);
            }
        }
    }
}

}  // namespace
