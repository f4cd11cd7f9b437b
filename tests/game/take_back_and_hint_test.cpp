// Undo, redo and the hint as the engine reports them: what comes back and goes again (tokens at
// their own places, moves in the log, turn, result), what the hint marks, and when each is
// refused.
#include <gtest/gtest.h>

#include "game/computer_player.h"
#include "game_fixture.h"
#include "game_tree.h"

namespace {

using TSizes = std::array<int, NbrRows>;

// Where every token stands, row by row: a board put back must match the one taken from.
std::vector<std::vector<int>> Lefts(const TNimGame& game) {
    std::vector<std::vector<int>> lefts;
    for (const TRowRec& row : game.State().Rows) {
        // The reference stays valid while the row is read, as lefts grows again only on the next
        // turn of the loop.
        auto& line = lefts.emplace_back();
        for (const auto& token : row.Tokens) {
            line.push_back(token->Left);
            // Every snapshot thus also checks that no token is marked. This has to be an EXPECT: a
            // failing ASSERT returns without a value, which a function returning a vector cannot
            // do.
            EXPECT_FALSE(IsSelected(*token));
        }
    }
    return lefts;
}

class TakeBackTest : public GameTest {
  protected:
    struct TSnapshot {
        std::vector<std::vector<int>> Lefts;
        std::vector<TMoveMade> Log;
        std::optional<TPlayerName> Turn;
        std::optional<TGameEnd> Result;
        bool GameOver;
        // Compares member by member, so a field added to the struct joins every snapshot
        // comparison by itself.
        bool operator==(const TSnapshot&) const = default;
    };
    TSnapshot Snapshot() const {
        return {Lefts(game), events.Log, events.Turn, events.Result, game.State().GameOver};
    }
};

TEST_F(TakeBackTest, TwoHumansUndoOneMoveAtATimeAndRedoInOrder) {
    Start({"5", "0", "3", "0", "0"});
    const TSnapshot start = Snapshot();
    Take(0, 1, 1);  // from the middle of the row
    const TSnapshot afterFirst = Snapshot();
    Take(2, 0, 2);
    const TSnapshot afterSecond = Snapshot();
    EXPECT_EQ(afterSecond.Turn, Human1);
    Press(0, 3);  // a mark on the board when the moves go back

    game.Undo();
    EXPECT_EQ(Snapshot(), afterFirst);
    EXPECT_EQ(Snapshot().Turn, Human2);
    game.Undo();
    EXPECT_EQ(Snapshot(), start);
    EXPECT_FALSE(game.CanUndo());
    game.Redo();
    EXPECT_EQ(Snapshot(), afterFirst);
    Press(0, 3);
    game.Redo();
    EXPECT_EQ(Snapshot(), afterSecond);
    EXPECT_FALSE(game.CanRedo());

    game.Undo();
    Take(0, 0, 0);  // a new move drops what could be made again
    EXPECT_FALSE(game.CanRedo());
    EXPECT_EQ(events.Log.back(), (TMoveMade{Human2, 0, 1}));
}

// The move taken back and replaced is gone for good: taking back the new move returns to the board
// before it, without the replaced move, and only the new move can be made again.
TEST_F(TakeBackTest, ANewMoveAfterUndoReplacesTheMovesThatCouldBeMadeAgain) {
    Start({"5", "0", "3", "0", "0"});
    Take(0, 1, 1);
    const TSnapshot afterFirst = Snapshot();
    Take(2, 0, 2);
    game.Undo();
    Take(0, 0, 0);
    const TSnapshot afterNew = Snapshot();

    game.Undo();
    EXPECT_EQ(Snapshot(), afterFirst);
    EXPECT_EQ(Sizes(), (TSizes{4, 0, 3, 0, 0}));
    game.Redo();
    EXPECT_EQ(Snapshot(), afterNew);
    EXPECT_FALSE(game.CanRedo());
}

// A new game counts none of the moves of the game before it as done: its one move taken back, the
// board is the one it started on and nothing more can be taken back.
TEST_F(TakeBackTest, ANewGameCountsNoMoveOfTheGameBefore) {
    Start({"5", "0", "3", "0", "0"});
    Take(0, 0, 0);
    Take(2, 0, 0);
    Restart();
    const TSnapshot start = Snapshot();
    Take(0, 0, 1);

    game.Undo();
    EXPECT_EQ(Snapshot(), start);
    EXPECT_FALSE(game.CanUndo());
    game.Undo();
    EXPECT_EQ(Snapshot(), start);
}

TEST_F(TakeBackTest, AgainstTheComputerUndoTakesBackTheReplyAndTheMoveBeforeIt) {
    Start({"3", "4", "5", "0", "0"}, TPairing::HumanVsComputer);
    const TSnapshot start = Snapshot();
    Take(0, 0, 0);
    events.RunComputerMove(game);
    const TSnapshot afterReply = Snapshot();
    ASSERT_EQ(afterReply.Log.size(), 2u);

    game.Undo();
    EXPECT_EQ(Snapshot(), start);
    EXPECT_EQ(events.Turn, Human);
    game.Redo();
    EXPECT_EQ(Snapshot(), afterReply);
    EXPECT_FALSE(events.TimerPending);  // the reply comes back at once, not paced again
}

TEST_F(TakeBackTest, TheComputersOpeningMoveAloneCannotBeTakenBack) {
    Start({"3", "4", "5", "0", "0"}, TPairing::ComputerVsHuman);
    events.RunComputerMove(game);
    EXPECT_FALSE(game.CanUndo());
    game.Undo();
    EXPECT_EQ(events.Log.size(), 1u);
    Take(0, 0, 0);
    events.RunComputerMove(game);
    game.Undo();
    EXPECT_EQ(events.Log.size(), 1u);
    EXPECT_EQ(events.Turn, Human);
}

TEST_F(TakeBackTest, UndoOverTheEndOfAGameLetsPlayGoOnAndRedoEndsItAgain) {
    struct TCase {
        TPairing Pairing;
        bool LastTakerLoses;
        TGameEnd Result;
        TPlayerName TurnAfterUndo;
    };
    const TCase cases[] = {
        {TPairing::HumanVsHuman, false, {Human1, false}, Human1},
        {TPairing::HumanVsHuman, true, {Human2, false}, Human1},
        {TPairing::HumanVsComputer, true, {Computer, false}, Human},
    };
    for (const TCase& c : cases) {
        Start({"2", "0", "0", "0", "0"}, c.Pairing, c.LastTakerLoses);
        Take(0, 0, 1);
        const TSnapshot over = Snapshot();
        ASSERT_EQ(over.Result, c.Result);
        ASSERT_TRUE(over.GameOver);
        // The state is whole before the report: a window reading the result hears none.
        events.OnMoveTakenBack = [&] { EXPECT_FALSE(game.Result()); };
        game.Undo();
        events.OnMoveTakenBack = nullptr;
        EXPECT_FALSE(events.Result);
        EXPECT_FALSE(game.Result());
        EXPECT_FALSE(game.State().GameOver);
        EXPECT_EQ(events.Turn, c.TurnAfterUndo);
        EXPECT_EQ(Sizes(), (TSizes{2, 0, 0, 0, 0}));
        game.Redo();
        EXPECT_EQ(Snapshot(), over);
    }
}

TEST_F(TakeBackTest, TheComputersWinningMoveIsTakenBackWithTheMoveBeforeIt) {
    Start({"1", "1", "0", "0", "0"}, TPairing::HumanVsComputer);
    Take(0, 0, 0);
    events.RunComputerMove(game);
    const TGameEnd computerWins{Computer, true};
    ASSERT_EQ(events.Result, computerWins);
    game.Undo();
    EXPECT_EQ(Sizes(), (TSizes{1, 1, 0, 0, 0}));
    EXPECT_FALSE(events.Result);
    EXPECT_TRUE(events.Log.empty());
    game.Redo();
    EXPECT_EQ(events.Result, computerWins);
    EXPECT_EQ(events.Turn, Human);
}

TEST_F(TakeBackTest, EveryGameStartClearsTheHistoryAndTheComputersMoveHoldsItBack) {
    Start({"3", "4", "5", "0", "0"}, TPairing::HumanVsComputer);
    Take(0, 0, 0);
    EXPECT_FALSE(game.CanUndo());  // the computer is replying
    game.Undo();
    EXPECT_TRUE(events.TimerPending);
    events.RunComputerMove(game);
    ASSERT_TRUE(game.CanUndo());
    game.Undo();
    ASSERT_TRUE(game.CanRedo());
    Restart();
    EXPECT_FALSE(game.CanUndo());
    EXPECT_FALSE(game.CanRedo());
}

TEST_F(GameTest, HintMarksTheComputersChoiceAndSaysWhetherItWins) {
    struct TCase {
        bool LastTakerLoses;
        std::array<std::string, 5> Counts;
        int Row;
        std::vector<int> Marked;
        bool Wins;
    };
    const TCase cases[] = {
        {false, {"3", "4", "5", "0", "0"}, 0, {1, 2}, true},
        {false, {"1", "2", "3", "0", "0"}, 2, {2}, false},
        {true, {"1", "1", "5", "0", "0"}, 2, {1, 2, 3, 4}, true},
        {true, {"1", "1", "1", "0", "0"}, 0, {0}, false},
        {true, {"2", "2", "0", "0", "0"}, 0, {1}, false},
        {true, {"0", "0", "0", "1", "1"}, 3, {0}, true},
    };
    for (const TCase& c : cases) {
        Start(c.Counts, TPairing::HumanVsHuman, c.LastTakerLoses);
        for (int other = 0; other < NbrRows; ++other) {
            if (other != c.Row && Sizes()[other] > 0) {
                Press(other, 0);  // marks in another row are dropped
                break;
            }
        }
        const std::optional<THint> hint = game.Hint();
        ASSERT_TRUE(hint.has_value());
        EXPECT_EQ(hint->Row, c.Row);
        EXPECT_EQ(hint->Wins, c.Wins) << c.Counts[0] << c.Counts[1] << c.Counts[2];
        for (int row = 0; row < NbrRows; ++row) {
            EXPECT_EQ(Selected(row), row == c.Row ? c.Marked : std::vector<int>{});
        }
        EXPECT_EQ(game.State().SelRow, c.Row);
        game.TakeBtnClick();
        EXPECT_EQ(events.Log.back(), (TMoveMade{Human1, c.Row, hint->Count}));
    }
}

TEST_F(GameTest, HintIsRefusedWhenNoHumanIsToMove) {
    Start({"0", "0", "0", "0", "0"});
    EXPECT_FALSE(game.Hint());
    Start({"1", "0", "0", "0", "0"});
    Take(0, 0, 0);
    EXPECT_FALSE(game.Hint());
    Start({"3", "4", "5", "0", "0"}, TPairing::ComputerVsHuman);
    EXPECT_FALSE(game.Hint());
    events.RunComputerMove(game);
    EXPECT_TRUE(game.Hint());
}

// Every board of up to four tokens a row, in both play types.
TEST(HasWinningMoveTest, AgreesWithTheGameTreeOnEverySmallBoard) {
    TGameTree tree;
    ForEveryBoard(4, TBoardOrder::EveryOrder, [&](const TSizes& sizes) {
        for (const bool lastTakerLoses : {false, true}) {
            EXPECT_EQ(HasWinningMove(sizes, lastTakerLoses), tree.MoverWins(sizes, lastTakerLoses));
        }
    });
}

}  // namespace
