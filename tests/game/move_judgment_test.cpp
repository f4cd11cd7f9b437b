// The judgment of moves and the review of games against the tests' game tree (game_tree.h), which
// knows nothing of nim-sums: every move of every board of up to five tokens a row, in both play
// types, gets the tree's verdict, a better move that wins whenever the position can be won and a
// reply that wins whenever the move was not winning; random games get the tree's verdict on every
// move and its first mistakes. A table of hand-checked boards stands first, then why a winning
// move wins, then the engine's review, last move and going back to a move on a recorded game.
#include "game/move_judgment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/position_analysis.h"
#include "game_fixture.h"
#include "game_tree.h"
#include "random_run.h"

using TSizes = std::array<int, NbrRows>;

void PrintTo(const TComputerMove& move, std::ostream* out);  // computer_player_test.cpp

void PrintTo(TMoveVerdict verdict, std::ostream* out) {
    switch (verdict) {
        case TMoveVerdict::Winning:
            *out << "winning";
            return;
        case TMoveVerdict::Mistake:
            *out << "mistake";
            return;
        case TMoveVerdict::NoMoveWins:
            *out << "no move wins";
            return;
    }
}

namespace {

using enum TMoveVerdict;
constexpr bool Wins = false;
constexpr bool Loses = true;

std::string Describe(const TSizes& sizes, bool lastTakerLoses, int row, int count) {
    return DescribeBoard(sizes, lastTakerLoses) + ": take " + std::to_string(count) + " from row " +
           std::to_string(row + 1);
}

// What the tree says of the move, and what the judgment must agree with.
void ExpectAgreesWithTree(TGameTree& tree, const TSizes& sizes, bool lastTakerLoses, int row,
                          int count, const TMoveJudgment& judgment) {
    const TSizes after = After(sizes, row, count);
    const bool moverWon = tree.MoverWins(sizes, lastTakerLoses);
    const bool opponentWins = tree.MoverWins(after, lastTakerLoses);
    const std::string move = Describe(sizes, lastTakerLoses, row, count);
    EXPECT_EQ(judgment.Verdict, !moverWon ? NoMoveWins : opponentWins ? Mistake : Winning) << move;
    EXPECT_EQ(judgment.TakesLast(), std::accumulate(after.begin(), after.end(), 0) == 0) << move;

    // The better move is the hint's, and wins wherever anything does.
    EXPECT_EQ(judgment.Better, ChooseComputerMove(sizes, lastTakerLoses)) << move;
    EXPECT_TRUE(IsLegalMove(sizes, judgment.Better.Row, judgment.Better.Count)) << move;
    if (moverWon) {
        EXPECT_TRUE(
            tree.IsWinningMove(sizes, lastTakerLoses, judgment.Better.Row, judgment.Better.Count))
            << move;
    }

    if (judgment.TakesLast()) {
        EXPECT_FALSE(judgment.Reply) << move;
        return;
    }
    ASSERT_TRUE(judgment.Reply) << move;
    EXPECT_TRUE(IsLegalMove(after, judgment.Reply->Row, judgment.Reply->Count)) << move;
    if (opponentWins) {
        EXPECT_TRUE(
            tree.IsWinningMove(after, lastTakerLoses, judgment.Reply->Row, judgment.Reply->Count))
            << move;
    }
}

TEST(MoveJudgmentTest, HandCheckedMoves) {
    const struct {
        bool LastTakerLoses;
        TSizes Sizes;
        int Row;  // 0-based
        int Count;
        TMoveVerdict Verdict;
        TComputerMove Better;
        std::optional<TComputerMove> Reply;
    } cases[] = {
        {Wins, {3, 4, 5, 0, 0}, 0, 2, Winning, {0, 2}, TComputerMove{2, 1}},
        // Leaves 2, 4, 5: the computer takes 1 from row 1 and leaves every column even.
        {Wins, {3, 4, 5, 0, 0}, 0, 1, Mistake, {0, 2}, TComputerMove{0, 1}},
        {Wins, {1, 3, 5, 7, 0}, 3, 7, NoMoveWins, {3, 1}, TComputerMove{2, 3}},
        // Two rows of one token left: the opponent takes one and leaves the last to the mover.
        {Loses, {5, 1, 1, 0, 0}, 0, 5, Mistake, {0, 4}, TComputerMove{1, 1}},
        {Loses, {5, 1, 1, 0, 0}, 0, 4, Winning, {0, 4}, TComputerMove{0, 1}},
        {Loses, {5, 1, 1, 0, 0}, 1, 1, Mistake, {0, 4}, TComputerMove{0, 5}},
        {Loses, {1, 1, 1, 0, 0}, 2, 1, NoMoveWins, {0, 1}, TComputerMove{0, 1}},
        {Wins, {0, 0, 3, 0, 0}, 2, 3, Winning, {2, 3}, std::nullopt},
        {Loses, {0, 0, 3, 0, 0}, 2, 3, Mistake, {2, 2}, std::nullopt},
        {Loses, {0, 0, 0, 0, 1}, 4, 1, NoMoveWins, {4, 1}, std::nullopt},
    };
    for (const auto& c : cases) {
        const TMoveJudgment judgment = JudgeMove(c.Sizes, c.LastTakerLoses, c.Row, c.Count);
        const std::string move = Describe(c.Sizes, c.LastTakerLoses, c.Row, c.Count);
        EXPECT_EQ(judgment.Verdict, c.Verdict) << move;
        EXPECT_EQ(judgment.Better, c.Better) << move;
        EXPECT_EQ(judgment.Reply, c.Reply) << move;
        EXPECT_EQ(judgment.TakesLast(), !c.Reply) << move;
    }
}

TEST(MoveJudgmentTest, EveryMoveOfALostBoardIsNoMoveWins) {
    const struct {
        bool LastTakerLoses;
        TSizes Sizes;
    } boards[] = {{Wins, {1, 3, 5, 7, 0}}, {Loses, {1, 1, 1, 0, 0}}, {Loses, {1, 3, 5, 7, 0}}};
    for (const auto& board : boards) {
        int moves = 0;
        for (int row = 0; row < NbrRows; ++row) {
            for (int count = 1; count <= board.Sizes[row]; ++count, ++moves) {
                EXPECT_EQ(JudgeMove(board.Sizes, board.LastTakerLoses, row, count).Verdict,
                          NoMoveWins)
                    << Describe(board.Sizes, board.LastTakerLoses, row, count);
            }
        }
        EXPECT_EQ(moves, std::accumulate(board.Sizes.begin(), board.Sizes.end(), 0));
    }
}

TEST(MoveJudgmentTest, AgreesWithTheGameTreeOnEveryMoveOfEverySmallBoard) {
    TGameTree tree;
    ForEveryBoard(5, TBoardOrder::EveryOrder, [&](const TSizes& sizes) {
        for (const bool lastTakerLoses : {Wins, Loses}) {
            for (int row = 0; row < NbrRows; ++row) {
                for (int count = 1; count <= sizes[row]; ++count) {
                    ExpectAgreesWithTree(tree, sizes, lastTakerLoses, row, count,
                                         JudgeMove(sizes, lastTakerLoses, row, count));
                }
            }
        }
    });
}

TEST(MoveJudgmentTest, AMoveThePositionDoesNotAllowIsRefused) {
    const TSizes sizes{3, 0, 5, 0, 0};
    const struct {
        int Row;
        int Count;
    } illegal[] = {{-1, 1}, {5, 1}, {0, 0}, {0, 4}, {1, 1}, {2, -1}};
    for (const auto& move : illegal) {
        EXPECT_FALSE(IsLegalMove(sizes, move.Row, move.Count));
        EXPECT_THROW(JudgeMove(sizes, Wins, move.Row, move.Count), std::out_of_range);
        EXPECT_THROW(WhyItWins(sizes, Loses, move.Row, move.Count), std::out_of_range);
    }
    EXPECT_TRUE(IsLegalMove(sizes, 2, 5));
}

TEST(WhyItWinsTest, HandCheckedReasons) {
    const struct {
        bool LastTakerLoses;
        TSizes Sizes;
        int Row;
        int Count;
        TWinningReason Reason;
    } cases[] = {
        {Wins, {3, 4, 5, 0, 0}, 0, 2, {false, 0, 2, "00011", "00001", 1}},
        {Wins, {0, 0, 5, 0, 6}, 4, 1, {false, 4, 1, "00110", "00101", 0}},
        {Loses, {3, 4, 5, 0, 0}, 0, 2, {false, 0, 2, "00011", "00001", 1}},
        {Loses, {5, 1, 1, 0, 0}, 0, 4, {true, 0, 4, "00101", "00001", 3}},
        {Loses, {1, 0, 30, 1, 0}, 2, 30, {true, 2, 30, "11110", "00000", 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WhyItWins(c.Sizes, c.LastTakerLoses, c.Row, c.Count), c.Reason)
            << Describe(c.Sizes, c.LastTakerLoses, c.Row, c.Count);
    }
}

// Every winning move sets its row to the row's size xor the nim-sum, except in the end game of
// "Last token taker loses", where it leaves an odd number of one-token rows and nothing else.
TEST(WhyItWinsTest, EveryWinningMoveOfEverySmallBoardIsExplained) {
    TGameTree tree;
    ForEveryBoard(5, TBoardOrder::EveryOrder, [&](const TSizes& sizes) {
        for (const bool lastTakerLoses : {Wins, Loses}) {
            for (const TWinningMove& move : tree.WinningMoves(sizes, lastTakerLoses)) {
                const TWinningReason reason =
                    WhyItWins(sizes, lastTakerLoses, move.Row, move.Count);
                const TSizes after = After(sizes, move.Row, move.Count);
                const std::string described = Describe(sizes, lastTakerLoses, move.Row, move.Count);
                EXPECT_EQ(reason.SizeBefore, InBinary(sizes[move.Row])) << described;
                EXPECT_EQ(reason.EndGame,
                          lastTakerLoses && *std::max_element(after.begin(), after.end()) <= 1)
                    << described;
                if (reason.EndGame) {
                    EXPECT_EQ(reason.OneTokenRowsLeft % 2, 1) << described;
                } else {
                    EXPECT_EQ(reason.SizeAfter, InBinary(sizes[move.Row] ^ NimSum(sizes)))
                        << described;
                }
            }
        }
    });
}

// Random games on boards of up to five tokens a row, each player a human or the computer, in
// both play types: every move gets the tree's verdict, and the first mistakes are the tree's.
TEST(ReviewGameTest, AgreesWithTheGameTreeOnRandomGames) {
    TGameTree tree;
    std::mt19937 random(27);
    for (int game = 0; game < 2000; ++game) {
        TSizes start{};
        for (int& size : start) {
            size = static_cast<int>(random() % 6);
        }
        const bool lastTakerLoses = random() % 2 == 1;
        const std::array<bool, 2> byComputer{random() % 2 == 1, random() % 2 == 1};

        std::vector<TMoveRecord> done;
        std::optional<int> firstMistake;
        std::optional<int> firstHumanMistake;
        TSizes sizes = start;
        for (bool first = true; std::accumulate(sizes.begin(), sizes.end(), 0) > 0;
             first = !first) {
            const RandomRun run = PickRandomRun(sizes, random);
            const int count = run.Last - run.First + 1;
            const bool computer = byComputer[first ? 0 : 1];
            std::vector<int> positions(count);
            std::iota(positions.begin(), positions.end(), run.First);
            done.push_back({first, computer, run.Row, positions});
            const TSizes after = After(sizes, run.Row, count);
            if (tree.MoverWins(sizes, lastTakerLoses) && tree.MoverWins(after, lastTakerLoses)) {
                const int index = static_cast<int>(done.size()) - 1;
                firstMistake = firstMistake.value_or(index);
                if (!computer) {
                    firstHumanMistake = firstHumanMistake.value_or(index);
                }
            }
            sizes = after;
        }

        const TGameReview review = ReviewGame(start, lastTakerLoses, done);
        ASSERT_EQ(review.Moves.size(), done.size()) << "game " << game;
        sizes = start;
        for (std::size_t i = 0; i < done.size(); ++i) {
            const TReviewedMove& reviewed = review.Moves[i];
            EXPECT_EQ(reviewed.FirstPlayer, done[i].FirstPlayer);
            EXPECT_EQ(reviewed.ByComputer, done[i].ByComputer);
            EXPECT_EQ(reviewed.Row, done[i].Row);
            ASSERT_EQ(reviewed.Count, static_cast<int>(done[i].Positions.size()));
            ExpectAgreesWithTree(tree, sizes, lastTakerLoses, reviewed.Row, reviewed.Count,
                                 reviewed.Judgment);
            sizes = After(sizes, reviewed.Row, reviewed.Count);
        }
        EXPECT_EQ(review.FirstMistake, firstMistake) << "game " << game;
        EXPECT_EQ(review.FirstHumanMistake, firstHumanMistake) << "game " << game;
    }
}

TEST(ReviewGameTest, AGameWithoutMovesHasNoMistake) {
    const TGameReview review = ReviewGame({3, 4, 5, 0, 0}, Wins, {});
    EXPECT_TRUE(review.Moves.empty());
    EXPECT_FALSE(review.FirstMistake);
    EXPECT_FALSE(review.FirstHumanMistake);
}

// The engine's review, last move and going back to a move, on a recorded game.
class GameReviewTest : public GameTest {
  protected:
    // Takes the whole topmost row with tokens, and lets the computer reply, until the game ends.
    void PlayToTheEnd() {
        while (!game.State().GameOver) {
            const TSizes sizes = Sizes();
            const int row = static_cast<int>(
                std::find_if(sizes.begin(), sizes.end(), [](int size) { return size > 0; }) -
                sizes.begin());
            Take(row, 0, sizes[row] - 1);
            events.RunComputerMove(game);
        }
    }
};

TEST_F(GameReviewTest, TheLastMoveIsTheMoveDoneLastAndTheComputersCountsOnceOver) {
    Start({"3", "4", "5", "0", "0"}, TPairing::HumanVsComputer);
    EXPECT_FALSE(game.LastMove());
    Take(0, 0, 0);  // a mistake: taking 2 would have won
    ASSERT_TRUE(game.ComputerMoving());
    std::optional<TReviewedMove> last = game.LastMove();
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->ByComputer);
    EXPECT_TRUE(last->FirstPlayer);
    EXPECT_EQ(last->Row, 0);
    EXPECT_EQ(last->Count, 1);
    EXPECT_EQ(last->Judgment.Verdict, Mistake);
    EXPECT_EQ(last->Judgment.Better, (TComputerMove{0, 2}));
    const std::optional<TComputerMove> reply = last->Judgment.Reply;

    events.RunComputerMove(game);
    last = game.LastMove();
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->ByComputer);
    EXPECT_FALSE(last->FirstPlayer);
    EXPECT_EQ((TComputerMove{last->Row, last->Count}), reply);  // the perfect computer's reply
    EXPECT_EQ(last->Judgment.Verdict, Winning);

