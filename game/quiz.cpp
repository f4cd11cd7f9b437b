// The quiz: drawing a question's board and play type, judging the answers and counting a round.
#include "game/quiz.h"

TQuizQuestion DrawQuizQuestion(TRandomSource& random) {
    TQuizQuestion question;
    // An all-zero board is drawn again whole, since nobody can move on it.
    do {
        for (int& size : question.Sizes) {
            size = random.Random(QuizMostTokens + 1);
        }
    } while (question.Sizes == std::array<int, NbrRows>{});
    // Drawn after the sizes; another order of draws would change the round a given seed replays.
    question.LastTakerLoses = random.Random(2) == 1;
    return question;
}

TQuiz::TQuiz(std::optional<std::uint32_t> randomSeed) : random_(randomSeed) {
    random_.Randomize();
}

void TQuiz::StartRound() {
    // Zero, because Ask counts the first question up to 1.
    number_ = 0;
    right_ = 0;
    Ask();
}

bool TQuiz::Answer(bool moverWins) {
    // A second answer to the same question would otherwise be counted again.
    if (!AwaitsAnswer()) {
        return false;
    }
    answered_ = true;
    lastRight_ = moverWins == analysis_.MoverWins;
    right_ += lastRight_ ? 1 : 0;
    return lastRight_;
}

void TQuiz::NextQuestion() {
    if (HasNextQuestion()) {
        Ask();
    }
}

void TQuiz::Ask() {
    question_ = DrawQuizQuestion(random_);
    analysis_ = AnalysePosition(question_.Sizes, question_.LastTakerLoses);
    // Lets Answer count once more and holds NextQuestion back until it has.
    answered_ = false;
    ++number_;
}
