// TQuiz: the quiz that trains the eye for won and lost positions. A round asks ten questions, each
// on a board drawn from the random source (five rows of 0 to 7 tokens, at least one token, either
// play type): can the player to move win? The answer is judged by the position analysis
// (game/position_analysis.h), whose facts also tell why, and the right answers are counted. The
// draws come from the quiz's own random source, seeded by the constructor's seed when one is
// given, so a test can replay a round. No Qt.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/board.h"
#include "game/position_analysis.h"
#include "platform/random_source.h"

struct TQuizQuestion {
    std::array<int, NbrRows> Sizes{};
    bool LastTakerLoses = false;
    bool operator==(const TQuizQuestion&) const = default;
};

// A board of 0 to QuizMostTokens tokens a row with at least one token, and either play type.
inline constexpr int QuizMostTokens = 7;
TQuizQuestion DrawQuizQuestion(TRandomSource& random);

class TQuiz {
  public:
    static constexpr int QuestionsPerRound = 10;

    explicit TQuiz(std::optional<std::uint32_t> randomSeed = std::nullopt);

    // Starts a round, with its first question; a round in progress is dropped.
    void StartRound();
    bool RoundStarted() const { return number_ > 0; }
    // 1 to QuestionsPerRound once a round has started.
    int QuestionNumber() const { return number_; }
    const TQuizQuestion& Question() const { return question_; }
    const TPositionAnalysis& Analysis() const { return analysis_; }

    // Whether the question waits for its answer.
    bool AwaitsAnswer() const { return RoundStarted() && !answered_; }
    // Judges the answer "the player to move can win" (or cannot) by the analysis, counts it and
    // returns whether it is right; false without a question waiting.
    bool Answer(bool moverWins);
    // Whether the last answer given was right.
    bool LastAnswerRight() const { return lastRight_; }
    // After an answer, the next question; none after the last of the round.
    bool HasNextQuestion() const { return answered_ && number_ < QuestionsPerRound; }
    void NextQuestion();
    bool RoundOver() const { return answered_ && number_ == QuestionsPerRound; }
    int RightAnswers() const { return right_; }

  private:
    void Ask();

    TRandomSource random_;
    TQuizQuestion question_;
    TPositionAnalysis analysis_;
    int number_ = 0;
    int right_ = 0;
    bool answered_ = false;
    bool lastRight_ = false;
};
