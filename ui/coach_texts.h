// The coach's texts, built from a position's analysis and the judgment of moves: the line of odd
// columns, the verdict for the player to move with every winning move, why each winning move wins
// (or why every move loses), the end game of "Last token taker loses", the remoteness, the marked
// move, the last move, the review of a finished game; and the short texts a screen reader hears:
// the verdict that ends a move's announcement, the judgment of the move made and of the tokens
// marked. Every text goes through translation, counted ones with plural forms.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <vector>

#include "game/move_judgment.h"
#include "game/position_analysis.h"

class TCoachTexts {
    Q_DECLARE_TR_FUNCTIONS(TCoachTexts)
  public:
    // "Odd columns: 4, 1.", "Odd column: 4." or "Every column is even."
    static QString ColumnsLine(const TPositionAnalysis& analysis);
    // "Human #1 can win. Winning moves: take 2 from row 3; take 1 from row 5." or "... cannot win
    // against perfect play: every move leaves the opponent a winning position."
    static QString VerdictLine(const QString& player, const TPositionAnalysis& analysis);
    // One line per winning move, in the verdict's order; in a lost position, the one line that
    // says why every move loses.
    static std::vector<QString> WhyLines(const std::array<int, NbrRows>& sizes, bool lastTakerLoses,
                                         const TPositionAnalysis& analysis);
    static QString RemotenessLine(const TPositionAnalysis& analysis);
    static QString EndGameLine();
    static QString ComputerMovingLine();
    // "Marked: take 2 from row 3, a winning move."; the opponent named where it would win.
    static QString MarkedLine(int row, int count, const TMoveJudgment& judgment,
                              const QString& opponent);
    // "Last move: Human #1 took 2 from row 3, a winning move."
    static QString LastMoveLine(const QString& player, const TReviewedMove& move);
    // "3. Human #1 took 1 from row 5, a mistake: taking 2 from row 3 would have won."
    static QString ReviewLine(int number, const QString& player, const TReviewedMove& move);
    // "First mistake: move 3, by Human #1." or "No mistakes: the first position decided the game."
    static QString FirstMistakeLine(const std::optional<int>& number, const QString& player);
    static QString TryAgainText(int number);

    // "Human #2 can win: take 2 from row 3." or "Human #2 cannot win against perfect play."
    static QString ShortVerdict(const QString& player, const TPositionAnalysis& analysis);
    // "A mistake: taking 2 from row 3 would have won."
    static QString SpokenJudgment(const TMoveJudgment& judgment);
    // "2 tokens marked in row 3: a winning move."
    static QString SpokenMarks(const QString& marks, const TMoveJudgment& judgment,
                               const QString& opponent);

  private:
    static QString WinningMoves(const TPositionAnalysis& analysis);
};
