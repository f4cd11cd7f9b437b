// Turns, human moves, the moves reported for the log and the results, as the engine reports them.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace {

// HumanVsComputer gives the human the first move, so in both pairings a human is to move and no
// computer move may be running after the start.
TEST_F(GameTest, StartGivesTheTurnToTheFirstPlayerOfEachPairing) {
    const std::pair<TPairing, TPlayerName> cases[] = {{TPairing::HumanVsHuman, Human1},
                                                      {TPairing::HumanVsComputer, Human}};
    for (const auto& [pairing, first] : cases) {
        Start({"1", "2", "3", "", "0"}, pairing);
        EXPECT_EQ(events.Turn, first);
        EXPECT_TRUE(game.State().FirstToMove);
        EXPECT_FALSE(game.State().GameOver);
        EXPECT_TRUE(events.Log.empty());
        EXPECT_FALSE(events.Result);
        EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{1, 2, 3, 8, 0}));
        EXPECT_FALSE(game.ComputerMoving());
    }
}

TEST_F(GameTest, TwoHumansAlternateAndEachMoveNamesMoverCountAndRow) {
    Start({"3", "0", "2", "0", "1"});
    // Take presses an inclusive range of positions in a row and then takes them: (2, 0, 1) below
    // marks positions 0 and 1, so the log reads two tokens from row 2, counted from zero.
    Take(0, 0, 0);
    EXPECT_EQ(events.Turn, Human2);
    Take(2, 0, 1);
    EXPECT_EQ(events.Turn, Human1);
    Take(4, 0, 0);
    EXPECT_EQ(events.Log, (std::vector<TMoveMade>{{Human1, 0, 1}, {Human2, 2, 2}, {Human1, 4, 1}}));
    // The last take was in row 4, yet the selected row is back at 0: a take must not leave the old
    // row selected.
    EXPECT_EQ(game.State().SelRow, 0);
}

TEST_F(GameTest, TakeRemovesOnlyTheTopmostSelectedRowAndKeepsPlaces) {
    Start({"5", "3", "0", "0", "0"});
    Press(0, 1);
    Press(0, 3);
    // Rows hold their tokens by pointer, so this address still identifies the token after its
    // neighbours go. Of 0 to 4, positions 1 and 3 are taken: old 2 becomes 1 and old 4 becomes 2,
    // each with its place on the panel unchanged.
    const TShape* between = &Token(0, 2);
    const int lastLeft = Token(0, 4).Left;
    game.TakeBtnClick();
    EXPECT_EQ(events.Log.back(), (TMoveMade{Human1, 0, 2}));
    ASSERT_EQ(game.State().Rows[0].Tokens.size(), 3u);
    EXPECT_EQ(&Token(0, 1), between);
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
    // Two tokens were marked but one goes, since a move may take from a single row.
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{1, 2, 0, 0, 0}));
    EXPECT_EQ(Selected(1), std::vector<int>{0});
}

TEST_F(GameTest, TheResultNamesTheWinnerForBothPlayTypes) {
    struct ResultCase {
        bool LastTakerLoses;
        bool SecondTakesLast;
        TPlayerName Winner;
    };
    const ResultCase cases[] = {
        {false, true, Human2},
        {false, false, Human1},
        {true, true, Human1},
        {true, false, Human2},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.LastTakerLoses << c.SecondTakesLast);
        // The row's size decides who takes last: with two tokens the first player takes one and
        // leaves the other, with one token the first player ends the game at once.
        Start({c.SecondTakesLast ? "2" : "1", "0", "0", "0", "0"}, TPairing::HumanVsHuman,
              c.LastTakerLoses);
        if (c.SecondTakesLast) {
            Take(0, 0, 0);
        }
        Take(0, 0, 0);
        EXPECT_EQ(events.Result, (TGameEnd{c.Winner, false}));
        // The engine's own answer must agree with the result it reported through the events.
        EXPECT_EQ(game.Result(), events.Result);
        EXPECT_EQ(events.Turn, c.Winner) << "the winner is the one to move";
        EXPECT_TRUE(game.State().GameOver);
    }
}

TEST_F(GameTest, HumanTakingTheLastTokenAgainstTheComputerInTheLosingVariant) {
    Start({"1", "0", "0", "0", "0"}, TPairing::HumanVsComputer, true);
    Take(0, 0, 0);
    // The false says that the computer did not take the last token: it wins because the human had
    // to.
    EXPECT_EQ(events.Result, (TGameEnd{Computer, false}));
    EXPECT_FALSE(game.ComputerMoving());
}

