// Undo, redo and the hint on a fake window: what comes back and goes again (tokens at their own
// places, log lines, turn, result), what the hint marks, and when each is refused.
#include <gtest/gtest.h>

#include <map>

#include "game/computer_player.h"
#include "game/texts.h"
#include "game_fixture.h"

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
        std::vector<std::string> Log;
        std::string Turn;
        std::string Result;
        bool GameOver;
        // Compares member by member, so a field added to the struct joins every snapshot
        // comparison by itself.
        bool operator==(const TSnapshot&) const = default;
    };
    TSnapshot Snapshot() const {
        return {Lefts(game), view.Log, view.TurnCaption, view.PanelCaption, game.State().GameOver};
    }
};

TEST_F(TakeBackTest, TwoHumansUndoOneMoveAtATimeAndRedoInOrder) {
    Start({"5", "0", "3", "0", "0"});
    const TSnapshot start = Snapshot();
    // The gap this leaves lets the snapshot notice a token put back at the wrong place, which the
    // row's size alone would not show.
    Take(0, 1, 1);  // from the middle of the row
    const TSnapshot afterFirst = Snapshot();
    Take(2, 0, 2);
    const TSnapshot afterSecond = Snapshot();
    EXPECT_EQ(afterSecond.Turn, "Your turn Human #1");
    Press(0, 3);  // a mark on the board when the moves go back

    game.Undo();
    // Lefts would report the mark just pressed if Undo had kept it, so this also checks that marks
    // are dropped.
    EXPECT_EQ(Snapshot(), afterFirst);
    EXPECT_EQ(Snapshot().Turn, "Your turn Human #2");
    game.Undo();
    EXPECT_EQ(Snapshot(), start);
    EXPECT_FALSE(game.CanUndo());
    game.Redo();
    EXPECT_EQ(Snapshot(), afterFirst);
    // Redo has to drop a mark as well, or the next snapshot would report it.
    Press(0, 3);
    game.Redo();
    EXPECT_EQ(Snapshot(), afterSecond);
    EXPECT_FALSE(game.CanRedo());

    game.Undo();
    // The first move still stands after the Undo, so Human #2 is to move and makes a different
    // second move.
    Take(0, 0, 0);  // a new move drops what could be made again
    EXPECT_FALSE(game.CanRedo());
    EXPECT_EQ(view.Log.back(), "Human #2 takes 1 token from row 1");
}

TEST_F(TakeBackTest, AgainstTheComputerUndoTakesBackTheReplyAndTheMoveBeforeIt) {
    Start({"3", "4", "5", "0", "0"}, /*players=*/2);
    const TSnapshot start = Snapshot();
    Take(0, 0, 0);
    view.RunComputerMove(game);
    const TSnapshot afterReply = Snapshot();
    // One line for the human's move and one for the reply; a single Undo then has to remove both.
    ASSERT_EQ(afterReply.Log.size(), 2u);

    game.Undo();
    EXPECT_EQ(Snapshot(), start);
    EXPECT_EQ(view.TurnCaption, "Your turn Human");
    game.Redo();
    EXPECT_EQ(Snapshot(), afterReply);
    EXPECT_FALSE(view.TimerPending);  // the reply comes back at once, not paced again
}

TEST_F(TakeBackTest, TheComputersOpeningMoveAloneCannotBeTakenBack) {
    Start({"3", "4", "5", "0", "0"}, /*players=*/1);
    view.RunComputerMove(game);
    EXPECT_FALSE(game.CanUndo());
    game.Undo();
    EXPECT_EQ(view.Log.size(), 1u);
    Take(0, 0, 0);
    view.RunComputerMove(game);
    // The log holds three lines by now: the opening, the human's move and the reply. Undo removes
    // the last two and stops at the opening.
    game.Undo();
    EXPECT_EQ(view.Log.size(), 1u);
    EXPECT_EQ(view.TurnCaption, "Your turn Human");
}

TEST_F(TakeBackTest, UndoOverTheEndOfAGameLetsPlayGoOnAndRedoEndsItAgain) {
    struct TCase {
        int Players;
        int PlayType;
        const char* Result;
        const char* TurnAfterUndo;
    };
    // With play type 0 whoever takes the last token wins, with 1 that player loses. Human #1
    // empties the board in the first two cases, so the winner changes from #1 to #2 with the type.
    const TCase cases[] = {
        {0, 0, "Human #1 wins!", "Your turn Human #1"},
        {0, 1, "Human #2 wins!", "Your turn Human #1"},
        {2, 1, "Computer wins!", "Your turn Human"},
    };
    for (const TCase& c : cases) {
        Start({"2", "0", "0", "0", "0"}, c.Players, c.PlayType);
        // Takes both tokens, which ends the game at once. Against the computer no reply follows,
        // so the Undo has a single move to take back.
        Take(0, 0, 1);
        const TSnapshot over = Snapshot();
        ASSERT_EQ(over.Result, c.Result);
        ASSERT_TRUE(over.GameOver);
        game.Undo();
        EXPECT_EQ(view.PanelCaption, "");
        EXPECT_FALSE(game.State().GameOver);
        EXPECT_EQ(view.TurnCaption, c.TurnAfterUndo);
        EXPECT_EQ(Sizes(), (TSizes{2, 0, 0, 0, 0}));
        game.Redo();
        EXPECT_EQ(Snapshot(), over);
    }
}

