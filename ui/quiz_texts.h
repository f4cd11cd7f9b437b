// TQuizTexts: the quiz's words in the player's language: a question (its number, the board's
// counts, the play type and the question itself), the judgement of an answer with why, in one
// sentence made from the position's analysis (the nim-sum, or the end-game rule of "Last token
// taker loses" where it decides), and a round's score with the best round so far.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "game/position_analysis.h"
#include "game/quiz.h"

class TQuizTexts {
    Q_DECLARE_TR_FUNCTIONS(TQuizTexts)
  public:
    // "Question 3 of 10"
    static QString Progress(int number);
    // "Rows: 3, 0, 5, 7, 2", top to bottom
    static QString Rows(const TQuizQuestion& question);
    static QString Question();
    static QString Yes();
    static QString No();
    static QString Next();
    // "Right." or "Not quite."
    static QString Judgement(bool right);
    // Why the player to move wins or loses: "The nim-sum is 00110, not 0: the player to move wins
    // by taking 2 from row 3."
    static QString Why(const TPositionAnalysis& analysis);
    // "8 of 10 right."
    static QString Score(int rightAnswers);
    // "Best: 9 of 10."
    static QString Best(int rightAnswers);
};
