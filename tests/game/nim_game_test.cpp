// Turns, human moves, the move log and the results, on a fake window.
#include <gtest/gtest.h>

#include "game/texts.h"
#include "game_fixture.h"

namespace {

// Plays games through the fixture's helpers and checks both what the fake window recorded and the
// engine's own state. Start may be called repeatedly within a test, each call beginning another
// game on the same engine. Take presses tokens and then the take button, so selection and move are
// exercised together, while tests that need an unusual selection press or colour tokens
// themselves. No computer move is played here; the tests only check that none is under way where
// none should be.
TEST_F(GameTest, StartGivesTheTurnToTheFirstPlayerOfEachPairing) {
    const std::pair<int, const char*> cases[] = {{0, "Your turn Human #1"}, {2, "Your turn Human"}};
    for (const auto& [players, caption] : cases) {
        Start({"1", "2", "3", "", "0"}, players);
        EXPECT_EQ(view.TurnCaption, caption);
        EXPECT_TRUE(game.State().FirstToMove);
        EXPECT_FALSE(game.State().GameOver);
        EXPECT_TRUE(view.Log.empty());
        EXPECT_EQ(view.PanelCaption, "");
        EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{1, 2, 3, 8, 0}));
        EXPECT_FALSE(game.ComputerMoving());
    }
}

TEST_F(GameTest, TwoHumansAlternateAndTheLogNamesMoverCountAndRow) {
    Start({"3", "0", "2", "0", "1"});
    Take(0, 0, 0);
    EXPECT_EQ(view.TurnCaption, "Your turn Human #2");
    Take(2, 0, 1);
    EXPECT_EQ(view.TurnCaption, "Your turn Human #1");
    Take(4, 0, 0);
    EXPECT_EQ(view.Log, (std::vector<std::string>{"Human #1 takes 1 token from row 1",
                                                  "Human #2 takes 2 tokens from row 3",
                                                  "Human #1 takes 1 token from row 5"}));
    EXPECT_EQ(view.SelectedLogLine, 2);
    // The last take came from the fifth row, so this checks that SelRow goes back to 0 after a
    // move.
    EXPECT_EQ(game.State().SelRow, 0);
}

TEST_F(GameTest, TakeRemovesOnlyTheTopmostSelectedRowAndKeepsPlaces) {
    Start({"5", "3", "0", "0", "0"});
    // Two plain presses add up to a selection with a gap: tokens 1 and 3 are chosen and token 2
    // between them is not.
    Press(0, 1);
    Press(0, 3);
    const TShape* between = &Token(0, 2);
    const int lastLeft = Token(0, 4).Left;
    game.TakeBtnClick();
    EXPECT_EQ(view.Log.back(), "Human #1 takes 2 tokens from row 1");
    ASSERT_EQ(game.State().Rows[0].Tokens.size(), 3u);
    // Compares addresses: the token that was at index 2 must be the same object at index 1, not a
    // rebuilt one.
    EXPECT_EQ(&Token(0, 1), between);
    // The old token 4 is now at index 2 but keeps its Left, so the remaining tokens do not close
    // up over the gaps.
    EXPECT_EQ(Token(0, 2).Left, lastLeft);
    EXPECT_TRUE(Selected(0).empty());
}

TEST_F(GameTest, TakeLeavesSelectedTokensOfLowerRowsSelected) {
    Start({"2", "2", "0", "0", "0"});
    // The selection of one row can only spill into another through the board itself, so mark the
    // lower row the way the computer marks its tokens.
    Token(1, 0).Brush.Color = clSilver;
    Press(0, 0);
    game.TakeBtnClick();
    // Both rows had one selected token, yet only row 0 shrinks, from 2 to 1. Row 1 keeps its two
    // tokens and its selection.
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{1, 2, 0, 0, 0}));
    EXPECT_EQ(Selected(1), std::vector<int>{0});
}

struct ResultCase {
    int PlayType;
    bool SecondTakesLast;
    const char* Result;
    // Once the game is over the turn caption names the winner, whoever took the last token.
    const char* TurnCaption;
};

