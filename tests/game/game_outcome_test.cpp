// The outcome the engine reports for the record of games: once a game, when its result first
// appears, with the winner, the pairing, play type and level, and whether a hint, undo or redo was
// used; never for a game left for a new one.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "fake_view.h"

namespace {

// Plays a table of short scripted games and compares the full list of outcomes that the fake
// window collected. Each case gets a new view and game, is started, and lets the computer make any
// opening move before its script runs. The script receives a TPlay, which only refers to the
// case's view and game and so must not outlive them. Comparing whole lists checks the number of
// reports as well as their contents.
struct TPlay {
    FakeView& View;
    TNimGame& Game;

    // Takes count tokens of row by its key, then lets the computer reply.
    void Take(int row, int count) {
        // Each call marks one more token, so count calls build a selection of count tokens for the
        // take below.
        for (int token = 0; token < count; ++token) {
            Game.MarkNextInRow(row);
        }
        Game.TakeBtnClick();
        // Does nothing between two humans or once the game is over, as no timer is pending then.
        View.RunComputerMove(Game);
    }
};

struct TOutcomeCase {
    const char* Name;
    int Players;
    bool LastTakerLoses;
    std::array<std::string, NbrRows> Counts;
    std::function<void(TPlay&)> Play;
    // An empty list means that no game may be reported.
    std::vector<TGameOutcome> Expected;
};

constexpr bool Wins = false;
constexpr bool Loses = true;
constexpr auto Beginner = TComputerStrength::Beginner;

TEST(GameOutcomeTest, EachGameIsReportedOnceWhenItsResultFirstAppears) {
    // The values of an expected outcome are, in order: pairing, last taker loses, level, first
    // player won, assisted. For example, {2, Wins, Beginner, false, false} is a human who moved
    // first and lost to the computer without help.
    const TOutcomeCase cases[] = {
        {"two humans, Human #1 takes the last",
         0,
         Wins,
         {"2", "0", "0", "0", "0"},
         [](TPlay& p) { p.Take(0, 2); },
         {{0, Wins, Beginner, true, false}}},
        {"two humans, Human #1 takes the last and loses",
         0,
         Loses,
         {"2", "0", "0", "0", "0"},
         [](TPlay& p) { p.Take(0, 2); },
         {{0, Loses, Beginner, false, false}}},
        {"human first, the computer takes the last",
         2,
         Wins,
         {"1", "1", "0", "0", "0"},
         [](TPlay& p) { p.Take(0, 1); },
         {{2, Wins, Beginner, false, false}}},
        {"computer first, it takes the last",
         1,
         Wins,
         {"1", "0", "0", "0", "0"},
         [](TPlay&) {},
         {{1, Wins, Beginner, true, false}}},
        {"computer first, it takes the last and loses",
         1,
         Loses,
         {"1", "0", "0", "0", "0"},
         [](TPlay&) {},
         {{1, Loses, Beginner, false, false}}},
        {"a hint makes it assisted",
         0,
         Wins,
         {"2", "0", "0", "0", "0"},
         [](TPlay& p) {
             // The hint leaves its move selected, so the take button alone plays it. Expecting a
             // win for the first player after one take means the hint must have selected both
             // tokens.
             p.Game.Hint();
             p.Game.TakeBtnClick();
         },
         {{0, Wins, Beginner, true, true}}},
        {"an undo makes it assisted",
         0,
         Wins,
         {"2", "1", "0", "0", "0"},
         [](TPlay& p) {
             // The undo gives the turn back to Human #1, who then empties row 0. Human #2 takes
             // the last token from row 1, so the first player has not won.
             p.Take(0, 1);
             p.Game.Undo();
             p.Take(0, 2);
             p.Take(1, 1);
         },
         {{0, Wins, Beginner, false, true}}},
        {"undo and redo after the result count nothing more",
         0,
         Wins,
         {"1", "0", "0", "0", "0"},
         [](TPlay& p) {
             // This take produces the result and its report, still unassisted. Undoing and taking
             // the token again brings the result back, but must neither add a second report nor
             // change the first.
             p.Take(0, 1);
             p.Game.Undo();
             p.Game.Redo();
             p.Game.Undo();
             p.Take(0, 1);
         },
         {{0, Wins, Beginner, true, false}}},
        {"a game left for a new one is not reported",
         0,
         Wins,
         {"2", "0", "0", "0", "0"},
         [](TPlay& p) {
             // One of two tokens is left each time, so neither game reaches a result before the
             // next start replaces it.
             p.Take(0, 1);
             p.Game.StartGame();
             p.Take(0, 1);
             p.Game.TypeRGrpClick();
         },
         {}},
        {"the next game is reported on its own, without the last one's hint",
         0,
         Wins,
         {"1", "0", "0", "0", "0"},
         [](TPlay& p) {
             // The hint belongs to a game that is dropped at once. If its mark survived StartGame,
             // the outcome below would be assisted.
             p.Game.Hint();
             p.Game.StartGame();
             p.Take(0, 1);
         },
         {{0, Wins, Beginner, true, false}}},
    };
    for (const TOutcomeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FakeView view;
        TNimGame game(view, std::chrono::milliseconds(1), 5u);
        // Beginner can play random moves, but in these boards the computer only ever faces a
        // single token. It has one legal move, so no expected outcome depends on the seed.
        game.SetStrength(Beginner);
        view.Counts = c.Counts;
        view.Players = c.Players;
        view.PlayType = c.LastTakerLoses ? 1 : 0;
        // The view's answers are set before this point because starting the game reads them. The
        // board must exist before TypeRGrpClick starts play.
        game.AllocateBoard();
        game.TypeRGrpClick();
        // Plays the opening move when the computer goes first. In the one-token cases this already
        // ends the game, which is why their scripts are empty.
        view.RunComputerMove(game);
        TPlay play{view, game};
        c.Play(play);
        EXPECT_EQ(view.Outcomes, c.Expected);
    }
}

}  // namespace