    game.Undo();
    EXPECT_FALSE(game.LastMove());
}

TEST_F(GameReviewTest, TheReviewHoldsTheMovesDoneNotTheUndoneOnes) {
    Start({"3", "4", "5", "0", "0"});
    Take(2, 0, 0);  // Human #1: a mistake
    Take(0, 0, 2);  // Human #2: winning
    Take(1, 0, 3);  // Human #1: no move wins
    game.Undo();
    const TGameReview review = game.Review();
    ASSERT_EQ(review.Moves.size(), 2u);
    EXPECT_EQ(review.Moves[0].Judgment.Verdict, Mistake);
    EXPECT_TRUE(review.Moves[0].FirstPlayer);
    EXPECT_EQ(review.Moves[1].Judgment.Verdict, Winning);
    EXPECT_FALSE(review.Moves[1].FirstPlayer);
    EXPECT_EQ(review.FirstMistake, 0);
    EXPECT_EQ(review.FirstHumanMistake, 0);
    EXPECT_EQ(game.LastMove(), review.Moves[1]);
    Restart();
    EXPECT_TRUE(game.Review().Moves.empty());
}

TEST_F(GameReviewTest, TryingAgainFromTheFirstHumanMistakeGoesBackAsUndoDoes) {
    Start({"3", "4", "5", "0", "0"}, TPairing::HumanVsComputer);
    Take(0, 0, 0);  // the mistake
    events.RunComputerMove(game);
    PlayToTheEnd();
    ASSERT_EQ(events.Result, (TGameEnd{Computer, true}));
    const std::vector<TMoveMade> wholeLog = events.Log;
    const TGameReview review = game.Review();
    ASSERT_EQ(review.FirstHumanMistake, 0);
    ASSERT_TRUE(game.CanTakeBackTo(0));

    // Each move reported taken back with no result standing, the turn before the closing
    // BoardChanged, which comes once.
    int takenBack = 0;
    std::vector<int> takenBackAtBoardChanged;
    events.OnMoveTakenBack = [&] {
        ++takenBack;
        EXPECT_FALSE(game.Result());
    };
    events.OnBoardChanged = [&] {
        takenBackAtBoardChanged.push_back(takenBack);
        EXPECT_EQ(events.Turn, Human);
    };
    game.TakeBackTo(*review.FirstHumanMistake);
    events.OnMoveTakenBack = nullptr;
    events.OnBoardChanged = nullptr;
    EXPECT_EQ(takenBackAtBoardChanged, std::vector<int>{static_cast<int>(wholeLog.size())});
    EXPECT_EQ(Sizes(), (TSizes{3, 4, 5, 0, 0}));
    EXPECT_TRUE(events.Log.empty());
    EXPECT_FALSE(events.Result);
    EXPECT_FALSE(game.State().GameOver);
    EXPECT_FALSE(game.LastMove());

    // Redo comes back, a human move and the computer's reply at a time.
    while (game.CanRedo()) {
        game.Redo();
    }
    EXPECT_EQ(events.Log, wholeLog);
    EXPECT_EQ(events.Result, (TGameEnd{Computer, true}));

    ASSERT_EQ(events.Outcomes.size(), 1u);  // the first end, before any going back
    EXPECT_FALSE(events.Outcomes[0].Assisted);

    // A game whose only help was going back counts as assisted.
    Restart();
    Take(0, 0, 0);
    events.RunComputerMove(game);
    game.TakeBackTo(0);
    PlayToTheEnd();
    ASSERT_EQ(events.Outcomes.size(), 2u);
    EXPECT_TRUE(events.Outcomes[1].Assisted);
}

