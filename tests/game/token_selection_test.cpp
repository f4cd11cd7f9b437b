// Selecting tokens by press and Shift-press, through each token's own handler, and by the keys'
// marks at their edges.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace {

using Positions = std::vector<int>;

TEST_F(GameTest, PressesAndShiftPressesInARowOfEight) {
    struct Step {
        bool Shift;
        int Position;
        Positions Selected;
        int Anchor;
    };
    const Step steps[] = {
        {false, 2, {2}, 2},    {true, 5, {2, 3, 4, 5}, 2}, {true, 3, {2, 4, 5}, 2},
        {false, 4, {2, 5}, 4}, {true, 0, {0, 1, 3, 5}, 4},
    };
    Start({"8", "0", "0", "0", "0"});
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message()
                     << (step.Shift ? "shift-press " : "press ") << step.Position);
        Press(0, step.Position, step.Shift ? TShiftState{ssShift} : TShiftState{});
        EXPECT_EQ(Selected(0), step.Selected);
        EXPECT_EQ(game.State().Anchor, step.Anchor);
        EXPECT_EQ(game.State().SelRow, 0);
    }
}

TEST_F(GameTest, ShiftPressOnTheAnchorAndToItsLeft) {
    Start({"8", "0", "0", "0", "0"});
    Press(0, 6);
    ShiftPress(0, 6);
    EXPECT_EQ(Selected(0), Positions{});
    ShiftPress(0, 2);
    EXPECT_EQ(Selected(0), (Positions{2, 3, 4, 5}));
    Press(0, 6);
    EXPECT_EQ(Selected(0), (Positions{2, 3, 4, 5, 6}));
}

TEST_F(GameTest, PressInAnotherRowDropsThePreviousRowsSelection) {
    Start({"4", "4", "4", "0", "0"});
    Press(0, 1);
    Press(0, 2);
    Press(2, 3);
    EXPECT_EQ(Selected(0), Positions{});
    EXPECT_EQ(Selected(2), Positions{3});
    EXPECT_EQ(game.State().SelRow, 2);
    Press(1, 0);
    EXPECT_EQ(Selected(2), Positions{});
    EXPECT_EQ(Selected(1), Positions{0});
}

TEST_F(GameTest, EveryButtonActsAlikeAndASecondPressUnmarks) {
    Start({"3", "0", "0", "0", "0"});
    Press(0, 0, {}, mbRight);
    Press(0, 1, {}, mbMiddle);
    EXPECT_EQ(Selected(0), (Positions{0, 1}));
    Press(0, 2);
    Press(0, 2);
    EXPECT_EQ(Selected(0), (Positions{0, 1}));
}

TEST_F(GameTest, PositionsCountOnlyTheTokensLeftAfterATake) {
    Start({"7", "0", "0", "0", "0"});
    Take(0, 2, 3);  // the row keeps 0 1 _ _ 4 5 6 on the panel
    Press(0, 0);
    ShiftPress(0, 4);  // list position 4 is the token drawn at cell 6
    EXPECT_EQ(Selected(0), (Positions{0, 1, 2, 3, 4}));
    EXPECT_EQ(Token(0, 4).Left, game.State().TokenSize / 2 + 6 * game.State().TokenSize);
}

TEST_F(GameTest, ShiftPressWithTheAnchorPastTheRowsEndSkipsMissingPositions) {
    Start({"9", "3", "0", "0", "0"});
    Press(0, 8);
    ShiftPress(1, 0);
    EXPECT_EQ(Selected(0), Positions{});
    EXPECT_EQ(Selected(1), (Positions{0, 1, 2}));
    EXPECT_EQ(game.State().SelRow, 1);
    EXPECT_EQ(game.State().Anchor, 8);
    game.TakeBtnClick();
    EXPECT_EQ(events.Log.back(), (TMoveMade{Human1, 1, 3}));
}

TEST_F(GameTest, TheAnchorOutlivesAGame) {
    Start({"5", "0", "0", "0", "0"});
    Press(0, 3);
    Restart();
    ShiftPress(0, 0);
    EXPECT_EQ(Selected(0), (Positions{0, 1, 2}));
}

// A row past the board marks nothing; taking every mark back reports the board once; straight after
// an undo, the marks to take back are those of the restored board, none of the tokens it replaced.
TEST_F(GameTest, KeyMarksAtTheirEdges) {
    Start({"3", "4", "0", "0", "0"});
    const auto noMarks = [&] {
        for (int row = 0; row < NbrRows; ++row) {
            EXPECT_EQ(Selected(row), Positions{}) << "row " << row + 1;
        }
    };
    for (const int row : {-1, NbrRows, NbrRows + 1, 2}) {
        game.MarkNextInRow(row);
    }
    noMarks();

    game.MarkNextInRow(1);
    game.MarkNextInRow(1);
    ASSERT_EQ(Selected(1), (Positions{2, 3}));
    int reports = 0;
    events.OnBoardChanged = [&] { ++reports; };
    game.UnmarkAll();
    noMarks();
    EXPECT_EQ(reports, 1);
    events.OnBoardChanged = nullptr;

    // Enough tokens freed and made again that the memory of a freed token holds a new one.
    Start({"30", "0", "0", "0", "0"});
    Take(0, 20, 29);
    Press(0, 3);
    Press(0, 7);
    game.Undo();
    game.UnmarkLast();
    noMarks();
    game.MarkNextInRow(0);
    EXPECT_EQ(Selected(0), Positions{29});
    game.UnmarkLast();
    noMarks();
}

}  // namespace
