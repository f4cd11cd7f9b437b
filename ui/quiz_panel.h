// TQuizPanel: the quiz inside the lessons window. A round of ten questions (game/quiz.h), each the
// question's number, the board's counts, the play type and "Can the player to move win?", answered
// with Yes or No (or the keys Y and N); then "Right." or "Not quite." and why, and Next (or Return)
// for the next question. After the tenth answer, the round's score and the best round so far. Each
// line is a label of its own, which a screen reader reads as its own text, and the buttons tell
// what they answer: Yes and No the question, Next the judgement. The keys are the panel's own,
// active while their buttons are.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

#include "game/quiz.h"

class QLabel;
class QPushButton;
class QShortcut;

class TQuizPanel : public QWidget {
    Q_OBJECT
  public:
    // randomSeed: for the quiz's draws; without one, they are seeded from the clock. The lines are
    // lineWidth wide, and the panel keeps the height its longest lines take.
    TQuizPanel(std::optional<std::uint32_t> randomSeed, int lineWidth, QWidget* parent);

    // Starts a round, with the keyboard on Yes; a round in progress is dropped.
    void StartRound();
    // The best round kept from before, shown with the next score.
    void SetBestRound(std::optional<int> rightAnswers) { best_ = rightAnswers; }
    std::optional<int> BestRound() const { return best_; }

    const TQuiz& Quiz() const { return quiz_; }
    QPushButton* YesButton() const { return yes_; }
    QPushButton* NoButton() const { return no_; }
    QPushButton* NextButton() const { return next_; }
    // The lines shown, top to bottom.
    QStringList Lines() const;

  signals:
    // A round ended better than any before it.
    void BestRoundChanged(int rightAnswers);
    // A round ended: the keyboard may go where a new round starts.
    void RoundEnded();

  private:
    void KeepRoomForLongestLines();
    void Answer(bool moverWins);
    void Next();
    void ShowQuestion();
    void EnableButtons();

    TQuiz quiz_;
    std::optional<int> best_;
    QLabel* progress_ = nullptr;
    QLabel* rows_ = nullptr;
    QLabel* playType_ = nullptr;
    QLabel* question_ = nullptr;
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
    QLabel* judgement_ = nullptr;
    QLabel* why_ = nullptr;
    QPushButton* next_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* bestLine_ = nullptr;
    QShortcut* yesKey_ = nullptr;
    QShortcut* noKey_ = nullptr;
    QShortcut* nextKey_ = nullptr;
};
