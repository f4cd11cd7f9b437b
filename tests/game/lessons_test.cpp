// The lessons and the quiz against the game tree: every lesson's board is won for the player who
// moves first, in its play type, and every claim its text makes holds; the lessons come in their
// order of ideas, each with a key of its own. A lesson is done by a win without help only. The
// quiz draws boards as described, replays a seed, judges every answer as the tree does and counts
// a round of ten.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/computer_player.h"
#include "game/lessons.h"
#include "game/quiz.h"
#include "game_tree.h"

namespace {

using TSizes = std::array<int, NbrRows>;

TGameTree& Tree() {
    static TGameTree tree;
    return tree;
}

TEST(LessonsTest, EveryBoardIsWonForTheFirstPlayerAndEveryClaimHolds) {
    for (std::size_t number = 1; const TLesson& lesson : Lessons()) {
        SCOPED_TRACE("lesson " + std::to_string(number++) + ", " + std::string(lesson.Key));
        const TSizes& board = lesson.Board;
        const bool loses = lesson.LastTakerLoses;
        EXPECT_TRUE(Tree().MoverWins(board, loses));
        const TLessonClaims& claims = lesson.Claims;
        if (!claims.WinningMoves.empty()) {
            EXPECT_EQ(Tree().WinningMoves(board, loses), claims.WinningMoves);
        }
        for (const TWinningMove& move : claims.LosingMoves) {
            ASSERT_LE(move.Count, board[move.Row]);
            EXPECT_TRUE(Tree().MoverWins(After(board, move.Row, move.Count), loses))
                << "take " << move.Count << " from row " << move.Row + 1;
        }
        for (const TSizes& position : claims.LostPositions) {
            EXPECT_FALSE(Tree().MoverWins(position, loses));
        }
        if (claims.NimSum) {
            EXPECT_EQ(NimSum(board), *claims.NimSum);
        }
        if (claims.EndGameRuleDecides || claims.PlayAsLastTakerWins) {
            EXPECT_TRUE(loses);
            EXPECT_EQ(Tree().WinningMoves(board, true) == Tree().WinningMoves(board, false),
                      claims.PlayAsLastTakerWins);
        }
    }
}

// Twelve ideas at least: "Last token taker wins" first, then "Last token taker loses", which opens
// with its own lesson; the lesson on binary opens the coach.
TEST(LessonsTest, LessonsComeInTheirOrderWithKeysOfTheirOwn) {
    const std::vector<TLesson>& lessons = Lessons();
    ASSERT_GE(lessons.size(), 12u);
    std::set<std::string_view> keys;
    bool misere = false;
    for (std::size_t place = 0; place < lessons.size(); ++place) {
        const TLesson& lesson = lessons[place];
        SCOPED_TRACE(std::string(lesson.Key));
        EXPECT_TRUE(keys.insert(lesson.Key).second) << "a key used twice";
        EXPECT_EQ(LessonWithKey(lesson.Key), static_cast<int>(place));
        EXPECT_FALSE(!lesson.LastTakerLoses && misere) << "back to last taker wins";
        misere = lesson.LastTakerLoses;
        EXPECT_EQ(lesson.OpensCoach, lesson.Key == "binary");
    }
    EXPECT_EQ(lessons[0].Board, (TSizes{0, 0, 6, 0, 0})) << "one row";
    EXPECT_EQ(lessons[8].Key, "last-taker-loses");
    EXPECT_TRUE(misere);
    EXPECT_EQ(LessonWithKey("no-such-lesson"), std::nullopt);
    EXPECT_EQ(LessonWithKey(""), std::nullopt);
}

TEST(LessonsTest, OnlyAWinWithoutHelpIsDone) {
    const auto outcome = [](bool firstPlayerWon, bool assisted) {
        return TGameOutcome{TPairing::HumanVsComputer, false, TComputerStrength::Perfect,
                            firstPlayerWon, assisted};
    };
    EXPECT_TRUE(LessonDone(outcome(true, false)));
    EXPECT_FALSE(LessonDone(outcome(true, true)));
    EXPECT_FALSE(LessonDone(outcome(false, false)));
    EXPECT_FALSE(LessonDone(outcome(false, true)));
}

TEST(QuizTest, BoardsAreDrawnAsDescribedAndASeedReplaysThem) {
    TRandomSource random(1215u);
    random.Randomize();
    TRandomSource again(1215u);
    again.Randomize();
    std::set<int> sizesSeen;
    std::set<bool> playTypesSeen;
    for (int draw = 0; draw < 2000; ++draw) {
        const TQuizQuestion question = DrawQuizQuestion(random);
        ASSERT_EQ(DrawQuizQuestion(again), question);
        int tokens = 0;
        for (const int size : question.Sizes) {
            ASSERT_GE(size, 0);
            ASSERT_LE(size, QuizMostTokens);
            sizesSeen.insert(size);
            tokens += size;
        }
        ASSERT_GT(tokens, 0);
        playTypesSeen.insert(question.LastTakerLoses);
    }
    EXPECT_EQ(sizesSeen.size(), static_cast<std::size_t>(QuizMostTokens + 1));
    EXPECT_EQ(playTypesSeen.size(), 2u);
}

// Each round: every answer judged as the tree judges the board, the right ones counted, and no
// eleventh question; a new round starts the count again.
TEST(QuizTest, AnswersAreJudgedByTheTreeAndARoundHasTen) {
    TQuiz quiz(11u);
    EXPECT_FALSE(quiz.RoundStarted());
    EXPECT_FALSE(quiz.Answer(true)) << "no question yet";
    // Every third answer wrong, then none.
    for (const int wrongEvery : {3, 0}) {
        quiz.StartRound();
        int right = 0;
        for (int number = 1; number <= TQuiz::QuestionsPerRound; ++number) {
            ASSERT_EQ(quiz.QuestionNumber(), number);
            ASSERT_TRUE(quiz.AwaitsAnswer());
            const TQuizQuestion question = quiz.Question();
            const bool wins = Tree().MoverWins(question.Sizes, question.LastTakerLoses);
            EXPECT_EQ(quiz.Analysis().MoverWins, wins);
            const bool answerRight = wrongEvery == 0 || number % wrongEvery != 0;
            EXPECT_EQ(quiz.Answer(answerRight ? wins : !wins), answerRight);
            EXPECT_EQ(quiz.LastAnswerRight(), answerRight);
            EXPECT_FALSE(quiz.Answer(wins)) << "one answer a question";
            right += answerRight ? 1 : 0;
            EXPECT_EQ(quiz.RightAnswers(), right);
            EXPECT_EQ(quiz.RoundOver(), number == TQuiz::QuestionsPerRound);
            quiz.NextQuestion();
        }
        EXPECT_EQ(quiz.QuestionNumber(), TQuiz::QuestionsPerRound) << "no eleventh question";
        EXPECT_EQ(quiz.RightAnswers(), wrongEvery == 0 ? 10 : 7);
    }
}

}  // namespace