TEST_F(GameReviewTest, GoingBackToAMoveInTheMiddleGivesThatMovesPlayerTheTurn) {
    Start({"5", "0", "3", "0", "2"});
    Take(0, 0, 0);  // Human #1
    Take(2, 0, 1);  // Human #2
    Take(4, 0, 1);  // Human #1
    Take(0, 0, 0);  // Human #2
    ASSERT_EQ(events.Turn, Human1);
    int takenBack = 0;
    events.OnMoveTakenBack = [&] {
        ++takenBack;
        EXPECT_EQ(events.Turn, Human1);  // the turn follows once every move is back
    };
    game.TakeBackTo(1);
    events.OnMoveTakenBack = nullptr;
    EXPECT_EQ(takenBack, 3);
    EXPECT_EQ(events.Turn, Human2);
    EXPECT_EQ(Sizes(), (TSizes{4, 0, 3, 0, 2}));
    EXPECT_EQ(events.Log, (std::vector<TMoveMade>{{Human1, 0, 1}}));
    game.Redo();
    EXPECT_EQ(Sizes(), (TSizes{4, 0, 1, 0, 2}));
    EXPECT_EQ(events.Turn, Human1);
}

TEST_F(GameReviewTest, GoingBackIsRefusedWhereNoHumanWouldBeToMove) {
    Start({"3", "4", "5", "0", "0"}, TPairing::ComputerVsHuman);
    EXPECT_FALSE(game.CanTakeBackTo(0));  // nothing done yet: the computer is moving
    events.RunComputerMove(game);
    Take(1, 0, 0);
    EXPECT_FALSE(game.CanTakeBackTo(1));  // the computer's reply is under way
    events.RunComputerMove(game);
    const std::vector<TMoveMade> log = events.Log;
    ASSERT_EQ(log.size(), 3u);
    for (const int movesDone : {-1, 0, 2, 3, 4}) {  // out of range, or the computer's moves
        EXPECT_FALSE(game.CanTakeBackTo(movesDone)) << movesDone;
        int reports = 0;
        events.OnBoardChanged = [&] { ++reports; };
        game.TakeBackTo(movesDone);
        events.OnBoardChanged = nullptr;
        EXPECT_EQ(reports, 0) << movesDone;
        EXPECT_EQ(events.Log, log) << movesDone;
    }
    EXPECT_TRUE(game.CanTakeBackTo(1));
    game.TakeBackTo(1);
    EXPECT_EQ(events.Log.size(), 1u);
    EXPECT_EQ(events.Turn, Human);
}

}  // namespace