TEST_F(GameTest, TheResultNamesTheWinnerForBothPlayTypes) {
    const ResultCase cases[] = {
        {0, true, "Human #2 wins!", "Your turn Human #2"},
        {0, false, "Human #1 wins!", "Your turn Human #1"},
        {1, true, "Human #1 wins!", "Your turn Human #1"},
        {1, false, "Human #2 wins!", "Your turn Human #2"},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.Result);
        // Every take below removes one token, so the row's size decides who takes the last: with 2
        // tokens it is Human #2, with 1 it is Human #1.
        Start({c.SecondTakesLast ? "2" : "1", "0", "0", "0", "0"}, 0, c.PlayType);
        if (c.SecondTakesLast) {
            Take(0, 0, 0);
        }
        Take(0, 0, 0);
        EXPECT_EQ(view.PanelCaption, c.Result);
        EXPECT_EQ(view.TurnCaption, c.TurnCaption);
        EXPECT_TRUE(game.State().GameOver);
    }
}

TEST_F(GameTest, HumanTakingTheLastTokenAgainstTheComputerInTheLosingVariant) {
    Start({"1", "0", "0", "0", "0"}, 2, 1);
    Take(0, 0, 0);
    EXPECT_EQ(view.PanelCaption, "Computer wins!");
    // The human's move would normally pass the turn to the computer, but the board is empty, so no
    // computer move may begin.
    EXPECT_FALSE(game.ComputerMoving());
}

TEST_F(GameTest, TakeWithNothingSelectedOrAfterTheEndIsNotAMove) {
    Start({"2", "0", "0", "0", "0"});
    game.TakeBtnClick();
    EXPECT_TRUE(view.Log.empty());
    EXPECT_EQ(view.TurnCaption, "Your turn Human #1");

    Take(0, 0, 1);
    ASSERT_TRUE(game.State().GameOver);
    // The game is already over, so this press must leave the log at one line and both captions as
    // they were.
    game.TakeBtnClick();
    EXPECT_EQ(view.Log.size(), 1u);
    EXPECT_EQ(view.PanelCaption, "Human #1 wins!");
    EXPECT_EQ(view.TurnCaption, "Your turn Human #1");
}

TEST_F(GameTest, ABoardWithNoTokensStartsNoGame) {
    // Negative counts give empty rows, down to the smallest 32-bit integer, whose negation would
    // not fit in an int. Pairing 1 lets the computer start, so this also checks that it is not set
    // moving on a board without tokens.
    Start({"0", "-4", "0", "0", "-2147483648"}, 1);
    EXPECT_EQ(TotalTokens(game.State().Rows), 0);
    EXPECT_TRUE(game.State().GameOver);
    EXPECT_EQ(view.PanelCaption, NoTokensMessage);
    EXPECT_FALSE(game.ComputerMoving());
    EXPECT_FALSE(view.TimerPending);
    game.TakeBtnClick();
    EXPECT_TRUE(view.Log.empty());

    // StartGame reads the counts afresh, so a single token is enough to leave the finished state.
    view.Counts = {"1", "0", "0", "0", "0"};
    game.StartGame();
    EXPECT_FALSE(game.State().GameOver);
}

TEST_F(GameTest, ANewGameDropsTheOldBoardLogAndResultButKeepsPairingAndPlayType) {
    Start({"1", "0", "0", "0", "0"}, 0, 1);
    Press(0, 0);
    game.TakeBtnClick();
    // Makes sure a result was on show, as otherwise the empty caption checked after the restart
    // would prove nothing.
    ASSERT_FALSE(view.PanelCaption.empty());
    view.Counts = {"0", "2", "0", "0", "0"};
    game.StartGame();
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{0, 2, 0, 0, 0}));
    EXPECT_TRUE(view.Log.empty());
    EXPECT_EQ(view.PanelCaption, "");
    EXPECT_TRUE(game.State().LastTakerLoses);
    EXPECT_EQ(game.State().SelRow, 0);
}

TEST_F(GameTest, NothingHappensBeforeTheBoardExists) {
    // The fixture builds the game without allocating its board. StartGame must not create one
    // itself, and neither call may show a turn.
    game.StartGame();
    game.TakeBtnClick();
    EXPECT_FALSE(game.BoardExists());
    EXPECT_EQ(view.TurnCaption, "");
}

}  // namespace
