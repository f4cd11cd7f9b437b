// Playing by mouse alone: selecting tokens on the board panel, Take, and whole games in every
// pairing and play type.
#include <QTimer>
#include <random>

#include "expected_result.h"
#include "random_run.h"
#include "window_fixture.h"

namespace {

// Tokens count from 0. A press on 2 and a Shift-press on 5 mark the run 2 to 5, and a Shift-press
// on 3 with the right button then unmarks that token alone.
TEST_F(WindowTest, PressesOnThePanelSelectLikeTheirTokens) {
    Restore({"8", "2", "0", "0", "0"});
    Press(0, 2);
    Press(0, 5, Qt::ShiftModifier);
    EXPECT_EQ(Marked()[0], (std::vector<int>{2, 3, 4, 5}));
    Press(0, 3, Qt::ShiftModifier, Qt::RightButton);
    EXPECT_EQ(Marked()[0], (std::vector<int>{2, 4, 5}));
    // Through the window, as a real double-click arrives: a press, then the double-click.
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {},
                       form.Panel1->mapTo(&form, Centre(0, 7)));
    EXPECT_EQ(Marked()[0], (std::vector<int>{2, 4, 5}));

    // A token covers Left to Left + Width - 1, and likewise downwards. With Left 20 and Width 10
    // that is 20 to 29, so 19 and 30 both miss. The two clicks fall just outside opposite corners
    // and must leave the marks alone.
    const TShape& first = *state().Rows[0].Tokens[0];
    QTest::mouseClick(form.Panel1, Qt::LeftButton, {}, QPoint(first.Left - 1, first.Top - 1));
    QTest::mouseClick(form.Panel1, Qt::LeftButton, {},
                      QPoint(first.Left + first.Width, first.Top + first.Height));
    EXPECT_EQ(Marked()[0], (std::vector<int>{2, 4, 5}));

    // The middle button selects too, and a press in another row drops the marks of the first.
    Press(1, 1, {}, Qt::MiddleButton);
    EXPECT_TRUE(Marked()[0].empty());
    ClickTake();
    EXPECT_EQ(Log(), QStringList{"Human #1 takes 1 token from row 2"});
    EXPECT_EQ(form.PlayList->currentRow(), 0);
}

TEST_F(WindowTest, ComputerMoveShowsItsTurnAndIgnoresPressesAndTake) {
    form.PlayerGrp->SetItemIndex(1);  // starts a game: the computer moves first
    ASSERT_TRUE(game().ComputerMoving());
    EXPECT_EQ(Turn(), "Your turn Computer");
    const auto sizes = Sizes();
    Press(0, 0);
    ClickTake();
    // The computer's line is logged as its move begins, so one line means that Take added none.
    EXPECT_EQ(Log().size(), 1);
    WaitForComputer();
    EXPECT_EQ(Turn(), "Your turn Human");
    // Arrays compare element by element from the first row. The computer lowers a single row and
    // leaves those before it equal, so any legal move makes the array smaller.
    EXPECT_LT(Sizes(), sizes);
    EXPECT_TRUE(Marked()[0].empty());
}

TEST_F(WindowTest, RestoreDuringTheComputerMoveLeavesOnlyTheNewBoard) {
    Restore({"0", "0", "0", "0", "9"});
    form.PlayerGrp->SetItemIndex(2);
    Press(4, 0);
    ClickTake();
    ASSERT_TRUE(game().ComputerMoving());
    Restore({"2", "0", "0", "0", "0"});
    // Waits several pauses, long enough for a step left over from the abandoned move to show
    // itself on the new board.
    QTest::qWait(static_cast<int>(Pause.count()) * 5);
    EXPECT_EQ(Sizes(), (std::array<int, NbrRows>{2, 0, 0, 0, 0}));
    EXPECT_TRUE(Log().isEmpty());
    EXPECT_FALSE(game().ComputerMoving());
    EXPECT_TRUE(Marked()[0].empty());
}