TEST_F(TakeBackTest, TheComputersWinningMoveIsTakenBackWithTheMoveBeforeIt) {
    Start({"1", "1", "0", "0", "0"}, /*players=*/2);
    // One token is left for the computer, which takes it and wins.
    Take(0, 0, 0);
    view.RunComputerMove(game);
    ASSERT_EQ(view.PanelCaption, "Computer wins again!");
    game.Undo();
    EXPECT_EQ(Sizes(), (TSizes{1, 1, 0, 0, 0}));
    EXPECT_EQ(view.PanelCaption, "");
    EXPECT_TRUE(view.Log.empty());
    game.Redo();
    EXPECT_EQ(view.PanelCaption, "Computer wins again!");
    // The turn has passed to the human after the computer's last move, though no token is left.
    EXPECT_EQ(view.TurnCaption, "Your turn Human");
}

TEST_F(TakeBackTest, EveryGameStartClearsTheHistoryAndTheComputersMoveHoldsItBack) {
    Start({"3", "4", "5", "0", "0"}, /*players=*/2);
    Take(0, 0, 0);
    EXPECT_FALSE(game.CanUndo());  // the computer is replying
    game.Undo();
    // The refused Undo must not cancel the reply that is still waiting.
    EXPECT_TRUE(view.TimerPending);
    view.RunComputerMove(game);
    ASSERT_TRUE(game.CanUndo());
    game.Undo();
    // Without a move to redo at this point, the check after StartGame would prove nothing.
    ASSERT_TRUE(game.CanRedo());
    game.StartGame();
    EXPECT_FALSE(game.CanUndo());
    EXPECT_FALSE(game.CanRedo());
}

TEST_F(GameTest, HintMarksTheComputersChoiceAndSaysWhetherItWins) {
    struct TCase {
        int PlayType;
        std::array<std::string, 5> Counts;
        int Row;
        std::vector<int> Marked;
        bool Wins;
    };
    // In the first case 3, 4 and 5 combine by exclusive or to 2; taking 2 from the row of 3 leaves
    // 1, 4, 5, which combine to 0. With 1, 1, 5 and the last taker losing, taking 4 leaves three
    // single tokens, an odd number, so the opponent takes the last. Where no move wins, one token
    // at the end of the largest row is expected, the first such row if several are equal.
    const TCase cases[] = {
        {0, {"3", "4", "5", "0", "0"}, 0, {1, 2}, true},
        {0, {"1", "2", "3", "0", "0"}, 2, {2}, false},
        {1, {"1", "1", "5", "0", "0"}, 2, {1, 2, 3, 4}, true},
        {1, {"1", "1", "1", "0", "0"}, 0, {0}, false},
        {1, {"2", "2", "0", "0", "0"}, 0, {1}, false},
        {1, {"0", "0", "0", "1", "1"}, 3, {0}, true},
    };
    for (const TCase& c : cases) {
        Start(c.Counts, 0, c.PlayType);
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
        // Takes what the hint marked without another press, which shows that the marks are a
        // playable selection and that Count agrees with them. The log counts rows from 1.
        game.TakeBtnClick();
        EXPECT_EQ(view.Log.back(), view.Texts().MoveLine("Human #1", hint->Count, c.Row + 1));
    }
}

TEST_F(GameTest, HintIsRefusedWhenNoHumanIsToMove) {
    Start({"0", "0", "0", "0", "0"});
    EXPECT_FALSE(game.Hint());
    Start({"1", "0", "0", "0", "0"});
    Take(0, 0, 0);
    EXPECT_FALSE(game.Hint());
    // The computer is to open here, so the hint is refused until its move has been made.
    Start({"3", "4", "5", "0", "0"}, /*players=*/1);
    EXPECT_FALSE(game.Hint());
    view.RunComputerMove(game);
    EXPECT_TRUE(game.Hint());
}

// Whether the player to move can force a win, by searching the game tree: every board of up to
// four tokens a row, in both play types.
bool MoverWins(TSizes sizes, bool lastTakerLoses, std::map<std::pair<TSizes, bool>, bool>& seen) {
    if (std::all_of(sizes.begin(), sizes.end(), [](int size) { return size == 0; })) {
        return lastTakerLoses;  // the other player took the last token
    }
    // The play type is part of the key because one map serves both types, and the same board can
    // have opposite results in them.
    const auto key = std::make_pair(sizes, lastTakerLoses);
    if (const auto found = seen.find(key); found != seen.end()) {
        return found->second;
    }
    // A board is won if some move leaves the opponent a lost one. With the last taker losing, a
    // single token is lost, as taking it hands over an empty board, so two tokens are won by
    // taking one. Each move removes a token, so the recursion ends.
    bool wins = false;
    for (int row = 0; row < NbrRows && !wins; ++row) {
        for (int take = 1; take <= sizes[row] && !wins; ++take) {
            TSizes after = sizes;
            after[row] -= take;
            wins = !MoverWins(after, lastTakerLoses, seen);
        }
    }
    return seen[key] = wins;
}

TEST(HasWinningMoveTest, AgreesWithTheGameTreeOnEverySmallBoard) {
    std::map<std::pair<TSizes, bool>, bool> seen;
    // Starts at 1 to leave out the empty board, where no move exists.
    for (int code = 1; code < 5 * 5 * 5 * 5 * 5; ++code) {
        TSizes sizes{};
        // Reads the code as base-five digits, lowest first: 7 gives 2, then 1, so the board is 2,
        // 1, 0, 0, 0.
        for (int row = 0, rest = code; row < NbrRows; ++row, rest /= 5) {
            sizes[row] = rest % 5;
        }
        // Taking tokens lowers the code, so the boards a move can lead to were searched on earlier
        // turns, for both play types, and are found in seen.
        for (const bool lastTakerLoses : {false, true}) {
            EXPECT_EQ(HasWinningMove(sizes, lastTakerLoses),
                      MoverWins(sizes, lastTakerLoses, seen));
        }
    }
}

}  // namespace