TEST_F(GameTest, TakeWithNothingSelectedOrAfterTheEndIsNotAMove) {
    Start({"2", "0", "0", "0", "0"});
    game.TakeBtnClick();
    EXPECT_TRUE(events.Log.empty());
    EXPECT_EQ(events.Turn, Human1);

    // Both tokens go in one move, which ends the game. The click after it must add no log line and
    // leave result and turn alone.
    Take(0, 0, 1);
    ASSERT_TRUE(game.State().GameOver);
    game.TakeBtnClick();
    EXPECT_EQ(events.Log.size(), 1u);
    EXPECT_EQ(events.Result, (TGameEnd{Human1, false}));
    EXPECT_EQ(events.Turn, Human1);
}

TEST_F(GameTest, ABoardWithNoTokensStartsNoGameAndClaimsNoComputersTurn) {
    // Negative counts, down to the smallest int, give rows without tokens, so the board is empty
    // and the turn falls to the human although this pairing lets the computer begin.
    Start({"0", "-4", "0", "0", "-2147483648"}, TPairing::ComputerVsHuman);
    EXPECT_FALSE(game.HasTokens());
    EXPECT_TRUE(game.State().GameOver);
    EXPECT_FALSE(events.Result) << "no game, no result";
    EXPECT_EQ(events.Turn, Human);
    EXPECT_FALSE(game.ComputerMoving());
    EXPECT_FALSE(events.TimerPending);
    EXPECT_FALSE(game.HumanMayAct());
    game.TakeBtnClick();
    EXPECT_TRUE(events.Log.empty());

    // Restart starts again from the changed setup, which shows that an empty board does not block
    // the next game.
    setup.CountTexts = {"1", "0", "0", "0", "0"};
    setup.Pairing = TPairing::HumanVsHuman;
    Restart();
    EXPECT_FALSE(game.State().GameOver);
    EXPECT_TRUE(game.HasTokens());
}

TEST_F(GameTest, ANewGameDropsTheOldBoardLogAndResultAndTakesItsSetup) {
    Start({"1", "0", "0", "0", "0"}, TPairing::HumanVsHuman, true);
    Press(0, 0);
    game.TakeBtnClick();
    ASSERT_TRUE(events.Result);
    setup.CountTexts = {"0", "2", "0", "0", "0"};
    Restart();
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{0, 2, 0, 0, 0}));
    EXPECT_TRUE(events.Log.empty());
    EXPECT_FALSE(game.Result());
    // The setup still asks for the losing variant here, so only the board, log and result are new.
    EXPECT_TRUE(game.State().LastTakerLoses);
    EXPECT_EQ(game.State().SelRow, 0);

    setup.LastTakerLoses = false;
    setup.Pairing = TPairing::ComputerVsHuman;
    Restart();
    EXPECT_FALSE(game.State().LastTakerLoses);
    EXPECT_EQ(game.State().Pairing, TPairing::ComputerVsHuman);
    EXPECT_TRUE(game.ComputerMoving());
}

TEST_F(GameTest, NothingHappensBeforeTheBoardExists) {
    // Called directly on the engine while there is no board: the start is ignored, with no turn
    // and no game reported.
    game.StartGame(setup);
    game.TakeBtnClick();
    EXPECT_FALSE(game.BoardExists());
    EXPECT_FALSE(events.Turn);
    EXPECT_EQ(events.GamesStarted, 0);
}

// Each step reports its moves and turn first and closes with the board: when the board's report
// comes, the turn, the log and the result are those of the new state. Here: the start, two presses,
// the Take, the computer's first mark and the end of its move.
TEST_F(GameTest, EveryStepClosesWithTheBoardOnTheNewState) {
    std::vector<std::pair<std::optional<TPlayerName>, std::size_t>> seen;
    // Set before Start so that the report closing the start is recorded too.
    events.OnBoardChanged = [&] { seen.emplace_back(events.Turn, events.Log.size()); };
    Start({"1", "2", "0", "0", "0"}, TPairing::HumanVsComputer);
    Take(1, 0, 1);
    ASSERT_TRUE(game.ComputerMoving());
    events.RunComputerMove(game);
    // The log already holds two moves at the computer's first mark, while the turn is still the
    // computer's: its move is logged when marking begins, and the turn passes once the tokens are
    // gone.
    const std::vector<std::pair<std::optional<TPlayerName>, std::size_t>> expected = {
        {Human, 0}, {Human, 0}, {Human, 0}, {Computer, 1}, {Computer, 2}, {Human, 2}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(events.Result, (TGameEnd{Computer, true}));
    // After a win by the computer's own last take the turn goes to the human, so here the one to
    // move is not the winner.
    EXPECT_EQ(events.Turn, Human);
}

}  // namespace