// Players is the index in PlayerGrp: 0 for two humans, 1 for the computer moving first, 2 for the
// human moving first against it. PlayType is the index in TypeRGrp, where 1 means that the last
// taker loses.
struct WholeGame {
    int Players;
    int PlayType;
};

// WindowTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class WholeGameTest : public WindowTest, public testing::WithParamInterface<WholeGame> {};

// Plays to the end by mouse: a press and a Shift-press on a random run of a random row, then Take.
TEST_P(WholeGameTest, EndsWithTheRightResult) {
    const auto [players, playType] = GetParam();
    // A fixed seed for each pairing and play type, such as 21 for {2, 1}, so the same sequence of
    // random numbers drives the picks on each run.
    std::mt19937 random(static_cast<unsigned>(players * 10 + playType));
    form.TypeRGrp->SetItemIndex(playType);
    form.PlayerGrp->SetItemIndex(players);
    // Restored last, so the game played starts from these rows with both choices in force.
    Restore({"3", "4", "5", "2", "1"});
    QStringList movers;
    while (!state().GameOver) {
        WaitForComputer();
        // The computer may just have taken the last token, and then there is no run left to pick.
        if (state().GameOver) {
            break;
        }
        const auto [row, first, last] = PickRandomRun(Sizes(), random);
        TakeByMouse(row, first, last);
    }
    for (const QString& line : Log()) {
        movers << line.section(" takes ", 0, 0);
    }
    // The winner is worked out from the log, not from the window's result. If Human moved last
    // against the computer with play type 1, the other player, Computer, is the one expected to
    // win.
    const QString lastMover = movers.back();
    const QString other = players == 0 ? (lastMover == "Human #1" ? "Human #2" : "Human #1")
                                       : (lastMover == "Human" ? "Computer" : "Human");
    const QString expected = QString::fromStdString(
        ExpectedResult(lastMover.toStdString(), other.toStdString(), playType == 1));
    EXPECT_EQ(Result(), expected);
    for (int i = 1; i < movers.size(); ++i) {
        EXPECT_NE(movers[i], movers[i - 1]) << "players alternate";
    }
    EXPECT_EQ(movers.front(), players == 1 ? "Computer" : players == 0 ? "Human #1" : "Human");
    EXPECT_EQ(form.PlayList->currentRow(), form.PlayList->count() - 1);
}

INSTANTIATE_TEST_SUITE_P(EveryPairingAndPlayType, WholeGameTest,
                         testing::Values(WholeGame{0, 0}, WholeGame{0, 1}, WholeGame{1, 0},
                                         WholeGame{1, 1}, WholeGame{2, 0}, WholeGame{2, 1}));

}  // namespace

namespace {

// The setup dialog is modal, yet the computer's move it was opened over goes on behind it; OK
// then replaces that game.
TEST_F(WindowTest, TheComputerMoveGoesOnBehindTheSetupDialog) {
    SetCounts({"0", "0", "0", "0", "9"});
    form.PlayerGrp->SetItemIndex(1);
    ASSERT_TRUE(game().ComputerMoving());
    bool finishedBehindTheDialog = false;
    // Set up before the click, which returns only when the dialog has closed. The wait inside
    // keeps events running, so the computer can finish its nine tokens behind the dialog.
    QTimer::singleShot(0, &setup, [&] {
        finishedBehindTheDialog = QTest::qWaitFor([&] { return state().GameOver; });
        EXPECT_EQ(Result(), "Computer wins again!");
        setup.Boardgrid->SetCells(1, 1, "4");
        setup.Boardgrid->SetCells(1, 5, "0");
        QTest::mouseClick(setup.OKBtn, Qt::LeftButton);
    });
    QTest::mouseClick(form.NewGameBtn, Qt::LeftButton);
    EXPECT_TRUE(finishedBehindTheDialog);
    // The old game's line is gone, and the new game's is there before its move has finished. Row 5
    // was set to 0, so the 4 tokens of row 1 are the whole board and taking them wins.
    EXPECT_EQ(Log(), QStringList{"Computer takes 4 tokens from row 1"});
    WaitForComputer();
    EXPECT_EQ(Result(), "Computer wins again!");
}

}  // namespace
