// The outcome the engine reports for the record of games: once a game, when its result first
// appears, with the winner, the pairing, play type and level, and whether a hint, undo or redo was
// used; never for a game left for a new one.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game_fixture.h"

namespace {

// Drives one game for a case's Play function. All three members are references: Game is the same
// object as Played.Game, and Setup is the caller's own, so a case that changes Setup affects the
// next StartAgain, not the game under way.
struct TPlay {
    TRecordedGame& Played;
    TNimGame& Game;
    TGameSetup& Setup;

    // Takes count tokens of row by its key, then lets the computer reply.
    void Take(int row, int count) {
        for (int token = 0; token < count; ++token) {
            Game.MarkNextInRow(row);
        }
        Game.TakeBtnClick();
        // Called whatever the pairing, so the cases between two humans count on it leaving their
        // board alone.
        Played.Events.RunComputerMove(Game);
    }
    void StartAgain() { Game.StartGame(Setup); }
};

struct TOutcomeCase {
    const char* Name;
    TPairing Pairing;
    bool LastTakerLoses;
    std::array<std::string, NbrRows> Counts;
    std::function<void(TPlay&)> Play;
    // The complete list of reports in order; empty means that no game may be reported.
    std::vector<TGameOutcome> Expected;
};

// Values for LastTakerLoses, naming what happens to whoever takes the last token, not who won the
// game.
constexpr bool Wins = false;
constexpr bool Loses = true;
constexpr auto Beginner = TComputerStrength::Beginner;
constexpr auto Humans = TPairing::HumanVsHuman;
constexpr auto ComputerFirst = TPairing::ComputerVsHuman;
constexpr auto HumanFirst = TPairing::HumanVsComputer;

TEST(GameOutcomeTest, EachGameIsReportedOnceWhenItsResultFirstAppears) {
    const TOutcomeCase cases[] = {
        {"two humans, Human #1 takes the last",
         Humans,
         Wins,
         {"2", "0", "0", "0", "0"},
         [](TPlay& p) { p.Take(0, 2); },
         {{Humans, Wins, Beginner, true, false}}},
        {"two humans, Human #1 takes the last and loses",
         Humans,
         Loses,
         {"2", "0", "0", "0", "0"},
         [](TPlay& p) { p.Take(0, 2); },
         {{Humans, Loses, Beginner, false, false}}},
        {"human first, the computer takes the last",
         HumanFirst,
         Wins,
         {"1", "1", "0", "0", "0"},
         [](TPlay& p) { p.Take(0, 1); },
         {{HumanFirst, Wins, Beginner, false, false}}},
        {"computer first, it takes the last",
         ComputerFirst,
         Wins,
         {"1", "0", "0", "0", "0"},
         [](TPlay&) {},
         {{ComputerFirst, Wins, Beginner, true, false}}},
        {"computer first, it takes the last and loses",
         ComputerFirst,
         Loses,
         {"1", "0", "0", "0", "0"},
         [](TPlay&) {},
         {{ComputerFirst, Loses, Beginner, false, false}}},
        {"a hint makes it assisted",
         Humans,
         Wins,
         {"2", "0", "0", "0", "0"},
         [](TPlay& p) {
             p.Game.Hint();
             // Nothing is marked by hand here: the click takes what the hint marked, both tokens,
             // so Human #1 wins at once.
             p.Game.TakeBtnClick();
         },
         {{Humans, Wins, Beginner, true, true}}},
        {"an undo makes it assisted",
         Humans,
         Wins,
         {"2", "1", "0", "0", "0"},
         [](TPlay& p) {
             p.Take(0, 1);
             // Gives the turn back to Human #1, who then empties row 0; Human #2 takes the single
             // token of row 1, so the first player loses.
             p.Game.Undo();
             p.Take(0, 2);
             p.Take(1, 1);
         },
         {{Humans, Wins, Beginner, false, true}}},
        {"undo and redo after the result count nothing more",
         Humans,
         Wins,
         {"1", "0", "0", "0", "0"},
         [](TPlay& p) {
             p.Take(0, 1);
             p.Game.Undo();
             p.Game.Redo();
             p.Game.Undo();
             // Ends the same game a second time. The one report dates from the first Take, before
             // any undo, so it stays unassisted.
             p.Take(0, 1);
         },
         {{Humans, Wins, Beginner, true, false}}},
        {"a game left for a new one is not reported",
         Humans,
         Wins,
         {"2", "0", "0", "0", "0"},
         [](TPlay& p) {
             p.Take(0, 1);
             p.StartAgain();
             p.Take(0, 1);
             // The first restart keeps the play type and this one changes it; each leaves a game
             // with one token still on the board.
             p.Setup.LastTakerLoses = true;
             p.StartAgain();
         },
         {}},
        {"the next game is reported on its own, without the last one's hint",
         Humans,
         Wins,
         {"1", "0", "0", "0", "0"},
         [](TPlay& p) {
             p.Game.Hint();
             p.StartAgain();
             p.Take(0, 1);
         },
         {{Humans, Wins, Beginner, true, false}}},
    };
    for (const TOutcomeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRecordedGame played(std::chrono::milliseconds(1), 5u);
        // The level can't sway a result: whenever the computer moves in these cases, a single
        // token is left.
        played.Game.SetStrength(Beginner);
        TGameSetup setup = SetupOf(c.Counts, c.Pairing, c.LastTakerLoses);
        played.Start(setup);
        // Where the computer starts, this already ends the game, which is why those cases have an
        // empty Play.
        played.Events.RunComputerMove(played.Game);
        TPlay play{played, played.Game, setup};
        c.Play(play);
        // Comparing whole lists makes a repeated report fail as surely as a missing one.
        EXPECT_EQ(played.Events.Outcomes, c.Expected);
    }
}

}  // namespace
